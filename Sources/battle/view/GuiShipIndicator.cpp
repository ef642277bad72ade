/*
 * Draws the floating read-out over one ship: names, clan, star, health and buff icons. It keeps
 * the ship's ID and not a pointer, and looks the ship up again whenever it needs it, so a ship
 * that has gone is noticed and the indicator removes itself. The layout is built once at creation;
 * after that the frame update decides whether the indicator shows, follows the ship on screen and
 * refreshes health and buffs. Colours are set apart from that update, by their own method.
 */
#include "battle/view/GuiShipIndicator.h"

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameControllerServer.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBuff.h"
#include "battle/view/UIPSDBubbleText.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr engine::Color3B kOwnShipColour(250, 250, 250);
constexpr engine::Color3B kTeamColour(10, 250, 10);
constexpr engine::Color3B kEnemyColour(250, 10, 10);
constexpr engine::Color3B kOwnHealthColour(10, 250, 10);
constexpr engine::Color3B kTrailingColour(255, 255, 0);
constexpr float kLabelSize = 16.0f;
constexpr float kBuffScale = 0.5f;
constexpr float kClanBlockSize = 40.0f;
constexpr float kClanMarkScale = 0.5f;

engine::Label* outlinedLabel(const std::string& text, float size) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", size);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    return label;
}

// A bar sprite, or a blank one without the battle atlas so the bar keeps its value.
engine::Sprite* frameOrBlank(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

engine::ProgressTimer* createBar() {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(frameOrBlank("slot_bar_mini_bar.png"));
    bar->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x alone make the bar shrink towards
    // its left end: at 25 percent its left quarter is drawn.
    bar->setMidpoint(engine::Vec2(0.0f, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    bar->setPercentage(100.0f);
    return bar;
}

float healthPercent(const Ship* ship) {
    // A ship with no total health counts as empty, which avoids dividing by zero. 300 of 1200
    // gives 25.
    return ship->getTotalHealth() > 0.0f ? ship->getHealth() / ship->getTotalHealth() * 100.0f : 0.0f;
}

} // namespace

GuiShipIndicator* GuiShipIndicator::create(BattleScene* scene, int shipID) {
    auto* indicator = new (std::nothrow) GuiShipIndicator();
    if (indicator && indicator->init(scene, shipID)) {
        indicator->autorelease();
        return indicator;
    }
    delete indicator;
    return nullptr;
}

bool GuiShipIndicator::init(BattleScene* owner, int id) {
    if (!engine::Node::init()) {
        return false;
    }
    scene = owner;
    shipID = id;
    Ship* ship = findShip();
    // Without a ship there is nothing to lay out, so creation fails and the caller gets null.
    if (!ship) {
        return false;
    }
    bubble = UIPSDBubbleText::create("");
    // The bubble is optional: every later use checks it for null.
    if (bubble) {
        bubble->setPosition(engine::Vec2(0.0f, 50.0f));
        bubble->setVisible(false);
        addChild(bubble);
    }
    layout = createLayoutFull(ship);
    addChild(layout);
    const float health = healthPercent(ship);
    // Both bars are created full. Setting them to the same value here keeps the trailing bar from
    // running down from 100 when a damaged ship first appears.
    healthBar->setPercentage(health);
    trailingBar->setPercentage(health);
    // Needs the layout built first, because it colours the health bar and the name label made
    // there.
    updateIndicatorColor();
    scheduleUpdate();
    return true;
}

engine::Color3B GuiShipIndicator::calculateIndicatorColor(BattleScene* scene, int shipID) {
    const Ship* ship = scene && scene->shipCache ? scene->shipCache->getShipByID(shipID) : nullptr;
    if (!ship) {
        return engine::Color3B(255, 255, 255);
    }
    // Tested before the team, so the player's ship gets its own colour and not the one of its team
    // mates.
    if (ship->getLocalID() == scene->playerShipID) {
        return kOwnShipColour;
    }
    return ship->getTeam() == scene->playerTeam ? kTeamColour : kEnemyColour;
}

engine::Node* GuiShipIndicator::createStar(int star) {
    // No star gives null, which the layout skips; 1 is gold and any other value grey.
    if (star == 0) {
        return nullptr;
    }
    return engine::Sprite::createWithSpriteFrameName(star == 1 ? "menu_star_gold.png" : "menu_star_grey.png");
}

bool GuiShipIndicator::isOnlineRoyalBattle() {
    // The cast gives null when there is no controller or it is of another kind, and the answer is
    // then false.
    const auto* server = dynamic_cast<const GameControllerServer*>(GameController::_instance);
    return server && server->onlineBattleType == GameControllerServer::kBattleTypeRoyal;
}

Ship* GuiShipIndicator::findShip() const {
    return scene && scene->shipCache ? scene->shipCache->getShipByID(shipID) : nullptr;
}

MenuLayoutBox* GuiShipIndicator::createLayoutFull(Ship* ship) {
    // In an online royal battle other ships show no clan or player name, and their type name
    // replaces the ship's name. The player's own ship keeps its full read-out.
    const bool anonymous = isOnlineRoyalBattle() && ship->getLocalID() != scene->playerShipID;
    MenuLayoutBox* outer = MenuLayoutBoxHorizontal::create(2.0f);
    if (engine::Node* star = createStar(ship->getStar())) {
        outer->addChild(star);
    }
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(-2.0f);
    if (!anonymous && ship->getClanIcon() > 0) {
        column->addChild(createPlayerClan(ship));
    }
    if (!anonymous && !ship->getPlayerName().empty()) {
        column->addChild(outlinedLabel(ship->getPlayerName(), kLabelSize));
    }
    column->addChild(createHealthBars());
    MenuLayoutBox* nameRow = MenuLayoutBoxHorizontal::create(2.0f);
    const int shipClass = static_cast<int>(ship->getShipClass());
    if (shipClass < kFirstUnnamedClass || shipClass > kLastUnnamedClass) {
        nameRow->addChild(outlinedLabel(
            LocalizationSystem::getInstance()->getLocalizedString(Zarezaduv::getShipClassNameShort(shipClass)),
            kLabelSize));
    }
    // Its text colour is set later by updateIndicatorColor, unlike the white labels around it.
    nameLabel = engine::Label::createWithSystemFont(anonymous ? ship->getTypeName() : ship->getName(), "Roboto-Bold",
                                                    kLabelSize);
    nameLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    nameRow->addChild(nameLabel);
    column->addChild(nameRow);
    buffRow = MenuLayoutBoxHorizontal::create(0.0f);
    column->addChild(buffRow);
    outer->addChild(column);
    outer->setVAlign(MenuLayoutBox::VCentre);
    return outer;
}

engine::Node* GuiShipIndicator::createHealthBars() {
    engine::Sprite* frame = frameOrBlank("slot_bar_mini_empty.png");
    healthBar = createBar();
    trailingBar = createBar();
    trailingBar->setColor(kTrailingColour);
    const engine::Vec2 middle(frame->getContentSize().width * 0.5f, frame->getContentSize().height * 0.5f);
    for (engine::ProgressTimer* bar : {trailingBar, healthBar}) {
        bar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        bar->setPosition(middle);
    }
    // The negative z puts the trailing bar under the health bar, so it can show only beyond the
    // health bar's end: with health at 60 and trailing at 80, between those two marks.
    frame->addChild(trailingBar, -1);
    frame->addChild(healthBar);
    return frame;
}

engine::Node* GuiShipIndicator::createPlayerClan(Ship* ship) {
    engine::Node* block = engine::Node::create();
    block->setContentSize(engine::Size(kClanBlockSize, kClanBlockSize));
    const engine::Vec2 middle(kClanBlockSize * 0.5f, kClanBlockSize * 0.5f);
    const std::string markFile = Zarezaduv::getInstance()->getClanMarkFileName(ship->getClanIcon());
    // An empty file name or a missing frame leaves out the mark; the clan's short name is still
    // shown.
    if (engine::Sprite* mark = markFile.empty() ? nullptr : engine::Sprite::createWithSpriteFrameName(markFile)) {
        mark->setScale(kClanMarkScale);
        mark->setPosition(middle);
        block->addChild(mark);
    }
    engine::Label* clan = outlinedLabel(ship->getClanShortName(), kLabelSize);
    clan->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    clan->setPosition(engine::Vec2(kClanBlockSize * 0.5f, 0.0f));
    block->addChild(clan);
    return block;
}

void GuiShipIndicator::updateIndicatorColor() {
    // The colour is stored, not worked out each frame, so this has to be called again when the
    // player's team or ship changes.
    colour = calculateIndicatorColor(scene, shipID);
    const Ship* ship = findShip();
    // The player's own bar is green although the name above takes the near-white own-ship colour;
    // for other ships the bar and the name match.
    healthBar->setColor(ship && ship->getLocalID() == scene->playerShipID ? kOwnHealthColour : colour);
    nameLabel->setTextColor(engine::Color4B(colour, 255));
}

void GuiShipIndicator::showMessage(const std::string& text, float seconds) {
    if (bubble) {
        bubble->showMessage(text, seconds);
    }
}

std::string GuiShipIndicator::getMessage() const { return bubble ? bubble->getMessage() : std::string(); }

GuiBuff* GuiShipIndicator::getOrCreateBuff(int buffID) {
    return GuiBuff::findOrAdd(buffs, buffID, buffRow, kBuffScale);
}

void GuiShipIndicator::update(float dt) {
    Ship* ship = findShip();
    if (!ship) {
        // This may release the last reference to the indicator, so no member may be touched
        // afterwards.
        removeFromParent();
        return;
    }
    const ShipCache* registry = scene->shipCache;
    const GameCamera* camera = scene->camera;
    // A hidden indicator stays scheduled, so it comes back by itself once the ship can be seen
    // again. Its bars are not updated meanwhile: health lost out of sight is played by the
    // trailing bar on return.
    if (!camera || !ship->isAlive() || !registry->isShipVisibleForPlayerTeam(shipID)) {
        setVisible(false);
        clearBuffs();
        return;
    }
    const engine::Vec2 screen = camera->worldToScreen(ship->getPosition());
    const engine::Size& view = camera->getViewSize();
    // Measured from the middle of the view, so one comparison with half the size covers both
    // opposite edges. In a view 1000 wide, a ship at x 1100 is 600 from the middle, more than 500,
    // and is hidden; one exactly on the edge still shows.
    const engine::Vec2 p = screen - engine::Vec2(view.width * 0.5f, view.height * 0.5f);
    if (std::fabs(p.x) > view.width * 0.5f || std::fabs(p.y) > view.height * 0.5f) {
        setVisible(false);
        clearBuffs();
        return;
    }
    // Has to come before updateBuff, which clears the icons of an invisible indicator.
    setVisible(true);
    updateBuff();
    const float scale = camera->getScale();
    // Size and height above the ship both shrink as the camera scale grows: at scale 2 the
    // indicator is half as large and its offset is halved too.
    setScale(1.0f / scale);
    setPosition(screen + engine::Vec2(0.0f, kHeightAboveShip / scale));
    setHealthPercent(healthPercent(ship), dt);
}

// The health bar jumps; the trailing bar runs after it, showing what was just lost.
void GuiShipIndicator::setHealthPercent(float percent, float dt) {
    healthBar->setPercentage(percent);
    const float trailing = trailingBar->getPercentage();
    const float step = kTrailingSpeed * dt;
    // Within one step the trailing bar snaps to the target, so it can't overshoot and swing around
    // it. With health at 40, trailing at 70 and a step of 5 it goes 65, 60, 55, 50, 45, 40. After
    // a repair it climbs in the same way.
    if (std::fabs(trailing - percent) <= step) {
        trailingBar->setPercentage(percent);
    } else {
        trailingBar->setPercentage(trailing + (percent > trailing ? step : -step));
    }
}

void GuiShipIndicator::updateBuff() {
    const Ship* ship = findShip();
    if (!ship || !isVisible()) {
        clearBuffs();
        return;
    }
    // The callback supplies an icon for a buff ID, using the same map and row that clearBuffs
    // empties.
    GuiBuff::syncWithShip(*ship, buffs, [this](int buffID) { return getOrCreateBuff(buffID); });
}

void GuiShipIndicator::clearBuffs() {
    // Hidden ships come through here every frame, so an already empty row is left alone. The row
    // and the map are emptied together, or the map would keep entries for icons no longer shown.
    if (buffs.empty() && buffRow->getChildren().empty()) {
        return;
    }
    buffRow->removeAllChildren();
    buffs.clear();
}
