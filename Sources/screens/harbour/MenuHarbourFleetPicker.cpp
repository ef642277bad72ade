// The harbour fleet screen's ship picker: a band that slides up from below the screen
// with a horizontal row of the player's free ships of the tapped position's line.
#include "screens/harbour/MenuHarbourFleet.h"

#include "battle/view/WaterSprite.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/AudioManager.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kFont = "Roboto-Bold";
const engine::Color4B kBandColour(0, 0, 0, 140);
constexpr float kPickerTitleSize = 24.0f;
constexpr float kPickerTitleInset = 10.0f;
// The row leaves this much of the band to the title.
constexpr float kPickerTitleRoom = 40.0f;
constexpr float kShipBoxSpacing = 10.0f;
constexpr const char* kScrollSound = "sounds/ui/button_scroll.ogg";

// One ship button.
constexpr const char* kShipButtonImage = "menu_select_ship_back.png";
// The layout constants below are worked out for this 220 by 140 button, in its own coordinates
// with the origin at the bottom left. Changing the size means moving them as well.
const engine::Size kShipButtonSize(220.0f, 140.0f);
const engine::Size kShipWaterSize(210.0f, 110.0f);
// 110 is half of the button's width, so the water and the ship picture, both anchored at their
// bottom centre, sit in the middle, 5 above the lower edge.
const engine::Vec2 kShipPicturePosition(110.0f, 5.0f);
const engine::Vec2 kShipNamePosition(8.0f, 138.0f);
// The class row hangs from 120 and the name from 138, which leaves 18 for a name line of 16-point
// text.
const engine::Vec2 kShipClassPosition(5.0f, 120.0f);
const engine::Vec2 kShipSkillPosition(180.0f, 40.0f);
constexpr float kShipTextSize = 16.0f;
constexpr float kGradeScale = 0.5f;
constexpr float kSkillScale = 0.4f;
constexpr float kClassBoxSpacing = 5.0f;

// The skill icon's level.
constexpr float kSkillLevelSize = 40.0f;
const engine::Vec2 kSkillLevelPosition(128.0f, 5.0f);
// Every skill type at once.
constexpr int kAllSkillTypes = 12;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// Maps a 1-based line to the ship classes that may stand in it. The table is a function static,
// built on the first call, so the returned reference stays valid for later use.
const std::vector<int>& MenuHarbourFleet::getLineShipClasses(int line) {
    static const std::vector<int> kClasses[] = {
        // Destroyers, light cruisers, submarines and their variants.
        {SHIP_CLASS_DD, SHIP_CLASS_DD_VARIANT, SHIP_CLASS_CL, SHIP_CLASS_CL_VARIANT, SHIP_CLASS_SS,
         SHIP_CLASS_SS_VARIANT},
        // Heavy cruisers and battleships.
        {SHIP_CLASS_CA, SHIP_CLASS_CA_VARIANT, SHIP_CLASS_BB, SHIP_CLASS_BB_VARIANT},
        // Carriers.
        {SHIP_CLASS_CV, SHIP_CLASS_CV_VARIANT},
    };
    // Lines outside 1 to 3 fall back to the nearest one instead of reading past the table: 0 gives
    // the first entry, 7 gives the third.
    return kClasses[std::clamp(line, 1, 3) - 1];
}

// Builds the picker once, hidden and with an empty scroll. The ship row comes from
// updateShipsInScroll, and the slide in and out from showScrollWithShips and hideScrollWithShips.
void MenuHarbourFleet::createScrollWithShips() {
    const float bandHeight = _workArea.getMinY() + kPickerBandHeight;
    shipPanel = engine::Node::create();
    engine::LayerColor* band = engine::LayerColor::create(kBandColour, _screenSize.width, bandHeight);
    band->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    band->setPosition(engine::Vec2(0.0f, 0.0f));
    shipPanel->addChild(band);
    engine::Label* title =
        engine::Label::createWithSystemFont(localized("LS_PILLAGE_FLEET_SELECT_SHIP"), kFont, kPickerTitleSize);
    title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    title->setPosition(engine::Vec2(0.0f, bandHeight - kPickerTitleInset));
    shipPanel->addChild(title);
    shipScroll = engine::ui::ScrollView::create();
    shipScroll->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    shipScroll->setPosition(engine::Vec2(0.0f, _workArea.getMinY()));
    shipScroll->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    shipScroll->setBounceEnabled(true);
    // The work area's lower edge is part of bandHeight and is taken off again here, so the scroll
    // is always kPickerBandHeight - 40 high. Its top then ends 40 below the band's top, under the
    // title.
    shipScroll->setContentSize(engine::Size(_screenSize.width, bandHeight - kPickerTitleRoom - _workArea.getMinY()));
    shipPanel->addChild(shipScroll);
    shipPanel->setPosition(engine::Vec2(_screenSize.width * 0.5f, _workArea.getMinY()));
    // The panel already stands at its resting place, so this flag alone makes
    // isScrollWithShipsShown answer false until the first show.
    shipPanel->setVisible(false);
    addChild(shipPanel, kPickerZ);
}

// Tells by position whether the picker is up: hiding never clears the visible flag, so a panel
// parked below the screen is recognised only by its height. The half-unit tolerance absorbs float
// rounding at the end of a move.
bool MenuHarbourFleet::isScrollWithShipsShown() const {
    return shipPanel && shipPanel->isVisible() && std::fabs(shipPanel->getPositionY() - _workArea.getMinY()) < 0.5f;
}

void MenuHarbourFleet::showScrollWithShips() {
    if (!shipPanel) {
        return;
    }
    // Ends a slide that is still running. Otherwise a hide and a show would both move the panel in
    // the same frames.
    shipPanel->stopAllActions();
    // Each show starts a full screen height below the bottom edge, even when the previous hide was
    // cut short.
    shipPanel->setPosition(engine::Vec2(_centre.x, -_screenSize.height));
    shipPanel->setVisible(true);
    // This must stay the resting place set in createScrollWithShips, because
    // isScrollWithShipsShown compares against the same height.
    const engine::Vec2 shown(_screenSize.width * 0.5f, _workArea.getMinY());
    shipPanel->runAction(
        engine::EaseElasticOut::create(engine::MoveTo::create(kPickerSlideSeconds, shown), kPickerInPeriod));
    AudioManager::getInstance()->playEffect(kScrollSound);
}

// Slides the panel down from wherever it is now, with no jump to the resting place first, so
// hiding during a show looks continuous. The panel and its ship row are kept for the next show.
void MenuHarbourFleet::hideScrollWithShips() {
    if (!shipPanel) {
        return;
    }
    shipPanel->stopAllActions();
    const engine::Vec2 hidden(_screenSize.width * 0.5f, -_screenSize.height);
    shipPanel->runAction(
        engine::EaseElasticIn::create(engine::MoveTo::create(kPickerSlideSeconds, hidden), kPickerOutPeriod));
}

// Replaces the whole row with the free ships of the given line. It can run whether or not the
// panel is on screen, and does nothing before the scroll exists.
void MenuHarbourFleet::updateShipsInScroll(int line) {
    if (!shipScroll) {
        return;
    }
    if (shipBox) {
        // Removal from the parent can free the old box, so the pointer is cleared at once. If
        // creating the new box fails, shipBox then stays null.
        shipBox->removeFromParent();
        shipBox = nullptr;
    }
    shipBox = MenuLayoutBoxHorizontal::create(kShipBoxSpacing);
    if (!shipBox) {
        return;
    }
    // The buttons go into the shipBox member, so it has to be assigned before this call, and the
    // box has to be filled before its size is read below.
    createShipsInScroll(getLineShipClasses(line));
    shipScroll->addChild(shipBox);
    const engine::Size view = shipScroll->getContentSize();
    const engine::Size box = shipBox->getContentSize();
    // The inner width never drops below the view's. In a 1000-wide view a 680-wide box gives an
    // inner width of 1000, while a 1370-wide box gives 1370 and can be scrolled.
    shipScroll->setInnerContainerSize(engine::Size(std::max(view.width, box.width), view.height));
    shipBox->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // A short row is centred and a long one starts at the left edge: in a 1000-wide view, a
    // 680-wide box gets left = 160 and a 1370-wide box gets 0.
    const float left = box.width < view.width ? (view.width - box.width) * 0.5f : 0.0f;
    shipBox->setPosition(engine::Vec2(left, view.height * 0.5f));
}

// Appends one button per free ship to shipBox. Ships are grouped by class in the order of the
// given list, so the order in getLineShipClasses is also the order on screen.
void MenuHarbourFleet::createShipsInScroll(const std::vector<int>& classes) {
    if (!shipBox) {
        return;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    for (int shipClass : classes) {
        // The vector is held by value for the whole loop, because the ship references below point
        // into it.
        const VariantVector ships =
            GamePlayer::getInstance()->getPlayerBuiltFreeShipsByClass(static_cast<EShipClass>(shipClass), false);
        for (const Variant& entry : ships) {
            if (entry.getType() != Variant::Type::MAP) {
                continue;
            }
            const VariantMap& ship = entry.asValueMap();
            const std::string name =
                data->getNormalShipName(Helper::getMapString(ship, "Name"), Helper::getMapInt(ship, "Type"));
            if (ButtonSimple* button = createShipButton(Helper::getMapInt(ship, "ID"), name)) {
                shipBox->addChild(button);
            }
        }
    }
}

// Builds one ship's button. Null comes back only when the button itself can't be created; water,
// picture, grade and skill icon are each left out if unavailable. Children are added back to
// front, so the picture covers the water and the texts lie above both.
ButtonSimple* MenuHarbourFleet::createShipButton(int shipID, const std::string& name) {
    ButtonSimple* button = ButtonSimple::create(kShipButtonImage, "", "", engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    button->setScale9Enabled(true);
    button->setContentSize(kShipButtonSize);
    // All ship buttons share one handler, and the tag is what ties the sender to its ship.
    button->setTag(shipID);
    button->addClickEventListener([this](engine::Ref* sender) { btnShipInScrollTouched(sender); });
    if (WaterSprite* water = WaterSprite::create(kShipWaterSize, 0, 0)) {
        water->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        water->setPosition(kShipPicturePosition);
        button->addChild(water);
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = GamePlayer::getInstance()->getShipType(shipID);
    const std::string picture = data->getAssetShipUIFolder(type) + "ImageSmall.png";
    // A ship without a small picture still gets a usable button, showing just the water behind the
    // texts.
    if (engine::FileUtils::getInstance()->isFileExist(picture)) {
        if (engine::Sprite* sprite = engine::Sprite::create(picture)) {
            sprite->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            sprite->setPosition(kShipPicturePosition);
            button->addChild(sprite);
        }
    }
    engine::Label* nameLabel = engine::Label::createWithSystemFont(name, kFont, kShipTextSize);
    nameLabel->setTextColor(kBlack);
    nameLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    nameLabel->setPosition(kShipNamePosition);
    button->addChild(nameLabel);
    if (MenuLayoutBoxHorizontal* classBox = MenuLayoutBoxHorizontal::create(kClassBoxSpacing)) {
        classBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        classBox->setPosition(kShipClassPosition);
        if (MenuGrade* grade = MenuGrade::create(data->getShipGrade(type))) {
            grade->setScale(kGradeScale);
            classBox->addChild(grade);
        }
        engine::Label* className = engine::Label::createWithSystemFont(
            localized(Zarezaduv::getShipClassNameShort(data->getShipClass(type))), kFont, kShipTextSize);
        className->setTextColor(kWhite);
        className->enableOutline(kBlack, 1);
        classBox->addChild(className);
        button->addChild(classBox);
    }
    if (engine::Sprite* skill = createPlayerShipSkillIcon(shipID)) {
        // The scale applies to the icon's level label too: its 40-point text appears at 40 * 0.4 =
        // 16, the size of the button's other texts.
        skill->setScale(kSkillScale);
        skill->setPosition(kShipSkillPosition);
        button->addChild(skill);
    }
    return button;
}

// Gives the icon of the skill that the ship's class and current upgrades yield, or null when the
// ship type has no skills, the skill names no icon, or the frame isn't loaded. The caller sets
// scale and position.
engine::Sprite* MenuHarbourFleet::createPlayerShipSkillIcon(int shipID) {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = player->getShipType(shipID);
    if (data->getAllShipSkills(type, kAllSkillTypes).empty()) {
        return nullptr;
    }
    const VariantMap skill =
        data->getSkillByEquipUpgrades(data->getShipClass(type), player->getShipCurrentUpgradesByTypes(shipID));
    const std::string icon = Helper::getMapString(skill, "Icon");
    if (icon.empty()) {
        return nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(icon);
    if (!sprite) {
        return nullptr;
    }
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const int level = Helper::getMapInt(skill, "Level");
    if (level > 0) {
        // Sixteen characters hold any 32-bit int: at most ten digits, a sign and the terminator.
        char text[16];
        std::snprintf(text, sizeof(text), "%d", level);
        engine::Label* label = engine::Label::createWithSystemFont(text, kFont, kSkillLevelSize);
        label->setTextColor(kWhite);
        label->enableOutline(kBlack, 1);
        // Anchored at its bottom right corner, the number grows to the left, so a two-digit level
        // keeps the same right edge.
        label->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        label->setPosition(kSkillLevelPosition);
        sprite->addChild(label);
    }
    return sprite;
}
