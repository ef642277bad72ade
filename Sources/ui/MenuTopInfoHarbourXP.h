// The experience bar of the active harbour: the player's experience large, the
// experience of the level small, the fill at their ratio; at the last level a full
// bar without numbers. Follows the account every second, with a burst when the
// experience rose. Engine thread; reference-counted node.
#pragma once

#include "engine/Node.h"
#include "ui/MenuTopInfoBarBack.h"

class MenuTopInfoHarbourXP : public engine::Node {
public:
    static constexpr float kUpdateInterval = 1.0f;

    // Autoreleased, or null.
    static MenuTopInfoHarbourXP* create();

    using engine::Node::init;
    bool init() override;
    std::string getDescription() const override;

    void updateXP();

    bool isMaxLevel() const { return _maxLevel; }
    int getShownXP() const { return _xp; }
    int getLevelXP() const { return _levelXP; }
    const MenuTopInfoBarBack& getBar() const { return _bar; }

protected:
    MenuTopInfoHarbourXP() = default;

private:
    bool readMaxLevel() const;
    int readLevelXP() const;
    void showMaxLevel();
    void moveBar();

    bool _maxLevel = false;
    int _xp = 0;
    int _levelXP = 0;
    int _levelRows = 0;
    MenuTopInfoBarBack _bar;
};
