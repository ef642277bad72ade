// The dialog about one crew team of the active ship, opened by the crew screen's info
// button: the team's portrait with its level and efficiency, its share of each ship
// ability now and as a master, the time its next training takes and, for a master,
// the master time left with its experience bonus. The portrait is shared with the
// master promotion dialog. Engine thread; reference-counted node owned by the scene
// graph (added to the crew screen).
#pragma once

#include "ui/MenuSimple.h"

class MenuSailorInfo : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr int kMasterLevel = 4;
    static constexpr int kStars = 4;
    static constexpr float kRowWidth = 480.0f;
    static constexpr float kRowHeight = 32.0f;
    static constexpr const char* kBlickImage = "menu_button_blick.png";

    // Autoreleased, or null. `level` counts a master as 4; `nextTrainingTime` is 0 from
    // level 3 on.
    static MenuSailorInfo* createWith(int shipClass, int team, int level, int nextTrainingTime, int masterTimeLeft);
    ~MenuSailorInfo() override;
    std::string getDescription() const override;

    using MenuSimple::init;
    bool initWith(int shipClass, int team, int level, int nextTrainingTime, int masterTimeLeft);

    // From the bottom up: efficiency, its title, the level stars, the team's icon on
    // its back and the level name.
    static engine::Node* createSailorIcon(int team, int level);
    // A bar of `width` x 32 in the master blue with a white text.
    static engine::Node* createBlueBar(const std::string& text, float width);
    // The captain's mark with the master's experience bonus, `width` wide.
    static engine::Node* createBonusMark(float width);

    int getLevel() const { return _level; }
    int getTeam() const { return _team; }
    int getNextTrainingTime() const { return _nextTrainingTime; }
    int getMasterTimeLeft() const { return _masterTimeLeft; }

protected:
    MenuSailorInfo() = default;

private:
    engine::Node* createAbilities(const std::string& name);
    engine::Node* createAbilityRow(int ability, float share);
    engine::Node* createTrainingTimeNotes();
    engine::Node* createInstallTime();

    int _nextTrainingTime = 0;
    int _masterTimeLeft = 0;
    int _level = 0;
    int _team = 7;
    int _shipClass = 19;
};
