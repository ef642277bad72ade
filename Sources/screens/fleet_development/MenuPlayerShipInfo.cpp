/*
 * Draws the card of one ship type and keeps it in step with the player's progress: not owned,
 * under construction or built, with a separate blocked look while the command centre level is too
 * low. create() reads the ship's data row and builds the nodes; updateShipInfo() then decides
 * which of them show, and passes an owned ship on to updateBuildingState(). A _shipID of 0 means
 * the player does not own the type, and a null _image means that only the frame was built, so
 * refresh methods test these first. Purchases go from a tap through ShipPurchaseDecision to a
 * confirmation popup, whose callback calls GamePlayer.
 */
#include "screens/fleet_development/MenuPlayerShipInfo.h"

#include "battle/view/WaterSprite.h"
#include "engine/ActionEase.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPrice.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/MenuSteelForGold.h"
#include "ui/MenuXPBonus.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kCardImage = "menu_rounded_white.png";
constexpr const char* kBoxImage = "menu_button_box.png";
constexpr const char* kBoxCover = "menu_button_box_cover.png";
constexpr const char* kProgressBarFrame = "menu_progress_bar_256.png";
constexpr const char* kProgressFrameFrame = "menu_progress_colb_256.png";
constexpr const char* kGoldMark = "menu_mark_gold.png";
constexpr const char* kSteelMark = "menu_mark_steel.png";
constexpr const char* kTapSound = "sounds/ui/light_typing.ogg";
constexpr const char* kBold = "Roboto-Bold";
constexpr const char* kRegular = "Roboto-Regular";
constexpr const char* kLayoutName = "layout";
constexpr const char* kPriceName = "Price";
constexpr const char* kFinishGoldName = "finish_gold";

const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kGrey(166, 166, 166);
const engine::Color3B kBlack(0, 0, 0);
const engine::Color4B kBlack4(0, 0, 0, 255);
const engine::Color3B kPriceBrown(110, 62, 26);
const engine::Color3B kPriceRed(255, 0, 0);
const engine::Color3B kLevelColour(239, 232, 239);
const engine::Color3B kLevelReached(215, 223, 213);
const engine::Color3B kLevelMissing(255, 0, 0);
const engine::Color3B kServiceColour(183, 191, 165);
const engine::Color3B kBuildTimeColour(234, 233, 218);
const engine::Color3B kBlockedColour(176, 64, 64);
const engine::Color3B kProgressGreen(0, 255, 0);

constexpr float kSelectedScale = 1.0f;
constexpr float kUnselectedScale = 0.9f;
constexpr float kSelectSeconds = 1.0f;
constexpr float kSelectPeriod = 0.3f;
constexpr int kShadowOpacity = 128;
constexpr int kStripOpacity = 120;
// Opacity of the picture while the ship is being built; the progress copy above it is drawn in
// full.
constexpr uint8_t kBuildingImageOpacity = 100;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// System font labels take a four-part colour, so the three-part one is made opaque here.
engine::Label* createLabel(const std::string& text, const char* font, float size, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    return label;
}

// snprintf cuts the text at 127 bytes if a translation is longer.
std::string levelText(int level, const std::string& key) {
    char text[128];
    std::snprintf(text, sizeof(text), "%d %s", level, localized(key).c_str());
    return text;
}

// Accepts null, so callers need not check labels that were not created.
void setLabelColour(engine::Label* label, const engine::Color3B& colour) {
    if (label) {
        label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    }
}

void setShown(engine::Node* node, bool shown) {
    if (node) {
        node->setVisible(shown);
    }
}

// The box button both of the card's buttons are made of.
ButtonSimple* createBoxButton() {
    // If the sprite frame is missing, a button without an image takes its place, so callers get a
    // button to work with either way. They set its size themselves once they know their content.
    ButtonSimple* button = ButtonSimple::create(kBoxImage, kBoxImage, kBoxImage, engine::ui::TextureResType::PLIST);
    if (button == nullptr) {
        button = ButtonSimple::create();
    }
    button->setScale9Enabled(true);
    button->setCoverSpriteName(kBoxCover);
    button->setShadowOffset(engine::Vec2(2.0f, -2.0f));
    return button;
}

engine::Sprite* loadShipImage(int shipType) {
    // The folder and the file name are joined directly, so the folder string has to end with its
    // own separator.
    const std::string path = Zarezaduv::getInstance()->getAssetShipUIFolder(shipType) + MenuPlayerShipInfo::kImageFile;
    engine::Sprite* image = engine::Sprite::create(path);
    if (image == nullptr) {
        KVLog("MenuPlayerShipInfo::runScene() -> ERROR! Cannot load ship image (TRVQ[%i] path[%s])", shipType,
              path.c_str());
    }
    return image;
}

} // namespace

MenuPlayerShipInfo::~MenuPlayerShipInfo() = default;

MenuPlayerShipInfo* MenuPlayerShipInfo::create(int shipType) {
    auto* card = new MenuPlayerShipInfo();
    // A card that fails to initialise is deleted here, before autorelease() would have given it to
    // the pool.
    if (!card->init(shipType)) {
        delete card;
        return nullptr;
    }
    card->autorelease();
    return card;
}

bool MenuPlayerShipInfo::init(int shipType) {
    if (!engine::Node::init()) {
        return false;
    }
    _shipType = shipType;
    _shipID = GamePlayer::getInstance()->getPlayerShipID(shipType);
    // The row has to be read before any node is built, because runScene() takes the name, grade,
    // levels, price and build time from the members it fills.
    readShipRow();
    setAnchorPoint(kCentre);
    setContentSize(engine::Size(kWidth, kHeight));
    createBackground();
    runScene();
    return true;
}

std::string MenuPlayerShipInfo::getDescription() const { return "MenuPlayerShipInfo"; }

void MenuPlayerShipInfo::readShipRow() {
    const VariantMap row = Zarezaduv::getInstance()->getShipDataShort(_shipType);
    // A missing row is only logged; the card is still built from whatever the helpers return for
    // absent keys.
    if (row.empty()) {
        KVLog("MenuPlayerShipInfo::readShipRow() -> no ship data [%d]", _shipType);
    }
    _requiredCommandCenterLevel = Helper::getMapInt(row, "Req_CCLevel");
    _requiredCaptainLevel = Helper::getMapInt(row, "Req_CapLevel");
    _price = Helper::getMapInt(row, "ValueDefault");
    // This flag selects the currency everywhere in the card: gold when set, steel otherwise.
    _premium = Helper::getMapInt(row, "Type") == 1;
    _buildTime = Helper::getMapInt(row, "BuildTime");
    _grade = Helper::getMapInt(row, "Grade");
    _name = localized(Helper::getMapString(row, "FrameName"));
    _xpBonus = Helper::getMapInt(row, "XPBonus");
}

// ---- Building the card

engine::Node* MenuPlayerShipInfo::createNameStrip(const std::string& name) {
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kStripOpacity), kWidth - 10.0f, 30.0f);
    // Makes the anchor set next count for the position, so the strip hangs from its top centre
    // just below the card's upper edge.
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    strip->setPosition(kWidth * 0.5f, kHeight - 5.0f);
    engine::Label* label = createLabel(name, kBold, 24.0f, kWhite);
    label->enableShadow(kBlack4, engine::Size(1.0f, -1.0f));
    label->setAnchorPoint(kCentre);
    label->setPositionNormalized(kCentre);
    // The label has to stay the strip's first child, because updateShipInfo() finds it there to
    // set the name.
    strip->addChild(label);
    return strip;
}

engine::Node* MenuPlayerShipInfo::createShipPanel(int shipType) {
    // Reads the row of the given type instead of this card's members, so the panel depends only on
    // its argument. It shows the face of a card without buttons or progress, for use inside the
    // purchase popup.
    const VariantMap row = Zarezaduv::getInstance()->getShipDataShort(shipType);
    engine::Node* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName(kCardImage);
    if (panel == nullptr) {
        // Without the sprite frame a bare node carries the rest, so the result is still a panel of
        // the right size.
        panel = engine::Node::create();
    }
    panel->setContentSize(engine::Size(kWidth, kHeight));
    if (WaterSprite* water =
            WaterSprite::create(engine::Size(kWidth - 10.0f, kHeight - 10.0f), WaterSprite::MODE_ADVANCED, 0)) {
        water->setAnchorPoint(kCentre);
        water->setPositionNormalized(kCentre);
        panel->addChild(water);
    }
    if (engine::Sprite* image = loadShipImage(shipType)) {
        image->setPositionNormalized(kCentre);
        panel->addChild(image);
    }
    panel->addChild(createNameStrip(localized(Helper::getMapString(row, "FrameName"))));
    if (MenuGrade* grade = MenuGrade::create(static_cast<ShipGrade>(Helper::getMapInt(row, "Grade")))) {
        grade->setPosition(20.0f, 260.0f);
        panel->addChild(grade);
    }
    return panel;
}

void MenuPlayerShipInfo::createBackground() {
    // The background is a button so that the whole card can react to taps. From back to front the
    // card stacks the shadow at -1, background and water at 0, the picture and its progress copy
    // at 1, texts from 2, buttons at 4 and the command centre notice at 5.
    _background = ButtonSimple::create(kCardImage, kCardImage, kCardImage, engine::ui::TextureResType::PLIST);
    if (_background == nullptr) {
        _background = ButtonSimple::create();
    }
    _background->setScale9Enabled(true);
    // Must precede the size below; otherwise the widget would keep the size of its image.
    _background->ignoreContentAdaptWithSize(false);
    _background->setContentSize(engine::Size(kWidth, kHeight));
    // The ship type as tag lets the button be matched to its ship.
    _background->setTag(_shipType);
    // Touches pass on to nodes behind the card, so a drag that starts on it can still move a list
    // around it. btnBackTouchHandler() therefore has to tell drags from taps.
    _background->setSwallowTouches(false);
    _background->setZoomScale(0.0f);
    _background->setPosition(kWidth * 0.5f, kHeight * 0.5f);
    _background->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { btnBackTouchHandler(sender, type); });
    addChild(_background);
    if (engine::ui::Scale9Sprite* shadow = engine::ui::Scale9Sprite::createWithSpriteFrameName(kCardImage)) {
        shadow->setContentSize(engine::Size(kWidth, kHeight));
        shadow->setColor(kBlack);
        shadow->setOpacity(kShadowOpacity);
        // Offset by 5 to the right and 5 down, so the shadow shows along two edges of the card.
        shadow->setPosition(kWidth * 0.5f + 5.0f, kHeight * 0.5f - 5.0f);
        addChild(shadow, -1);
    }
    if (WaterSprite* water =
            WaterSprite::create(engine::Size(kWidth - 10.0f, kHeight - 10.0f), WaterSprite::MODE_ADVANCED, 0)) {
        water->setAnchorPoint(kCentre);
        water->setPosition(kWidth * 0.5f, kHeight * 0.5f);
        addChild(water);
    }
}

void MenuPlayerShipInfo::runScene() {
    // Everything up to the picture is built regardless of whether the picture loads, so a card
    // without one still shows its name, grade and level.
    _nameStrip = createNameStrip(_name);
    addChild(_nameStrip, 2);
    _customNameLabel = createLabel("", kBold, 22.0f, kGrey);
    _customNameLabel->enableOutline(kBlack4, 1);
    _customNameLabel->setAnchorPoint(kCentre);
    _customNameLabel->setPosition(kWidth * 0.5f, kHeight - 44.0f);
    addChild(_customNameLabel, 2);
    if (MenuGrade* grade = MenuGrade::create(static_cast<ShipGrade>(_grade))) {
        grade->setPosition(20.0f, 260.0f);
        addChild(grade, 3);
    }
    _levelLabel = createLabel(levelText(_requiredCaptainLevel, "LS_NATION_LEVEL"), kBold, 20.0f, kLevelColour);
    _levelLabel->enableOutline(kBlack4, 1);
    _levelLabel->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _levelLabel->setPosition(20.0f, 40.0f);
    addChild(_levelLabel, 2);
    updateAvailableCaptainLevelForPurchase();
    if (_xpBonus != 0) {
        if (MenuXPBonus* bonus = MenuXPBonus::create(_xpBonus)) {
            bonus->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
            bonus->setPosition(20.0f, 200.0f);
            addChild(bonus, 2);
            _xpBonusMark = bonus;
        }
    }

    _image = loadShipImage(_shipType);
    if (_image == nullptr) {
        // Stops before progress, labels and buttons are made. updateShipInfo(),
        // updateBuildProgress() and createBlockedByCommandCenterSection() check _image for this
        // reason before they touch those nodes.
        return;
    }
    _image->setPosition(kWidth * 0.5f, kHeight * 0.5f);
    addChild(_image, 1);
    // createProgress() and createLabels() place their nodes by the picture, so they come after it
    // has its position.
    createProgress();
    createLabels();
    createBuildButton();
    createFinishButton();

    // Needs the labels and both buttons to exist, since it sets their visibility without checking
    // each one.
    updateShipInfo();
    setSelected(false);
    // Comes last because it hides the build button and darkens the picture, which the refresh
    // above may just have set otherwise.
    createBlockedByCommandCenterSection();
}

void MenuPlayerShipInfo::createProgress() {
    // A second sprite on the same texture lies exactly over the picture. While building, the lower
    // one is faint and this one is uncovered as far as the work has got.
    if (engine::Sprite* copy = engine::Sprite::createWithTexture(_image->getTexture())) {
        _imageProgress = engine::ProgressTimer::create(copy);
    }
    if (_imageProgress) {
        _imageProgress->setType(engine::ProgressTimer::Type::BAR);
        // Starting at the left edge and changing only in width, the copy fills from left to right:
        // at 50 percent the left half is at full strength and the right half shows the faint
        // picture.
        _imageProgress->setMidpoint(engine::Vec2(0.0f, 0.0f));
        _imageProgress->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        _imageProgress->setPosition(_image->getPosition());
        _imageProgress->setVisible(false);
        addChild(_imageProgress, 1);
    }
    _progressBar = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(kProgressBarFrame));
    if (_progressBar) {
        _progressBar->setType(engine::ProgressTimer::Type::BAR);
        _progressBar->setColor(kProgressGreen);
        _progressBar->setMidpoint(engine::Vec2(0.0f, 0.5f));
        _progressBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        _progressBar->setPosition(300.0f, 30.0f);
        _progressBar->setVisible(false);
        if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kProgressFrameFrame)) {
            // The frame is a child of the bar, so it is hidden and shown together with it.
            frame->setPositionNormalized(kCentre);
            _progressBar->addChild(frame);
        }
        addChild(_progressBar, 2);
    }
    // The text is a placeholder; updateBuildingState() writes the real time before the label
    // matters.
    _timeLabel = createLabel("00m 00s", kRegular, 20.0f, kWhite);
    _timeLabel->enableOutline(kBlack4, 1);
    _timeLabel->enableShadow(kBlack4, engine::Size(1.0f, -1.0f));
    _timeLabel->setPosition(300.0f, 30.0f);
    _timeLabel->setVisible(false);
    addChild(_timeLabel, 3);
}

void MenuPlayerShipInfo::createLabels() {
    _serviceLabel = createLabel(localized("LS_SHIPINFO_SERVICE"), kRegular, 22.0f, kServiceColour);
    _serviceLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    _serviceLabel->setPosition(580.0f, 30.0f);
    // State labels start hidden, and updateShipInfo() shows those that fit.
    _serviceLabel->setVisible(false);
    addChild(_serviceLabel, 2);

    _constructionLabel = createLabel(localized("LS_UNDER_CONSTRUCTION"), kBold, 22.0f, kBlack);
    _constructionLabel->enableOutline(engine::Color4B(255, 255, 255, 255), 2);
    _constructionLabel->setAnchorPoint(kCentre);
    // Picture and label share the card as parent, so the top edge of the picture's bounding box
    // can be used directly as the label's height.
    _constructionLabel->setPosition(300.0f, _image->getBoundingBox().getMaxY());
    _constructionLabel->setRotation(-20.0f);
    _constructionLabel->setVisible(false);
    addChild(_constructionLabel, 3);

    char text[256];
    std::snprintf(text, sizeof(text), "%s: %s", localized("LS_BUILD_TIME").c_str(),
                  Helper::SecondsToTimeString(_buildTime).c_str());
    _buildTimeLabel = createLabel(text, kBold, 20.0f, kBuildTimeColour);
    _buildTimeLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _buildTimeLabel->setPosition(590.0f, 6.0f);
    addChild(_buildTimeLabel, 2);
}

void MenuPlayerShipInfo::createBuildButton() {
    _buildButton = createBoxButton();
    _buildLayout = MenuLayoutBoxHorizontal::create(20.0f);
    _buildLayout->setName(kLayoutName);
    // The layout has to be in place before updateButtonPrices(), which fills it and derives the
    // button's size from it.
    _buildButton->addChild(_buildLayout, 9);
    _buildButton->addClickEventListener([this](engine::Ref*) { btnBuildTapped(); });
    addChild(_buildButton, 4);
    updateButtonPrices();
}

void MenuPlayerShipInfo::createFinishButton() {
    _finishButton = createBoxButton();
    MenuLayoutBox* layout = MenuLayoutBoxVertical::create(5.0f);
    layout->setName(kLayoutName);
    layout->setReverseSortMode(true);
    layout->addChild(createLabel(localized("LS_NOW"), kBold, 18.0f, kPriceBrown));
    MenuLayoutBox* price = MenuLayoutBoxHorizontal::create(5.0f);
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(kGoldMark)) {
        price->addChild(mark);
    }
    // The placeholder reserves room for about four characters. The button is measured with it
    // once, and later price changes replace only the text, not the size.
    _finishPriceLabel = createLabel("XXXX", kBold, 22.0f, kPriceBrown);
    _finishPriceLabel->setName(kFinishGoldName);
    price->addChild(_finishPriceLabel);
    layout->addChild(price);
    layout->addChild(createLabel(localized("LS_FINISH"), kBold, 16.0f, kPriceBrown));
    _finishButton->addChild(layout, 9);
    const engine::Size box = layout->getContentSize();
    _finishButton->ignoreContentAdaptWithSize(false);
    // The content gets a margin of 10 on each side and 5 above and below: content of 60 by 70
    // makes a button of 80 by 80 with the layout centred at (40, 40).
    _finishButton->setContentSize(engine::Size(box.width + 20.0f, box.height + 10.0f));
    const engine::Size size = _finishButton->getContentSize();
    layout->setAnchorPoint(kCentre);
    layout->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Anchored at its lower right corner, so the position below fixes that corner whatever the
    // button's size.
    _finishButton->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _finishButton->setPosition(580.0f, 30.0f);
    _finishButton->setVisible(false);
    _finishButton->addClickEventListener([this](engine::Ref*) { btnFinishTapped(); });
    addChild(_finishButton, 4);
}

void MenuPlayerShipInfo::updateButtonPrices() {
    if (_buildButton == nullptr) {
        return;
    }
    // The old price row is found by name and removed first; otherwise each refresh would add
    // another price to the button.
    if (engine::Node* old = _buildLayout->getChildByName(kPriceName)) {
        _buildLayout->removeChild(old);
    }
    GamePlayer* player = GamePlayer::getInstance();
    MenuLayoutBox* price = MenuLayoutBoxHorizontal::create(5.0f);
    price->setName(kPriceName);
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(_premium ? kGoldMark : kSteelMark)) {
        price->addChild(mark);
    }
    // Compares against the currency that this ship costs. With a price of 5000, holding 4999
    // colours the price red and holding exactly 5000 leaves it brown.
    const int held = _premium ? player->getGold() : player->getSteel();
    _priceLabel =
        createLabel(Helper::IntToThousandString(_price), kBold, 24.0f, held < _price ? kPriceRed : kPriceBrown);
    _priceLabel->enableOutline(kBlack4, 1);
    price->addChild(_priceLabel);
    _buildLayout->addChild(price);

    const engine::Size box = _buildLayout->getContentSize();
    _buildButton->ignoreContentAdaptWithSize(false);
    // The height never falls below 40: a price row of 90 by 24 gives 140 by 40, and one of 90 by
    // 35 gives 140 by 45.
    _buildButton->setContentSize(engine::Size(box.width + 50.0f, std::max(box.height + 10.0f, 40.0f)));
    const engine::Size size = _buildButton->getContentSize();
    _buildLayout->setAnchorPoint(kCentre);
    _buildLayout->setPosition(size.width * 0.5f, size.height * 0.5f);
    // With the lower right corner fixed, a longer price makes the button grow to the left and up,
    // not over the card's edge.
    _buildButton->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _buildButton->setPosition(kWidth - 20.0f, 40.0f);
}

void MenuPlayerShipInfo::updateAvailableCaptainLevelForPurchase() {
    // Reaching the required level exactly is enough.
    const bool missing = GamePlayer::getInstance()->getLevel() < _requiredCaptainLevel;
    setLabelColour(_levelLabel, missing ? kLevelMissing : kLevelReached);
}

// ---- Refreshing

void MenuPlayerShipInfo::updateShipInfo() {
    GamePlayer* player = GamePlayer::getInstance();
    // The ID is read again on each refresh, so a ship bought since the last one is picked up here
    // and the card changes from offer to owned.
    _shipID = player->getPlayerShipID(_shipType);
    const bool owned = _shipID != 0;
    if (_nameStrip) {
        // The label is the strip's first child; an empty strip gives null and the name is left
        // alone.
        if (auto* label = dynamic_cast<engine::Label*>(
                _nameStrip->getChildren().empty() ? nullptr : _nameStrip->getChildren().front())) {
            label->setString(_name);
        }
    }
    _levelLabel->setString(levelText(_requiredCaptainLevel, "LS_NATION_LEVEL"));
    if (_image == nullptr) {
        // Without its picture the card is only its frame.
        return;
    }
    // The build time is part of the offer, so it disappears once the ship is owned or while the
    // command centre notice takes its place.
    setShown(_buildTimeLabel, !owned && !_blockedByCommandCenter);
    setShown(_serviceLabel, owned);
    setShown(_customNameLabel, owned);
    if (owned) {
        _customNameLabel->setString(player->getPlayerShipCustomName(_shipID));
        // Once the ship is owned the level requirement no longer matters, so it shows as reached
        // even if the captain's level is below it.
        setLabelColour(_levelLabel, kLevelReached);
        _buildButton->setVisible(false);
        // Has to be set before updateBuildingState(), which takes the whole look from this flag.
        _built = player->isShipBuilt(_shipID);
        updateBuildingState();
        return;
    }
    // Everything that belongs to construction is hidden again, because an earlier refresh may have
    // shown it.
    setShown(_constructionLabel, false);
    setShown(_progressBar, false);
    setShown(_timeLabel, false);
    setShown(_imageProgress, false);
    _finishButton->setVisible(false);
    // A blocked ship appears as a black silhouette, since the colour multiplies the picture.
    _image->setColor(_blockedByCommandCenter ? kBlack : kWhite);
    _image->setOpacity(255);
    updateAvailableCaptainLevelForPurchase();
    const ShipPurchaseDecision::State state = getPurchaseState();
    // The offer needs both answers from the same snapshot: the command centre allows the ship and
    // it can be bought now.
    const bool shown =
        ShipPurchaseDecision::isAvailableByCommandCenter(state) && ShipPurchaseDecision::isBuyableNow(state);
    _buildButton->setVisible(shown);
    if (shown) {
        updateButtonPrices();
        // A captain whose level is too low still sees the button and its price, but it is
        // disabled.
        _buildButton->setEnabled(state.captainLevel >= state.requiredCaptainLevel);
    }
}

void MenuPlayerShipInfo::updateBuildingState() {
    GamePlayer* player = GamePlayer::getInstance();
    // A finished ship counts as having no time left, so the player object is asked only while
    // building.
    const int timeLeft = _built ? 0 : player->getShipTimeLeft(_shipID);
    // The offer to finish is shown only while more than the minimum time remains; at exactly that
    // value it is already gone.
    _finishButton->setVisible(!_built && timeLeft > kFinishButtonMinTimeLeft);
    setShown(_progressBar, !_built);
    setShown(_imageProgress, !_built);
    setShown(_timeLabel, !_built);
    setShown(_serviceLabel, _built);
    setShown(_constructionLabel, !_built);
    _image->setColor(kWhite);
    // The faint picture is the backdrop for the progress copy; a built ship gets its full opacity
    // back.
    _image->setOpacity(_built ? 255 : kBuildingImageOpacity);
    // The rest only feeds the bar, the price and the clock, which are hidden for a built ship.
    if (_built) {
        return;
    }
    const float percent = player->getShipBuildPercent(_shipID);
    if (_progressBar) {
        _progressBar->setPercentage(percent);
    }
    if (_imageProgress) {
        _imageProgress->setPercentage(percent);
    }
    const int price = Zarezaduv::getInstance()->timeToGold(timeLeft);
    // Remembering the last price and time avoids rewriting label text on calls where nothing
    // changed. They are compared separately because the clock can move on while the price stays
    // the same.
    if (price != _lastFinishPrice) {
        _lastFinishPrice = price;
        _finishPriceLabel->setString(Helper::IntToThousandString(price));
    }
    if (timeLeft != _lastTimeLeft) {
        _lastTimeLeft = timeLeft;
        _timeLabel->setString(Helper::SecondsToTimeString(timeLeft));
    }
}

void MenuPlayerShipInfo::updateBuildProgress() {
    // Nothing to follow for a ship that is not owned, is already built or has no picture. A newly
    // bought ship is followed only after updateShipInfo() has picked up its ID.
    if (_shipID == 0 || _built || _image == nullptr) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    if (player->isShipBuilt(_shipID)) {
        // Setting the flag makes the next calls return at the top, so the completion step does not
        // run again.
        _built = true;
        // The finished ship becomes the active one only if the player object reports it as free.
        if (player->isPlayerShipFree(_shipID)) {
            player->setActiveShip(_shipID);
        }
        // A full refresh is needed here, since it swaps the construction look for the service
        // label.
        updateShipInfo();
        return;
    }
    updateBuildingState();
}

void MenuPlayerShipInfo::setSelected(bool selected) {
    // Repeating the current state must not restart the animation.
    if (selected == _selected) {
        return;
    }
    _selected = selected;
    _background->setColor(selected ? kWhite : kGrey);
    // An unfinished scaling from the previous change is dropped, so two animations do not pull at
    // the same scale.
    stopAllActions();
    // The elastic easing overshoots the target before it settles, which makes the card spring
    // between 0.9 and 1.0 of its size.
    runAction(engine::EaseElasticOut::create(
        engine::ScaleTo::create(kSelectSeconds, selected ? kSelectedScale : kUnselectedScale), kSelectPeriod));
}

// ---- The command centre

bool MenuPlayerShipInfo::isAvailableByCommandCenter() const {
    return ShipPurchaseDecision::isAvailableByCommandCenter(getPurchaseState());
}

void MenuPlayerShipInfo::createBlockedByCommandCenterSection() {
    if (isAvailableByCommandCenter() || _image == nullptr) {
        return;
    }
    // The flag outlives this method: updateShipInfo() reads it to keep the picture black and the
    // build time hidden on later refreshes.
    _blockedByCommandCenter = true;
    _image->setColor(kBlack);
    _buildButton->setVisible(false);
    _buildTimeLabel->setVisible(false);
    updateAvailableCaptainLevelForPurchase();

    MenuLayoutBox* notice = MenuLayoutBoxVertical::create(2.0f);
    // A fixed width with a height of 0 lets the text wrap and grow downwards as far as it needs.
    engine::Label* text =
        engine::Label::createWithSystemFont(localized("LS_SHIP_UNAVAILABLE_BY_CC"), kBold, 26.0f,
                                            engine::Size(580.0f, 0.0f), engine::TextHAlignment::CENTER);
    setLabelColour(text, kBlockedColour);
    text->enableShadow(kBlack4, engine::Size(2.0f, -2.0f));
    notice->addChild(text);
    engine::Label* level =
        createLabel(levelText(_requiredCommandCenterLevel, "LS_COMMAND_CENTER"), kBold, 26.0f, kWhite);
    level->enableOutline(engine::Color4B(255, 0, 0, 255), 1);
    notice->addChild(level);
    notice->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    notice->setPosition(kWidth * 0.5f, 10.0f);
    addChild(notice, 5);
    // Kept so that updateCheckCommandCenter() can take the notice away again.
    _commandCenterNotice = notice;
    // Polls for the command centre's level under a key of its own, so that exactly this check can
    // be stopped once it has succeeded.
    schedule([this](float) { updateCheckCommandCenter(); }, kCommandCenterCheckSeconds, kCommandCenterCheckKey);
}

void MenuPlayerShipInfo::updateCheckCommandCenter() {
    if (!isAvailableByCommandCenter()) {
        return;
    }
    // Must be cleared before updateShipInfo() below, which would otherwise paint the picture black
    // again.
    _blockedByCommandCenter = false;
    _image->setColor(kWhite);
    // Only provisional: updateShipInfo() at the end decides whether the offer really shows.
    _buildButton->setVisible(true);
    _buildTimeLabel->setVisible(_shipID == 0);
    setShown(_xpBonusMark, true);
    updateAvailableCaptainLevelForPurchase();
    if (_commandCenterNotice) {
        _commandCenterNotice->removeFromParent();
        // Cleared after the removal so that no pointer to the removed node is kept.
        _commandCenterNotice = nullptr;
    }
    // The unlocking is done once; the check ends here and the ordinary refresh takes over.
    unschedule(kCommandCenterCheckKey);
    updateShipInfo();
}

// ---- Buying and finishing

ShipPurchaseDecision::State MenuPlayerShipInfo::getPurchaseState() const {
    // Takes a fresh snapshot of the player, the connection and this ship's requirements, so that
    // each decision rests on current values rather than on what the card last displayed.
    GamePlayer* player = GamePlayer::getInstance();
    ShipPurchaseDecision::State state;
    state.commandCentreLevel = player->getBuildingBuiltLevel(BUILDING_COMMAND_CENTER);
    state.requiredCommandCentreLevel = _requiredCommandCenterLevel;
    state.loggedIn = GameServer::getInstance()->_loggedIn;
    state.premium = _premium;
    state.buildTime = _buildTime;
    state.owned = player->hasPlayerShipType(_shipType);
    state.captainLevel = player->getLevel();
    state.requiredCaptainLevel = _requiredCaptainLevel;
    state.price = _price;
    state.gold = player->getGold();
    state.steel = player->getSteel();
    // The capacity is that of the depot in the player's current slot.
    state.steelDepotCapacity = player->getSteelDepotCapacity(player->getSlot());
    return state;
}

void MenuPlayerShipInfo::showMessage(const std::string& textKey, const std::string& titleKey) {
    // This method takes the text first and the title second, while MenuMessage takes them the
    // other way round; mixing them up would still compile.
    if (MenuMessage* message = MenuMessage::create(titleKey, textKey, "LS_OK", {})) {
        GameLogic::getInstance()->getTopmost()->addChild(message, kPopupZ);
    }
}

void MenuPlayerShipInfo::btnBuildTapped() {
    KVLog("btnBuildTapped type %d", _shipType);
    // The decision is made anew on each tap, as level, funds or connection may have changed since
    // the button was drawn.
    const ShipPurchaseDecision::State state = getPurchaseState();
    switch (ShipPurchaseDecision::decide(state)) {
    case ShipPurchaseDecision::Action::UpgradeCommandCentre:
        showMessage("LS_UPGRADE_COMMAND_CENTER", "LS_ATTENTION");
        break;
    case ShipPurchaseDecision::Action::Offline:
        showMessage("LS_OFFLINE_CANT_BUY_SHIP", "LS_ATTENTION");
        break;
    case ShipPurchaseDecision::Action::Nothing:
        break;
    case ShipPurchaseDecision::Action::Confirm:
        createBuyConfirmPopup();
        break;
    case ShipPurchaseDecision::Action::BuyMissingSteel:
        // The missing amount comes from the same snapshot as the decision, so the two cannot
        // disagree.
        if (MenuSteelForGold* dialog = MenuSteelForGold::create(ShipPurchaseDecision::missingSteel(state))) {
            GameLogic::getInstance()->getTopmost()->addChild(dialog, kPopupZ);
        }
        break;
    case ShipPurchaseDecision::Action::UpgradeSteelDepot:
        showMessage("LS_UPGRADE_STEEL_DEPOT", "LS_NOT_ENOUGH_STEEL");
        break;
    }
}

void MenuPlayerShipInfo::createBuyConfirmPopup() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        KVLog("MenuPlayerShipInfo::createBuyConfirmPopup() -> no running scene [%d]", _shipType);
        return;
    }
    // Removing an earlier popup of this name means that repeated taps leave a single confirmation
    // on the scene.
    if (engine::Node* old = scene->getChildByName(kBuyConfirmPopupName)) {
        old->removeFromParent();
    }
    MenuPrice* popup = MenuPrice::create("LS_MENU_PURCHASE_TITLE", "LS_BUY", _premium ? RESOURCE_GOLD : RESOURCE_STEEL,
                                         _price, [this](engine::Node*) { btnBuyTapped(); });
    if (popup == nullptr) {
        return;
    }
    // The popup gets a newly built panel, because this card already has a parent and stays where
    // it is.
    popup->addContent(createShipPanel(_shipType), true);
    scene->addChild(popup, kPopupZ, kBuyConfirmPopupName);
}

void MenuPlayerShipInfo::btnBuyTapped() {
    // Runs from the confirmation popup's callback. The card itself is not redrawn here; the next
    // updateShipInfo() finds the new ship by its type.
    GamePlayer::getInstance()->buyShip(_shipType, localized(Zarezaduv::getInstance()->getShipName(_shipType)));
}

void MenuPlayerShipInfo::btnFinishTapped() {
    KVLog("btnFinishTapped type %d", _shipType);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        KVLog("MenuPlayerShipInfo::btnFinishTapped() -> no running scene [%d]", _shipType);
        return;
    }
    // As with the purchase, only one confirmation of this kind stays on the scene.
    if (engine::Node* old = scene->getChildByName(kFinishConfirmPopupName)) {
        old->removeFromParent();
    }
    // The price is worked out from the time left at this tap, so the popup keeps it while the
    // card's own figure goes on falling.
    const int gold = Zarezaduv::getInstance()->timeToGold(GamePlayer::getInstance()->getShipTimeLeft(_shipID));
    if (MenuPriceTextGold* popup = MenuPriceTextGold::create("LS_FINISH_NOW", "LS_BUY_THE_REMAINING_TIME", gold,
                                                             [this](engine::Node*) { btnFinishInstantTapped(); })) {
        scene->addChild(popup, kPopupZ, kFinishConfirmPopupName);
    }
}

void MenuPlayerShipInfo::btnFinishInstantTapped() {
    KVLog("btnFinishInstantTapped shipID[%i]", _shipID);
    // Once the player object reports the ship as built, the next updateBuildProgress() switches
    // the card over.
    GamePlayer::getInstance()->finishShipBuilding(_shipID);
}

void MenuPlayerShipInfo::btnBackTouchHandler(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (widget == nullptr) {
        return;
    }
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        // Remembered so that the end of the touch can be measured against its start.
        _touchStart = widget->getTouchBeganPosition();
        return;
    }
    // Moves and cancelled touches are ignored, so a touch taken over by something else does not
    // open a popup.
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    const engine::Vec2 end = widget->getTouchEndPosition();
    const float dx = end.x - _touchStart.x;
    const float dy = end.y - _touchStart.y;
    // Comparing squares saves the root: a shift of 3 and 4 gives 25, which counts as a drag only
    // if kTapSlop is below 5.
    if (dx * dx + dy * dy > kTapSlop * kTapSlop) {
        return;
    }
    AudioManager::getInstance()->playEffect(kTapSound);
    // A tap anywhere on the card acts like a tap on whichever button is showing, with the build
    // button first. If neither shows, only the sound plays.
    if (_buildButton && _buildButton->isVisible()) {
        btnBuildTapped();
    } else if (_finishButton && _finishButton->isVisible()) {
        btnFinishTapped();
    }
}
