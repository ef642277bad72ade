/*
 * Mirrors one deck slot of the player's ship and turns taps into orders. Orders go out through
 * GameController, and their outcome comes back when update polls ComponentAircraftControl; a
 * changed state passes once through slotStateChanged, which sets the bar, plays voices and
 * requests the takeoff. createAircrafts therefore leaves slotState alone: it shows picture and
 * badge at once and waits for the deck to report. The states run from 0 arming and 1 armed through
 * 2 to 10 for a squadron that is out, to kEmptySlot. The slot index goes into the deck queries and
 * orders, so setSlot decides which squadron the button commands.
 */
#include "battle/view/UIWeaponButtonAircraft.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/GameController.h"
#include "battle/view/GameCamera.h"
#include "battle/view/UIWeaponButtonRestore.h"
#include "battle/world/ComponentAircraftControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "foundation/KVLog.h"
#include "foundation/VoiceManager.h"
#include "ui/ButtonSimple.h"

#include <algorithm>
#include <cstdio>

namespace {

// Indexed by aircraft type, so the order here must follow the AIRCRAFT_ values. A missing entry
// would still compile and leave a null picture at the end, which createAircrafts takes as a kind
// that can't be launched.
constexpr const char* kTypeFrames[UIWeaponButtonAircraft::kShownTypes] = {
    "ui_aircraft_scout.png", "ui_aircraft_fighter.png", "ui_aircraft_torpedo.png", "ui_aircraft_bomber.png"};
constexpr engine::Color3B kMarkerTint(116, 255, 250);
constexpr engine::Color3B kOwnTeamTint(116, 255, 116);
constexpr engine::Color3B kOtherTeamTint(255, 116, 116);
constexpr engine::Color3B kBarArming(255, 247, 21);
constexpr engine::Color3B kBarFlying(21, 21, 255);
constexpr engine::Color3B kBarRouting(21, 255, 21);
constexpr engine::Color3B kBarReturning(255, 21, 21);
constexpr engine::Color3B kBadgeColour(21, 96, 144);
constexpr engine::Color3B kMenuNumberColour(21, 144, 21);
constexpr float kSquadronVoiceGuard = 30.0f;
const std::vector<VoiceManager::VoiceType> kPointVoices = {32, 36, 51, 52, 56};

// The squadron sizes: one scout, up to three fighters, up to five bombers.
int squadronSize(int type, int stock) {
    // A stock of 7 gives 3 fighters or 5 torpedo planes, a stock of 2 gives 2 of either. A scout
    // flies alone whatever the stock, and kinds not named here fall under the limit of five.
    switch (type) {
    case AIRCRAFT_SCOUT:
        return 1;
    case AIRCRAFT_FIGHTER:
        return std::min(stock, 3);
    default:
        return std::min(stock, 5);
    }
}

bool isBelowSurface(const Ship* ship) { return ship->isSubmarine() && ship->getSubState() != SUBMARINE_SURFACED; }

engine::Sprite* centredSprite(engine::Node* parent, const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) {
        return nullptr;
    }
    const engine::Size size = parent->getContentSize();
    sprite->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(sprite, ButtonSimple::kIconZ);
    return sprite;
}

} // namespace

const char* UIWeaponButtonAircraft::getTypeFrame(int type) {
    // Doubles as the test for a kind that can be launched: createAircrafts refuses a type whose
    // frame is null.
    return type >= 0 && type < kShownTypes ? kTypeFrames[type] : nullptr;
}

UIWeaponButtonAircraft::~UIWeaponButtonAircraft() { UIWeaponButtonRestore::releaseShipMarker(targetMarker); }

bool UIWeaponButtonAircraft::init() {
    if (!UIWeaponButton::init()) {
        return false;
    }
    createAircraftTypeEmpty();
    targetMarker = UIWeaponButtonRestore::createShipMarker(scene, kMarkerFrame, kMarkerTint);
    return true;
}

void UIWeaponButtonAircraft::createAircraftTypeEmpty() {
    targetShipID = -1;
    setTypeIcon(kEmptyFrame);
}

void UIWeaponButtonAircraft::setTypeIcon(const char* frame) {
    if (typeIcon) {
        typeIcon->removeFromParent();
    }
    typeIcon = centredSprite(this, frame);
}

void UIWeaponButtonAircraft::setSlot(int index) {
    slot = index;
    if (slotLabel) {
        slotLabel->removeFromParent();
    }
    char text[16];
    // Slots count from 0 but are shown from 1, so slot 0 reads "1".
    std::snprintf(text, sizeof text, "%d", index + 1);
    slotLabel = engine::Label::createWithSystemFont(text, "Roboto-Bold", 30.0f);
    slotLabel->setTextColor(engine::Color4B(200, 200, 200, 150));
    slotLabel->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    slotLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    slotLabel->setPosition(engine::Vec2(getContentSize().width, 20.0f));
    addChild(slotLabel, 10);
}

Ship* UIWeaponButtonAircraft::findPlayerShip() const {
    return scene && scene->shipCache ? scene->shipCache->getPlayerShip() : nullptr;
}

// Kinds without a picture or a squadron size stay off the menu (logged once).
std::vector<int> UIWeaponButtonAircraft::getAvailableTypes(const Ship* ship) {
    std::vector<int> types;
    const ComponentAircraftControl* deck = ship->getAircraftControl();
    if (!deck) {
        return types;
    }
    for (int type = 0; type < ComponentAircraftControl::kAircraftTypes; ++type) {
        if (deck->getAircraftStock(type) == 0) {
            continue;
        }
        if (type < kShownTypes) {
            types.push_back(type);
        } else if (!hiddenTypesLogged) {
            // One flag serves all hidden kinds, so only the first one found is logged; a second
            // kind on the same deck leaves no line.
            hiddenTypesLogged = true;
            KVLog("UIWeaponButtonAircraft::touchAction() -> no button for this aircraft type [%d]", type);
        }
    }
    return types;
}

void UIWeaponButtonAircraft::touchAction() {
    Ship* ship = findPlayerShip();
    if (!ship) {
        return;
    }
    // An empty slot means launching: a single kind on deck is ordered straight away, several open
    // the menu. In states 0 and 1 a tap has no effect, and from 2 to 10 it moves the camera to the
    // squadron.
    if (slotState == kEmptySlot) {
        const std::vector<int> types = getAvailableTypes(ship);
        if (types.empty()) {
            KVLog("Aircrafts empty");
        } else if (types.size() == 1) {
            createAircrafts(types[0]);
        } else {
            createAdditionalTypesMenu(types);
        }
        return;
    }
    const ComponentAircraftControl* deck = ship->getAircraftControl();
    if (isAirborne() && deck && scene->camera) {
        scene->camera->setDesiredPosition(deck->getSlotPosition(slot));
    }
}

void UIWeaponButtonAircraft::createAircrafts(int type) {
    Ship* ship = findPlayerShip();
    const ComponentAircraftControl* deck = ship ? ship->getAircraftControl() : nullptr;
    if (!deck || !getTypeFrame(type) || (ship->isSubmarine() && ship->getRealSubmarineState() > SUBMARINE_SURFACED)) {
        return;
    }
    aircraftType = type;
    aircraftCount = squadronSize(type, deck->getAircraftStock(type));
    setTypeIcon(getTypeFrame(type));
    if (GameController::_instance) {
        GameController::_instance->setAircraftStart(slot, type, aircraftCount);
    }
    // The badge takes its colour when it is built, so the colour must be set before
    // setCountNumber.
    badgeColour = kBadgeColour;
    setCountNumber(aircraftCount);
}

// The choices fan out to the left of the button, the last one nearest to it.
void UIWeaponButtonAircraft::createAdditionalTypesMenu(const std::vector<int>& types) {
    // Without this a second call would leave two children named kMenuName, while
    // hideAdditionalTypesMenu removes one per call.
    hideAdditionalTypesMenu();
    Ship* ship = findPlayerShip();
    const ComponentAircraftControl* deck = ship ? ship->getAircraftControl() : nullptr;
    engine::Node* menu = engine::Node::create();
    menu->setName(kMenuName);
    menu->setPosition(engine::Vec2(0.0f, getContentSize().height * 0.5f));
    addChild(menu);
    const int n = static_cast<int>(types.size());
    for (int k = 0; k < n; ++k) {
        const int type = types[static_cast<size_t>(k)];
        ButtonSimple* choice = ButtonSimple::create(kOffFrame, kOnFrame, "", engine::ui::TextureResType::PLIST);
        if (!choice) {
            continue;
        }
        choice->setTag(type);
        choice->setLabelNumberColor(kMenuNumberColour);
        choice->setLabelNumber(deck ? deck->getAircraftStock(type) : 0);
        choice->setIcon(getTypeFrame(type));
        choice->addClickEventListener([this](engine::Ref* sender) { touchAdditional(sender); });
        choice->setPosition(engine::Vec2());
        // With three choices the x positions are -250, -150 and -50: the first is two steps plus
        // half a step out, the last only half a step. They all start at the menu's origin on the
        // button's left edge and spring out from there.
        const engine::Vec2 to(-kMenuStep * static_cast<float>(n - 1 - k) - kMenuStep * 0.5f, 0.0f);
        choice->runAction(engine::EaseElasticOut::create(engine::MoveTo::create(kMenuSeconds, to), 0.3f));
        menu->addChild(choice);
    }
}

void UIWeaponButtonAircraft::hideAdditionalTypesMenu() {
    if (engine::Node* menu = getChildByName(kMenuName)) {
        menu->removeFromParent();
    }
}

void UIWeaponButtonAircraft::touchAdditional(engine::Ref* button) {
    auto* choice = dynamic_cast<engine::Node*>(button);
    if (!choice) {
        return;
    }
    // The tag carries the aircraft type. It has to be read before the menu is removed, since the
    // choice goes with it.
    createAircrafts(choice->getTag());
    hideAdditionalTypesMenu();
}

// A tap on open sea sends the squadron to the point and to a floating box there.
void UIWeaponButtonAircraft::setTargetPoint(const engine::Vec2& worldPoint) {
    GameController* controller = GameController::_instance;
    // aircraftCount keeps the size of the last order after the slot empties, so isAirborne is what
    // holds back orders for an empty slot.
    if (!controller || aircraftCount < 1 || !isAirborne() || !scene || !scene->shipCache) {
        return;
    }
    targetShipID = scene->shipCache->findShipByTouch(worldPoint);
    // The ID is sent even when it is -1, so a tap on open sea first tells the controller that no
    // ship is targeted, and then sets the point and the box.
    controller->setAircraftTargetShip(slot, targetShipID);
    if (targetShipID != -1) {
        return;
    }
    VoiceManager::getInstance()->playVoiceRandomFromVector(kPointVoices, kSquadronVoiceGuard);
    controller->setAircraftTargetPoint(slot, worldPoint);
    targetBoxID = scene->shipCache->findFloatingBoxByTouch(worldPoint);
    controller->setAircraftTargetBox(slot, targetBoxID);
}

// From waiting for launch to down: an empty slot has no squadron to send or recall.
bool UIWeaponButtonAircraft::isAirborne() const { return slotState >= 2 && slotState < kEmptySlot; }

void UIWeaponButtonAircraft::touchActionLong() {
    if (isAirborne() && GameController::_instance) {
        GameController::_instance->setAircraftReturn(slot);
    }
}

void UIWeaponButtonAircraft::setToggleState(bool on) {
    UIWeaponButton::setToggleState(on);
    Ship* ship = findPlayerShip();
    if (ship && ship->getAircraftControl()) {
        ship->getAircraftControl()->setSlotSelected(slot, on);
    }
    if (!on) {
        hideAdditionalTypesMenu();
    } else if (slotState == kEmptySlot) {
        // Selecting an empty slot counts as a tap on it, so with one kind on deck the selection
        // alone orders a squadron.
        touchAction();
    }
}

void UIWeaponButtonAircraft::update(float dt) {
    UIWeaponButton::update(dt);
    // Runs before the deck check so that the marker is updated even when there is no ship or no
    // deck.
    updateTargetShip();
    // slotStateChanged reads this pointer without a check; that holds because update calls it only
    // after finding a deck on this ship.
    playerShip = findPlayerShip();
    const ComponentAircraftControl* deck = playerShip ? playerShip->getAircraftControl() : nullptr;
    if (!deck) {
        return;
    }
    const int state = deck->getSlotState(slot);
    if (state != slotState) {
        slotStateChanged(state);
        return;
    }
    if (state == 0) {
        progressBar->setColor(kBarArming);
        progressBar->setPercentage(deck->getSlotReadyPercentage(slot));
    } else if (state == kEmptySlot) {
        // slotState starts as kEmptySlot, so a slot that is empty from the beginning does not pass
        // through slotStateChanged, and the bar is hidden here instead. Picture and badge are left
        // alone, because a squadron just ordered already shows both while the deck still reports
        // the slot empty.
        progressBar->setVisible(false);
    } else {
        setCountNumber(deck->getSlotCount(slot));
        progressBar->setPercentage(deck->getSlotFuelPercentage(slot));
    }
}

void UIWeaponButtonAircraft::slotStateChanged(int state) {
    slotState = state;
    progressBar->setVisible(state >= 0 && state != kEmptySlot);
    VoiceManager* voices = VoiceManager::getInstance();
    switch (state) {
    case 0:
        progressBar->setColor(kBarArming);
        break;
    case 1:
        // Armed planes of a submarine below the surface go back to the hangar.
        if (GameController::_instance) {
            if (isBelowSurface(playerShip)) {
                GameController::_instance->setAircraftStartCancel(slot);
            } else {
                // Takeoff needs no tap of its own: entering the armed state requests it once.
                GameController::_instance->setAircraftTakeoff(slot);
            }
        }
        playerShip->getAircraftControl()->setSlotSelected(slot, getToggleState());
        break;
    case 2:
    case 3:
    case 4:
        progressBar->setColor(kBarFlying);
        break;
    case 5:
    case 6:
        progressBar->setColor(kBarRouting);
        voices->playVoiceSquadronReady(slot, kSquadronVoiceGuard);
        break;
    case 7:
    case 8:
        progressBar->setColor(kBarReturning);
        // States 7 and 8 share a colour, but the return is announced only on entering 7.
        if (state == 7) {
            voices->playVoiceSquadronRTB(slot, kSquadronVoiceGuard);
        }
        break;
    case 9:
        voices->playVoiceSquadronEngage(slot, kSquadronVoiceGuard);
        break;
    case kEmptySlot:
        setCountNumber(0);
        createAircraftTypeEmpty();
        break;
    default:
        break;
    }
}

void UIWeaponButtonAircraft::updateTargetShip() {
    Ship* ship = findPlayerShip();
    const ComponentAircraftControl* deck = ship ? ship->getAircraftControl() : nullptr;
    if (deck) {
        // The deck has the last word: an ID stored by setTargetPoint is overwritten here with what
        // the deck reports, and without a deck the old ID stays.
        targetShipID = deck->getSlotTargetShip(slot);
    }
    const Ship* target = UIWeaponButtonRestore::placeShipMarker(scene, targetMarker, targetShipID, getToggleState());
    if (target) {
        targetMarker->setColor(target->getTeam() == scene->playerTeam ? kOwnTeamTint : kOtherTeamTint);
    }
}

void UIWeaponButtonAircraft::setCountNumber(int count) {
    // update calls this frame after frame while a squadron is out; without the return the badge
    // would be rebuilt and its animation restarted each time. When 5 planes become 4, the old
    // badge drops off and a new one pops in.
    if (count == shownCount) {
        return;
    }
    clearCountNumber();
    shownCount = count;
    if (count == 0) {
        return;
    }
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (!badge) {
        badge = engine::Sprite::create();
    }
    badge->setColor(badgeColour);
    badge->setCascadeOpacityEnabled(true);
    badge->setPositionNormalized(engine::Vec2(0.7f, 0.7f));
    char text[16];
    std::snprintf(text, sizeof text, "%d", count);
    engine::Label* number = engine::Label::createWithSystemFont(text, "Roboto-Bold", 22.0f);
    number->setTextColor(engine::Color4B(255, 255, 255, 255));
    number->setAlignment(engine::TextHAlignment::CENTER);
    number->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    badge->addChild(number);
    addChild(badge, 1, kBadgeName);
    badge->setScale(0.1f);
    badge->setOpacity(0);
    badge->setVisible(true);
    badge->runAction(engine::Spawn::create(
        {engine::FadeIn::create(0.5f), engine::EaseBounceOut::create(engine::ScaleTo::create(1.0f, 1.0f))}));
}

void UIWeaponButtonAircraft::clearCountNumber() {
    engine::Node* badge = getChildByName(kBadgeName);
    if (!badge) {
        return;
    }
    // The old badge is renamed because it stays on the button for the second it takes to fall and
    // fade. setCountNumber adds the new badge meanwhile, and a lookup by kBadgeName must find that
    // one.
    badge->setName("");
    badge->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::EaseBounceOut::create(engine::MoveBy::create(1.0f, engine::Vec2(0, -100))),
                                engine::FadeOut::create(1.0f)}),
         engine::RemoveSelf::create()}));
}

void UIWeaponButtonAircraft::btnCommandWeaponTapped(engine::Ref* /*sender*/) {
    KVLog("btnCommandWeaponTapped()");
    if (GameController::_instance) {
        GameController::_instance->setAircraftUseCommandWeapon(slot);
    }
}
