#include "battle/view/GuiHealthPad.h"

#include <new>

GuiHealthPad* GuiHealthPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) GuiHealthPad();
    if (pad && pad->init()) {
        pad->scene = scene;
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
