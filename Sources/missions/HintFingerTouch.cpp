#include "missions/HintFingerTouch.h"

#include <new>

HintFingerTouch* HintFingerTouch::create() {
    auto* hint = new (std::nothrow) HintFingerTouch();
    if (hint && hint->init()) {
        hint->autorelease();
        return hint;
    }
    delete hint;
    return nullptr;
}

bool HintFingerTouch::init() {
    if (!engine::Node::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    return true;
}

// For now the gestures have no animation.
void HintFingerTouch::touch() {}

void HintFingerTouch::untouch() {}

void HintFingerTouch::touchForever() {}

void HintFingerTouch::setRightHand() { _rightHand = true; }

void HintFingerTouch::setLeftHand() { _rightHand = false; }
