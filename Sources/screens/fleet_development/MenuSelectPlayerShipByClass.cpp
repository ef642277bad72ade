/*
 * Builds the whole overlay in init and then only reacts to taps and the back key. The ship list is
 * made first, because the panel takes its size from it, and both hang on one container that is
 * scaled to open and close. A ship button leads to btnShipTouched, which switches the active ship
 * and then goes through btnCloseTapped like the outside area, the close button and the back key.
 * The _closing flag, set once in btnCloseTapped, is what makes later taps harmless during the
 * closing animation.
 */
#include "screens/fleet_development/MenuSelectPlayerShipByClass.h"

#include "battle/view/WaterSprite.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"

#include <new>

namespace {

const engine::Color4B kVeil(25, 25, 25, 128);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kGrey(166, 166, 166, 255);
const engine::Color4B kNameStrip(0, 0, 0, 120);
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kShadowOffset(5.0f, -5.0f);
constexpr const char* kOptionsAtlas = "menu/menu_options_def.plist";
constexpr const char* kButtonsAtlas = "menu/menu_buttons_def.plist";
// Centring the list would split the panel's extra height of 120 into 60 above and 60 below. Moving
// it down by 25 leaves 85 above, for the title and the close button, and 35 below.
constexpr float kListBelowMiddle = 25.0f;
constexpr float kCloseInsetX = 40.0f;
constexpr float kCloseInsetY = 35.0f;
constexpr float kTitleBelowTop = 35.0f;
constexpr float kNameStripWidth = 270.0f;
constexpr float kNameStripHeight = 30.0f;
constexpr float kWaterInset = 10.0f;
constexpr float kGradeScale = 0.8f;

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createText(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                          bool outline) {
    return MenuLabelStyle::createLabel(text, {size, colour, outline, engine::Size(), kBlack, font});
}

} // namespace

// The result holds no lasting reference of its own, so the caller has to add it to a parent before
// the autorelease pool is next emptied. If init fails, the half-built overlay is deleted here.
MenuSelectPlayerShipByClass* MenuSelectPlayerShipByClass::create(int shipClass) {
    auto* overlay = new (std::nothrow) MenuSelectPlayerShipByClass();
    if (overlay && overlay->init(shipClass)) {
        overlay->autorelease();
        return overlay;
    }
    delete overlay;
    return nullptr;
}

bool MenuSelectPlayerShipByClass::init(int shipClass) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kVeil, window.width, window.height)) {
        return false;
    }
    // Both atlases are loaded before the panel and the buttons are made, since those look up their
    // frames by name.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kOptionsAtlas);
    frames->addSpriteFramesWithFile(kButtonsAtlas);

    // Behind the panel: a tap anywhere else closes.
    engine::ui::Button* outside = engine::ui::Button::create();
    // The button has no picture; nine-patch mode lets it be stretched to the window size, and the
    // zero anchor makes it cover the window from the origin.
    outside->setScale9Enabled(true);
    outside->setContentSize(window);
    outside->setAnchorPoint(engine::Vec2());
    outside->addClickEventListener([this](engine::Ref*) { btnCloseTapped(); });
    addChild(outside);

    // The container sits at the middle of the window and its content is centred on it, so scaling
    // it grows and shrinks the panel about the window's centre. Order 1 keeps it above the outside
    // button.
    _container = engine::Node::create();
    _container->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(_container, 1);
    // Has to come before createPanel, which reads the content size of _shipList.
    _shipList = createShips(shipClass);
    createPanel();

    // The panel starts at a fifth of its size and reaches full size in half a second; the ease
    // overshoots a little before it settles.
    _container->setScale(kOpenStartScale);
    _container->runAction(engine::EaseBackOut::create(engine::ScaleTo::create(kAnimationDuration, 1.0f)));
    return true;
}

std::string MenuSelectPlayerShipByClass::getDescription() const { return "MenuSelectPlayerShipByClass"; }

// Wraps the panel around the finished list: a list of 860 by 370 gives a panel of 910 by 490.
// Children of the panel are placed from its lower left corner.
void MenuSelectPlayerShipByClass::createPanel() {
    const engine::Size list = _shipList->getContentSize();
    const engine::Size size(list.width + kPanelExtraWidth, list.height + kPanelExtraHeight);
    engine::ui::Scale9Sprite* back = engine::ui::Scale9Sprite::createWithSpriteFrameName(kPanelFrame);
    // Without the frame picture a plain node stands in, so the list, title and close button still
    // have a parent of the right size.
    _panel = back != nullptr ? static_cast<engine::Node*>(back) : engine::Node::create();
    if (back != nullptr) {
        back->setPreferredSize(size);
    }
    _panel->setContentSize(size);
    _panel->setAnchorPoint(kCentre);
    _container->addChild(_panel);

    _shipList->setAnchorPoint(kCentre);
    _shipList->setPosition(size.width * 0.5f, size.height * 0.5f - kListBelowMiddle);
    _panel->addChild(_shipList);

    ButtonSimple* close = ButtonSimple::create("menu_button_close.png", "menu_button_close_sel.png", "",
                                               engine::ui::TextureResType::PLIST);
    // The panel can do without this button, as a tap outside and the back key close the overlay
    // too.
    if (close != nullptr) {
        close->setPosition(size.width - kCloseInsetX, size.height - kCloseInsetY);
        close->addClickEventListener([this](engine::Ref*) { btnCloseTapped(); });
        _panel->addChild(close, 1);
    }
    engine::Label* title = createText(localised("LS_MENU_SELECT_SHIP"), "Roboto-Bold", 28.0f, kWhite, true);
    title->setPosition(size.width * 0.5f, size.height - kTitleBelowTop);
    _panel->addChild(title);
}

// Builds the rows and fills _shipIDs in the same pass, so the IDs match the buttons one to one.
// Entries that are not maps are logged and get neither an ID nor a button, though they still count
// towards the row split.
MenuLayoutBox* MenuSelectPlayerShipByClass::createShips(int shipClass) {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantVector ships = player->getPlayerBuiltFreeShipsByClass(static_cast<EShipClass>(shipClass), true);
    MenuLayoutBox* list = MenuLayoutBoxVertical::create(kSpacing);
    MenuLayoutBox* rows[2] = {MenuLayoutBoxHorizontal::create(kSpacing), MenuLayoutBoxHorizontal::create(kSpacing)};
    const size_t first = firstRowCount(ships.size());
    for (const Variant& value : ships) {
        if (value.getType() != Variant::Type::MAP) {
            KVLog("MenuSelectPlayerShipByClass::createShips() -> ship is not a map [%d]", shipClass);
            continue;
        }
        const VariantMap& ship = value.asValueMap();
        const int shipID = Helper::getMapInt(ship, "ID");
        const int shipType = Helper::getMapInt(ship, "Type");
        // Uses the number of ships placed so far, so it has to run before the push_back. With 5
        // ships the first row takes 3: counts 0, 1 and 2 go to row 0, counts 3 and 4 to row 1.
        // With 4 ships the split is 2 and 2.
        MenuLayoutBox* row = rows[_shipIDs.size() < first ? 0 : 1];
        _shipIDs.push_back(shipID);
        row->addChild(createSingleShipButton(shipID, shipType,
                                             data->getNormalShipName(Helper::getMapString(ship, "Name"), shipType)));
    }
    // Up to three ships leave the second row empty, and an empty row is not added. With no ships
    // the overlay still opens, with an empty list.
    for (MenuLayoutBox* row : rows) {
        if (!row->getChildren().empty()) {
            list->addChild(row);
        }
    }
    return list;
}

engine::Node* MenuSelectPlayerShipByClass::createSingleShipButton(int shipID, int shipType, const std::string& name) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const engine::Size size(kShipButtonWidth, kShipButtonHeight);
    ButtonSimple* button = ButtonSimple::create("menu_rounded_white.png", "menu_rounded_yellow.png", "",
                                                engine::ui::TextureResType::PLIST);
    if (button == nullptr) {
        // A button without pictures still takes taps, and the code below can use it without a null
        // check.
        button = ButtonSimple::create();
    }
    button->setScale9Enabled(true);
    button->setContentSize(size);
    // The tag carries the ship ID to the click listener, which reads it back from the sender.
    button->setTag(shipID);
    button->setShadowOffset(kShadowOffset);
    button->addClickEventListener([this](engine::Ref* sender) {
        if (auto* tapped = dynamic_cast<engine::Node*>(sender)) {
            btnShipTouched(tapped->getTag());
        }
    });

    // The inset is the total for both sides, so the water is 270 by 170 and leaves a border of 5
    // around it.
    if (WaterSprite* water = WaterSprite::create(engine::Size(size.width - kWaterInset, size.height - kWaterInset),
                                                 WaterSprite::MODE_MENU, 0)) {
        water->setAnchorPoint(kCentre);
        water->setPosition(size.width * 0.5f, size.height * 0.5f);
        button->addChild(water);
    }
    engine::LayerColor* strip = engine::LayerColor::create(kNameStrip, kNameStripWidth, kNameStripHeight);
    // A colour layer ignores its anchor when positioned unless told otherwise; without this the
    // top-centre anchor below would have no effect.
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The top of the strip lies at 180 - 5 = 175, level with the top edge of the water.
    strip->setPosition(size.width * 0.5f, size.height - kWaterInset * 0.5f);
    button->addChild(strip, 1);
    engine::Label* shipName = createText(name, "Roboto-Bold", 18.0f, kWhite, false);
    shipName->setPosition(kNameStripWidth * 0.5f, kNameStripHeight * 0.5f);
    strip->addChild(shipName);

    engine::Sprite* picture = engine::Sprite::create(data->getAssetShipUIFolder(shipType) + "ImageSmall.png");
    if (picture != nullptr) {
        picture->setPosition(140.0f, 80.0f);
        button->addChild(picture, 1);
    }

    MenuLayoutBox* classBox = MenuLayoutBoxHorizontal::create(5.0f);
    if (MenuGrade* grade = MenuGrade::create(data->getShipGrade(shipType))) {
        grade->setScale(kGradeScale);
        classBox->addChild(grade);
    }
    classBox->addChild(createText(localised(Zarezaduv::getShipClassNameShort(data->getShipClass(shipType))),
                                  "Roboto-Regular", 24.0f, kWhite, false));
    classBox->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    classBox->setPosition(5.0f, 120.0f);
    button->addChild(classBox, 1);

    engine::Label* typeName = createText(localised(data->getShipName(shipType)), "Roboto-Regular", 18.0f, kGrey, false);
    typeName->setPosition(140.0f, 20.0f);
    button->addChild(typeName, 1);
    return button;
}

// Returns true even while the overlay is already closing, so the key is not passed on to what lies
// beneath.
bool MenuSelectPlayerShipByClass::backButtonPressed() {
    btnCloseTapped();
    return true;
}

// The active ship is set before the callback runs, so the opener already finds the new choice in
// the account. The callback does not wait for the animation: the overlay is still on screen,
// shrinking, when it is called.
void MenuSelectPlayerShipByClass::btnShipTouched(int shipID) {
    if (_closing) {
        return;
    }
    KVLog("btnShipTouched shipID:%d", shipID);
    GamePlayer::getInstance()->setActiveShip(shipID);
    btnCloseTapped();
    if (callback) {
        // The opener may drop the overlay from its callback: run a copy.
        const std::function<void()> chosen = callback;
        chosen();
    }
}

void MenuSelectPlayerShipByClass::btnCloseTapped() {
    if (_closing) {
        return;
    }
    _closing = true;
    AudioManager::getInstance()->playEffect(kCloseSound);
    // A close can come while the opening animation still runs. Stopping it first keeps two scale
    // actions from working on the container at once, and the shrinking starts from the scale
    // reached so far.
    _container->stopAllActions();
    _container->runAction(engine::EaseBackIn::create(engine::ScaleTo::create(kAnimationDuration, kCloseEndScale)));
    // Runs on the overlay, not on the container, so that the dimmed layer and the outside button
    // go as well. The delay equals the length of the shrinking.
    runAction(engine::Sequence::create({engine::DelayTime::create(kAnimationDuration), engine::RemoveSelf::create()}));
}
