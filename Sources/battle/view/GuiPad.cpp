/*
 * Looks up pad pictures in the shared sprite frame cache, and fades a pad while switching whether
 * it swallows touches.
 */
#include "battle/view/GuiPad.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/SpriteFrameCache.h"

engine::Sprite* GuiPad::createSprite(const std::string& frameName) {
    if (hasFrame(frameName)) {
        return engine::Sprite::createWithSpriteFrameName(frameName);
    }
    return engine::Sprite::create();
}

bool GuiPad::hasFrame(const std::string& frameName) {
    return engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName) != nullptr;
}

void GuiPad::setTransparent(engine::ui::Widget* pad, bool transparent) {
    if (!pad) {
        return;
    }
    if (transparent) {
        // Also drops a fade-in still under way, whose closing callback would otherwise turn touch
        // swallowing back on for a pad that has since gone transparent.
        pad->stopAllActions();
        pad->setSwallowTouches(false);
        pad->runAction(engine::FadeTo::create(kFadeOutSeconds, kTransparentOpacity));
        return;
    }
    pad->runAction(engine::Sequence::create({engine::FadeTo::create(kFadeInSeconds, 255),
                                             engine::CallFunc::create([pad]() { pad->setSwallowTouches(true); })}));
}
