// Makes the target blink a number of times over the duration: each blink hides it
// for the first half of its share of the time and shows it for the second. When the
// action ends or is stopped the target's visibility is what it was at the start.
// Reference counted, autoreleased by create(); engine thread only.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class Blink : public ActionInterval {
public:
    // Fewer than one blink counts as one.
    static Blink* create(float duration, int blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    int getBlinks() const { return _blinks; }

protected:
    Blink() = default;

private:
    int _blinks = 1;
    bool _originalVisible = true;
};

} // namespace engine
