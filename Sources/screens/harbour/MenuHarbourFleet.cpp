/*
 * Runs the fleet screen around one current page: the page decides the title, the lit toggle,
 * whether the sail button shows and which ships a refuel covers. Taps on positions, picker ships
 * and models end in a request to the account, and its callback repaints the fleet concerned, so
 * the screen follows the account's state and not the tap itself. Button tags carry the data
 * between steps: a fleet type on a toggle, a position on a slot button, a ship ID on a picker
 * button. The battle scene must exist before the pages, and the pages before the first slot
 * update. Pages and scene are retained here and released in the reverse order.
 */
#include "screens/harbour/MenuHarbourFleet.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/Water3D.h"
#include "battle/view/WaterSprite.h"
#include "battle/world/FogOfWar.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/harbour/FleetPageDefenders.h"
#include "screens/harbour/FleetPageMarauders.h"
#include "screens/harbour/MenuBattleLog.h"
#include "screens/harbour/MenuDefenceWeapons.h"
#include "screens/harbour/MenuHarbourList.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonStart.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuPriceLayout.h"
#include "ui/NumberPrice.h"

MenuHarbourFleet* MenuHarbourFleet::_instance = nullptr;

namespace {

constexpr const char* kFont = "Roboto-Bold";
constexpr int kFuelResource = 3;

// The top bar reaches this far above the window, under the work area's top edge.
constexpr float kTopBarOverhang = 60.0f;
const engine::Color4B kTopBarColour(0, 0, 0, 160);
constexpr float kTitleSize = 36.0f;
constexpr float kRangePointsSpacing = 10.0f;
constexpr float kRangePointsInset = 30.0f;
// Range points are kept in hundredths.
constexpr int kRangePointsDivisor = 100;

// The left column hangs from the top, left of the fleets.
constexpr float kColumnInsetX = 54.0f;
// Measured down from the screen's top edge, while the column's x is measured from the work area's
// left edge.
constexpr float kColumnInsetTop = 135.0f;
constexpr float kRefuelLabelSize = 22.0f;
constexpr float kRefuelLabelY = -10.0f;
// The toggles overlap a little; they stand below the work area's bottom edge.
constexpr float kToggleSpacing = -30.0f;
constexpr float kToggleInsetBottom = 20.0f;

// The refuel dialog's content.
constexpr float kRefuelContentSpacing = 40.0f;
constexpr float kRefuelContentWidth = 780.0f;
// With the spacing of 40 this leaves 780 - 560 - 40 = 180 of the content's width for the icon.
constexpr float kRefuelInfoWidth = 560.0f;
constexpr float kRefuelInfoSize = 28.0f;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

GamePlayer* player() { return GamePlayer::getInstance(); }

// The message box localises its keys.
void showAttention(const std::string& key) { GameLogic::getInstance()->showMenuMessage(key, "LS_ATTENTION"); }

ButtonSimple* createColumnButton(const char* normal, const char* pressed) {
    return ButtonSimple::create(normal, pressed, "", engine::ui::TextureResType::PLIST);
}

} // namespace

// The instance is set here and not in init(), so a screen that was constructed but never
// initialised can already be found through it.
MenuHarbourFleet::MenuHarbourFleet() : MenuSceneLayer(kType) { _instance = this; }

MenuHarbourFleet::~MenuHarbourFleet() {
    // A newer screen may have put itself in the slot already; clearing it unconditionally would
    // hide that one.
    if (_instance == this) {
        _instance = nullptr;
    }
    // The pages delete their models from the scene's registry before the scene goes.
    for (FleetPage* page : pages) {
        // Balances the retain() in createFleetPages().
        page->release();
    }
    pages.clear();
    if (battleScene) {
        battleScene->release();
    }
}

MenuHarbourFleet* MenuHarbourFleet::create() { return createScreen<MenuHarbourFleet>(); }

std::string MenuHarbourFleet::getDescription() const { return "MenuHarbourFleet"; }

bool MenuHarbourFleet::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    // The sheets come first because the buttons below name their images as sprite frames (PLIST),
    // which are looked up in this cache.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("menu/menu_buttons_def.plist");
    frames->addSpriteFramesWithFile("menu/menu_ha_def.plist");
    frames->addSpriteFramesWithFile("menu/menu_skill.plist");
    // The order matters from here on: the pages are handed this screen and place themselves by its
    // battle scene, so the scene has to be ready before they are created.
    createBattleScene();
    createFleetPages();
    createScrollWithShips();
    createTopBar();
    createButtonBack();
    sailButton = ButtonStart::create("LS_PILLAGE_SEND", [this](engine::Ref* sender) { btnSailTouched(sender); });
    if (sailButton) {
        addChild(sailButton, kButtonZ);
    }
    createLeftColumn();
    createFleetToggles();
    // No page is current yet, so these two calls fill the slots and set the sail button but leave
    // the refuel button hidden.
    updateFleetSlots(FLEET_MARAUDERS);
    updateFleetSlots(FLEET_DEFENDERS);
    // Comes last because it writes to the title, toggles and sail button, and skips those that are
    // still null; called earlier, it would leave the title empty.
    setCurrentFleetPage(FLEET_MARAUDERS);
    return true;
}

// ---- Building the screen.

void MenuHarbourFleet::createBattleScene() {
    // Added before the battle scene at the same z-order, so the water is drawn beneath the ship
    // models.
    if (WaterSprite* water = WaterSprite::create(_screenSize, WaterSprite::getModeFromOptions(), 0)) {
        water->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        water->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(water);
    }
    // The models' scene is no battle: the session, the account and the sound go on
    // seeing the battle on screen, if there is one, as the current scene and registry.
    BattleScene* shownBattle = BattleScene::_instance;
    // Both pointers are saved before BattleScene::create() and put back straight after it, ahead
    // of the null check, so they are restored on failure too.
    ShipCache* shownRegistry = ShipCache::_instance;
    battleScene = BattleScene::create(std::string(), VariantMap(), true, false);
    BattleScene::_instance = shownBattle;
    ShipCache::_instance = shownRegistry;
    if (!battleScene) {
        KVLog("MenuHarbourFleet::createBattleScene() -> cannot create the battle scene");
        return;
    }
    // This reference is held in addition to the parent's, so the scene outlives the pages until
    // the destructor releases it.
    battleScene->retain();
    addChild(battleScene);
    battleScene->createMap(kBattleMap, false);
    // Only the ship models show: the flat water above stands in for the sea.
    battleScene->worldLayer3d->setVisible(false);
    if (battleScene->water) {
        battleScene->water->setVisible(false);
    }
    if (battleScene->fogOfWar) {
        battleScene->fogOfWar->setVisible(false);
    }
    if (battleScene->guiLayer) {
        battleScene->guiLayer->setVisible(false);
        // Invisible is not enough for the HUD: its touch handling is switched off as well, so it
        // cannot take touches meant for the fleets.
        battleScene->guiLayer->setTouchEnabled(false);
    }
}

void MenuHarbourFleet::createFleetPages() {
    // Both pages report slot taps to the same handler, which tells the positions apart by the
    // button's tag.
    const FleetPage::SlotCallback tapped = [this](engine::Ref* sender) { btnFleetSlotTouched(sender); };
    for (FleetPage* page : {static_cast<FleetPage*>(FleetPageMarauders::create(this, tapped)),
                            static_cast<FleetPage*>(FleetPageDefenders::create(this, tapped))}) {
        // A page that could not be created is left out of the list, and getPage() then returns
        // null for its fleet. The list holds plain pointers, so each page is retained to keep it
        // from being autoreleased.
        if (page) {
            page->retain();
            pages.push_back(page);
        }
    }
}

void MenuHarbourFleet::createTopBar() {
    // When the work area reaches the screen's top the bar is 60 high; when it ends 40 lower, the
    // bar grows to 100 and still reaches 60 below the work area's edge. The title and points stand
    // at half this height.
    const float height = _screenSize.height + kTopBarOverhang - _workArea.getMaxY();
    engine::LayerColor* bar = engine::LayerColor::create(kTopBarColour, _screenSize.width, height);
    bar->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    bar->setPosition(engine::Vec2(_screenSize.width * 0.5f, _screenSize.height));
    addChild(bar, kButtonZ);
    titleLabel = engine::Label::createWithSystemFont("", kFont, kTitleSize);
    titleLabel->setPosition(engine::Vec2(_screenSize.width * 0.5f, height * 0.5f));
    bar->addChild(titleLabel);
    // Integer division drops the hundredths: 12345 is shown as 123.
    const int rangePoints = player()->getRangePointsReal() / kRangePointsDivisor;
    if (NumberPrice* points = NumberPrice::createRangePoints(rangePoints, kRangePointsSpacing)) {
        points->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        points->setPosition(engine::Vec2(_screenSize.width - kRangePointsInset, height * 0.5f));
        bar->addChild(points);
    }
}

void MenuHarbourFleet::createLeftColumn() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(0.0f);
    if (!column) {
        return;
    }
    column->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    column->setPosition(engine::Vec2(_workArea.getMinX() + kColumnInsetX, _screenSize.height - kColumnInsetTop));
    addChild(column, 1);
    battleLogButton = createColumnButton("menu_button_ha_log.png", "menu_button_ha_log_sel.png");
    if (battleLogButton) {
        // Gives the count as it stands when the screen opens; handleFinishHarbourOnlineBattle()
        // and the opening of the log renew it later.
        battleLogButton->setLabelNumber(player()->getHANewBattles());
        battleLogButton->addClickEventListener([this](engine::Ref* sender) { btnBattleLogTouched(sender); });
        column->addChild(battleLogButton);
    }
    defenceWeaponsButton = createColumnButton("menu_button_defence.png", "menu_button_defence_sel.png");
    if (defenceWeaponsButton) {
        defenceWeaponsButton->addClickEventListener([this](engine::Ref* sender) { btnDefenceWeaponsTouched(sender); });
        column->addChild(defenceWeaponsButton);
    }
    createRefuelHolder();
    if (refuelHolder) {
        column->addChild(refuelHolder);
    }
}

// Wraps the button and its cost in one node of the button's size. The column then spaces it like
// the other buttons, the cost label hangs below the bottom edge at y = -10, and hiding the holder
// hides both. Without the button the holder stays null, which updateBtnRefuelAll() checks for.
void MenuHarbourFleet::createRefuelHolder() {
    refuelButton = ButtonSimple::create("menu_refuel_all_button.png", "", "", engine::ui::TextureResType::PLIST);
    if (!refuelButton) {
        return;
    }
    const engine::Size size = refuelButton->getContentSize();
    refuelHolder = engine::Node::create();
    refuelHolder->setContentSize(size);
    refuelButton->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    refuelButton->addClickEventListener([this](engine::Ref* sender) { btnRefuelAllTouched(sender); });
    refuelHolder->addChild(refuelButton);
    refuelLabel = engine::Label::createWithSystemFont("0", kFont, kRefuelLabelSize);
    refuelLabel->setTextColor(kWhite);
    refuelLabel->enableOutline(kBlack, 1);
    refuelLabel->setPosition(engine::Vec2(size.width * 0.5f, kRefuelLabelY));
    refuelHolder->addChild(refuelLabel);
}

void MenuHarbourFleet::createFleetToggles() {
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(kToggleSpacing);
    if (!box) {
        return;
    }
    box->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // Places the box's bottom edge 20 below the work area's.
    box->setPosition(engine::Vec2(_workArea.getMidX(), _workArea.getMinY() - kToggleInsetBottom));
    addChild(box, 1);
    // Each row ties a toggle's images and fleet type to the member that receives it, so both
    // toggles are built by the same loop.
    const struct {
        const char* normal;
        const char* selected;
        FleetType type;
        ButtonToggle** toggle;
    } faces[] = {
        {"menu_button_attack_fleet.png", "menu_button_attack_fleet_sel.png", FLEET_MARAUDERS, &attackToggle},
        {"menu_button_defence_fleet.png", "menu_button_defence_fleet_sel.png", FLEET_DEFENDERS, &defenceToggle},
    };
    for (const auto& face : faces) {
        ButtonToggle* toggle =
            ButtonToggle::createWithImages(face.normal, face.selected, "", engine::ui::TextureResType::PLIST);
        if (!toggle) {
            continue;
        }
        // btnFleetTouched() reads the fleet back from this tag.
        toggle->setTag(face.type);
        toggle->addClickEventListener([this](engine::Ref* sender) { btnFleetTouched(sender); });
        box->addChild(toggle);
        *face.toggle = toggle;
    }
}

// ---- The fleets.

FleetPage* MenuHarbourFleet::getPage(FleetType type) const {
    for (FleetPage* page : pages) {
        if (page->fleetType == type) {
            return page;
        }
    }
    return nullptr;
}

// Decides whether the sail button is enabled. Empty positions (ID 0) are skipped, and one unfit
// ship holds back the whole fleet. The limits differ at the edge: fuel of exactly 5 percent
// passes, condition of exactly 19 does not, so a ship at 5 and 20 may sail. The minimum of three
// ships is not tested here but in btnSailTouched(), which can then tell the player why.
bool MenuHarbourFleet::canMaraudersSail() const {
    const int slot = player()->getSlot();
    if (!player()->hasMarauders(slot)) {
        return false;
    }
    for (int shipID : player()->getMarauderShipIDs(slot)) {
        if (shipID == 0) {
            continue;
        }
        if (player()->getShipFuelPercent(shipID) < kSailFuelPercent ||
            player()->getShipConditionPercent(shipID) <= kSailConditionPercent) {
            return false;
        }
    }
    return true;
}

// Repaints one fleet's slots after a change. Only the marauders affect the sail button, so it is
// left alone for the defenders. The refuel cost is worked out again for the page on screen, which
// need not be the one that was updated.
void MenuHarbourFleet::updateFleetSlots(FleetType type) {
    if (FleetPage* page = getPage(type)) {
        page->updateSlots();
    }
    if (type == FLEET_MARAUDERS && sailButton) {
        sailButton->setEnabled(canMaraudersSail());
    }
    updateBtnRefuelAll();
}

// Switches the page and everything that depends on it. The old page is switched off before the new
// one is switched on, so choosing the page already shown ends with it on.
void MenuHarbourFleet::setCurrentFleetPage(FleetType type) {
    if (currentPage) {
        currentPage->setCurrent(false);
    }
    currentPage = getPage(type);
    if (currentPage) {
        currentPage->setCurrent(true);
    }
    const bool marauders = type == FLEET_MARAUDERS;
    if (titleLabel) {
        titleLabel->setString(localized(marauders ? "LS_PILLAGE_FLEET_TITLE" : "LS_DEFENDERS_TITLE"));
    }
    if (attackToggle) {
        // Both toggles are set from the fleet type, whatever the tap itself did to them, so one is
        // on and the other off even when the lit one is tapped again.
        attackToggle->setToggleState(marauders);
    }
    if (defenceToggle) {
        defenceToggle->setToggleState(!marauders);
    }
    if (sailButton) {
        sailButton->setVisible(marauders);
    }
    updateBtnRefuelAll();
}

// The button is offered by price: a cost of 9 hides it, 10 shows it. Must be called whenever the
// current page or its ships change, as the cost covers just that page's ships.
void MenuHarbourFleet::updateBtnRefuelAll() {
    if (!refuelHolder) {
        return;
    }
    if (!currentPage) {
        refuelHolder->setVisible(false);
        return;
    }
    const int cost = player()->getRefuelCostForShips(currentPage->getShipIDs());
    refuelLabel->setString(Helper::toStringShort(cost));
    refuelHolder->setVisible(cost >= kMinRefuelCost);
}

// Puts a ship on a position of the active captain's raid fleet; a ship ID of 0 empties the
// position. The slots are repainted from the callback and not at once, and the reply's content is
// not used.
void MenuHarbourFleet::setMarauderShip(int position, int shipID) {
    player()->setMarauderShip(player()->getSlot(), position, shipID, this,
                              [this](const VariantMap&) { updateFleetSlots(FLEET_MARAUDERS); });
}

void MenuHarbourFleet::setDefenderShip(int position, int shipID) {
    player()->setDefenderShip(player()->getSlot(), position, shipID, this,
                              [this](const VariantMap&) { updateFleetSlots(FLEET_DEFENDERS); });
}

// Moves the highlight to the given slot button, or clears it for null. The old button is dimmed
// first, so passing the same button again leaves it highlighted. The selected button is what later
// tells btnShipInScrollTouched() which position to fill.
void MenuHarbourFleet::setBtnSlotSelected(ButtonSimple* button) {
    if (selectedSlotButton) {
        selectedSlotButton->setHighlighted(false);
    }
    selectedSlotButton = button;
    if (selectedSlotButton) {
        selectedSlotButton->setHighlighted(true);
    }
}

void MenuHarbourFleet::handleFinishHarbourOnlineBattle() {
    if (battleLogButton) {
        battleLogButton->setLabelNumber(player()->getHANewBattles());
    }
}

// ---- Taps.

void MenuHarbourFleet::btnSailTouched(engine::Ref* /*sender*/) {
    // The button can be enabled with fewer ships, since canMaraudersSail() looks only at their
    // state: two fit marauders get this far and then see the message.
    if (player()->getMaraudersCount(player()->getSlot()) < kMinMaraudersToSail) {
        KVLog("btnSailTouched() -> insufficient marauder ships");
        showAttention("LS_HA_THREE_SHIPS_REQUIRED");
        return;
    }
    player()->requestHarbourLocks(this, [this](const VariantMap& reply) { handleRequestHarbourLocks(reply); });
}

void MenuHarbourFleet::handleRequestHarbourLocks(const VariantMap& reply) {
    // The captain may have changed while the request was under way; a reply that does not pass the
    // slot check opens no list.
    if (!player()->checkCurrSlot(reply)) {
        return;
    }
    KVLog("handleRequestHarbourLocks()");
    GameLogic::getInstance()->pushSceneLayer(MenuHarbourList::create(Helper::getMapVector(reply, "harbourLocks")), true,
                                             true);
}

void MenuHarbourFleet::btnBattleLogTouched(engine::Ref* /*sender*/) {
    // Without a login the tap is only logged and no request goes out.
    if (!GameServer::getInstance()->_loggedIn) {
        KVLog("btnAttackLogTouched() -> Not connected to server");
        return;
    }
    player()->requestHarbourBattles(this, [this](const VariantMap& reply) { handleRequestHarbourBattles(reply); });
}

void MenuHarbourFleet::handleRequestHarbourBattles(const VariantMap& reply) {
    // The log is found by its name, so a second reply replaces the open one and does not stack
    // another on top.
    if (engine::Node* old = getChildByName(kBattleLogName)) {
        old->removeFromParent();
    }
    if (MenuBattleLog* log = MenuBattleLog::create(reply)) {
        addChild(log, kDialogZ, kBattleLogName);
    }
    if (player()->getHANewBattles() > 0) {
        // The count is reset once the log has been requested and answered, then read again so that
        // the button shows the account's own figure.
        player()->resetHANewBattles();
        if (battleLogButton) {
            battleLogButton->setLabelNumber(player()->getHANewBattles());
        }
    }
}

void MenuHarbourFleet::btnDefenceWeaponsTouched(engine::Ref* /*sender*/) {
    GameLogic::getInstance()->pushSceneLayer(MenuDefenceWeapons::create(), true, true);
}

void MenuHarbourFleet::btnRefuelAllTouched(engine::Ref* /*sender*/) {
    if (!currentPage) {
        return;
    }
    const std::vector<int> shipIDs = currentPage->getShipIDs();
    // One ship still in service blocks refuelling for the whole fleet. The message gives the time
    // of the first such ship in the list, which need not be the longest.
    for (int shipID : shipIDs) {
        const int locked = player()->getShipTimeToServiceUnlock(shipID);
        if (locked > 0) {
            GameLogic::getInstance()->showMenuMessage(
                localized("LS_SHIP_SERVICE_UNVAILABLE") + " " + Helper::SecondsToTimeString(locked), "LS_SHIP_SERVICE");
            return;
        }
    }
    // The dialog goes on the topmost node, not on this screen, so the search for an older dialog
    // of the same name has to look there too.
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (!top) {
        return;
    }
    if (engine::Node* old = top->getChildByName(kRefuelPopupName)) {
        old->removeFromParent();
    }
    MenuLayoutBoxHorizontal* content = MenuLayoutBoxHorizontal::create(kRefuelContentSpacing);
    if (content) {
        content->setLength(kRefuelContentWidth);
        if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("menu_eq_icon_refuel.png")) {
            content->addChild(icon);
        }
        // A height of 0 lets the text wrap at the given width and take as many lines as it needs.
        engine::Label* info =
            engine::Label::createWithSystemFont(localized("LS_ALL_SHIPS_REFUEL_INFO"), "Roboto-Regular",
                                                kRefuelInfoSize, engine::Size(kRefuelInfoWidth, 0.0f));
        info->setTextColor(kBlack);
        content->addChild(info);
    }
    const int cost = player()->getRefuelCostForShips(shipIDs);
    MenuPriceLayout* dialog =
        MenuPriceLayout::create("LS_ALL_SHIPS_REFUEL_TITLE", content, "LS_ALL_SHIPS_REFUEL_BUTTON", kFuelResource, cost,
                                [this](engine::Node*) { btnDoRefuelAllTouched(); });
    if (dialog) {
        top->addChild(dialog, kDialogZ, kRefuelPopupName);
    }
}

void MenuHarbourFleet::btnDoRefuelAllTouched() {
    if (!currentPage) {
        return;
    }
    // Both fleets are repainted whichever page was refuelled; the marauders' update also tests the
    // sail button again, which depends on fuel.
    player()->refuelShips(currentPage->getShipIDs(), this, [this](const VariantMap&) {
        updateFleetSlots(FLEET_MARAUDERS);
        updateFleetSlots(FLEET_DEFENDERS);
    });
}

void MenuHarbourFleet::btnFleetTouched(engine::Ref* sender) {
    auto* toggle = dynamic_cast<engine::Node*>(sender);
    if (!toggle) {
        return;
    }
    setCurrentFleetPage(toggle->getTag() == FLEET_DEFENDERS ? FLEET_DEFENDERS : FLEET_MARAUDERS);
}

// First step of filling a position: remembers the slot, then opens the picker with the ship
// classes of that position's line. The selection has to be made before the picker opens, because
// the picker's buttons carry only a ship ID.
void MenuHarbourFleet::btnFleetSlotTouched(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonSimple*>(sender);
    setBtnSlotSelected(button);
    if (!button) {
        return;
    }
    // One free ship always stays in the harbour.
    if (player()->getPlayerBuiltFreeShips().size() < 2) {
        showAttention("LS_SHIPYARD_ONE_SHIP_LEFT");
        return;
    }
    updateShipsInScroll(FleetPage::getLineOfPosition(button->getTag()));
    showScrollWithShips();
}

// Second step: joins the position kept in the selected slot button with the ship ID in the tapped
// button's tag. The current page decides which fleet gets the ship. With no slot selected nothing
// is assigned, but the picker still closes.
void MenuHarbourFleet::btnShipInScrollTouched(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    const int shipID = button->getTag();
    KVLog("btnShipInScrollTouched() -> shipID[%d]", shipID);
    if (selectedSlotButton) {
        const int position = selectedSlotButton->getTag();
        if (currentPage && currentPage->fleetType == FLEET_DEFENDERS) {
            setDefenderShip(position, shipID);
        } else {
            setMarauderShip(position, shipID);
        }
    }
    setBtnSlotSelected(nullptr);
    hideScrollWithShips();
}

// Tapping a model takes that ship off its position by assigning ID 0. A ship that holds no slot on
// the current page is ignored.
void MenuHarbourFleet::btnFleetShipTouched(Ship* ship) {
    if (!currentPage) {
        return;
    }
    const FleetPage::Slot* slot = currentPage->getSlot(ship);
    if (!slot) {
        return;
    }
    if (currentPage->fleetType == FLEET_DEFENDERS) {
        setDefenderShip(slot->index, 0);
    } else {
        setMarauderShip(slot->index, 0);
    }
}

// ---- Touches and the back key.

bool MenuHarbourFleet::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Closing the picker does not use up the touch: the same touch goes on to the ship test below
    // and may also take a ship off its position.
    if (isScrollWithShipsShown()) {
        hideScrollWithShips();
    }
    if (!touch || !battleScene || !battleScene->shipCache || !battleScene->camera) {
        return false;
    }
    // The touch goes from screen to this layer's coordinates and then through the battle camera
    // into the map's world, where the models stand.
    const engine::Vec2 point = battleScene->camera->screenToWorld(convertToNodeSpace(touch->getLocation()));
    Ship* ship = battleScene->shipCache->getShipByID(battleScene->shipCache->findShipByTouch(point));
    if (!ship) {
        return false;
    }
    btnFleetShipTouched(ship);
    return true;
}

bool MenuHarbourFleet::backButtonPressed() {
    // While the panel is up, the back key closes just the picker; once the panel has moved below
    // 0, the key gets the usual handling of the base class.
    if (shipPanel && shipPanel->getPositionY() >= 0.0f) {
        hideScrollWithShips();
        return true;
    }
    return MenuSceneLayer::backButtonPressed();
}
