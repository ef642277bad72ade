// A top-bar counter drawn on its icon: the number on a button without a tap action,
// read every second, with a warning state that shows the number in red, blinking.
// The single-number kinds (debris, range points) say which value they read and
// under which value a changed number warns; the ship-card counter reads two.
// Engine thread; reference-counted node.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {
class Label;
}
class ButtonSimple;

class MenuTopInfoButtonCounter : public engine::Node {
public:
    static constexpr float kUpdateInterval = 1.0f;
    static constexpr float kBlinkHalf = 0.5f;
    static constexpr int kBlinkActionTag = 61161;
    static constexpr int kLabelZ = 2;

    std::string getDescription() const override;

    // Reads the value; a changed one is shown, with a burst when it rose, and the
    // warning is decided again.
    virtual void refresh();
    void setWarning(bool warning);
    bool isWarning() const { return _warning; }

    engine::Label* getLabel() const { return _label; }
    ButtonSimple* getButton() const { return _button; }
    int getShownValue() const { return _shown; }

protected:
    MenuTopInfoButtonCounter() = default;

    bool initCounter(const std::string& iconFrame, const engine::Vec2& textPosition, const std::string& timerKey);
    // Shows the first value; it warns at once when it is 0.
    void startValue();
    virtual int readValue() const { return 0; }
    // A changed value below this warns.
    virtual int warnBelow() const { return 1; }

    int _shown = 0;

private:
    ButtonSimple* _button = nullptr;
    engine::Label* _label = nullptr;
    bool _warning = false;
};
