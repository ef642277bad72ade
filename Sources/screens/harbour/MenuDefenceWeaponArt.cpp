/*
 * Supplies the visual pieces for showing defence weapons: an animated coastline, weapon pictures
 * with a level label, tinted panels and coloured text. createCoastline adds its nodes to the given
 * screen and also returns pointers to them, while createPicture, createPanel and createText leave
 * the adding to the caller. Images pass through frameSprite or a similar fallback, so a missing
 * frame leaves an empty node instead of a null pointer.
 */
#include "screens/harbour/MenuDefenceWeaponArt.h"

#include "battle/view/WaterSprite.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"

#include <cstdio>

namespace {

constexpr const char* kLandFrame = "menu/menu_defence_land.png";
// The number is padded to two digits, so 1 gives "menu/menu_defence_land_foam01.png".
constexpr const char* kFoamFormat = "menu/menu_defence_land_foam%02i.png";
constexpr float kFoamScale = 2.0f;
constexpr float kLevelFontSize = 28.0f;
const engine::Color3B kLevelColour(255, 244, 210);
const engine::Vec2 kLevelPosition(10.0f, 10.0f);

} // namespace

// A position in this list is not a weapon type: index 2 holds type 6. The array is built on the
// first call and lives until the program ends, so the reference stays valid.
const std::array<EDefenceWeaponType, MenuDefenceWeaponArt::kWeaponCount>& MenuDefenceWeaponArt::displayOrder() {
    static const std::array<EDefenceWeaponType, kWeaponCount> kOrder = {
        EDefenceWeaponType(1), EDefenceWeaponType(2), EDefenceWeaponType(6), EDefenceWeaponType(5),
        EDefenceWeaponType(3), EDefenceWeaponType(4), EDefenceWeaponType(7), EDefenceWeaponType(8)};
    return kOrder;
}

MenuDefenceWeaponArt::Coastline MenuDefenceWeaponArt::createCoastline(engine::Node* screen) {
    Coastline coastline;
    const engine::Size size = screen->getContentSize();
    // Water is optional: when create returns null, the land and foam are still built.
    if (WaterSprite* water = WaterSprite::create(size, WaterSprite::MODE_MENU, 0)) {
        water->setAnchorPoint(engine::Vec2());
        water->setPosition(0.0f, 0.0f);
        screen->addChild(water);
        coastline.water = water;
    }
    engine::Sprite* land = frameSprite(kLandFrame);
    land->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    const float landHeight = land->getContentSize().height;
    // The empty sprite from frameSprite has no height, so this check prevents a division by zero.
    // Otherwise the land is scaled to the screen's full height: 640 over an image of 320 gives 2.
    if (landHeight > 0.0f) {
        land->setScale(size.height / landHeight);
    }
    land->setPositionNormalized(engine::Vec2(1.0f, 0.0f));
    screen->addChild(land);

    std::array<engine::Node*, 3>& foam = coastline.foam;
    for (int i = 0; i < 3; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), kFoamFormat, i + 1);
        engine::Sprite* sprite = frameSprite(name);
        sprite->setScale(kFoamScale);
        sprite->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        sprite->setPositionNormalized(engine::Vec2(1.0f, 0.0f));
        // The foam starts hidden and loopFoam reveals one sprite at a time. As children of the
        // land, the sprites also take its scale: a land scale of 2 and kFoamScale of 2 draw them
        // four times their size.
        sprite->setVisible(false);
        land->addChild(sprite);
        foam[static_cast<size_t>(i)] = sprite;
    }
    // The action runs on the land, which owns the foam sprites whose raw pointers the callbacks
    // hold.
    loopFoam(land, foam);
    return coastline;
}

// The surf rolls in and out: 1, 2, 3, 2, with the long pauses at the ends.
void MenuDefenceWeaponArt::loopFoam(engine::Node* coastline, const std::array<engine::Node*, 3>& foam) {
    auto show = [](engine::Node* shown, engine::Node* hidden) {
        return engine::CallFunc::create([shown, hidden]() {
            shown->setVisible(true);
            hidden->setVisible(false);
        });
    };
    // Each step hides the sprite shown by the step before, and the first step hides foam[1], where
    // the cycle ended. Changing the order means changing these pairs too, or two sprites stay
    // visible. One cycle lasts 0.5 + 0.25 + 0.25 + 0.5 = 1.5 seconds.
    coastline->runAction(engine::RepeatForever::create(engine::Sequence::create({
        show(foam[0], foam[1]),
        engine::DelayTime::create(0.5f),
        show(foam[1], foam[0]),
        engine::DelayTime::create(0.25f),
        show(foam[2], foam[1]),
        engine::DelayTime::create(0.25f),
        show(foam[1], foam[2]),
        engine::DelayTime::create(0.5f),
    })));
}

engine::Sprite* MenuDefenceWeaponArt::createPicture(EDefenceWeaponType type, int level) {
    engine::Sprite* picture = frameSprite(Zarezaduv::getDefenceWeaponIcon(type));
    engine::Label* label = createText(levelText(level), "Roboto-Bold", kLevelFontSize, kLevelColour);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->setAnchorPoint(engine::Vec2());
    label->setPosition(kLevelPosition);
    // The name lets the label be found again under the picture, so its text can be replaced with
    // another levelText.
    label->setName(kLevelLabelName);
    picture->addChild(label, 1);
    return picture;
}

std::string MenuDefenceWeaponArt::levelText(int level) {
    // The suffix follows the number directly; any space between them has to come from the
    // localised string.
    return std::to_string(level) + LocalizationSystem::getInstance()->getLocalizedString("LS_LEVEL_SHORT");
}

engine::Sprite* MenuDefenceWeaponArt::frameSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    // Callers use the result without a null check and rely on this empty sprite.
    return sprite ? sprite : engine::Sprite::create();
}

engine::Node* MenuDefenceWeaponArt::createPanel(const engine::Size& size, const engine::Color3B& colour, int opacity) {
    engine::Node* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName(kRoundedFrame);
    if (panel == nullptr) {
        // The plain node keeps the requested size, so layout around the panel still works, but it
        // draws no background.
        panel = engine::Node::create();
    }
    panel->setContentSize(size);
    panel->setColor(colour);
    // Opacity must lie in 0 to 255, because the cast keeps only the low eight bits: 256 would
    // become 0.
    panel->setOpacity(static_cast<uint8_t>(opacity));
    return panel;
}

engine::Label* MenuDefenceWeaponArt::createText(const std::string& text, const std::string& font, float size,
                                                const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    label->setTextColor(engine::Color4B(colour, 255));
    return label;
}
