// The tutorial's pointing hand: a node the tutorial steps put on the HUD and move to
// where the player should touch. For now a bare node that knows which hand it shows:
// the hand and shadow sprites and their press, lift and tap animations are not drawn
// yet. Engine thread; reference-counted node owned by its parent.
#pragma once

#include "engine/Node.h"

class HintFingerTouch : public engine::Node {
public:
    // Autoreleased, or null.
    static HintFingerTouch* create();
    bool init() override;

    // One press, for a drag gesture.
    void touch();
    // Lift-off.
    void untouch();
    // Repeated tapping.
    void touchForever();
    void setRightHand();
    void setLeftHand();
    bool isRightHand() const { return _rightHand; }

private:
    HintFingerTouch() = default;

    bool _rightHand = false;
};
