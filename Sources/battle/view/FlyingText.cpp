/*
 * Makes a coloured system-font label and passes it to FlyingNode, which places, moves and fades
 * it.
 */
#include "battle/view/FlyingText.h"

#include "engine/Label.h"

#include <new>

namespace {

const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

} // namespace

FlyingText* FlyingText::createWith(BattleScene* scene, const engine::Vec2& layerPoint, const std::string& text,
                                   int type) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kFontSize);
    // A label that could not be made is passed on as null: the node still lives its second,
    // showing nothing.
    if (label) {
        label->setColor(type == 1 ? kYellow : type == 2 ? kRed : kWhite);
    }
    return static_cast<FlyingText*>(finishCreate(new (std::nothrow) FlyingText(scene), layerPoint, label));
}
