// The harbour level on the active nation's flag; a tap leads to the nation selection.
// Every second it follows the level (a burst when it rose) and rebuilds the flag
// when the player started or stopped paying. Engine thread; reference-counted node.
#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
}
class ButtonSimple;

class MenuTopInfoHarbourLevel : public engine::Node {
public:
    static constexpr float kUpdateInterval = 1.0f;
    static constexpr const char* kFlagAtlas = "menu/m_button_flag.plist";
    // From this level on the number stands alone.
    static constexpr int kShortWordBelow = 20;
    static constexpr float kTransitionSeconds = 1.0f;

    // Autoreleased, or null.
    static MenuTopInfoHarbourLevel* create();
    // The level and the localised short level word below kShortWordBelow, the number
    // alone from it on.
    static std::string levelText(int level);

    using engine::Node::init;
    bool init() override;
    std::string getDescription() const override;

    void updateLevel();
    // What a tap does.
    void openNationSelection();

    ButtonSimple* getFlag() const { return _flag; }
    engine::Label* getLabel() const { return _label; }
    int getShownLevel() const { return _level; }

protected:
    MenuTopInfoHarbourLevel() = default;

private:
    void buildFlag();

    int _level = 0;
    bool _paid = false;
    ButtonSimple* _flag = nullptr;
    engine::Label* _label = nullptr;
};
