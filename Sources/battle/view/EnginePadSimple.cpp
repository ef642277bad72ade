#include "battle/view/EnginePadSimple.h"

#include <new>

EnginePadSimple* EnginePadSimple::create() {
    auto* pad = new (std::nothrow) EnginePadSimple();
    if (pad && pad->init()) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
