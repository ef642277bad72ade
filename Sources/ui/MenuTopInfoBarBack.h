// The depot-style bar the top bar's experience and depot widgets share: a background
// button without a tap action carrying a tinted fill that slides to its new value in
// a second, a glass over it, a small text for the whole and a large one for the
// amount. The widget that builds it adds `button` where it wants it.
// Engine thread.
#pragma once

#include <cstdint>

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine
class ButtonSimple;

class MenuTopInfoBarBack {
public:
    static constexpr float kMoveDuration = 1.0f;
    static constexpr int kMoveActionTag = 61160;

    // false when the background picture is missing.
    bool build();
    // Slides the fill to `percent` in kMoveDuration, from wherever it stands.
    void moveTo(float percent);
    // Shows the fill at once.
    void setFull();
    // value * 100 / whole as a whole percent within 0..100, worked out in 64 bits; 0
    // for a whole of 0 or less, which has nothing to fill.
    static float percentOf(int64_t value, int64_t whole);

    ButtonSimple* button = nullptr;
    engine::ProgressTimer* bar = nullptr;
    engine::Label* wholeText = nullptr;
    engine::Label* amountText = nullptr;
};
