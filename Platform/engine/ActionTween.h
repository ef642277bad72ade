// A property tween: runs a float from one value to another over a duration and hands
// each step's value, with the tween's key, to its target, which must be an
// ActionTweenDelegate (a node that also derives from it). The target decides what the
// key means, so one callback can drive several properties of its own. Reference
// counted, autoreleased by create(); engine thread only.
#pragma once

#include "engine/ActionInterval.h"

#include <string>

namespace engine {

class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;

    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float progress) override;

    const std::string& getKey() const { return _key; }

private:
    ActionTween() = default;

    std::string _key;
    float _from = 0.0f;
    float _to = 0.0f;
    // The target seen as a delegate; null when it is none.
    ActionTweenDelegate* _delegate = nullptr;
};

} // namespace engine
