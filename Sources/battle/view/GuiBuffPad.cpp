#include "battle/view/GuiBuffPad.h"

#include <new>

GuiBuffPad* GuiBuffPad::create(BattleScene* scene) {
    auto* pad = new (std::nothrow) GuiBuffPad();
    if (pad && pad->init()) {
        pad->scene = scene;
        pad->autorelease();
        return pad;
    }
    delete pad;
    return nullptr;
}
