#include "battle/view/GuiBuff.h"

#include <new>

GuiBuff* GuiBuff::create(int buffID) {
    auto* buff = new (std::nothrow) GuiBuff();
    if (buff && buff->init()) {
        buff->_buffID = buffID;
        buff->autorelease();
        return buff;
    }
    delete buff;
    return nullptr;
}
