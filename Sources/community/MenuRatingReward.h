// The dialog that congratulates the player on a place in the last season's ordinary
// rating and shows the gold won: the cup with the place, the captain, the gold under
// its glow and "OK". "OK" and the back key both collect: the dialog leaves at once
// and the collect action the account set runs once. Taps outside do nothing.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>

class MenuRatingReward : public MenuSimple {
public:
    static constexpr const char* kAtlas = "menu/menu_rating.plist";
    static constexpr const char* kBlick = "menu_button_blick.png";
    static constexpr const char* kGoldEffect = "QVHarbour/daily_bonus_effect_1.csb";
    static constexpr const char* kGlowEffect = "QVHarbour/daily_bonus_effect_3.csb";
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 200.0f;
    static constexpr float kContentWidth = 700.0f;
    static constexpr float kContentHeight = 180.0f;
    static constexpr float kEdgeInset = 5.0f;
    static constexpr float kEffectScale = 0.5f;

    // Autoreleased, or null.
    static MenuRatingReward* create(int place, int gold);
    ~MenuRatingReward() override;

    std::string getDescription() const override;
    using MenuSimple::init;
    virtual bool init(int place, int gold);
    bool backButtonPressed() override;

    void setCollectCallback(const MenuCallback& callback) { _collect = callback; }
    // "OK": removes the dialog, then runs the collect action; only the first call acts.
    void collect();

    int getPlace() const { return _place; }
    int getGold() const { return _gold; }

protected:
    MenuRatingReward() = default;

    // The kind's parts: the content frame, the figure at the bottom right, the gold
    // row's normalised position and what else goes on the content.
    virtual std::string getContentFrame() const;
    virtual std::string getFigureFrame() const;
    virtual engine::Vec2 getGoldPosition() const;
    virtual void addExtras(engine::Node* content);

private:
    engine::Node* createContent();
    engine::Node* createPlaceColumn() const;
    engine::Node* createGoldRow() const;

    int _place = 0;
    int _gold = 0;
    MenuCallback _collect;
};
