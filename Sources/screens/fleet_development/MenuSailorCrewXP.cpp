/*
 * Builds the transfer dialog on top of MenuPrice and keeps its numbers in step with the slider.
 * initWith() reads the team's record, fixes the largest amount and has createContent() build the
 * labels and the slider. After that, slider moves run through sldAddCrewXPChanged() to
 * setAddCrewXP(), the one place that changes _amount and redraws the amount, its price and what
 * the account would have left. A tap on the price button sends that same _amount, so the transfer
 * matches the number on screen.
 */
#include "screens/fleet_development/MenuSailorCrewXP.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UISlider.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/CrewButtonRules.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSailor.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color3B kArrowTint(0, 198, 255);
const engine::Size kContentBorder(80.0f, 80.0f);
// Fractions of the account icon's size, not points: the label is centred across the icon and a
// tenth of its height below the bottom edge.
const engine::Vec2 kCrewXPLabelAt(0.5f, -0.1f);

engine::Label* label(const std::string& text, float size, const engine::Size& shadow) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = kWhite;
    style.outline = true;
    style.shadow = shadow;
    return MenuLabelStyle::createLabel(text, style);
}

// Falls back to an empty sprite when the frame is missing, so callers can read its size and add
// children without a null check.
engine::Sprite* spriteOrEmpty(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

MenuSailorCrewXP* MenuSailorCrewXP::createWith(int shipID, int team) {
    auto* dialog = new (std::nothrow) MenuSailorCrewXP();
    if (dialog && dialog->initWith(shipID, team)) {
        dialog->autorelease();
        return dialog;
    }
    // Nothing else holds the dialog when its setup failed, so it is deleted directly instead of
    // being autoreleased; deleting null does nothing.
    delete dialog;
    return nullptr;
}

MenuSailorCrewXP::~MenuSailorCrewXP() = default;

std::string MenuSailorCrewXP::getDescription() const { return "MenuSailorCrewXP"; }

int MenuSailorCrewXP::amountForPercent(int percent, int largest) {
    // Adding 5 before the integer division rounds to the nearest ten: 14 gives 10 and 15 gives 20.
    // Percents below 0 count as 0 and end at the minimum of 10. The cap comes last, so a largest
    // amount of 7 gives 7 and one of 0 gives 0, below the usual minimum.
    const int step = std::max(kStep, (std::max(percent, 0) + kStep / 2) / kStep * kStep);
    return std::min(largest, step);
}

int MenuSailorCrewXP::largestAmount(int xpNeeded, int battleXP, int accountCrewXP) {
    // The division drops the remainder: with 6000 needed and 2430 gained, 3570 / 60 gives 59
    // points, and a gap under 60 gives 0. A team already past its need gives a negative number,
    // which becomes 0. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    return std::clamp((xpNeeded - battleXP) / kBattleXPPerPoint, 0, std::max(accountCrewXP, 0));
}

// The sailor is looked up before the dialog starts sliding in, so a missing one gives
// no dialog at all.
bool MenuSailorCrewXP::initWith(int shipID, int team) {
    GamePlayer* player = GamePlayer::getInstance();
    const VariantMap* sailor = player->getPlayerShipSailor(shipID, team);
    if (sailor == nullptr) {
        KVLog("MenuSailorCrewXP::initWith() -> sailor not found [shipID %d team %d]", shipID, team);
        return false;
    }
    if (!MenuPrice::init("LS_ADD_CREW_XP_TITLE", "LS_BUY", RESOURCE_GOLD, 10, nullptr)) {
        return false;
    }
    // _team and _largest have to be set before createContent(), which uses them for the team icon
    // and the slider's range.
    _shipID = shipID;
    _team = team;
    const CrewButtonRules::SailorValues values = CrewButtonRules::readSailor(*sailor);
    _largest = largestAmount(values.xpNeeded, Helper::getMapInt(*sailor, "BattleXP"), player->getCrewXP());
    Zarezaduv* data = Zarezaduv::getInstance();
    const int shipClass = data->getShipClass(player->getPlayerShipType(shipID));
    addContentWithBorder(createContent(shipClass, *sailor), kContentBorder);
    priceButton->addClickEventListener([this](ButtonPrice* button) { btnPriceTapped(button); });
    // Replaces the "0" placeholders and the initial price, so it has to follow createContent(),
    // which makes the labels. A slider at 0 gives the same amount as this call.
    setAddCrewXP(kStep);
    return true;
}

engine::Node* MenuSailorCrewXP::createContent(int shipClass, const VariantMap& sailor) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(30.0f);
    engine::Sprite* crewXP = spriteOrEmpty("menu_extra_crewxp_blue.png");
    _crewXPLabel = label(std::to_string(GamePlayer::getInstance()->getCrewXP()), 24.0f, engine::Size(1.0f, -1.0f));
    _crewXPLabel->setPosition(engine::Vec2(crewXP->getContentSize().width * kCrewXPLabelAt.x,
                                           crewXP->getContentSize().height * kCrewXPLabelAt.y));
    crewXP->addChild(_crewXPLabel);
    row->addChild(crewXP);
    row->addChild(createTransferArrow());

    const CrewButtonRules::SailorValues values = CrewButtonRules::readSailor(sailor);
    _sailorIcon = ButtonSailor::create(shipClass, _team, GamePlayer::getSailorLevelWithMaster(&sailor),
                                       Helper::getMapInt(sailor, "BattleXP"), Helper::getMapBool(sailor, "Training"));
    // Without an icon the row simply has two parts, and getSailorIcon() returns null.
    if (_sailorIcon) {
        _sailorIcon->xpRequired = values.xpNeeded;
        _sailorIcon->updateProgress(0.0f);
        row->addChild(_sailorIcon);
    }
    row->forceDoLayout();

    _slider = engine::ui::Slider::create();
    _slider->loadBarTexture("menu_slider_64.png", engine::ui::TextureResType::PLIST);
    _slider->loadProgressBarTexture("menu_slider_64_bar.png", engine::ui::TextureResType::PLIST);
    _slider->loadSlidBallTextures("menu_slider_64_dot.png", "menu_slider_64_dot.png", "",
                                  engine::ui::TextureResType::PLIST);
    _slider->setScale9Enabled(true);
    // Adapting to the texture size is switched off before the size is set, so that the fixed width
    // holds; the height is the one the slider already has.
    _slider->ignoreContentAdaptWithSize(false);
    _slider->setContentSize(engine::Size(kSliderWidth, _slider->getContentSize().height));
    // The slider's percent is really an amount of points. With 44 as the largest amount the range
    // ends at 49: 44 itself would round down to 40, while 45 to 49 round up to 50 and are capped
    // to 44.
    _slider->setMaxPercent(_largest + kSliderOverhang);
    _slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) {
        sldAddCrewXPChanged(sender, static_cast<int>(event));
    });

    MenuLayoutBoxVerticalReverse* content = MenuLayoutBoxVerticalReverse::create(40.0f);
    content->addChild(row);
    content->addChild(_slider);
    content->forceDoLayout();
    return content;
}

// The arrow from the account to the team, carrying the amount above its price.
engine::Node* MenuSailorCrewXP::createTransferArrow() {
    engine::Sprite* arrow = spriteOrEmpty("menu_arrow_right_white.png");
    arrow->setColor(kArrowTint);
    MenuLayoutBoxVerticalReverse* texts = MenuLayoutBoxVerticalReverse::create(0.0f);
    _amountLabel = label("0", 48.0f, engine::Size(2.0f, -2.0f));
    texts->addChild(_amountLabel);
    MenuLayoutBoxHorizontal* price = MenuLayoutBoxHorizontal::create(5.0f);
    if (engine::Sprite* gold = ButtonPrice::createIconByType(RESOURCE_GOLD)) {
        price->addChild(gold);
    }
    _priceLabel = label("0", 24.0f, engine::Size(1.0f, -1.0f));
    price->addChild(_priceLabel);
    // Layout runs from the inside out: the price row gets its size before the column that holds it
    // is arranged, and the column before it is centred on the arrow.
    price->forceDoLayout();
    _priceBox = price;
    texts->addChild(price);
    texts->forceDoLayout();
    texts->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    texts->setPosition(engine::Vec2(arrow->getContentSize().width * 0.5f, arrow->getContentSize().height * 0.5f));
    arrow->addChild(texts);
    return arrow;
}

void MenuSailorCrewXP::sldAddCrewXPChanged(engine::Ref*, int event) {
    // Other slider events carry no new value and are ignored.
    if (event != static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        return;
    }
    setAddCrewXP(_slider->getPercent());
}

void MenuSailorCrewXP::setAddCrewXP(int percent) {
    _amount = amountForPercent(percent, _largest);
    _amountLabel->setString(std::to_string(_amount));
    const int price = Zarezaduv::getInstance()->crewXPToGold(_amount);
    priceButton->setPrice(price);
    // A price of 0 leaves the button disabled, so there is nothing to buy with it.
    priceButton->setEnabled(price >= 1);
    _priceLabel->setString(std::to_string(price));
    // The price text changes width with its digits, so the row with the gold icon is arranged
    // again.
    _priceBox->forceDoLayout();
    // Shows the account as it would be after the transfer: 500 points and an amount of 40 give
    // 460. Nothing is taken until the price button is tapped.
    _crewXPLabel->setString(std::to_string(GamePlayer::getInstance()->getCrewXP() - _amount));
}

void MenuSailorCrewXP::btnPriceTapped(engine::Ref*) {
    // A further tap while the dialog is already closing would otherwise send the transfer a second
    // time.
    if (isClosing()) {
        return;
    }
    GamePlayer::getInstance()->addSailorCrewXP(_shipID, _team, _amount);
    close();
}
