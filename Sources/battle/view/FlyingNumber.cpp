/*
 * Turns a number into a bitmap-font label, tinted on request, and hands it to FlyingNode to be
 * placed and animated. The two public creators differ only in the font and tint they pass to make.
 */
#include "battle/view/FlyingNumber.h"

#include "engine/Label.h"

#include <new>
#include <string>

namespace {

const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kGreen(0, 255, 0);

} // namespace

FlyingNumber* FlyingNumber::createWith(BattleScene* scene, const engine::Vec2& layerPoint, int number, int type) {
    // Type 1 is the plain font in yellow, 2 and above the critical font untinted, 0 and below the
    // plain font untinted.
    return make(scene, layerPoint, type > 1 ? kCriticalFont : kFont, number, type == 1 ? &kYellow : nullptr);
}

FlyingNumber* FlyingNumber::createGreen(BattleScene* scene, const engine::Vec2& layerPoint, int number) {
    return make(scene, layerPoint, kFont, number, &kGreen);
}

// Without a tint the font's own colours show.
FlyingNumber* FlyingNumber::make(BattleScene* scene, const engine::Vec2& layerPoint, const char* font, int number,
                                 const engine::Color3B* tint) {
    engine::Label* label = engine::Label::createWithBMFont(font, std::to_string(number));
    if (label && tint) {
        label->setColor(*tint);
    }
    // The cast holds because finishCreate returns the very node it was given, or null.
    return static_cast<FlyingNumber*>(finishCreate(new (std::nothrow) FlyingNumber(scene), layerPoint, label));
}
