#include "battle/view/GuiWeaponPad.h"

#include <new>

GuiWeaponPad* GuiWeaponPad::create() {
    auto* pad = new (std::nothrow) GuiWeaponPad();
    if (pad && pad->init()) {
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
