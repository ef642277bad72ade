/*
 * Builds and runs the battle HUD as one widget: steering, weapon and radar pads, ship indicators,
 * alerts, scrolling messages, a white fade cover and a drawing layer for range circles. Raw
 * touches are collected in a list and sorted into drags, flicks, pinches and taps; drags and
 * pinches go to the scene's camera, taps to the weapon pad or to the engine and rudder pads. The
 * per-frame update copies the player's ship state to the pads and alerts, passes the wheel's
 * heading to the game controller and redraws the circles. A watch-only HUD is built without the
 * pads and buttons of createPads, so code that uses those tests for null.
 */
#include "battle/view/GuiLayer.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBuffPad.h"
#include "battle/view/GuiBulletMarks.h"
#include "battle/view/GuiHealthPad.h"
#include "battle/view/GuiShipIndicator.h"
#include "battle/view/GuiShipIndicatorArrow.h"
#include "battle/view/GuiTargetShipIndicator.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/GuiWeaponPad.h"
#include "battle/view/RadarPad.h"
#include "battle/view/RudderPad.h"
#include "battle/view/UILagChart.h"
#include "battle/view/UISignalLamp.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentRestoreControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "community/MenuRadio.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/EWeaponClass.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/VoiceManager.h"
#include "missions/MissionStage.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonOptions.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// Indexed directly by alert number, so the order here has to match the alert constants. An alert
// added without its key would leave a null pointer at the end of the table, which localized()
// would turn into a string with undefined results.
constexpr const char* kAlertKeys[GUI_ALERT_COUNT] = {
    "LS_ALERT_PROXIMITY",         "LS_ALERT_TORPEDO_PROXIMITY", "LS_ALERT_MINE_PROXIMITY", "LS_ALERT_OXYGEN",
    "LS_ALERT_PROXIMITY_OUTSIDE", "LS_ALERT_RETURN_TO_BATTLE",  "LS_NOT_ENOUGH_FUEL"};
constexpr engine::Color3B kAlertTint(255, 120, 120);
constexpr float kAlertFontSize = 32.0f;
constexpr engine::Color3B kMovePointTint(20, 255, 20);
// The chat button stays hidden until the tutorial is past this step.
constexpr int kLastTutorialStepWithoutChat = 15;
constexpr int kStartVoice = 33;
constexpr float kStartVoiceDelay = 2.0f;
constexpr int kVoiceAllySunk = 9;
constexpr int kVoiceEnemySunk = 8;
// On the 0 to 255 opacity scale, so about a fifth of full strength.
constexpr float kTransparentOpacity = 50.0f;
// The rudder keeps tenths of a degree; the controller takes degrees.
const engine::Color4F kSonarOwnTeam(0.1f, 0.9f, 0.9f, 0.3f);
const engine::Color4F kSonarOthers(0.9f, 0.1f, 0.1f, 0.5f);
const engine::Color4F kRestoreRange(0.9f, 0.9f, 0.0f, 0.6f);

// Accepts null because a watch-only HUD lacks several pads and some create calls may yield
// nothing.
void setVisibleIf(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

engine::Label* boldLabel(const std::string& text, const engine::Color3B& colour, float size) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", size);
    label->setTextColor(engine::Color4B(colour, 255));
    return label;
}

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

// Two-step construction: autorelease happens after init succeeds, so the caller has to add the
// layer to a parent or retain it before the pool drains. A layer whose init fails is deleted here,
// and the destructor copes because its touch list and maps are still empty.
GuiLayer* GuiLayer::create(BattleScene* scene, bool watchOnly) {
    auto* layer = new (std::nothrow) GuiLayer();
    if (layer && layer->init(scene, watchOnly)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The order matters. The atlases are loaded before the widgets that take frames from them,
// createLayers comes before guiFadeOut because that uses the fade cover unchecked, and the radar
// option is applied after the lamp and radar exist because it gives them their places.
bool GuiLayer::init(BattleScene* owner, bool watchOnlyHud) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    KVLog("GuiLayer create (%p)", static_cast<void*>(this));
    scene = owner;
    watchOnly = watchOnlyHud;
    windowSize = engine::Director::getInstance()->getWinSize();
    workArea = GameLogic::getScreenWorkArea();
    setContentSize(windowSize);
    setAnchorPoint(engine::Vec2());
    // Lets an opacity set on the HUD carry down to its children.
    setCascadeOpacityEnabled(true);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("menu/menu_buttons_def.plist");
    frames->addSpriteFramesWithFile(kBattleAtlas);
    if (!watchOnly) {
        createPads();
    }
    createSignalLampButton();
    createPlayerPads();
    createAlerts();
    createLayers();
    // Fades the white cover away over one second, which reveals the HUD and the battle beneath it.
    guiFadeOut(1.0f);
    if (Options::GetInstance()->GetOptionBool(Options::STORE_LAG_CHART)) {
        createLagChart();
    }
    // Not a change of the option but a first reading of it: this call positions the signal lamp
    // button and the radar pad, which were created without a place.
    optionChanged(Options::STORE_RADAR_RIGHT_SIDE);
    createTouchSprites();
    setTouchEnabled(true);
    scheduleUpdateWithPriority(kUpdatePriority);
    return true;
}

// Gives back the references this class took itself: those on fingers still down and those the two
// maps hold on indicators and arrows. The children's own references are dropped by the base class.
GuiLayer::~GuiLayer() {
    KVLog("GuiLayer destroy (%p)", static_cast<void*>(this));
    clearTouches();
    for (auto& entry : shipIndicators) {
        entry.second->release();
    }
    for (auto& entry : shipArrows) {
        entry.second->release();
    }
}

void GuiLayer::createPads() {
    // Both steering pads are placed from the lower left corner of the work area rather than of the
    // window, so they follow whatever margin the work area keeps on this screen.
    enginePad = EnginePadSimple::create(scene);
    enginePad->touchHalfSize = 80.0f;
    enginePad->setPosition(engine::Vec2(workArea.getMinX() + 20.0f, workArea.getMinY() + 320.0f));
    addChild(enginePad, kZPads);
    rudderPad = RudderPad::create(scene);
    rudderPad->touchRadius = 140.0f;
    rudderPad->setPosition(engine::Vec2(workArea.getMinX() + 90.0f, workArea.getMinY() + 90.0f));
    addChild(rudderPad, kZPads);
    createRadarPad();
    createButtonChat();
    createButtonOptions();
    weaponPad = GuiWeaponPad::create(scene);
    if (weaponPad) {
        addChild(weaponPad, kZPads);
    }
    createGuiTopInfo();
}

// Runs for a watch-only HUD too. The button shows from the start just in online battles that are
// not royal; its position comes later from optionChanged.
void GuiLayer::createSignalLampButton() {
    signalLampButton =
        ButtonSimple::create("ui_signallight.png", "ui_signallight_sel.png", "", engine::ui::TextureResType::PLIST);
    if (!signalLampButton) {
        return;
    }
    // The listener holds the layer as a plain pointer, so the button must not be kept alive beyond
    // the HUD.
    signalLampButton->addClickEventListener([this](engine::Ref* sender) { btnSignalLampTapped(sender); });
    signalLampButton->setVisible(GameLogic::getInstance()->isGameOnline() && !GuiShipIndicator::isOnlineRoyalBattle());
    addChild(signalLampButton, kZPads);
}

void GuiLayer::createPlayerPads() {
    // The anchor is the upper left corner, so the position names that corner and the pad grows
    // right and down. It stays hidden until updatePlayerShip finds a ship.
    healthPad = GuiHealthPad::create(scene);
    healthPad->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    healthPad->setPosition(engine::Vec2(workArea.getMinX() + 2.0f, workArea.getMaxY() + 4.0f));
    healthPad->setVisible(false);
    addChild(healthPad, kZPads);
    buffPad = GuiBuffPad::create(scene);
    buffPad->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    buffPad->setPosition(engine::Vec2(workArea.getMinX() + 130.0f, workArea.getMaxY() - 50.0f));
    buffPad->setVisible(false);
    addChild(buffPad, kZPads);
    movePointMarker = GuiTargetShipIndicator::create();
    movePointMarker->setColor(kMovePointTint);
    movePointMarker->setCascadeColorEnabled(true);
    movePointMarker->setVisible(false);
    // The marker belongs to the world and not to the HUD, so it moves and scales with the sea.
    // That is why updateMovePoint gives it isometric coordinates instead of screen ones.
    if (scene) {
        scene->addToWorld2d(movePointMarker, kZIndicator);
    }
    lagLabel = engine::Label::createWithSystemFont("", "Roboto-Bold", 16.0f);
    lagLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    lagLabel->setAnchorPoint(engine::Vec2());
    lagLabel->setPosition(workArea.origin);
    addChild(lagLabel, 20);
    bulletMarks = GuiBulletMarks::create(scene);
    if (bulletMarks) {
        addChild(bulletMarks);
    }
}

// Creates the labels once, all hidden; showAlert later flips their visibility and restackAlerts
// places them, so no position is set here.
void GuiLayer::createAlerts() {
    for (int alert = 0; alert < GUI_ALERT_COUNT; ++alert) {
        engine::Label* label =
            engine::Label::createWithSystemFont(getAlertString(alert), "Roboto-Bold", kAlertFontSize);
        label->setVisible(false);
        label->setColor(kAlertTint);
        label->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeIn::create(0.5f)})));
        addChild(label, kZPads);
        alertLabels[alert] = label;
    }
}

void GuiLayer::createLayers() {
    messageList = engine::Node::create();
    addChild(messageList, kZMessages);
    radio = MenuRadio::create();
    if (radio) {
        addChild(radio, kZMessages);
    }
    // Starts opaque and white over the whole window, above the pads and messages. guiFadeIn and
    // guiFadeOut drive this one node.
    fadeLayer = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), windowSize.width, windowSize.height);
    fadeLayer->setPosition(engine::Vec2());
    addChild(fadeLayer, kZTop);
    drawLayer = engine::DrawNode::create();
    // Two units is the resting line width of the shared drawing node; drawRange changes it for its
    // circles and puts it back.
    drawLayer->setLineWidth(2.0f);
    addChild(drawLayer);
}

void GuiLayer::createRadarPad() {
    if (radarPad) {
        return;
    }
    radarPad = RadarPad::create(scene);
    if (radarPad) {
        addChild(radarPad, kZPads);
    }
}

void GuiLayer::createButtonChat() {
    if (chatButton) {
        return;
    }
    chatButton = ButtonChat::create();
    if (!chatButton) {
        return;
    }
    const bool royal = GameLogic::getInstance()->isGameOnline() && GuiShipIndicator::isOnlineRoyalBattle();
    // The tutorial step has to be above 15, so at step 15 the button is still hidden and at 16 it
    // shows, unless the battle is an online royal one.
    chatButton->setVisible(!royal && GamePlayer::getInstance()->getTutorialStep() > kLastTutorialStepWithoutChat);
    addChild(chatButton, kZPads);
}

void GuiLayer::createButtonOptions() {
    if (optionsButton) {
        return;
    }
    optionsButton = ButtonOptions::create();
    if (optionsButton) {
        addChild(optionsButton, kZPads);
    }
}

void GuiLayer::createGuiTopInfo() {
    if (topInfo) {
        return;
    }
    topInfo = GuiTopInfo::create(scene);
    if (!topInfo) {
        return;
    }
    // Moved down by half its own height from the upper edge of the work area: with a height of 40
    // the position lies 20 below the edge.
    topInfo->setPosition(
        engine::Vec2(workArea.getMidX(), workArea.getMaxY() - topInfo->getContentSize().height * 0.5f));
    addChild(topInfo, kZPads);
}

// Adds at most one chart. No field remembers it; hasLagChart looks for one by type among the
// children, so a chart that was removed can be created again.
void GuiLayer::createLagChart() {
    if (hasLagChart()) {
        return;
    }
    UILagChart* chart = UILagChart::create();
    if (!chart) {
        return;
    }
    const engine::Vec2 at = chart->getPosition();
    // Compares the squared distance from the origin with 1. A chart that came out of create at,
    // say, (0, 0) is taken as unplaced and goes to the top centre, while one at (30, 200) keeps
    // its own position.
    if (at.x * at.x + at.y * at.y < 1.0f) {
        chart->setPosition(
            engine::Vec2(workArea.getMidX(), workArea.getMaxY() - chart->getContentSize().height * 0.5f));
    }
    addChild(chart, kZTop);
}

bool GuiLayer::hasLagChart() const {
    for (const engine::Node* child : getChildren()) {
        if (dynamic_cast<const UILagChart*>(child)) {
            return true;
        }
    }
    return false;
}

// May be called again when ships join: an id that already has an indicator or an arrow is left
// alone, and the two are checked separately, so a missing one is filled in. Ships with a negative
// local id are passed over.
void GuiLayer::createShipIndicators() {
    if (!scene || !scene->shipCache) {
        return;
    }
    for (Ship* ship : scene->shipCache->getShips()) {
        const int id = ship->getLocalID();
        if (id < 0) {
            continue;
        }
        if (shipIndicators.count(id) == 0) {
            if (GuiShipIndicator* indicator = GuiShipIndicator::create(scene, id)) {
                // The map needs its own reference besides the parent's. An indicator can leave the
                // HUD by itself, and releaseOrphans still has to ask the pointer for its parent
                // afterwards.
                indicator->retain();
                addChild(indicator, kZIndicator);
                shipIndicators[id] = indicator;
            }
        }
        if (shipArrows.count(id) == 0) {
            if (GuiShipIndicatorArrow* arrow = GuiShipIndicatorArrow::create(scene, id)) {
                arrow->retain();
                addChild(arrow, kZIndicatorArrow);
                shipArrows[id] = arrow;
            }
        }
    }
}

// An indicator or arrow whose ship vanished has left the HUD by itself.
void GuiLayer::updateShipIndicators() {
    releaseOrphans(shipIndicators);
    releaseOrphans(shipArrows);
}

// Drops the map's reference to entries without a parent. erase returns the following entry, so the
// iterator is advanced by hand in the other branch; advancing it in both would skip an entry after
// an erased one.
template <typename T> void GuiLayer::releaseOrphans(std::map<int, T*>& indicators) {
    for (auto it = indicators.begin(); it != indicators.end();) {
        if (it->second->getParent()) {
            ++it;
            continue;
        }
        it->second->release();
        it = indicators.erase(it);
    }
}

// Lends the pointer without a new reference. It can become invalid at the next update, once the
// indicator has left the HUD, so look it up again by id instead of storing it.
GuiShipIndicator* GuiLayer::getShipIndirator(int shipID) const {
    auto found = shipIndicators.find(shipID);
    return found == shipIndicators.end() ? nullptr : found->second;
}

GuiShipIndicatorArrow* GuiLayer::getShipIndiratorArrow(int shipID) const {
    auto found = shipArrows.find(shipID);
    return found == shipArrows.end() ? nullptr : found->second;
}

// Null when there is no scene, no ship cache or no player's ship. A non-null result therefore also
// proves that scene and its ship cache exist, which the drawing methods below rely on.
Ship* GuiLayer::getPlayerShip() const {
    return scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

// Brings the HUD in line with the current player's ship, or with its absence. The health, buff and
// radar pads follow the ship even in a watch-only HUD; the steering part after the early return is
// for a playing HUD.
void GuiLayer::updatePlayerShip() {
    Ship* ship = getPlayerShip();
    setVisibleIf(healthPad, ship != nullptr);
    setVisibleIf(buffPad, ship != nullptr);
    setVisibleIf(radarPad, ship != nullptr);
    if (!ship) {
        setVisibleIf(signalLampButton, false);
    }
    if (watchOnly) {
        return;
    }
    setVisibleIf(enginePad, true);
    setVisibleIf(rudderPad, true);
    if (ship && rudderPad) {
        // The wheel turns against the ship's angle, hence the minus. Setting current and target to
        // the same value makes the wheel start at rest, with no turn asked for. Later frames
        // refresh just the current value, so the player's target survives.
        rudderPad->setRotationCurrent(-ship->getAngle());
        rudderPad->setRotationTarget(-ship->getAngle());
        if (scene) {
            // The delayed call captures nothing and runs on the scene's schedule, so it does not
            // depend on this HUD still existing two seconds later.
            scene->scheduleOnce([](float) { VoiceManager::getInstance()->playVoice(kStartVoice, 1.0f); },
                                kStartVoiceDelay, "BattleStartVoice");
        }
    }
    if (weaponPad) {
        weaponPad->setPlayerShip();
    }
    if (topInfo) {
        topInfo->createOnlineBattleModeInfo();
    }
}

// Indicator colours and the ship counts depend on which team is the player's, so they are worked
// out again for those already on screen.
void GuiLayer::playerTeamChanged() {
    for (auto& entry : shipIndicators) {
        entry.second->updateIndicatorColor();
    }
    for (auto& entry : shipArrows) {
        entry.second->updateIndicatorColor();
    }
    if (topInfo) {
        topInfo->updateCountShips();
    }
}

bool GuiLayer::isAAWMode() const {
    const Ship* player = getPlayerShip();
    return player && player->getFireControl() && player->getFireControl()->isAAWMode();
}

void GuiLayer::setEngineState(EngineState state) {
    if (enginePad) {
        enginePad->setNewState(state);
    }
}

// An index outside the table gives a fixed, untranslated text instead of reading past the end of
// the keys.
std::string GuiLayer::getAlertString(int alert) {
    if (alert < 0 || alert >= GUI_ALERT_COUNT) {
        return "UNKNOWN ALERT";
    }
    return localized(kAlertKeys[alert]);
}

engine::Label* GuiLayer::getAlertLabel(int alert) const {
    return alert < 0 || alert >= GUI_ALERT_COUNT ? nullptr : alertLabels[alert];
}

// Called every frame with the ship's present state, so an unchanged alert returns at once.
// Restacking happens just on a real change, after the visibility is set, because the stack counts
// visible labels.
void GuiLayer::showAlert(int alert, bool show) {
    engine::Label* label = getAlertLabel(alert);
    if (!label || label->isVisible() == show) {
        return;
    }
    label->setVisible(show);
    restackAlerts();
}

// Stacks the visible labels from the top without gaps, in alert order. If alerts 0 and 4 are
// visible, 0 stands at kAlertTop below the window's top and 4 one kAlertStep lower, as if 1 to 3
// did not exist.
void GuiLayer::restackAlerts() {
    int shown = 0;
    for (engine::Label* label : alertLabels) {
        if (label->isVisible()) {
            label->setPosition(
                engine::Vec2(windowSize.width * 0.5f, windowSize.height - kAlertTop - kAlertStep * shown));
            ++shown;
        }
    }
}

void GuiLayer::showScreenMessage(const std::string& text, const engine::Color3B& colour, int fontSize) {
    const float widest = windowSize.width - kMessageMargin;
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Regular", static_cast<float>(fontSize));
    // The text is measured on one line first. If it is too wide, a second label with a fixed width
    // and a height of 0 replaces it; the zero lets the wrapped text grow as tall as it needs.
    // Short texts keep their natural width, so the ribbon fits them closely.
    if (label->getContentSize().width > widest) {
        label = engine::Label::createWithSystemFont(text, "Roboto-Regular", static_cast<float>(fontSize),
                                                    engine::Size(widest, 0.0f), engine::TextHAlignment::CENTER);
    }
    label->setTextColor(engine::Color4B(colour, 255));
    addScreenMessageToList(label, kMessageSeconds);
}

// Wraps any node in a ribbon that shows for the given seconds, fades and removes itself. The
// ribbon becomes the node's parent, so the node must not have one yet. A null node is ignored.
void GuiLayer::addScreenMessageToList(engine::Node* node, float seconds) {
    if (!node || !messageList) {
        return;
    }
    // The stretchable middle of the ribbon picture: it starts at (41, 5) and is 71 by 26 in size.
    // The borders around it keep their size however long the message is.
    const engine::Rect insets(41, 5, 71, 26);
    engine::ui::Scale9Sprite* ribbon = nullptr;
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kRibbonFrame)) {
        ribbon = engine::ui::Scale9Sprite::createWithSpriteFrameName(kRibbonFrame, insets);
    } else {
        // The atlas may have been purged since the battle began: load it once more.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBattleAtlas);
        ribbon = engine::ui::Scale9Sprite::createWithSpriteFrameName(kRibbonFrame, insets);
    }
    // Without the frame the message still shows, on a ribbon of plain node.
    engine::Node* holder = ribbon ? static_cast<engine::Node*>(ribbon) : engine::Node::create();
    // The fade runs on the holder; without cascading, the ribbon would vanish while its text
    // stayed at full strength until removal.
    holder->setCascadeOpacityEnabled(true);
    // Leaves 40 units at each side and 5 above and below. A text of 200 by 24 gives a ribbon of
    // 280 by 34 with the text centred at (140, 17).
    const engine::Size size = node->getContentSize() + engine::Size(80.0f, 10.0f);
    holder->setContentSize(size);
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    holder->addChild(node);
    holder->setPosition(engine::Vec2(workArea.getMidX(), workArea.getMaxY() - kRibbonDrop));
    holder->runAction(
        engine::Sequence::create({engine::DelayTime::create(seconds), engine::FadeOut::create(kRibbonFadeSeconds),
                                  engine::RemoveSelf::create()}));
    // Older messages move up by the height of the new one, which takes the fixed lowest place.
    // This has to come before the new ribbon is added, or it would be shifted as well.
    for (engine::Node* older : messageList->getChildren()) {
        older->setPositionY(older->getPositionY() + size.height);
    }
    messageList->addChild(holder);
}

// Builds the line from separately coloured labels, in reading order: side, ship and, where known,
// the killer. A royal battle or an empty killer name ends with the plain sunk text. Losing an ally
// is red with voice 9, an enemy green with voice 8. With show false nothing is built or played.
void GuiLayer::createKilledMessage(bool show, const std::string& shipName, const std::string& killerName, bool ally) {
    if (!show) {
        return;
    }
    const engine::Color3B colour = ally ? engine::Color3B(255, 0, 0) : engine::Color3B(0, 255, 0);
    const engine::Color3B white(255, 255, 255);
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(10.0f);
    box->addChild(boldLabel(localized(ally ? "LS_MESS_ALLY_SHIP" : "LS_MESS_ENEMY_SHIP"), colour, 20.0f));
    box->addChild(boldLabel(shipName, white, 20.0f));
    const bool royal = GameLogic::getInstance()->isGameOnline() && GuiShipIndicator::isOnlineRoyalBattle();
    if (royal || killerName.empty()) {
        box->addChild(boldLabel(localized("LS_MESS_SUNK"), colour, 20.0f));
    } else {
        box->addChild(boldLabel(localized("LS_MESS_SUNK_BY"), colour, 16.0f));
        box->addChild(boldLabel(killerName, white, 20.0f));
    }
    VoiceManager::getInstance()->playVoice(ally ? kVoiceAllySunk : kVoiceEnemySunk, 1.0f);
    addScreenMessageToList(box, kMessageSeconds);
}

// Covers the controls alone: the health and buff pads, top info, alerts and messages keep their
// own visibility. In an online royal battle the lamp and chat buttons stay hidden even when the
// rest is shown.
void GuiLayer::setVisibleUI(bool visible) {
    visibleUI = visible;
    setVisibleIf(rudderPad, visible);
    setVisibleIf(radarPad, visible);
    setVisibleIf(enginePad, visible);
    setVisibleIf(weaponPad, visible);
    const bool royal = GameLogic::getInstance()->isGameOnline() && GuiShipIndicator::isOnlineRoyalBattle();
    setVisibleIf(signalLampButton, visible && !royal);
    setVisibleIf(chatButton, visible && !royal);
    setVisibleIf(optionsButton, visible);
}

void GuiLayer::setTransparentUI(bool transparent) {
    transparentUI = transparent;
    if (rudderPad) {
        rudderPad->setTransparent(transparent);
    }
    if (radarPad) {
        radarPad->setTransparent(transparent);
    }
    if (weaponPad) {
        weaponPad->setTransparent(transparent);
    }
    if (enginePad) {
        enginePad->setTransparent(transparent);
    }
    const float opacity = transparent ? kTransparentOpacity : 255.0f;
    // The casts give both entries one common type, without which the braced list could not be
    // deduced in a range loop.
    for (engine::Node* button : {static_cast<engine::Node*>(chatButton), static_cast<engine::Node*>(optionsButton)}) {
        if (button) {
            button->setOpacity(static_cast<uint8_t>(opacity));
        }
    }
}

void GuiLayer::toggleTransparentUI() {
    clearTouches();
    // Clearing the flag makes the new state the player's own choice. If it stayed set, a HUD the
    // player had just made transparent would turn opaque again when the view left the map's edge.
    transparentByEdges = false;
    setTransparentUI(!transparentUI);
}

// Fades the white cover in, so the HUD itself disappears behind it. Running actions are stopped
// first, because the Hide at the end of an unfinished guiFadeOut would otherwise remove the cover
// again.
void GuiLayer::guiFadeIn(float seconds) {
    fadeLayer->stopAllActions();
    fadeLayer->setOpacity(0);
    fadeLayer->setVisible(true);
    fadeLayer->runAction(engine::FadeIn::create(seconds));
}

void GuiLayer::guiFadeOut(float seconds) {
    fadeLayer->stopAllActions();
    fadeLayer->setOpacity(255);
    fadeLayer->setVisible(true);
    // Once the cover is fully transparent it is hidden as well, so it is no longer drawn over the
    // window.
    fadeLayer->runAction(engine::Sequence::create({engine::FadeOut::create(seconds), engine::Hide::create()}));
}

void GuiLayer::optionChanged(const std::string& key) {
    Options* options = Options::GetInstance();
    if (key == Options::STORE_RADAR_RIGHT_SIDE) {
        // Radar and lamp swap sides: with the option on, the radar goes right and the lamp left.
        // On the left the radar is offset by half its width, so one 200 wide sits 100 from the
        // work area's edge.
        const bool right = options->GetOptionBool(key);
        if (signalLampButton) {
            signalLampButton->setPosition(right
                                              ? engine::Vec2(workArea.getMinX() + 50.0f, workArea.getMaxY() - 140.0f)
                                              : engine::Vec2(workArea.getMaxX() - 280.0f, workArea.getMaxY() - 50.0f));
        }
        if (radarPad) {
            const engine::Size radar = radarPad->getContentSize();
            radarPad->setPosition(right ? engine::Vec2(workArea.getMaxX() - 290.0f, workArea.getMaxY() - 80.0f)
                                        : engine::Vec2(workArea.getMinX() + radar.width * 0.5f,
                                                       workArea.getMaxY() - radar.height * 0.5f - 80.0f));
        }
    } else if (key == Options::STORE_FREE_CAMERA) {
        GameCamera* camera = scene ? scene->camera : nullptr;
        if (!camera) {
            return;
        }
        Ship* ship = getPlayerShip();
        // With the free camera on, -1 is passed in place of a ship's id; with it off, the camera
        // goes back to the player's ship, or is left as it is when there is none.
        if (options->GetOptionBool(key)) {
            camera->attachToShip(-1);
        } else if (ship) {
            camera->attachToShip(ship->getLocalID());
        }
    }
}

// An explicit transparency is never undone by the edge rule; the edge's own is
// undone when the view leaves the edge.
void GuiLayer::checkCameraHitEdges() {
    const GameCamera* camera = scene ? scene->camera : nullptr;
    if (!camera || camera->getBounceEdges() == cameraAtEdges) {
        return;
    }
    cameraAtEdges = camera->getBounceEdges();
    // Reached just when the edge state changes. An opaque HUD meeting the edge turns transparent
    // and sets the flag; on leaving, the flag lets the condition pass and both are cleared. With a
    // HUD the player made transparent, the flag is false, so neither change touches it.
    if ((!transparentUI || transparentByEdges) &&
        Options::GetInstance()->GetOptionBool(Options::STORE_TRANSPARENT_AT_EDGES)) {
        setTransparentUI(cameraAtEdges);
        transparentByEdges = cameraAtEdges;
    }
}

void GuiLayer::btnSignalLampTapped(engine::Ref* /*sender*/) {
    // The open panel is found by name and removed first, so tapping again replaces it instead of
    // stacking a second one.
    if (engine::Node* open = getChildByName(kSignalLampName)) {
        open->removeFromParent();
    }
    UISignalLamp* lamp = UISignalLamp::create();
    if (!lamp) {
        return;
    }
    lamp->setPosition(engine::Vec2());
    addChild(lamp, kZTop, kSignalLampName);
}

// Gives the local id of the ship under the finger, or -1. The touch is in screen coordinates and
// has to be converted to world coordinates before ships can be compared with it.
int GuiLayer::getShipTouched(const engine::Touch* touch) const {
    if (!touch || !scene || !scene->camera || !scene->shipCache) {
        return -1;
    }
    return scene->shipCache->findShipByTouch(scene->camera->screenToWorld(touch->getLocation()));
}

// Blue, magenta, cyan, white, blue: red and green follow the index's two low bits.
void GuiLayer::createTouchSprites() {
    for (int i = 0; i < kTouchSpriteCount; ++i) {
        engine::Sprite* sprite = engine::Sprite::create(kTouchSpriteImage);
        if (!sprite) {
            // Without the picture the markers still follow the fingers, unseen.
            sprite = engine::Sprite::create();
        }
        // Additive blending: the marker brightens whatever is beneath it, and overlapping markers
        // add up.
        sprite->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
        sprite->setScale(2.0f);
        sprite->setVisible(false);
        sprite->setColor(engine::Color3B((i & 1) ? 255 : 0, ((i >> 1) & 1) ? 255 : 0, 255));
        addChild(sprite, kZTouchSprites);
        touchSprites[i] = sprite;
    }
}

engine::Sprite* GuiLayer::getTouchSprite(int index) const {
    return index < 0 || index >= kTouchSpriteCount ? nullptr : touchSprites[index];
}

// Marker i follows finger i in order of landing, so when an earlier finger lifts, later ones take
// over its marker and colour. Fingers beyond kTouchSpriteCount get no marker, and markers without
// a finger are hidden.
void GuiLayer::updateTouchSprites() {
    for (int i = 0; i < kTouchSpriteCount; ++i) {
        engine::Sprite* sprite = touchSprites[i];
        if (!sprite) {
            continue;
        }
        const bool down = i < static_cast<int>(touches.size());
        sprite->setVisible(down);
        if (down) {
            sprite->setPosition(convertToNodeSpace(getTouchLocation(touches[i])));
        }
    }
}

engine::Vec2 GuiLayer::getTouchLocation(const engine::Touch* touch) { return touch->getLocation(); }

bool GuiLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // The list keeps the touch beyond this event, so it needs a reference of its own; onTouchEnded
    // or clearTouches gives it back.
    touch->retain();
    touches.push_back(touch);
    // Not lowered when a single finger lifts, so endGesture can still see that the gesture had
    // exactly one finger although the list is already empty.
    touchCount = static_cast<int>(touches.size());
    isPinching = false;
    if (touches.size() == 1) {
        touchStartTime = hudTime;
        isDragging = false;
        touchStart0 = getTouchLocation(touch);
        setSelectedShipID(getShipTouched(touch));
    } else if (touches.size() == 2) {
        // The first finger's start is read again, because it may have wandered since it landed;
        // the pinch threshold counts from the moment both fingers are down.
        touchStart0 = getTouchLocation(touches[0]);
        touchStart1 = getTouchLocation(touches[1]);
        // Zero marks that no distance has been measured yet, which setCameraZoom takes as a reason
        // to skip its first step.
        pinchDistance = 0.0f;
    }
    return true;
}

void GuiLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // After clearTouches a finger may still be on the screen; its further moves end here and do
    // nothing.
    if (touches.empty()) {
        return;
    }
    if (touches.size() != 2) {
        moveWithSingleTouch(touch);
        return;
    }
    const engine::Vec2 a = getTouchLocation(touches[0]);
    const engine::Vec2 b = getTouchLocation(touches[1]);
    if (!isPinching) {
        // Zooming waits until at least one finger has moved more than kPinchStart, so two resting
        // fingers do not shake the zoom. Once begun, the pinch goes on even if both return to
        // their starts.
        if (a.distance(touchStart0) <= kPinchStart && b.distance(touchStart1) <= kPinchStart) {
            return;
        }
        isPinching = true;
    }
    setCameraZoom(a, b);
}

// The sea follows the finger once it has moved far enough, unless the finger came
// down on a ship or a steering pad is held at the same time.
void GuiLayer::moveWithSingleTouch(const engine::Touch* touch) {
    GameCamera* camera = scene ? scene->camera : nullptr;
    if (!camera || selectedShipID >= 0 || (rudderPad && rudderPad->isTouching()) ||
        (enginePad && enginePad->isTouching())) {
        return;
    }
    // Multiplying by the camera's scale turns finger travel into scene distance: 10 points at
    // scale 2 count as 20. The threshold below is compared with the scaled value, so a drag starts
    // after less finger travel at a larger scale.
    dragDelta = (getTouchLocation(touch) - touchStart0) * camera->getScale();
    if (dragDelta.length() > kDragStart && !isDragging) {
        // Taking over the present offset makes the first step zero, so the view does not jump by
        // the threshold. If the drag begins at 12 and the next event brings 15, the camera moves
        // by -3, against the finger, and the sea appears to follow it.
        previousDragDelta = dragDelta;
        isDragging = true;
        camera->stopAction();
        camera->isDragging = true;
    }
    if (isDragging) {
        camera->addDesiredPosition(camera->isometryToWorld(previousDragDelta - dragDelta));
        previousDragDelta = dragDelta;
    }
}

void GuiLayer::setCameraZoom(const engine::Vec2& a, const engine::Vec2& b) {
    const float distance = a.distance(b);
    const float previous = pinchDistance;
    // Stored before the early return, so the first step leaves a base for the next one.
    pinchDistance = distance;
    GameCamera* camera = scene ? scene->camera : nullptr;
    // The first step of a pinch only measures.
    if (!camera || previous < 1.0f) {
        return;
    }
    // The camera's scale is the inverse of the zoom, so the change is added to 1 / scale. At scale
    // 2, fingers spreading from 100 to 120 ask for 0.5 plus 20 times kPinchZoomPerPoint.
    camera->setSceneScale(1.0f / camera->getScale() + (distance - previous) * kPinchZoomPerPoint);
}

void GuiLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    auto found = std::find(touches.begin(), touches.end(), touch);
    // A touch not in the list was dropped earlier by clearTouches, which already released it;
    // releasing it here again would upset its reference count.
    if (found == touches.end()) {
        return;
    }
    touches.erase(found);
    touch->release();
    if (touches.empty()) {
        endGesture();
    } else if (touches.size() == 1) {
        // A pinch that lost a finger is over; the other finger no longer counts.
        pinchDistance = 0.0f;
        clearTouches();
    }
}

// Decides what the lifted last finger meant: a short drag throws the camera, a longer one just
// ends, and no drag at all is a tap. The drag and selection state is reset after that, since the
// decision needs it.
void GuiLayer::endGesture() {
    touchReleaseTime = hudTime;
    GameCamera* camera = scene ? scene->camera : nullptr;
    if (isDragging) {
        // The HUD clock advances just in update, so a touch can begin and end at the same time
        // value; the lower bound of 0.01 avoids dividing by zero.
        const float seconds = std::max(touchReleaseTime - touchStartTime, 0.01f);
        if (camera && seconds < kFlickSeconds) {
            // The speed is the whole drag over its whole duration, reversed because the camera
            // moves against the finger. A drag of 100 to the right in 0.2 seconds gives -500 per
            // second, if 0.2 is under kFlickSeconds.
            camera->velocity = dragDelta * (-1.0f / seconds);
        }
    } else if (touchCount == 1) {
        singleTouchAction();
    }
    setSelectedShipID(-1);
    isDragging = false;
    if (camera) {
        camera->isDragging = false;
    }
}

// Abandons the whole gesture, whichever finger was cancelled: no flick is thrown and no tap is
// carried out.
void GuiLayer::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    clearTouches();
    isDragging = false;
    isPinching = false;
    pinchDistance = 0.0f;
    if (scene && scene->camera) {
        scene->camera->isDragging = false;
    }
}

// Forgets the fingers without carrying out a gesture, and releases the reference taken for each in
// onTouchBegan.
void GuiLayer::clearTouches() {
    for (engine::Touch* touch : touches) {
        touch->release();
    }
    touches.clear();
    touchCount = 0;
}

// The listener, if set, hears each call, also when the id is unchanged; -1 means that no ship is
// selected.
void GuiLayer::setSelectedShipID(int shipID) {
    selectedShipID = shipID;
    if (selectionListener) {
        selectionListener(shipID);
    }
}

// Battleships and carriers, or everyone with simple moves switched off, aim with
// every tap; other ships aim only at ships or with a weapon that needs a point.
void GuiLayer::singleTouchAction() {
    if (isDragging || isPinching || !scene || !scene->camera) {
        return;
    }
    // Uses the place where the finger came down, not where it was lifted; a small slip under the
    // drag threshold does not shift the aim.
    const engine::Vec2 point = scene->camera->screenToWorld(touchStart0);
    Ship* ship = getPlayerShip();
    if (!ship) {
        return;
    }
    const EShipClass base = ship->getBasicClass();
    if (Options::GetInstance()->GetOptionBool(Options::STORE_DISABLE_SIMPLE_MOVE) || base == SHIP_CLASS_BB ||
        base == SHIP_CLASS_CV) {
        aimAt(point);
        return;
    }
    const int shipID = scene->shipCache->findShipByTouch(point);
    if (!weaponPad) {
        return;
    }
    const int selected = weaponPad->getSelectedWeaponClass();
    // An id of -1 means open water. With one of these four weapon classes selected, the tapped
    // water itself is the target; with other weapons the tap falls through and becomes a move
    // order.
    if (shipID != -1 || selected == WEAPON_CLASS_HEDGEHOG || selected == WEAPON_CLASS_AIRCRAFT ||
        selected == WEAPON_CLASS_AIR_STRIKE || selected == WEAPON_CLASS_NUCLEAR) {
        aimAt(point);
        return;
    }
    doSimpleMoveShip(point);
}

void GuiLayer::aimAt(const engine::Vec2& worldPoint) {
    if (!weaponPad) {
        return;
    }
    AudioManager::getInstance()->playEffect(kAimSound);
    weaponPad->setTargetPoint(worldPoint);
}

// Contact bits 0 and 2 block the way ahead, 1 and 3 the way astern.
void GuiLayer::doSimpleMoveShip(const engine::Vec2& worldPoint) {
    // Needs a visible engine pad, so hiding the controls also disables moving by tap.
    Ship* ship = getPlayerShip();
    if (!ship || !enginePad || !enginePad->isVisible()) {
        return;
    }
    const int flags = ship->getContactFlags();
    // A ship in contact is first driven clear and gets no course. Flags of 4 match mask 0x5 and
    // order reverse, flags of 2 match 0xA and order full speed; with flags of 3 both orders are
    // given and full speed, the later one, stands.
    if (flags != 0) {
        if (flags & 0x5) {
            enginePad->setNewState(ENGINE_REVERSE);
        }
        if (flags & 0xA) {
            enginePad->setNewState(ENGINE_FULL_SPEED);
        }
        return;
    }
    enginePad->setNewState(ENGINE_FULL_SPEED);
    if (rudderPad) {
        // Sets the wheel alone; relayHeading passes the resulting heading to the controller in the
        // following frames.
        rudderPad->setTargetPoint(worldPoint);
    }
}

// The clock moves first because gesture times are read from it. Orphaned indicators are released
// early in the frame, and drawing comes last so that it shows the state just updated.
void GuiLayer::update(float dt) {
    hudTime += dt;
    VoiceManager::getInstance()->update(dt);
    checkCameraHitEdges();
    updateShipIndicators();
    updateLagLabel();
    updateTouchSprites();
    Ship* ship = getPlayerShip();
    updateMovePoint(ship);
    if (ship && !watchOnly) {
        updatePlayerControls(ship);
    }
    if (!ship) {
        // Without a ship updatePlayerControls does not run, so nothing else would take down alerts
        // left from the last one. Alerts already hidden return at once.
        for (int alert = 0; alert < GUI_ALERT_COUNT; ++alert) {
            showAlert(alert, false);
        }
    }
    render();
}

void GuiLayer::updateLagLabel() {
    // The label is rewritten just when the lag value changes, which spares building a text texture
    // every frame.
    const GameServer* server = GameServer::getInstanceIfExists();
    if (!lagLabel || !server || !GameLogic::getInstance()->isGameOnline() || server->_lastLag == lastLag) {
        return;
    }
    lastLag = server->_lastLag;
    // The longest int, -2147483648, takes 11 characters; with the brackets and the terminator that
    // is 14 of the 24.
    char text[24];
    std::snprintf(text, sizeof text, "(%d)", lastLag);
    lagLabel->setString(text);
}

void GuiLayer::updateMovePoint(Ship* ship) {
    // Hidden first and shown again at the end, so every early return leaves no stale marker on the
    // map.
    movePointMarker->setVisible(false);
    if (!ship || !showMovePoint || !scene || !scene->camera) {
        return;
    }
    movePointMarker->setVisible(true);
    movePointMarker->setPosition(scene->camera->worldToIsometry(ship->getTargetMovePoint()));
}

void GuiLayer::updatePlayerControls(Ship* ship) {
    if (weaponPad) {
        weaponPad->updateWeapons();
    }
    if (enginePad) {
        // Overheat as a fraction: 30 ticks of a possible 120 give 0.25. A ship with no overheat
        // allowance reports 0 instead of dividing by zero.
        const float reserve = ship->getMaxOverTicks() > 0 ? static_cast<float>(ship->getOverheatTicks()) /
                                                                static_cast<float>(ship->getMaxOverTicks())
                                                          : 0.0f;
        enginePad->updateOverheat(reserve, ship->isOverheated());
    }
    if (rudderPad) {
        rudderPad->setRotationCurrent(-ship->getAngle());
    }
    showAlert(GUI_ALERT_PROXIMITY, ship->isBlockedAhead());
    showAlert(GUI_ALERT_OUTSIDE, ship->isEdgeAhead());
    showAlert(GUI_ALERT_RETURN, ship->isOutsideMapRect());
    showAlert(GUI_ALERT_NO_FUEL, !ship->hasFuel());
    relayHeading(ship);
}

// While the wheel steers to a tapped point the controller hears its heading every
// frame; collision avoidance and the way back to the battle area show on the wheel.
void GuiLayer::relayHeading(Ship* ship) {
    if (!rudderPad) {
        return;
    }
    const bool mustReturn = ship->isOutsideMapRect();
    // A heading that is no number is never sent (the wheel drops it as well).
    const float heading = rudderPad->getRotationTarget() * -0.1f;
    // Outside the map nothing is sent, so a tapped course cannot work against the ship's way back.
    if (!rudderPad->isIdle() && !mustReturn && GameController::_instance && std::isfinite(heading)) {
        GameController::_instance->setShipAngle(heading);
    }
    if (mustReturn || ship->isEdgeAhead() || ship->isBlockedAhead()) {
        // Comes after the sending, so the wheel takes on the ship's own avoiding course for the
        // next frame. If the wheel is still active and the ship inside the map, that course is
        // then what gets sent.
        rudderPad->setRotationTarget(-ship->getDesiredAngle());
    }
}

void GuiLayer::render() {
    // The drawing node keeps its shapes between frames, so without clearing the circles of earlier
    // frames would pile up.
    drawLayer->clear();
    Ship* player = getPlayerShip();
    if (player) {
        drawSonarRanges(player);
        drawRestoreRanges(player);
    }
    if (scene && scene->missionStage) {
        scene->missionStage->drawOnGui(drawLayer);
    }
    if (scene) {
        scene->drawOnGui(drawLayer);
    }
}

// Circles appear just while the player's ship is submerged. The player's own ship, sunk ships and
// those its team cannot see are left out, so the circle never betrays a hidden ship.
void GuiLayer::drawSonarRanges(Ship* player) {
    if (!player->isSubmerged()) {
        return;
    }
    for (const Ship* ship : scene->shipCache->getShips()) {
        if (ship == player || !ship->isAlive() || !scene->shipCache->isShipVisibleForPlayerTeam(ship->getLocalID())) {
            continue;
        }
        drawRange(ship, ship->getSonarRange(), ship->getTeam() == scene->playerTeam ? kSonarOwnTeam : kSonarOthers);
    }
}

void GuiLayer::drawRestoreRanges(Ship* /*player*/) {
    for (const Ship* ship : scene->shipCache->getShips()) {
        const ComponentRestoreControl* restore = ship->getRestoreControl();
        // Limited to living ships of the player's team with at least one restore slot. Unlike the
        // sonar circles, the player's own ship is included.
        if (!ship->isAlive() || ship->getTeam() != scene->playerTeam || !restore || restore->getSlotCount() <= 0 ||
            !scene->shipCache->isShipVisibleForPlayerTeam(ship->getLocalID())) {
            continue;
        }
        drawRange(ship, static_cast<float>(restore->getRange()), kRestoreRange);
    }
}

// Draws in screen space: the range is divided by the camera's scale, so 300 at scale 2 gives a
// radius of 150. The vertical factor of 0.5 flattens it to 75, matching the slanted view of the
// sea.
void GuiLayer::drawRange(const Ship* ship, float range, const engine::Color4F& colour) {
    const GameCamera* camera = scene->camera;
    if (!camera) {
        return;
    }
    drawLayer->setLineWidth(1.0f);
    drawLayer->drawCircle(camera->worldToScreen(ship->getPosition()), range / camera->getScale(), 0.0f, kRangeSegments,
                          false, 1.0f, 0.5f, colour);
    drawLayer->setLineWidth(2.0f);
}
