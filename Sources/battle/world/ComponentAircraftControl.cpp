/*
 * Runs the launch slots of one ship's deck: it moves planes from the stock into a slot, hands
 * orders on to them and counts them back when they land or a start is cancelled. Slots keep local
 * plane ids instead of pointers, so orders and queries look planes up through registry() at the
 * moment of use. Local play calls the setSlot methods directly. A server frame enters through
 * applyServerFrame, which maps command names onto the same methods and, for starts and returns,
 * then overwrites the stock with the server's count. Stock, models and the slot count must be set
 * before setSlotStart accepts anything.
 */
#include "battle/world/ComponentAircraftControl.h"

#include "battle/scene/Aircraft.h"
#include "battle/scene/AircraftScout.h"
#include "battle/scene/BattleScene.h"
#include "battle/world/BattleObject.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace {

// Deck columns in the order new slots take them: the centre, then outwards.
constexpr int kShiftOrder[] = {0, 2, -2, 1, -1, 3};
// A ship's deck columns are this many parts of its breadth apart.
constexpr float kColumnsPerBreadth = 7.0f;
// The deck spacing fits five planes into the ship's half length, less a margin.
constexpr float kDeckMargin = 10.0f;
constexpr float kPlanesPerHalfDeck = 5.0f;

// Shortest distance to a target point that may still be normalised; below it the division would
// blow up or divide by zero.
constexpr float kEpsilon = 1.1920929e-7f;

} // namespace

// Returns null when memory runs out instead of throwing, so the caller has to test the result.
ComponentAircraftControl* ComponentAircraftControl::create(Ship* ship) {
    return new (std::nothrow) ComponentAircraftControl(ship);
}

// The scene is read from the ship once, here. Without a ship or a scene registry() stays null, and
// setSlotStart then refuses every start.
ComponentAircraftControl::ComponentAircraftControl(Ship* ship)
    : _ship(ship), _scene(ship ? ship->getScene() : nullptr) {}

// ---- Set-up and state.

void ComponentAircraftControl::setAircraftStock(int type, int count) {
    // The range test comes before the cast, because a negative kind turned into size_t would
    // become a huge index.
    if (isAircraftType(type)) {
        _aircraftCounts[static_cast<size_t>(type)] = count;
    }
}

// An unknown kind answers 0, which a caller cannot tell from a kind that is sold out.
int ComponentAircraftControl::getAircraftStock(int type) const {
    return isAircraftType(type) ? _aircraftCounts[static_cast<size_t>(type)] : 0;
}

void ComponentAircraftControl::setAircraftSerial(int type, int trvq) {
    if (isAircraftType(type)) {
        _aircraftTRVQs[static_cast<size_t>(type)] = trvq;
    }
}

int ComponentAircraftControl::getAircraftSerial(int type) const {
    return isAircraftType(type) ? _aircraftTRVQs[static_cast<size_t>(type)] : 0;
}

// Slots that survive the resize keep their planes and new ones start empty; slots cut off at the
// end lose their ids. A count of 9 becomes 6, and -1 becomes 0.
void ComponentAircraftControl::setAircraftSlots(int slots) {
    _slots.resize(static_cast<size_t>(std::clamp(slots, 0, kMaxSlots)));
}

void ComponentAircraftControl::applyInitialState(const VariantMap& flightDeck) {
    if (flightDeck.empty()) {
        return;
    }
    const VariantVector& models = Helper::getMapVector(flightDeck, "aircraftTRVQs");
    const VariantVector& counts = Helper::getMapVector(flightDeck, "aircraftCounts");
    // The two lists are paired by index, so only the part both have is read: with four models and
    // three counts, kinds 0 to 2 are written and the others keep their values.
    const size_t kinds = std::min({models.size(), counts.size(), static_cast<size_t>(kAircraftTypes)});
    for (size_t i = 0; i < kinds; ++i) {
        _aircraftTRVQs[i] = models[i].asInt();
        _aircraftCounts[i] = counts[i].asInt();
    }
    setAircraftSlots(Helper::getMapInt(flightDeck, "slots"));
}

// This clock only advances here; setSlotStart stamps a slot's startTime from it.
void ComponentAircraftControl::update(float dt) { _time += dt; }

// ---- Slot commands.

void ComponentAircraftControl::setSlotStart(int slot, int type, int count, const std::vector<int>& serverIDs,
                                            int shiftIndex) {
    // The refusals down to the stock test leave the deck unchanged. The count test also catches a
    // server start that names no planes, and the empty-list test is what makes clampSlot legal
    // further down.
    ShipCache* planes = registry();
    if (!_ship || !planes || _slots.empty() || !isAircraftType(type) || count < 1) {
        return;
    }
    // Only a start without server ids is held back on a submerged boat; one that names server
    // planes is carried out whatever the depth.
    if (serverIDs.empty() && _ship->isSubmarine() && _ship->getRealSubmarineState() > SUBMARINE_SURFACED) {
        return;
    }
    const int model = _aircraftTRVQs[static_cast<size_t>(type)];
    // A reference, so that the subtraction below changes the member and not a copy.
    int& stock = _aircraftCounts[static_cast<size_t>(type)];
    // Model 0 means the deck has no plane for this kind. The stock must cover the whole group:
    // with 3 on board, a request for 4 starts none at all.
    if (model == 0 || stock < count) {
        return;
    }
    // For a ship of length 150 this gives (75 - 10) / 5 = 13, which replaces the default 20; a
    // length of 300 gives 28, so 20 stays. The minimum includes the current value, so the spacing
    // can shrink but never grow, and it is shared by all slots.
    _deckSpacing = std::min(_deckSpacing, (_ship->getLength() * 0.5f - kDeckMargin) / kPlanesPerHalfDeck);
    const int index = clampSlot(slot);
    AircraftSlot& target = _slots[static_cast<size_t>(index)];
    // A slot that still has a living plane is left alone. One whose ids lead to no usable plane
    // passes, and its stale ids are cleared next.
    if (isStarted(target)) {
        return;
    }
    target.aircraftIDs.clear();
    target.type = type;
    stock -= count;
    target.startTime = _time;
    // Must follow the clearing of the ids: getFirstFreeShiftIndex treats a slot without ids as
    // using no column, so this slot's former column is free again.
    target.shiftIndex = shiftIndex < 0 ? getFirstFreeShiftIndex() : shiftIndex;
    // Comparing with 0 and not with 1 matters, since -1 % 2 is -1 in C++ and column -1 has to be
    // staggered too.
    const bool staggered = target.shiftIndex % 2 != 0;
    // With a breadth of 70 the columns are 10 apart. At a spacing of 20, column 2 lies at (20, 0)
    // and column -1 at (-10, -10), half a spacing back, so neighbouring columns interlock.
    target.deckOffset = engine::Vec2(_ship->getBreadth() / kColumnsPerBreadth * static_cast<float>(target.shiftIndex),
                                     staggered ? -0.5f * _deckSpacing : 0.0f);
    // Ids are used only when there is exactly one for each plane; with a shorter or longer list
    // none of them is assigned.
    const bool serverMade = serverIDs.size() == static_cast<size_t>(count);
    for (int i = 0; i < count; ++i) {
        Aircraft* plane = planes->createAircraft(model, type, _ship, _ship->getTeam(), -1);
        if (!plane) {
            continue;
        }
        if (serverMade) {
            plane->setServerID(serverIDs[static_cast<size_t>(i)]);
            // A negative id in the list marks a plane that this client has to simulate itself.
            plane->setClientSimulated(serverIDs[static_cast<size_t>(i)] < 0);
        }
        plane->setSlot(index);
        plane->setSlotIndex(i);
        target.aircraftIDs.push_back(plane->getLocalID());
    }
}

// Puts the group back into the stock and frees the slot. The planes are deleted here only when the
// ship is simulated by this client; otherwise just the slot and the stock change.
void ComponentAircraftControl::setSlotStartCancel(int slot) {
    AircraftSlot* target = slotAt(slot);
    if (!target || target->aircraftIDs.empty()) {
        return;
    }
    ShipCache* planes = registry();
    if (planes && _ship && _ship->isClientSimulated()) {
        for (int id : target->aircraftIDs) {
            planes->deleteAircraftByID(id);
        }
    }
    target->startTime = 0.0f;
    if (isAircraftType(target->type)) {
        // Has to run before the type and the ids are reset, because both are read here: three ids
        // in the slot raise the stock of that kind by three.
        _aircraftCounts[static_cast<size_t>(target->type)] += static_cast<int>(target->aircraftIDs.size());
    }
    target->type = AircraftSlot::kNoType;
    target->aircraftIDs.clear();
}

// The ids are iterated in place, so an order must not add ids to this slot or remove any; that
// would invalidate the loop. Ids without a plane are passed over, and the order receives a
// non-null pointer.
template <class Order> void ComponentAircraftControl::forEachPlane(int slot, Order order) const {
    const AircraftSlot* target = slotAt(slot);
    if (!target) {
        return;
    }
    for (int id : target->aircraftIDs) {
        if (Aircraft* plane = aircraft(id)) {
            order(plane);
        }
    }
}

// The server launches and recalls its own planes by their frames.
void ComponentAircraftControl::setSlotTakeoff(int slot) {
    if (_ship && _ship->isClientSimulated()) {
        forEachPlane(slot, [](Aircraft* plane) { plane->setStateLaunch(); });
    }
}

void ComponentAircraftControl::setSlotReturn(int slot) {
    if (_ship && _ship->isClientSimulated()) {
        forEachPlane(slot, [](Aircraft* plane) { plane->setStateReturn(); });
    }
}

// One capable plane is enough; a slot without planes answers false.
bool ComponentAircraftControl::canSlotUseCommandWeapon(int slot) const {
    const AircraftSlot* target = slotAt(slot);
    if (!target) {
        return false;
    }
    return std::any_of(target->aircraftIDs.begin(), target->aircraftIDs.end(), [this](int id) {
        const Aircraft* plane = aircraft(id);
        return plane && plane->canUseCommandWeapon();
    });
}

void ComponentAircraftControl::setSlotUseCommandWeapon(int slot) {
    forEachPlane(slot, [](Aircraft* plane) {
        // Asked again plane by plane, because canSlotUseCommandWeapon only promises that some
        // plane of the group is able to.
        if (plane->canUseCommandWeapon()) {
            plane->useCommandWeapon();
        }
    });
}

// The first id in the slot leads, and without that plane no one gets the order. The wingmen
// receive their own end points, shifted from the leader's. For a leader at the origin sent to (0,
// 100), wingman 1 goes to (20, 80), wingman 2 to (-20, 80) and wingman 3 to (40, 60).
void ComponentAircraftControl::setSlotTargetPoint(int slot, const engine::Vec2& point) {
    const AircraftSlot* target = slotAt(slot);
    Aircraft* leader = target && !target->aircraftIDs.empty() ? aircraft(target->aircraftIDs.front()) : nullptr;
    if (!leader) {
        return;
    }
    leader->setStateMoveTo(point, false);
    leader->setLeaderID(-1);
    leader->setSlotIndex(0);
    const engine::Vec2 toPoint(point.x - leader->getPosition().x, point.y - leader->getPosition().y);
    const float length = std::hypot(toPoint.x, toPoint.y);
    // A leader already over the point gives the V no direction: the wingmen share its point.
    const engine::Vec2 u = length > kEpsilon ? engine::Vec2(toPoint.x / length, toPoint.y / length) : engine::Vec2();
    // The flight direction turned a quarter clockwise: (0, 1) gives (1, 0). A zero direction gives
    // a zero vector here too.
    const engine::Vec2 right(u.y, -u.x);
    for (size_t i = 1; i < target->aircraftIDs.size(); ++i) {
        Aircraft* wingman = aircraft(target->aircraftIDs[i]);
        if (!wingman) {
            continue;
        }
        wingman->setLeaderID(leader->getLocalID());
        wingman->setSlotIndex(static_cast<int>(i));
        // Integer division puts the wingmen in pairs: 1 and 2 get rank 1, 3 and 4 rank 2. Odd ones
        // then go to the right, even ones to the left.
        const float rank = static_cast<float>((i - 1) / 2 + 1);
        const float back = -kFormationStep * rank;
        const float side = i % 2 == 1 ? kFormationStep * rank : -kFormationStep * rank;
        wingman->setStateMoveTo(point + u * back + right * side, false);
    }
}

void ComponentAircraftControl::setSlotTargetShip(int slot, int shipID) {
    forEachPlane(slot, [shipID](Aircraft* plane) { plane->setStateTargetShip(shipID); });
}

void ComponentAircraftControl::setSlotTargetBox(int slot, int boxID) {
    forEachPlane(slot, [boxID](Aircraft* plane) { plane->setStateTargetBox(boxID); });
}

void ComponentAircraftControl::setSlotSelected(int slot, bool selected) {
    forEachPlane(slot, [selected](Aircraft* plane) { plane->setSelected(selected); });
}

// Takes a landed plane off its slot and adds it to the stock of its own kind. Removing the id does
// not touch the plane itself, so its type can still be read afterwards. For an id the registry no
// longer knows, the id leaves the slot but the stock does not grow.
void ComponentAircraftControl::aircraftReturned(int slot, int aircraftID) {
    const Aircraft* plane = aircraft(aircraftID);
    if (plane) {
        creditBox(plane);
    }
    deleteAircraftFromSlot(slot, aircraftID);
    if (plane && isAircraftType(plane->getType())) {
        ++_aircraftCounts[static_cast<size_t>(plane->getType())];
    }
}

// The box goes to the ship before the plane is counted back, while the scout still
// says which box it carried.
void ComponentAircraftControl::creditBox(const Aircraft* plane) {
    if (plane->getType() != AIRCRAFT_SCOUT || !_ship) {
        return;
    }
    const auto* scout = dynamic_cast<const AircraftScout*>(plane);
    ShipCache* objects = registry();
    BattleObject* box =
        scout && scout->hasBox() && objects ? objects->getFloatingBoxByID(scout->getTargetBoxID()) : nullptr;
    if (!box) {
        return;
    }
    _ship->collectBox(box->getID());
    box->setRemoved(true);
}

// The ids behind the erased one move up. When the first plane goes, the second becomes the leader
// at the next setSlotTargetPoint.
void ComponentAircraftControl::deleteAircraftFromSlot(int slot, int aircraftID) {
    AircraftSlot* target = slotAt(slot);
    if (!target) {
        return;
    }
    std::vector<int>& ids = target->aircraftIDs;
    auto found = std::find(ids.begin(), ids.end(), aircraftID);
    if (found != ids.end()) {
        ids.erase(found);
    }
}

// ---- Server commands.

void ComponentAircraftControl::applyServerFrame(const VariantMap& air) {
    // The order of the list matters: commands before a failing one stay applied, those after it
    // are not run by this call.
    for (const Variant& entry : Helper::getMapVector(air, "commands")) {
        if (!applyServerCommand(entry.asValueMap())) {
            return;
        }
    }
}

// False when the rest of the frame's commands must wait: they may name the plane the
// client does not know yet.
bool ComponentAircraftControl::applyServerCommand(const VariantMap& command) {
    const std::string name = Helper::getMapString(command, "name");
    const int slot = Helper::getMapInt(command, "slot");
    // The first three commands carry no plane kind and are handled before the kind is checked. A
    // name that matches nothing falls through and returns true, so the following commands still
    // run.
    if (name == "cancel") {
        setSlotStartCancel(slot);
    } else if (name == "takeoff") {
        setSlotTakeoff(slot);
    } else if (name == "return") {
        setSlotReturn(slot);
    } else if (name == "start" || name == "returned") {
        // The kind indexes the deck's stock and models.
        const int type = Helper::getMapInt(command, "type");
        if (!isAircraftType(type)) {
            KVLog("ComponentAircraftControl::applyServerFrame() -> ignored, unknown type [%i]", type);
            return true;
        }
        if (name == "start") {
            const std::vector<int> ids = Helper::toIntVector(Helper::getMapVector(command, "aircrafts"));
            // The count is taken from the id list, so the two agree in setSlotStart and the
            // server's ids are used.
            setSlotStart(slot, type, static_cast<int>(ids.size()), ids, Helper::getMapInt(command, "shiftIndex"));
        } else if (!applyServerReturned(slot, Helper::getMapInt(command, "ID"))) {
            return false;
        }
        // The server's figure replaces whatever the start or return did to the stock locally, and
        // it is written even when setSlotStart refused. This keeps the client from drifting away
        // from the server's count.
        _aircraftCounts[static_cast<size_t>(type)] = Helper::getMapInt(command, "count");
    }
    return true;
}

bool ComponentAircraftControl::applyServerReturned(int slot, int serverID) {
    ShipCache* planes = registry();
    // The server names planes by its own ids while slots hold local ones, so the id is translated
    // first; a negative result means the plane is not known here.
    const int localID = planes ? planes->getAircraftIDByServerID(serverID) : -1;
    if (localID < 0) {
        KVLog("applyServerFrame() -> aircraft with serverID:%i not found", serverID);
        return false;
    }
    aircraftReturned(slot, localID);
    return true;
}

// ---- Queries.

int ComponentAircraftControl::clampSlot(int index) const {
    // Needs at least one slot. With none the upper bound would be -1, below the lower one, which
    // std::clamp does not allow; callers test for an empty list first.
    return std::clamp(index, 0, static_cast<int>(_slots.size()) - 1);
}

// The pointer refers into the slot vector and is void once setAircraftSlots resizes it.
AircraftSlot* ComponentAircraftControl::slotAt(int index) {
    return _slots.empty() ? nullptr : &_slots[static_cast<size_t>(clampSlot(index))];
}

const AircraftSlot* ComponentAircraftControl::slotAt(int index) const {
    return _slots.empty() ? nullptr : &_slots[static_cast<size_t>(clampSlot(index))];
}

const AircraftSlot& ComponentAircraftControl::getSlot(int index) const {
    static const AircraftSlot kNoSlot;
    const AircraftSlot* slot = slotAt(index);
    return slot ? *slot : kNoSlot;
}

AircraftSlot& ComponentAircraftControl::getSlot(int index) {
    static AircraftSlot scratch;
    if (AircraftSlot* slot = slotAt(index)) {
        return *slot;
    }
    // Reset on each call, so that what one caller wrote into the scratch slot is not read by the
    // next.
    scratch = AircraftSlot();
    return scratch;
}

ShipCache* ComponentAircraftControl::registry() const { return _scene ? _scene->shipCache : nullptr; }

Aircraft* ComponentAircraftControl::aircraft(int aircraftID) const {
    ShipCache* planes = registry();
    return planes ? planes->getAircraftByID(aircraftID) : nullptr;
}

// A slot whose planes are all gone or on their way out counts as free.
bool ComponentAircraftControl::isStarted(const AircraftSlot& slot) const {
    return std::any_of(slot.aircraftIDs.begin(), slot.aircraftIDs.end(), [this](int id) {
        const Aircraft* plane = aircraft(id);
        return plane && !plane->isDeleteFlag();
    });
}

// Counts the ids held, including those whose plane has already left the registry.
int ComponentAircraftControl::getSlotCount(int slot) const {
    return static_cast<int>(getSlot(slot).aircraftIDs.size());
}

int ComponentAircraftControl::getSlotState(int slot) const {
    const AircraftSlot& target = getSlot(slot);
    const Aircraft* last = target.aircraftIDs.empty() ? nullptr : aircraft(target.aircraftIDs.back());
    return last ? last->getState() : kNoPlaneState;
}

float ComponentAircraftControl::getSlotReadyPercentage(int slot) const {
    const AircraftSlot& target = getSlot(slot);
    // Avoids a division by zero for a slot without planes.
    if (target.aircraftIDs.empty()) {
        return 0.0f;
    }
    float sum = 0.0f;
    for (int id : target.aircraftIDs) {
        if (const Aircraft* plane = aircraft(id)) {
            sum += plane->getReadyPercent();
        }
    }
    return sum / static_cast<float>(target.aircraftIDs.size());
}

// The first plane, which also leads the group, speaks for the whole slot.
float ComponentAircraftControl::getSlotFuelPercentage(int slot) const {
    const AircraftSlot& target = getSlot(slot);
    const Aircraft* first = target.aircraftIDs.empty() ? nullptr : aircraft(target.aircraftIDs.front());
    return first ? first->getFuelPercent() : 0.0f;
}

engine::Vec2 ComponentAircraftControl::getSlotPosition(int slot) const {
    const AircraftSlot& target = getSlot(slot);
    if (target.aircraftIDs.empty()) {
        return engine::Vec2();
    }
    engine::Vec2 sum;
    for (int id : target.aircraftIDs) {
        if (const Aircraft* plane = aircraft(id)) {
            sum += engine::Vec2(plane->getPosition().x, plane->getPosition().y);
        }
    }
    return sum / static_cast<float>(target.aircraftIDs.size());
}

int ComponentAircraftControl::getSlotTargetShip(int slot) const {
    for (int id : getSlot(slot).aircraftIDs) {
        const Aircraft* plane = aircraft(id);
        if (plane && plane->getTargetShipID() >= 0) {
            return plane->getTargetShipID();
        }
    }
    return -1;
}

// Looks for an empty id list only. This is stricter than isStarted: a slot whose planes have all
// vanished is not offered here, though setSlotStart would take it.
int ComponentAircraftControl::getFirstFreeSlot() const {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].aircraftIDs.empty()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// With columns 0 and 2 in use the answer is -2. Only slots that hold ids occupy a column, whatever
// shiftIndex an emptied slot still carries.
int ComponentAircraftControl::getFirstFreeShiftIndex() const {
    for (int shift : kShiftOrder) {
        const bool taken = std::any_of(_slots.begin(), _slots.end(), [shift](const AircraftSlot& slot) {
            return !slot.aircraftIDs.empty() && slot.shiftIndex == shift;
        });
        if (!taken) {
            return shift;
        }
    }
    // Reached only when all six columns are taken; the centre is then shared.
    return 0;
}
