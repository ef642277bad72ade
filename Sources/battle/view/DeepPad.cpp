#include "battle/view/DeepPad.h"

#include <new>

DeepPad* DeepPad::create() {
    auto* pad = new (std::nothrow) DeepPad();
    if (pad && pad->init()) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
