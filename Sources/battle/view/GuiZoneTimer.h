// The countdown of a zone under the top bar: a blinking title, a bar of the time
// left and a dark plate with the whole seconds and the sixtieths of the current
// second ("12:" "30"). The capture and the safe-zone timer differ only in their
// colours and in what happens at 0, which they decide through `finished`. Child of
// the top bar; engine thread.
#pragma once

#include "engine/Types.h"
#include "engine/UIWidget.h"

#include <string>

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

class GuiZoneTimer : public engine::ui::Widget {
public:
    static constexpr float kBoxSpacing = 4.0f;
    static constexpr float kPlateWidth = 128.0f;
    static constexpr float kPlateHeight = 38.0f;
    static constexpr float kDigitsFontSize = 32.0f;
    static constexpr float kTitleFontSize = 24.0f;
    // Shown as "%2.2d" of the elapsed part of a second: the editor's timers count
    // sixtieths, as a film counter does frames.
    static constexpr float kFractionsPerSecond = 60.0f;

    // The countdown runs from `seconds`; 0 stops it.
    void start(int seconds);
    float getRemaining() const { return _remaining; }
    int getTotal() const { return _total; }
    engine::Label* getTitleLabel() const { return _titleLabel; }
    engine::Label* getSecondsLabel() const { return _secondsLabel; }
    engine::Label* getFractionLabel() const { return _fractionLabel; }
    engine::ProgressTimer* getProgress() const { return _progress; }

    void update(float dt) override;

protected:
    struct Style {
        std::string titleKey;
        engine::Color3B titleColour;
        engine::Color3B barColour;
        engine::Color3B digitsColour;
        bool digitsOutlined = false;
    };

    GuiZoneTimer() = default;
    bool initWithStyle(const Style& style);
    // Called once `remaining` went below 0; returns the value to go on with.
    virtual float finished(float remaining) = 0;
    void stop();

private:
    void showDigits();

    float _remaining = 0.0f;
    int _total = 0;
    int _shownSeconds = -1;
    int _shownFraction = -1;
    engine::Label* _titleLabel = nullptr;
    engine::ProgressTimer* _progress = nullptr;
    engine::Label* _secondsLabel = nullptr;
    engine::Label* _fractionLabel = nullptr;
};
