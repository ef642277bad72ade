// The lower panel of the crew screen for one crew team of the active ship: the team's
// name and description and its way from the present level up to master, one sailor
// icon a level with the efficiency it gives and arrows between them. The first icon is
// the present level: it is lit and carries the team's experience and training, which
// the crew screen pushes in every second through the setters; the higher levels are
// dark. A master team shows its master time left. Built and owned by the crew screen,
// which keeps one panel per team hidden until its team is selected.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

#include <vector>

class ButtonSailor;

class MenuCrewPanel : public engine::Node {
public:
    static constexpr int kMasterLevel = 4;
    // Icons stand this far apart, centred on the panel, at this height.
    static constexpr float kIconSpacing = 200.0f;
    static constexpr float kIconY = 148.0f;
    static constexpr float kLinesY = 128.0f;
    static constexpr float kTextY = 278.0f;
    static constexpr float kMargin = 10.0f;
    static constexpr int kTextZ = 1;
    static constexpr int kLinesZ = 2;
    static constexpr const char* kBackgroundImage = "menu/crew_panel_background.png";

    // Autoreleased, or null.
    static MenuCrewPanel* createWith(int shipID, int shipClass, int team, int level, int battleXP, bool training);
    ~MenuCrewPanel() override;
    std::string getDescription() const override;

    using engine::Node::init;
    bool initWith(int shipID, int shipClass, int team, int level, int battleXP, bool training);

    // A new level rebuilds the icons; the same level keeps them.
    void setLevel(int level);
    void setBattleXP(int battleXP);
    void setTraining(bool training);
    // The first icon's values.
    void setTrainingTime(int seconds);
    int getTrainingTime() const;
    void setTimeLeft(float seconds);
    float getTimeLeft() const;
    void setXPTotal(int xp);
    int getXPTotal() const;
    void updateProgress();

    int getLevel() const { return _level; }
    int getTeam() const { return _team; }
    int getBattleXP() const { return _battleXP; }
    bool isTraining() const { return _training; }
    const std::vector<ButtonSailor*>& getSailors() const { return _sailors; }

protected:
    MenuCrewPanel() = default;

private:
    void createTeamTexts();
    void createSailors();
    ButtonSailor* createSailor(int index);
    void addMasterTime(engine::Node* parent, float x);
    void drawLines();

    engine::Size _windowSize;
    int _shipID = 0;
    int _shipClass = 0;
    int _team = 0;
    int _level = 0;
    int _battleXP = 0;
    bool _training = false;
    std::vector<ButtonSailor*> _sailors;
};
