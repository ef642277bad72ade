/*
 * Restores the health of friendly ships from a repair ship's supply and draws a beam for each slot
 * at work. The settings come from the game data and may be replaced by the server's start state;
 * orders or server events then point slots at targets, and update runs the cycle of each slot that
 * has one. The beam sprite also stores the slot's state: its colour tells in or out of range and
 * is read back for the HUD. Each beam is retained when it is made and released when its slot is.
 */
#include "battle/world/ComponentRestoreControl.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr const char* kBeamTexture = "menu/menu_air_line_texture.png";
constexpr float kBeamLength = 100.0f;
constexpr float kBeamHeight = 8.0f;
constexpr uint8_t kBeamOpacity = 200;
constexpr engine::Color3B kBeamColor{116, 255, 250};
constexpr int kBeamZ = 2;
constexpr float kDegreesPerRadian = 57.29578f;
// The game data give the cycle in tenths of a second, the server in hundredths.
constexpr float kDataDelayUnits = 10.0f;
constexpr float kServerUnits = 100.0f;
// Used when the data have no "Delay": 100 tenths make a cycle of 10 seconds.
constexpr int kDefaultDataDelay = 100;

} // namespace

ComponentRestoreControl* ComponentRestoreControl::create(Ship* ship) {
    return new (std::nothrow) ComponentRestoreControl(ship);
}

ComponentRestoreControl::ComponentRestoreControl(Ship* ship) : _ship(ship), _scene(ship ? ship->getScene() : nullptr) {}

ComponentRestoreControl::~ComponentRestoreControl() { removeRestoreMarks(); }

// The clamp keeps loops up to _slotCount inside the fixed array, whatever count the data or the
// server give.
void ComponentRestoreControl::setSlotCount(int count) { _slotCount = std::max(0, std::min(count, kMaxSlots)); }

void ComponentRestoreControl::loadDefaultData(const VariantMap& restoreData) {
    // Resets every slot, target and timer included, so nothing aimed under the old settings lives
    // on.
    removeRestoreMarks();
    setSlotCount(Helper::getMapInt(restoreData, "Count"));
    _delay = static_cast<float>(Helper::getMapInt(restoreData, "Delay", kDefaultDataDelay)) / kDataDelayUnits;
    _restoreSpeed = Helper::getMapInt(restoreData, "Speed");
    _range = Helper::getMapInt(restoreData, "Range");
    _supply = Helper::getMapInt(restoreData, "Supply");
    for (int i = 0; i < _slotCount; ++i) {
        createRestoreMarks(i);
    }
}

void ComponentRestoreControl::applyInitialState(const VariantMap& state) {
    if (state.empty()) {
        return;
    }
    setSlotCount(Helper::getMapInt(state, "count"));
    // A "delay" of 250 makes a cycle of 2.5 seconds.
    _delay = static_cast<float>(Helper::getMapInt(state, "delay")) / kServerUnits;
    _restoreSpeed = Helper::getMapInt(state, "speed");
    _range = Helper::getMapInt(state, "range");
    _supply = Helper::getMapInt(state, "supply");
    // The server may give more slots than the game data did, or fewer: a slot no
    // longer in use keeps no beam, so nothing of it can show.
    for (int i = 0; i < kMaxSlots; ++i) {
        if (i < _slotCount) {
            // Does nothing for a slot that already has its beam, so such a slot keeps its target
            // and timer.
            createRestoreMarks(i);
        } else {
            releaseSlot(_slots[static_cast<size_t>(i)]);
        }
    }
}

const SRestoreSlot& ComponentRestoreControl::getSlot(int slot) const {
    return _slots[static_cast<size_t>(std::max(0, std::min(slot, kMaxSlots - 1)))];
}

// Points a slot at a ship of the same team that is neither burning nor submerged. A refused order
// leaves the slot's former target in place. Distance is not checked here: updateSlot shows a far
// target in the out-of-range colour and waits.
void ComponentRestoreControl::setRestoreTargetShip(int slot, int localID) {
    if (!isSlotInUse(slot) || _supply <= 0 || !_scene || !_scene->shipCache) {
        return;
    }
    const Ship* target = _scene->shipCache->getShipByID(localID);
    if (!target || target->getTeam() != _ship->getTeam() || target->isBurning() || target->isSubmerged()) {
        return;
    }
    SRestoreSlot& chosen = _slots[static_cast<size_t>(slot)];
    chosen.targetID = localID;
    // A new target starts a full cycle; time gathered for the former one is not carried over.
    chosen.timer = 0.0f;
}

void ComponentRestoreControl::setRestoreStop(int slot) {
    if (isSlotInUse(slot)) {
        clearSlot(_slots[static_cast<size_t>(slot)]);
    }
}

// A slot without a target shows no beam.
void ComponentRestoreControl::clearSlot(SRestoreSlot& slot) {
    slot.targetID = -1;
    slot.timer = 0.0f;
    if (slot.line) {
        slot.line->setVisible(false);
    }
}

float ComponentRestoreControl::getSlotPercentage(int slot) const {
    if (_supply <= 0 || !isSlotInUse(slot) || _delay <= 0.0f) {
        return 100.0f;
    }
    // With 3 of 10 seconds gone this gives 70. The check of _delay above keeps the division from
    // meeting 0.
    return (1.0f - _slots[static_cast<size_t>(slot)].timer / _delay) * 100.0f;
}

engine::Color3B ComponentRestoreControl::getSlotColor(int slot) const {
    if (_supply <= 0 || !isSlotInUse(slot)) {
        return kColorNoSupply;
    }
    const SRestoreSlot& chosen = _slots[static_cast<size_t>(slot)];
    if (chosen.targetID < 0 || !chosen.line) {
        return kColorFree;
    }
    return chosen.line->getColor();
}

void ComponentRestoreControl::update(float dt) {
    for (int i = 0; i < _slotCount; ++i) {
        SRestoreSlot& slot = _slots[static_cast<size_t>(i)];
        if (slot.targetID >= 0) {
            updateSlot(slot, dt);
        }
    }
}

// Moves one slot's cycle on. A target that is gone or burning, or an empty supply, ends the order;
// a target out of range or a submerged ship only restarts the cycle, so work resumes by itself
// when the obstacle passes.
void ComponentRestoreControl::updateSlot(SRestoreSlot& slot, float dt) {
    Ship* target = _scene && _scene->shipCache ? _scene->shipCache->getShipByID(slot.targetID) : nullptr;
    if (!target || _supply <= 0 || target->isBurning()) {
        clearSlot(slot);
        return;
    }
    if (slot.line) {
        slot.line->setVisible(true);
        updateLine(slot.line, _ship->getPosition(), target->getPosition());
    }
    const engine::Vec2 apart = target->getPosition() - _ship->getPosition();
    const float range = static_cast<float>(_range);
    // Squares are compared, which spares the root.
    if (apart.lengthSquared() > range * range || target->isSubmerged() || _ship->isSubmerged()) {
        slot.timer = 0.0f;
        if (slot.line) {
            slot.line->setColor(kColorOutOfRange);
        }
        return;
    }
    if (slot.line) {
        slot.line->setColor(kColorInRange);
    }
    // A target at full health keeps its slot, but the cycle waits at 0, so later damage is first
    // repaired after a whole delay.
    if (target->getHealth() >= target->getTotalHealth()) {
        slot.timer = 0.0f;
        return;
    }
    slot.timer += dt;
    if (slot.timer < _delay) {
        return;
    }
    // A server-driven repair ship's transfers come with its frames.
    if (_ship->isClientSimulated()) {
        // A 10 second cycle at speed 30 hands over 300 points; with 120 left in the supply it
        // hands over 120, so the supply never drops below 0 here.
        const int amount = std::min(_supply, static_cast<int>(_delay * static_cast<float>(_restoreSpeed)));
        _supply -= amount;
        target->addRestoreHealth(static_cast<float>(amount));
    }
    // Subtracting instead of setting 0 keeps the overshoot: 10.02 seconds of a 10 second cycle
    // leave 0.02 for the next.
    slot.timer -= _delay;
}

void ComponentRestoreControl::handleServerEvent(const VariantMap& event) {
    if (!event.count("slots")) {
        return;
    }
    for (const Variant& entry : Helper::getMapVector(event, "slots")) {
        if (entry.getType() != Variant::Type::MAP) {
            KVLog("ComponentRestoreControl::handleServerEvent() -> slot is not a map, ignored");
            continue;
        }
        const VariantMap& state = entry.asValueMap();
        // Clamped to the array, so an index of 9 lands in slot 4.
        const int index = std::max(0, std::min(Helper::getMapInt(state, "index"), kMaxSlots - 1));
        SRestoreSlot& slot = _slots[static_cast<size_t>(index)];
        const int serverID = Helper::getMapInt(state, "targetID", -1);
        // The server's ids are translated to local ones, since the other methods look targets up
        // by local id.
        slot.targetID = _scene && _scene->shipCache ? _scene->shipCache->getShipIDByServerID(serverID) : -1;
        if (slot.line) {
            slot.line->setVisible(slot.targetID >= 0);
        }
        slot.timer = static_cast<float>(Helper::getMapInt(state, "time")) / kServerUnits;
        // A target id of 0 or more can only come from the cache above, so _scene and its shipCache
        // are set when they are used here.
        if (Ship* target = slot.targetID >= 0 ? _scene->shipCache->getShipByID(slot.targetID) : nullptr) {
            target->addRestoreHealth(static_cast<float>(Helper::getMapInt(state, "amountHP")));
        }
    }
    // A frame without it keeps the supply rather than emptying it.
    _supply = Helper::getMapInt(event, "supply", _supply);
}

void ComponentRestoreControl::createRestoreMarks(int slot) {
    if (slot < 0 || slot >= kMaxSlots || !_scene) {
        return;
    }
    SRestoreSlot& chosen = _slots[static_cast<size_t>(slot)];
    // Making a second beam would lose the pointer to the first one, which is still retained.
    if (chosen.line) {
        return;
    }
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(kBeamTexture);
    engine::Sprite* line = nullptr;
    if (texture) {
        engine::TexParams params;
        params.minFilter = engine::TextureFilter::LINEAR;
        params.magFilter = engine::TextureFilter::LINEAR;
        // updateLine makes the texture rectangle as long as the beam, so beyond the picture's
        // width it repeats instead of being stretched.
        params.wrapS = engine::TextureWrap::REPEAT;
        params.wrapT = engine::TextureWrap::CLAMP_TO_EDGE;
        texture->setTexParameters(params);
        line = engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, kBeamLength, kBeamHeight));
    } else {
        // Without its picture the beam still carries the slot's colour for the HUD.
        line = engine::Sprite::create();
    }
    if (!line) {
        return;
    }
    // Anchored at the middle of its left edge, the beam turns about the target's end, where
    // updateLine places it.
    line->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    line->setOpacity(kBeamOpacity);
    line->setColor(kBeamColor);
    line->setVisible(false);
    // The slot's own reference, given back in releaseSlot; the scene's parent node holds another.
    line->retain();
    _scene->addToWorld2d(line, kBeamZ);
    chosen.line = line;
}

void ComponentRestoreControl::removeRestoreMarks() {
    for (SRestoreSlot& slot : _slots) {
        releaseSlot(slot);
    }
}

void ComponentRestoreControl::releaseSlot(SRestoreSlot& slot) {
    if (slot.line) {
        slot.line->removeFromParent();
        slot.line->release();
    }
    // Also forgets the pointer, so releasing a slot twice does no harm.
    slot = SRestoreSlot();
}

void ComponentRestoreControl::updateLine(engine::Sprite* line, const engine::Vec2& from, const engine::Vec2& to) {
    if (!line || !_scene || !_scene->camera) {
        return;
    }
    const engine::Vec2 start = _scene->camera->worldToIsometry(to);
    // The span is measured after both points are projected, because length and angle are needed on
    // the screen, not in the world.
    const engine::Vec2 span = _scene->camera->worldToIsometry(from) - start;
    line->setPosition(start);
    // For a repair ship 50 units straight above the target on screen, atan2 gives 90 degrees and
    // the beam gets -90, with a length of 50.
    line->setRotation(-std::atan2(span.y, span.x) * kDegreesPerRadian);
    line->setTextureRect(engine::Rect(0.0f, 0.0f, span.length(), kBeamHeight));
}
