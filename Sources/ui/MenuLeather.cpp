/*
 * Builds the screen in layers on top of the base scene layer: background, title strip and title,
 * then the decorations. The base init has to succeed first, and each sprite atlas is loaded before
 * frames are taken from it. A decoration whose sprite can't be created is left out without failing
 * the screen.
 */
#include "ui/MenuLeather.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <new>

MenuLeather* MenuLeather::create(Type type, const std::string& titleKey) {
    auto* layer = new (std::nothrow) MenuLeather(type);
    if (layer && layer->init(titleKey)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

MenuLeather::MenuLeather(Type type) : MenuSceneLayer(type) {}

std::string MenuLeather::getDescription() const { return "MenuLeather"; }

bool MenuLeather::init(const std::string& titleKey) {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kButtonAtlas);
    createBackGroundPatternTiled("menu/menu_leather_256.png");
    createTopLinePatternTiled("menu/menu_leather_top_128.png");
    createTitle(titleKey);

    frames->addSpriteFramesWithFile(kLeatherAtlas);
    if (engine::Sprite* deco = engine::Sprite::createWithSpriteFrameName("menu_leather_deco_right.png")) {
        // The anchor is the picture's bottom right corner, so it sits flush in that corner of the
        // screen at any picture size.
        deco->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        deco->setPosition(_screenSize.width, 0.0f);
        addChild(deco, 0);
    }
    if (engine::Sprite* photo = engine::Sprite::createWithSpriteFrameName("menu_leather_deco_photo.png")) {
        photo->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        // The gap below the top edge follows the screen scale: at a scale of 0.5 it is 50 units.
        photo->setPosition(_screenSize.width, _screenSize.height - 100.0f * _scale);
        addChild(photo, 0);
    }
    return true;
}
