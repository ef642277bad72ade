// Moves a progress timer's percentage from where it stands when the action starts
// to a given value over the duration. Reference counted, autoreleased by create();
// engine thread only.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    float getTargetPercentage() const { return _to; }

protected:
    ProgressTo() = default;

private:
    float _to = 0.0f;
    float _from = 0.0f;
};

} // namespace engine
