/*
 * Builds the harbour screen once in init() and then keeps it current with a repeating updateUI()
 * that reads the account again. The building buttons, the range panel and the pick-ups hang in a
 * layer on the background picture and scale with it, while the shipyard card, the button rows and
 * the sail buttons are children of the screen itself. The creators store raw node pointers in
 * members that the refresh, the touch handlers and the tutorial read later, so they run first, and
 * a null pointer means that the part is not there. Touches push another screen, add a popup to
 * this one or move produced steel and oil to the depot. The guided tutorial works from the
 * player's step: checkForTutorial() points at a button, and a touch or a one-second poll moves the
 * step on.
 */
#include "screens/harbour/MenuHarbour.h"

#include "battle/view/WaterSprite.h"
#include "community/MenuRadio.h"
#include "community/MenuRating.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/FileUtils.h"
#include "engine/JumpBy.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "fleets/ConquerManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/fleet_development/MenuShopShip.h"
#include "screens/harbour/MenuBuildingInfo.h"
#include "screens/harbour/MenuHarbourFleet.h"
#include "screens/harbour/MenuQuests.h"
#include "screens/harbour/MenuTransferResources.h"
#include "screens/start/MenuMode.h"
#include "ui/ButtonAchievement.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonStart.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuTopInfo.h"

#include <cstdio>

namespace {

// createShipCard() places its parts by fixed numbers in this 280 by 180 area, for example x = 140
// for the middle. A new size means new numbers there.
const engine::Size kShipyardButtonSize(280.0f, 180.0f);
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGrey(128, 128, 128, 255);
constexpr const char* kBold = "Roboto-Bold";
constexpr const char* kRegular = "Roboto-Regular";
// Orders siblings only, so the same value serves separately among the children of the screen, of
// the background and of the buildings layer.
constexpr int kLayerZ = 1;
// The pick-ups float above their building, the range panel a little higher.
constexpr float kPickUpRaise = 100.0f;
constexpr float kRangeRaise = 105.0f;
constexpr int kRatingPlayerPage = 0;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour) {
    engine::Label* made = engine::Label::createWithSystemFont(text, font, size);
    made->setTextColor(colour);
    return made;
}

// A caption over the picture: outlined in black, with a black shadow below right.
engine::Label* caption(const std::string& text, const char* font, float size, const engine::Color4B& colour) {
    engine::Label* made = label(text, font, size, colour);
    made->enableOutline(kBlack, 1);
    made->enableShadow(kBlack, engine::Size(2.0f, -2.0f));
    return made;
}

// A text longer than the buffer is cut at 127 bytes, and the number at its end is lost first.
std::string levelText(int level) {
    char text[128];
    std::snprintf(text, sizeof(text), "%s %d", localized("LS_LEVEL").c_str(), level);
    return text;
}

// The names are sprite frames and not files, so their atlas must be in the frame cache before this
// is called.
ButtonSimple* imageButton(const char* normal, const char* selected) {
    return ButtonSimple::create(normal, selected, "", engine::ui::TextureResType::PLIST);
}

void push(MenuSceneLayer* screen) { GameLogic::getInstance()->pushSceneLayer(screen, true, true); }

} // namespace

// The harbour constructed last, or null. tutorialFinal() compares against it to learn whether its
// screen still exists.
MenuHarbour* MenuHarbour::_instance = nullptr;

// Fractions of the unscaled picture, measured from its lower left corner. On a picture of 2000 by
// 1000 the command centre stands at (560, 400). The BUILDING_NONE entry gets no button, and
// buildingPoint() throws for a type that has no entry.
const std::map<EBuildingType, engine::Vec2> MenuHarbour::sBuildingPositions = {
    {BUILDING_NONE, engine::Vec2(0.5f, 0.5f)},
    {BUILDING_COMMAND_CENTER, engine::Vec2(0.28f, 0.40f)},
    {BUILDING_RANGE, engine::Vec2(0.525f, 0.24f)},
    {BUILDING_DEFENCE_COMMAND, engine::Vec2(0.64f, 0.41f)},
    {BUILDING_OIL_PRODUCTION, engine::Vec2(0.66f, 0.62f)},
    {BUILDING_OIL_DEPOT, engine::Vec2(0.70f, 0.50f)},
    {BUILDING_STEEL_PRODUCTION, engine::Vec2(0.32f, 0.62f)},
    {BUILDING_STEEL_DEPOT, engine::Vec2(0.43f, 0.50f)},
    {BUILDING_RESEARCH_CENTER, engine::Vec2(0.50f, 0.70f)},
};

MenuHarbour::MenuHarbour() : MenuSceneLayer(kType) { _instance = this; }

MenuHarbour::~MenuHarbour() {
    if (_background) {
        _background->stopAllActions();
    }
    // A newer harbour may have been constructed before this one goes, and its pointer must then
    // stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuHarbour* MenuHarbour::create() { return createScreen<MenuHarbour>(); }

std::string MenuHarbour::getDescription() const { return "MenuHarbour"; }

bool MenuHarbour::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The creators below look up their pictures by frame name, so the atlases come first.
    for (const char* atlas : {kButtonAtlas, "menu/menu_bottom_info_def.plist", "menu/menu_cap_info_def.plist",
                              "menu/menu_defence_def.plist"}) {
        frames->addSpriteFramesWithFile(atlas);
    }
    // The order matters: the buildings layer takes its size from the background, and the range
    // panel is placed in the buildings layer.
    createBackground();
    createBuildingsButtons();
    createRangeWidget();
    createShipyardButton();
    createBottomButtons();
    createRightColumn();
    if (MenuTopInfo* top = MenuTopInfo::create()) {
        addChild(top, kLayerZ);
    }
    createButtonChat();
    createButtonOptions();
    createButtonStore();
    createSailButtons();
    createWarTimer();
    updateCWBattleTimer();
    // The first refresh runs by hand, so that placeholder texts such as "3d 10h" are replaced or
    // hidden before the timed refresh takes over.
    updateUI(0.0f);
    schedule([this](float dt) { updateUI(dt); }, kUpdateIntervalSeconds, kUpdateUIKey);
    if (MenuRadio::_instance) {
        MenuRadio::_instance->setLocalZOrder(kRadioRaisedZ);
    }
    validateShips();
    // Comes last because the hints point at buttons made above.
    checkForTutorial();
    return true;
}

// The tutorial step or the active ship may have changed since init(), so the hint is worked out
// again.
void MenuHarbour::onCurrent() {
    MenuSceneLayer::onCurrent();
    checkForTutorial();
}

// The card is not updated in place: createShipyardButton() drops the old one and builds it anew
// for the new ship.
void MenuHarbour::activeShipChanged() { createShipyardButton(); }

// ---- The picture and its buildings.

void MenuHarbour::createBackground() {
    _background = Helper::createAndRunEffectCSB(kBackgroundEffect, true, false);
    if (!_background) {
        // Without its picture the harbour still offers its buttons over the screen.
        _background = engine::Node::create();
        _background->setContentSize(_screenSize);
        _background->setAnchorPoint(kCentre);
    }
    const engine::Size picture = _background->getContentSize();
    // The picture must cover the screen without being distorted. It is fitted to the height first,
    // and to the width if that leaves gaps at the sides. A picture of 2000 by 1000 on a screen of
    // 2400 by 1000 gets 1.0 and then 1.2, so 100 units are cut off at the top and at the bottom. A
    // picture without a size keeps 1.0, which avoids a division by zero.
    _backgroundScale = picture.height > 0.0f ? _screenSize.height / picture.height : 1.0f;
    if (picture.width > 0.0f && _screenSize.width > _backgroundScale * picture.width) {
        _backgroundScale = _screenSize.width / picture.width;
    }
    _background->setScale(_backgroundScale);
    _background->setPositionNormalized(kCentre);
    addChild(_background);
    replaceCommandCentre();
}

// Swaps the node that marks the command centre in the effect for a building sprite of the player's
// nation. If the marker or the sprite is missing, the picture stays as it was.
void MenuHarbour::replaceCommandCentre() {
    engine::Node* placeholder = Helper::findNodeByName(_background, kCommanderNode);
    if (!placeholder || !placeholder->getParent()) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    // The data row is the one of level 1, whatever level the player has built.
    engine::Sprite* building = Zarezaduv::getInstance()->createBuildingIcon(
        Zarezaduv::getInstance()->getBuildingData(BUILDING_COMMAND_CENTER, 1), player->getNation());
    if (!building) {
        return;
    }
    engine::Node* parent = placeholder->getParent();
    // Place and anchor are copied before the placeholder is removed, since the removal may destroy
    // it.
    building->setPosition(placeholder->getPosition());
    building->setAnchorPoint(placeholder->getAnchorPoint());
    placeholder->removeFromParent();
    parent->addChild(building);
}

void MenuHarbour::createBuildingsButtons() {
    _buildingsLayer = engine::Node::create();
    // With the size of the picture and its origin in the same corner, the layer lets the fractions
    // of sBuildingPositions be multiplied directly by its size. As a child of the background it
    // takes over the picture's scale.
    _buildingsLayer->setContentSize(_background->getContentSize());
    _buildingsLayer->setAnchorPoint(engine::Vec2());
    _buildingsLayer->setPosition(engine::Vec2());
    _buildingsLayer->setCascadeOpacityEnabled(true);
    for (const auto& [type, fraction] : sBuildingPositions) {
        if (type != BUILDING_NONE) {
            createBuildingButton(type, fraction);
        }
    }
    // Below the required level the research centre shows no button. btnBuildingTouched() tests the
    // same level again.
    if (ButtonSimple* research = _buildings[BUILDING_RESEARCH_CENTER].button) {
        research->setVisible(GamePlayer::getInstance()->getLevel() >= kResearchMinLevel);
    }
    _background->addChild(_buildingsLayer, kLayerZ);
}

void MenuHarbour::createBuildingButton(EBuildingType type, const engine::Vec2& fraction) {
    const int level = GamePlayer::getInstance()->getBuildingBuiltLevel(type);
    const VariantMap& row = Zarezaduv::getInstance()->getBuildingData(type, level);
    ButtonSimple* button = ButtonSimple::create();
    if (!button) {
        return;
    }
    // The record is filled only once the button exists. updateBuildings() relies on this: a record
    // with a button also has its two labels, and only the progress bar may still be null.
    BuildingRecord& record = _buildings[type];
    record.button = button;
    _buildingsLayer->addChild(button);
    // The tag carries the building type to btnBuildingTouched().
    button->setTag(type);
    button->setCascadeOpacityEnabled(true);

    engine::Label* title = caption(localized(Helper::getMapString(row, "Name")), kBold, 32.0f, kWhite);
    button->setScale9Enabled(true);
    // The button has no picture of its own, so its touch area is as wide as the localized name and
    // 100 high.
    button->setContentSize(engine::Size(title->getContentSize().width, 100.0f));
    title->setAnchorPoint(kCentre);
    title->setPositionNormalized(kCentre);
    button->addChild(title);

    // A placeholder: updateBuildings() writes the real time while an upgrade runs and hides the
    // label otherwise.
    record.timeLabel = label("3d 10h", kBold, 28.0f, kWhite);
    record.timeLabel->enableOutline(kBlack, 2);
    record.timeLabel->setAnchorPoint(kCentre);
    record.timeLabel->setPositionNormalized(engine::Vec2(0.5f, 1.0f));
    button->addChild(record.timeLabel, 1);

    record.progress = Helper::createProgress128(50.0f, engine::Color3B(0, 255, 100));
    if (record.progress) {
        record.progress->setPositionNormalized(engine::Vec2(0.5f, 0.8f));
        button->addChild(record.progress);
    }

    record.levelLabel = caption(levelText(level), kRegular, 24.0f, kGreen);
    record.levelLabel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    record.levelLabel->setPositionNormalized(engine::Vec2(0.5f, 0.0f));
    button->addChild(record.levelLabel);

    button->addClickEventListener([this](engine::Ref* sender) { btnBuildingTouched(sender); });
    const engine::Size area = _buildingsLayer->getContentSize();
    // The same point as buildingPoint() gives with a raise of 0.
    button->setPosition(engine::Vec2(fraction.x * area.width, fraction.y * area.height));
}

// The raise is added in units of the unscaled picture, so it grows and shrinks with the picture.
// For the range on a picture 1000 high, y is 0.24 * 1000 + 105 = 345.
engine::Vec2 MenuHarbour::buildingPoint(EBuildingType type, float raise) const {
    const engine::Vec2& fraction = sBuildingPositions.at(type);
    const engine::Size area = _buildingsLayer->getContentSize();
    return engine::Vec2(fraction.x * area.width, fraction.y * area.height + raise);
}

void MenuHarbour::createRangeWidget() {
    _rangeWidget = engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), 160.0f, 80.0f);
    // Makes the layer honour its anchor point. Without it the lower left corner, and not the
    // centre, would stand on the building's point.
    _rangeWidget->setIgnoreAnchorPointForPosition(false);
    _rangeWidget->setAnchorPoint(kCentre);
    _rangeWidget->setPosition(buildingPoint(BUILDING_RANGE, kRangeRaise));
    _buildingsLayer->addChild(_rangeWidget);

    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(10.0f);
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("menu_mark_range.png")) {
        row->addChild(mark);
    }
    _rangeLabel = label("0", kBold, 48.0f, kWhite);
    _rangeLabel->enableOutline(kBlack, 1);
    row->addChild(_rangeLabel);
    row->setAnchorPoint(kCentre);
    row->setPositionNormalized(kCentre);
    _rangeWidget->addChild(row);

    _rangeProgress = Helper::createProgress128(0.0f, engine::Color3B(0, 255, 0));
    if (_rangeProgress) {
        _rangeProgress->setPosition(engine::Vec2(_rangeWidget->getContentSize().width * 0.5f, 14.0f));
        _rangeWidget->addChild(_rangeProgress);
    }
}

// ---- The shipyard card.

void MenuHarbour::createShipyardButton() {
    // The old card goes first and the pointer is cleared at once, so a failed creation below
    // leaves null and not a pointer to a removed node.
    if (_shipyardButton) {
        _shipyardButton->removeFromParent();
        _shipyardButton = nullptr;
    }
    ButtonSimple* button = imageButton("menu_rounded_white.png", "menu_rounded_yellow.png");
    if (!button) {
        return;
    }
    _shipyardButton = button;
    button->setScale9Enabled(true);
    button->setContentSize(kShipyardButtonSize);
    // The position is that of the button's centre, hence the half sizes: the card starts 20 from
    // the left and 10 from the bottom of the work area. With that corner at (0, 0) the centre is
    // at (160, 100).
    button->setPosition(engine::Vec2(_workArea.getMinX() + 20.0f + kShipyardButtonSize.width * 0.5f,
                                     _workArea.getMinY() + 10.0f + kShipyardButtonSize.height * 0.5f));
    button->addClickEventListener([this](engine::Ref* sender) { btnShipyardTouched(sender); });
    addChild(button);

    const engine::Size size = button->getContentSize();
    if (engine::ui::Scale9Sprite* shadow =
            engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_rounded_white.png")) {
        shadow->setContentSize(size);
        shadow->setColor(engine::Color3B(0, 0, 0));
        shadow->setOpacity(128);
        shadow->setPosition(engine::Vec2(5.0f + size.width * 0.5f, size.height * 0.5f - 5.0f));
        // The negative order draws the shadow behind the button. Shifted by 5 to the right and 5
        // down, it shows only along those two edges.
        button->addChild(shadow, -1);
    }
    // Ten units smaller than the card each way, so a border of 5 stays visible around the water.
    if (WaterSprite* water =
            WaterSprite::create(engine::Size(size.width - 10.0f, size.height - 10.0f), WaterSprite::MODE_ADVANCED, 0)) {
        water->setAnchorPoint(kCentre);
        water->setPositionNormalized(kCentre);
        button->addChild(water);
    }
    // An ID of 0 means that no ship is active. The card then shows only water but still opens the
    // shipyard.
    if (GamePlayer::getInstance()->getActiveShipID() != 0) {
        createShipCard(button);
    }
}

void MenuHarbour::createShipCard(ButtonSimple* button) {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = player->getPlayerShipType(player->getActiveShipID());
    const int shipClass = data->getShipClass(type);

    engine::LayerColor* band = engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), 270.0f, 30.0f);
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // The anchor is the middle of the upper edge, so the band ends 5 below the top of the card.
    // Its width of 270 leaves 5 on each side, in line with the water.
    band->setPosition(engine::Vec2(140.0f, 175.0f));
    engine::Label* name = label(player->getActiveShipName(), kBold, 18.0f, kWhite);
    name->setAnchorPoint(kCentre);
    name->setPositionNormalized(kCentre);
    band->addChild(name);
    button->addChild(band);

    const std::string picturePath = data->getAssetShipUIFolder(type) + "ImageSmall.png";
    engine::Sprite* picture =
        engine::FileUtils::getInstance()->isFileExist(picturePath) ? engine::Sprite::create(picturePath) : nullptr;
    // Without a picture file the card ends here with the ship's name only; the grade, the class
    // and the type name are left out as well.
    if (!picture) {
        return;
    }
    picture->setPosition(engine::Vec2(140.0f, 80.0f));
    button->addChild(picture);

    MenuLayoutBoxHorizontal* classRow = MenuLayoutBoxHorizontal::create(5.0f);
    classRow->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    classRow->setPosition(engine::Vec2(5.0f, 120.0f));
    classRow->setVAlign(MenuLayoutBox::VTop);
    if (MenuGrade* grade = MenuGrade::create(data->getShipGrade(type))) {
        grade->setScale(0.8f);
        classRow->addChild(grade);
    }
    classRow->addChild(label(localized(Zarezaduv::getShipClassNameShort(shipClass)), kRegular, 24.0f, kWhite));
    button->addChild(classRow);

    engine::Label* typeName = label(localized(data->getShipName(type)), kRegular, 18.0f, kGrey);
    typeName->setPosition(engine::Vec2(140.0f, 20.0f));
    button->addChild(typeName);
}

// ---- The buttons around the picture.

void MenuHarbour::createBottomButtons() {
    // The negative gap makes neighbouring buttons overlap by 30.
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(-30.0f);
    row->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    _addButton = imageButton("menu_button_add.png", "menu_button_add_sel.png");
    if (_addButton) {
        _addButton->addClickEventListener([this](engine::Ref* sender) { btnAddTouched(sender); });
        row->addChild(_addButton);
    }
    _researchButton = imageButton("menu_button_research.png", "menu_button_research_sel.png");
    if (_researchButton) {
        _researchButton->addClickEventListener([this](engine::Ref* sender) { btnResearchTouched(sender); });
        row->addChild(_researchButton);
    }
    const int slot = GamePlayer::getInstance()->getSlot();
    // The transport button exists only for slots within this range, both ends included. For other
    // slots the pointer stays null.
    if (slot >= kTransportSlotFirst && slot <= kTransportSlotLast) {
        _transportButton = imageButton("menu_transport.png", "menu_transport_sel.png");
        if (_transportButton) {
            _transportButton->addClickEventListener([this](engine::Ref* sender) { btnTransportTouched(sender); });
            row->addChild(_transportButton);
        }
    }
    // Placed after the buttons were added, because the row's height comes from them. The offset of
    // 320 clears the shipyard card, which ends 20 + 280 = 300 from the left of the work area.
    row->setPosition(
        engine::Vec2(_workArea.getMinX() + 320.0f, _workArea.getMinY() + row->getContentSize().height * 0.5f + 10.0f));
    addChild(row, kLayerZ);
}

void MenuHarbour::createRightColumn() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(0.0f);
    column->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    column->setPosition(engine::Vec2(_workArea.getMaxX() - 50.0f, _workArea.getMaxY() - 200.0f));
    _questsButton = imageButton("menu_button_quest.png", "menu_button_quest.png");
    if (_questsButton) {
        _questsButton->addClickEventListener([this](engine::Ref* sender) { btnQuestsTouched(sender); });
        column->addChild(_questsButton);
    }
    _ratingsButton = imageButton("menu_button_rating.png", "menu_button_rating_sel.png");
    if (_ratingsButton) {
        // The ratings open as a popup on this screen, so the harbour is not covered by a pushed
        // screen.
        _ratingsButton->addClickEventListener([this](engine::Ref*) {
            if (MenuRating* ratings = MenuRating::create(kRatingPlayerPage)) {
                addChild(ratings, kPopupZ);
            }
        });
        column->addChild(_ratingsButton);
    }
    _achievementsButton = ButtonAchievement::create();
    if (_achievementsButton) {
        column->addChild(_achievementsButton);
    }
    addChild(column, kLayerZ);
}

void MenuHarbour::createSailButtons() {
    _sailButton = ButtonStart::create("LS_SET_SAIL", [this](engine::Ref* sender) { btnSailTouched(sender); });
    // The assault button is placed 140 to the left of this one, so without it neither is made.
    if (!_sailButton) {
        return;
    }
    addChild(_sailButton, kLayerZ);
    // Its two pictures are the other way round from the other buttons.
    _harbourAssaultButton = imageButton("menu_button_ha_sel.png", "menu_button_ha.png");
    if (_harbourAssaultButton) {
        _harbourAssaultButton->setPosition(_sailButton->getPosition() - engine::Vec2(140.0f, 0.0f));
        _harbourAssaultButton->addClickEventListener([this](engine::Ref* sender) { btnHarbourAssaultTouched(sender); });
        addChild(_harbourAssaultButton, kLayerZ);
    }
}

void MenuHarbour::createWarTimer() {
    _warTimerBox = MenuLayoutBoxVerticalReverse::create(0.0f);
    _warTimerBox->setPositionNormalized(engine::Vec2(0.5f, 0.85f));
    // Makes two lines in one loop: the null entry is the fixed caption, the other stores its label
    // in _warTimerLabel for updateCWBattleTimer().
    for (engine::Label** slot : {static_cast<engine::Label**>(nullptr), &_warTimerLabel}) {
        engine::Label* line = label(slot ? "00:00:00" : localized("LS_CW_BATTLE_REMAINING_TIME"), kBold, 24.0f, kRed);
        line->enableShadow(kBlack, engine::Size(1.0f, -1.0f));
        _warTimerBox->addChild(line);
        if (slot) {
            *slot = line;
        }
    }
    addChild(_warTimerBox, 0);
}

void MenuHarbour::updateCWBattleTimer() {
    if (!_warTimerBox) {
        return;
    }
    const int clanID = GamePlayer::getInstance()->getClanManager()->getClanID();
    const int left = ConquerManager::getInstance()->getTimeToSoonerWar(clanID);
    // Zero or a negative number means that there is nothing to count down to. The box is then
    // hidden and its last text left alone.
    _warTimerBox->setVisible(left > 0);
    if (left > 0) {
        _warTimerLabel->setString(Helper::SecondsToTimeString(left));
    }
}

// ---- Navigation.

void MenuHarbour::btnSailTouched(engine::Ref* /*sender*/) { push(MenuMode::create()); }

void MenuHarbour::btnAddTouched(engine::Ref* /*sender*/) { push(MenuShopShip::create()); }

void MenuHarbour::btnShipyardTouched(engine::Ref* /*sender*/) { push(MenuShipyard::create()); }

void MenuHarbour::btnResearchTouched(engine::Ref* /*sender*/) {
    if (checkCaptainLevelForResearch()) {
        push(MenuResearch::create());
    }
}

void MenuHarbour::btnHarbourAssaultTouched(engine::Ref* /*sender*/) {
    if (checkCaptainLevelForHA()) {
        push(MenuHarbourFleet::create());
    }
}

void MenuHarbour::btnTransportTouched(engine::Ref* /*sender*/) { push(MenuTransferResources::create()); }

void MenuHarbour::btnQuestsTouched(engine::Ref* /*sender*/) {
    if (MenuQuests* quests = MenuQuests::create()) {
        addChild(quests, kPopupZ);
    }
}

void MenuHarbour::btnBuildingTouched(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    // An open panel is closed before a new one is added, so touching one building after another
    // never stacks panels. This also happens when the level test below refuses the touch.
    removeChildByName(kBuildingInfoName);
    const int type = button->getTag();
    if (type == BUILDING_RESEARCH_CENTER && GamePlayer::getInstance()->getLevel() < kResearchMinLevel) {
        return;
    }
    if (MenuBuildingInfo* info = MenuBuildingInfo::create(static_cast<EBuildingType>(type))) {
        addChild(info, kPopupZ, kBuildingInfoName);
    }
}

// Besides answering, it shows the player a message when the level is too low, so a caller simply
// does nothing on false.
bool MenuHarbour::checkCaptainLevelForResearch() {
    if (GamePlayer::getInstance()->getLevel() >= kResearchMinLevel) {
        return true;
    }
    GameLogic::getInstance()->showMenuMessage(localized("LS_RESEARCH_NATION_LEVEL_REQUIRED"),
                                              localized("LS_RESEARCH_DISABLED"), {}, {}, true);
    return false;
}

// The same gate as for research, with its own minimum level and texts.
bool MenuHarbour::checkCaptainLevelForHA() {
    if (GamePlayer::getInstance()->getLevel() >= kHarbourAssaultMinLevel) {
        return true;
    }
    GameLogic::getInstance()->showMenuMessage(localized("LS_HA_NATION_LEVEL_REQUIRED"), localized("LS_HA_DISABLED"), {},
                                              {}, true);
    return false;
}

// ---- The refresh and the pick-ups.

void MenuHarbour::updateUI(float /*dt*/) {
    // Each pass reads the account from scratch and ignores the elapsed time, so a late tick causes
    // no drift.
    updateBuildings();
    updateRange();
    if (_questsButton) {
        _questsButton->setLabelNumber(GamePlayer::getInstance()->getQuestsCountReadyToReward());
    }
    checkProducedChunks();
}

void MenuHarbour::updateBuildings() {
    GamePlayer* player = GamePlayer::getInstance();
    const int slot = player->getSlot();
    // Walks the enum values from one end to the other, so a new building type is refreshed only if
    // its value lies between these two.
    for (int index = BUILDING_COMMAND_CENTER; index <= BUILDING_RESEARCH_CENTER; ++index) {
        const auto type = static_cast<EBuildingType>(index);
        BuildingRecord& record = _buildings[type];
        // A building whose button could not be made has no labels to write to.
        if (!record.button) {
            continue;
        }
        record.levelLabel->setString(levelText(player->getBuildingBuiltLevel(type)));
        const bool upgrading = !player->isBuildingUpgradeBuilt(type);
        // The remaining time is asked for only while an upgrade runs; the label is hidden
        // otherwise.
        if (upgrading) {
            record.timeLabel->setString(Helper::SecondsToTimeString(player->getBuildingTimeLeft(slot, type)));
        }
        record.timeLabel->setVisible(upgrading);
        if (record.progress) {
            record.progress->setVisible(upgrading);
            record.progress->setPercentage(player->getBuildingUpgradePercent(slot, type));
        }
    }
}

void MenuHarbour::updateRange() {
    if (!_rangeWidget) {
        return;
    }
    // Range points are kept in hundredths: the label shows the whole points, the bar the rest.
    const int points = GamePlayer::getInstance()->getRangePointsReal();
    // The panel disappears while the range itself is being upgraded, when the building's own time
    // and progress are shown.
    _rangeWidget->setVisible(GamePlayer::getInstance()->isBuildingUpgradeBuilt(BUILDING_RANGE));
    if (_rangeProgress) {
        // With 1234 points the bar stands at 34 percent and the label below reads 12.
        _rangeProgress->setPercentage(static_cast<float>(points % 100));
    }
    _rangeLabel->setString(std::to_string(points / 100));
}

// The pointers keep the refresh from adding another pick-up on each pass. After a touch clears
// one, its button returns when the produced amount reaches the minimum again.
void MenuHarbour::checkProducedChunks() {
    GamePlayer* player = GamePlayer::getInstance();
    if (player->getProducedSteel() >= kSteelPickUpMin && !_steelPickUp) {
        createButtonSteel();
    }
    if (player->getProducedOil() >= kFuelPickUpMin && !_fuelPickUp) {
        createButtonFuel();
    }
}

// Returns the button without a click listener, which the caller adds, or null if the button could
// not be made.
ButtonSimple* MenuHarbour::createPickUp(const std::string& icon, EBuildingType building) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    ButtonSimple* button = imageButton("menu_produced_button.png", "menu_produced_button.png");
    if (!button) {
        return nullptr;
    }
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(icon)) {
        mark->setPositionNormalized(engine::Vec2(0.45f, 0.6f));
        button->addChild(mark);
    }
    button->setPosition(buildingPoint(building, kPickUpRaise));
    _buildingsLayer->addChild(button, kLayerZ);
    return button;
}

void MenuHarbour::createButtonSteel() {
    // The tutorial may ask for a pick-up that the refresh has already made. The old one is removed
    // so that two never lie on top of each other.
    if (_steelPickUp) {
        _steelPickUp->removeFromParent();
    }
    _steelPickUp = createPickUp("menu_mark_steel.png", BUILDING_STEEL_PRODUCTION);
    if (_steelPickUp) {
        _steelPickUp->addClickEventListener([this](engine::Ref*) { touchTakeSteel(); });
    }
}

void MenuHarbour::createButtonFuel() {
    if (_fuelPickUp) {
        _fuelPickUp->removeFromParent();
    }
    _fuelPickUp = createPickUp("menu_mark_fuel.png", BUILDING_OIL_PRODUCTION);
    if (_fuelPickUp) {
        _fuelPickUp->addClickEventListener([this](engine::Ref*) { touchTakeFuel(); });
    }
}

void MenuHarbour::touchTakeSteel() {
    if (!_steelPickUp) {
        return;
    }
    // Read before the move, since the effect needs the number after the produced steel has gone to
    // the depot.
    const int amount = GamePlayer::getInstance()->getProducedSteel();
    GamePlayer::getInstance()->moveProducedSteelToDepot(amount);
    showResourceEffect(_steelPickUp, "menu_mark_steel.png", amount);
    // showResourceEffect() has removed the button from the layer. The pointer has to be cleared,
    // or checkProducedChunks() would take the pick-up for still present and make no new one.
    _steelPickUp = nullptr;
}

// Works like touchTakeSteel(). What the account calls oil is called fuel on the screen.
void MenuHarbour::touchTakeFuel() {
    if (!_fuelPickUp) {
        return;
    }
    const int amount = GamePlayer::getInstance()->getProducedOil();
    GamePlayer::getInstance()->moveProducedOilToDepot(amount);
    showResourceEffect(_fuelPickUp, "menu_mark_fuel.png", amount);
    _fuelPickUp = nullptr;
}

void MenuHarbour::showResourceEffect(ButtonSimple* pickUp, const std::string& iconFrame, int amount) {
    engine::Node* effect = createResourceAnimationEffect(iconFrame, amount);
    // Both nodes are children of the buildings layer, so the position carries over unchanged. It
    // has to be read before the pick-up is removed.
    effect->setPosition(pickUp->getPosition());
    _buildingsLayer->addChild(effect);
    pickUp->removeFromParent();
}

// The amount jumps away inside a holder that fades: the holder stands where the pick-up
// stood, so the jump starts there whenever the holder is placed.
engine::Node* MenuHarbour::createResourceAnimationEffect(const std::string& iconFrame, int amount) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(5.0f);
    for (const std::string& text : {std::string("+"), std::string(), std::to_string(amount)}) {
        if (text.empty()) {
            if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(iconFrame)) {
                row->addChild(icon);
            }
            continue;
        }
        engine::Label* part = label(text, kBold, 20.0f, kWhite);
        part->enableOutline(kBlack, 1);
        row->addChild(part);
    }
    // The row and its holder both pass their opacity on. If either did not, the fade would not
    // reach the icon and the labels.
    row->setCascadeOpacityEnabled(true);
    engine::Random& random = engine::Random::presentation();
    // Gives 1.5 to 2.5 seconds, never less than the 1.0 + 0.5 seconds of the holder, so the amount
    // does not come to rest before it has faded.
    const float seconds = 1.5f + random.nextFloat01();
    // Maps 0 to 1 onto -1 to 1, so the amount drifts up to 100 units to either side. A draw of
    // 0.25 gives -0.5 and a drift of 50 to the left.
    const float sideways = random.nextFloat01() * 2.0f - 1.0f;
    row->runAction(engine::JumpBy::create(seconds, engine::Vec2(sideways * 100.0f, 200.0f), 100.0f, 1));

    engine::Node* holder = engine::Node::create();
    holder->setCascadeOpacityEnabled(true);
    holder->addChild(row);
    // The holder removes itself as the last step, so no caller has to keep track of it.
    holder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f), engine::RemoveSelf::create()}));
    return holder;
}

// ---- A free ship for battle.

void MenuHarbour::validateShips() {
    // If no ship is free, takes one ship from its raiding or defending place. One is enough, so
    // the method returns after the first place it empties.
    GamePlayer* player = GamePlayer::getInstance();
    if (player->hasPlayerFreeShips()) {
        return;
    }
    const int slot = player->getSlot();
    // The reply to the change is not needed here, so the callback does nothing.
    const auto keep = [](const VariantMap&) {};
    // Close combat first, raiders before defenders; then the heavy and support places.
    for (int firstPosition : {0, 3}) {
        // Positions 0 to 2 are searched among raiders and then defenders, and only then 3 to 5 in
        // the same order. With a raider at 3 and a defender at 1, the defender is withdrawn.
        for (int position = firstPosition; position < firstPosition + 3; ++position) {
            if (player->getMarauderShipID(slot, position) != 0) {
                // A ship ID of 0 empties the place.
                player->setMarauderShip(slot, position, 0, this, keep);
                return;
            }
        }
        for (int position = firstPosition; position < firstPosition + 3; ++position) {
            if (player->getDefenderShipID(slot, position) != 0) {
                player->setDefenderShip(slot, position, 0, this, keep);
                return;
            }
        }
    }
}

// ---- The guided tutorial.

void MenuHarbour::checkForTutorial() {
    GamePlayer* player = GamePlayer::getInstance();
    // A missing active ship outweighs the step: the player is sent to buy a ship whatever the
    // tutorial had reached.
    if (!player->hasActiveShip()) {
        tutorialShouldGoTo("LS_SHIPYARD_EMPTY_ADD_SHIP", _addButton);
        return;
    }
    // The darkening of the previous hint goes first, so a step without a hint here leaves the
    // screen uncovered.
    tutorialRemoveLayerDark();
    switch (player->getTutorialStep()) {
    case 0:
        tutorialShouldGoTo("LS_SHIPYARD_EMPTY_ADD_SHIP", _addButton);
        break;
    case 1:
    case 4:
        tutorialShouldGoTo("LS_TUT_GO_TO_OPERATION", _sailButton);
        break;
    case 2:
    case 6:
    case 8:
    case 10:
        tutorialShouldGoTo("LS_TUT_TOUCH", _shipyardButton);
        break;
    case 3:
        tutorialShouldGoTo("LS_TUT_ACHIEVEMENT", _achievementsButton);
        // The harbour polls once a second until no reward is left, and tutorialCheckRewards() then
        // moves on.
        schedule([this](float) { tutorialCheckRewards(); }, 1.0f, kTutorialRewardsKey);
        break;
    case 5:
    case 13:
        tutorialShouldGoTo("LS_TUT_SHIPYARD_CREW", _shipyardButton);
        break;
    case 7:
    case 9:
        tutorialShouldGoTo("LS_TUT_CAMPAIGN_ONE_WIN", _sailButton);
        break;
    case 11:
        // The pick-up is made whatever amount has been produced, because the refresh might not
        // have reached its minimum yet.
        createButtonSteel();
        tutorialPickUp(_steelPickUp, "LS_TUT_HARBOUR_STEEL", &MenuHarbour::touchTakeSteel);
        break;
    case 12:
        createButtonFuel();
        tutorialPickUp(_fuelPickUp, "LS_TUT_HARBOUR_FUEL", &MenuHarbour::touchTakeFuel);
        break;
    case 14:
        tutorialShouldGoTo("LS_TUT_BUILDING_UPGRADE", _buildings[BUILDING_COMMAND_CENTER].button);
        // Polled like the rewards: the step ends when the built level changes, not when the button
        // is touched.
        schedule([this](float) { tutorialCheckCommandLevel(); }, 1.0f, kTutorialCommandLevelKey);
        break;
    case 15:
        tutorialShouldGoTo("LS_TUT_TOUCH_STORE", _buttonStore);
        break;
    case kTutorialFinalStep:
        tutorialFinal();
        break;
    case 17:
    case kLastTutorialStep:
        // The hint appears only if the player has both the level and the debris that research asks
        // for; otherwise the harbour stays without one.
        if (_researchButton && player->getLevel() >= kResearchMinLevel &&
            player->getDebris() >= kResearchTutorialDebris) {
            tutorialShouldGoTo("LS_TUT_HARBOUR_TOUCH_RESEARCH", _researchButton);
        }
        break;
    default:
        break;
    }
}

// Shared by steel and fuel through the pointer to the method that does the taking. Without a
// pick-up no hint is shown and the step stays.
void MenuHarbour::tutorialPickUp(ButtonSimple* pickUp, const char* hint, void (MenuHarbour::*take)()) {
    if (!pickUp) {
        return;
    }
    tutorialShouldGoTo(hint, pickUp);
    pickUp->addClickEventListener([this, take](engine::Ref*) {
        (this->*take)();
        // The step moves on after the taking and before the check, so the next hint follows at
        // once: taking the steel in step 11 leads straight to the fuel of step 12.
        GamePlayer::getInstance()->setNextTutorialStep();
        checkForTutorial();
    });
}

void MenuHarbour::tutorialCheckRewards() {
    if (GamePlayer::getInstance()->getRewardsCount() != 0) {
        return;
    }
    GamePlayer::getInstance()->setNextTutorialStep();
    // The poll has to stop here. The reward count would still be 0 a second later, and another
    // step would be skipped.
    unschedule(kTutorialRewardsKey);
    checkForTutorial();
}

void MenuHarbour::tutorialCheckCommandLevel() {
    // Level 2 is the goal of this step; a lower level keeps the poll running.
    if (GamePlayer::getInstance()->getBuildingBuiltLevel(BUILDING_COMMAND_CENTER) < 2) {
        return;
    }
    GamePlayer::getInstance()->setNextTutorialStep();
    // Stopped for the same reason as the rewards poll: the level stays at 2 or more, so each
    // further tick would advance the tutorial again.
    unschedule(kTutorialCommandLevelKey);
    checkForTutorial();
}

void MenuHarbour::tutorialFinal() {
    tutorialRemoveLayerDark();
    // The screens hide the chat until the tutorial is past its store step.
    if (!ButtonChat::_instances.empty()) {
        // The last entry is the chat button registered most recently. The test above is needed
        // because back() on an empty container is undefined.
        ButtonChat::_instances.back()->setVisible(true);
    }
    // The controller outlives the screen: the message is for this harbour only if it is
    // still the live one a second later.
    MenuHarbour* self = this;
    GameLogic::getInstance()->scheduleOnce(
        [self](float) {
            // The pointer is only compared and never followed, as the screen may have been
            // destroyed by now. Leaving here keeps the step, so the next harbour shows the message
            // instead.
            if (MenuHarbour::_instance != self) {
                return;
            }
            if (!MenuRadio::_instance) {
                KVLog("ETutorialStep::FinalAdmiral: getMenuRadio is null!");
                return;
            }
            MenuRadio::_instance->addAdmiralMessage("LS_TUT_FINAL_MESSAGE", kFinalMessageSeconds);
            // The step advances only once the message has been handed over. If the radio is
            // missing, the final step runs again at the next check.
            GamePlayer::getInstance()->setNextTutorialStep();
        },
        1.0f, kFinalMessageKey);
}
