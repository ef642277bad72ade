#include "battle/view/UISignalLamp.h"

#include <new>

UISignalLamp* UISignalLamp::create() {
    auto* lamp = new (std::nothrow) UISignalLamp();
    if (lamp && lamp->init()) {
        lamp->autorelease();
        return lamp;
    }
    delete lamp;
    return nullptr;
}
