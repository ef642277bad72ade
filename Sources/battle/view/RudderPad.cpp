#include "battle/view/RudderPad.h"

#include <new>

RudderPad* RudderPad::create() {
    auto* pad = new (std::nothrow) RudderPad();
    if (pad && pad->init()) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
