/*
 * Builds the popup in one pass: create allocates it and init stores the amount, loads the atlases
 * and then stacks header, body and bottom button on the MenuSimple base. createBody reads the
 * stored amount, so init has to set it first. The bonus is requested through GamePlayer when the
 * button is pressed, not when the popup opens.
 */
#include "screens/harbour/MenuReturnReward.h"

#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/NumberPrice.h"

#include <new>

namespace {

const engine::Size kPanelSize(520.0f, 200.0f);
constexpr float kSpacing = 20.0f;
constexpr float kTextMargin = 20.0f;
constexpr float kAmountSpacing = 10.0f;
// Added once to the width and once to the height, so the centred box gets 40 on the left and right
// and 10 above and below.
const engine::Size kBorderMargin(80.0f, 20.0f);

} // namespace

MenuReturnReward* MenuReturnReward::create(int goldAmount) {
    auto* popup = new (std::nothrow) MenuReturnReward();
    if (popup && popup->init(goldAmount)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuReturnReward::~MenuReturnReward() { KVLog("MenuReturnReward destroy (%p)", static_cast<void*>(this)); }

std::string MenuReturnReward::getDescription() const { return "MenuReturnReward"; }

bool MenuReturnReward::init(int goldAmount) {
    if (!MenuSimple::init(kPanelSize)) {
        return false;
    }
    KVLog("MenuReturnReward create (%p)", static_cast<void*>(this));
    _goldAmount = goldAmount;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // createBody looks its border up by frame name in this cache, so the atlases are loaded before
    // the body is built.
    frames->addSpriteFramesWithFile("menu/menu_store.plist");
    frames->addSpriteFramesWithFile(kButtonAtlas);
    setBlick(ButtonPrice::kBlickImage);
    createHeaderWithText("LS_MENU_BONUS_FOR_RETURN");
    addContent(createBody(), false);
    // The handler captures nothing, so it does not depend on the popup still being alive.
    createBottomWithButton(
        "LS_OK", [](engine::Node*) { GamePlayer::getInstance()->pickupReturnBonus(); }, true);
    setBlockCancel(true);
    return true;
}

engine::Node* MenuReturnReward::createBody() {
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kSpacing);
    engine::Label* text = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString("LS_MENU_BONUS_FOR_RETURN_DESC"), "Roboto-Regular", 28.0f,
        engine::Size(kPanelSize.width - kTextMargin, 0.0f), engine::TextHAlignment::CENTER,
        engine::TextVAlignment::CENTER);
    text->setTextColor(engine::Color4B(0, 0, 0, 255));
    box->addChild(text);
    // Without a gold picture the popup still opens, with the text alone.
    if (NumberPrice* amount = NumberPrice::createGold(_goldAmount, kAmountSpacing)) {
        box->addChild(amount);
    }
    const engine::Size boxSize = box->getContentSize();
    const engine::Size size(boxSize.width + kBorderMargin.width, boxSize.height + kBorderMargin.height);
    engine::Node* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBorderFrame);
    // A plain node stands in when the border cannot be made, so the text and gold are still shown.
    if (!panel) {
        panel = engine::Node::create();
    }
    panel->setContentSize(size);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    panel->addChild(box);
    return panel;
}
