/*
 * Assembles the reward dialog in code on a MenuSimple panel. create() allocates and init() does
 * the work: it stores the place and the gold, loads the atlas, and has createContent() put the
 * cup, the figure, the gold row and the glow together. The parts that differ between kinds of
 * rating come from virtual hooks, so a derived dialog changes its look without repeating the
 * layout. The button and the back key both end in collect(), the one way out that runs the stored
 * action.
 */
#include "community/MenuRatingReward.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
constexpr const char* kFont = "Roboto-Bold";

engine::Label* outlinedLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kFont, size);
    label->setTextColor(kWhite);
    label->enableOutline(kBlack, 1);
    return label;
}

// The frame's sprite, or an empty node standing in for it.
engine::Node* spriteOrHolder(const std::string& frame) {
    // Callers position the result, read its size and add children without a null check, so a
    // missing frame costs only the picture. The empty holder has no size, which puts things
    // centred on it at its corner.
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame)) {
        return sprite;
    }
    return engine::Node::create();
}

} // namespace

MenuRatingReward* MenuRatingReward::create(int place, int gold) {
    auto* dialog = new (std::nothrow) MenuRatingReward();
    // init() runs after the constructor has finished, so the hooks it reaches through
    // createContent() resolve to the derived class; called from the constructor they would give
    // the base parts.
    if (dialog && dialog->init(place, gold)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuRatingReward::~MenuRatingReward() { KVLog("MenuRatingReward destroy (%p)", static_cast<void*>(this)); }

std::string MenuRatingReward::getDescription() const { return "MenuRatingReward"; }

bool MenuRatingReward::init(int place, int gold) {
    if (!MenuSimple::init(engine::Size(kPanelWidth, kPanelHeight))) {
        return false;
    }
    KVLog("MenuRatingReward create (%p)", static_cast<void*>(this));
    // Both values must be set before createContent(), whose labels turn them into text at once and
    // are not refreshed later.
    _place = place;
    _gold = gold;
    // The frames have to be in the cache before the content is built, because the sprites are
    // looked up there by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    setBlick(kBlick);
    createHeaderWithText("LS_RATING_REWARD");
    addContent(createContent(), false);
    createBottomWithButton(
        "LS_OK", [this](engine::Node*) { collect(); }, false);
    // Only "OK" and the back key close it.
    setBlockCancel(true);
    return true;
}

bool MenuRatingReward::backButtonPressed() {
    collect();
    return true;
}

// The action may open the next dialog on the same parent, so the dialog leaves first;
// it stays alive until the action has run.
void MenuRatingReward::collect() {
    // A second tap or a back key while the dialog is closing ends here, so the action cannot run
    // twice.
    if (isClosing()) {
        return;
    }
    // Leaving the parent may drop the last reference; this one keeps `_collect` and the `this`
    // passed to the action valid until release().
    retain();
    closeMenu();
    removeFromParent();
    if (_collect) {
        // The action runs from a local copy, so it may replace the stored callback without
        // destroying the function being executed.
        MenuCallback action = _collect;
        action(this);
    }
    release();
}

std::string MenuRatingReward::getContentFrame() const { return "menu_rounded_light_blue_black.png"; }

std::string MenuRatingReward::getFigureFrame() const { return "menu_rating_captain_big.png"; }

// Fractions of the content size: on 700 by 180 the row is centred at (385, 90).
engine::Vec2 MenuRatingReward::getGoldPosition() const { return engine::Vec2(0.55f, 0.5f); }

void MenuRatingReward::addExtras(engine::Node*) {}

engine::Node* MenuRatingReward::createContent() {
    const engine::Size size(kContentWidth, kContentHeight);
    engine::Node* content = engine::ui::Scale9Sprite::createWithSpriteFrameName(getContentFrame());
    if (!content) {
        content = engine::Node::create();
    }
    content->setContentSize(size);

    engine::Node* cup = spriteOrHolder("menu_rating_cup_big.png");
    cup->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    cup->setPosition(kEdgeInset, size.height * 0.5f);
    engine::Node* column = createPlaceColumn();
    column->setPosition(cup->getContentSize().width * 0.5f, cup->getContentSize().height * 0.5f);
    cup->addChild(column);
    content->addChild(cup);

    engine::Node* figure = spriteOrHolder(getFigureFrame());
    figure->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    // Anchored by its bottom right corner, the figure ends 5 short of the right edge, at x 695,
    // whatever its width.
    figure->setPosition(size.width - kEdgeInset, 0.0f);
    content->addChild(figure);

    engine::Node* goldRow = createGoldRow();
    const engine::Vec2 at = getGoldPosition();
    goldRow->setPosition(size.width * at.x, size.height * at.y);
    content->addChild(goldRow);

    if (engine::Node* glow = Helper::createAndRunEffectCSB(kGlowEffect, false, false)) {
        glow->setScale(kEffectScale);
        glow->setPosition(size.width * 0.5f, size.height * 0.5f);
        content->addChild(glow);
    }
    // The extras come last, when the content already has its final size for an override to measure
    // against.
    addExtras(content);
    return content;
}

engine::Node* MenuRatingReward::createPlaceColumn() const {
    auto* column = MenuLayoutBoxVerticalReverse::create(0.0f);
    column->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Label* place = outlinedLabel(std::to_string(_place), 45.0f);
    place->setName("PLACE");
    place->enableShadow(kBlack, engine::Size(2.0f, -2.0f));
    column->addChild(place);
    column->addChild(outlinedLabel(LocalizationSystem::getInstance()->getLocalizedString("LS_PLACE"), 20.0f));
    return column;
}

engine::Node* MenuRatingReward::createGoldRow() const {
    auto* row = MenuLayoutBoxHorizontal::create(10.0f);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Node* mark = spriteOrHolder("menu_mark_gold.png");
    if (engine::Node* effect = Helper::createAndRunEffectCSB(kGoldEffect, false, false)) {
        effect->setScale(kEffectScale);
        effect->setPosition(mark->getContentSize().width * 0.5f, mark->getContentSize().height * 0.5f);
        mark->addChild(effect, -1);
    }
    row->addChild(mark);
    engine::Label* gold = outlinedLabel(std::to_string(_gold), 30.0f);
    gold->setName("GOLD");
    gold->enableShadow(kBlack, engine::Size(1.0f, -1.0f));
    row->addChild(gold);
    return row;
}
