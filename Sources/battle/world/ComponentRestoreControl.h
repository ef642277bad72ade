// The repair ship's equipment: up to five restore slots, each pointed at a friendly
// ship, that hand hit points from the ship's supply to their targets in cycles while
// they stay in range, with a beam from each target to the repair ship. Offline the
// player's orders arrive through the offline controller; online the server's
// "restore" events of the ship's frame set the slots. Owned by its ship, which
// updates it from its late update every drawn frame; engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"

#include <array>

namespace engine {
class Sprite;
} // namespace engine

class BattleScene;
class Ship;

// One restore slot.
struct SRestoreSlot {
    // Local id of the ship being restored, -1 for none.
    int targetID = -1;
    // Seconds into the current cycle.
    float timer = 0.0f;
    // The beam from the target to the repair ship, retained by the component.
    engine::Sprite* line = nullptr;
};

class ComponentRestoreControl {
public:
    static constexpr int kMaxSlots = 5;
    // Beam colours: in range, out of range; the HUD's colours of a slot without a
    // target and of a ship without supply.
    static constexpr engine::Color3B kColorInRange{50, 200, 50};
    static constexpr engine::Color3B kColorOutOfRange{200, 50, 50};
    static constexpr engine::Color3B kColorFree{0, 255, 0};
    static constexpr engine::Color3B kColorNoSupply{255, 0, 0};

    static ComponentRestoreControl* create(Ship* ship);
    ~ComponentRestoreControl();

    ComponentRestoreControl(const ComponentRestoreControl&) = delete;
    ComponentRestoreControl& operator=(const ComponentRestoreControl&) = delete;

    // The game data's "RESTORE_DATA": "Count", "Delay" (tenths of a second), "Speed",
    // "Range", "Supply".
    void loadDefaultData(const VariantMap& restoreData);
    // The online start state ("count", "delay" in hundredths, "speed", "range",
    // "supply"); an empty map keeps the data.
    void applyInitialState(const VariantMap& state);
    // The ship's "restore" entry of a server frame.
    void handleServerEvent(const VariantMap& event);
    void update(float dt);

    // Slot numbers outside the slots in use are refused.
    void setRestoreTargetShip(int slot, int localID);
    void setRestoreStop(int slot);
    // 100 without supply (or for a slot not in use), else how much of the cycle is left.
    float getSlotPercentage(int slot) const;
    engine::Color3B getSlotColor(int slot) const;

    void createRestoreMarks(int slot);
    void removeRestoreMarks();
    // Lays the beam from the screen point of `to` towards that of `from`.
    void updateLine(engine::Sprite* line, const engine::Vec2& from, const engine::Vec2& to);

    int getSlotCount() const { return _slotCount; }
    float getDelay() const { return _delay; }
    int getRestoreSpeed() const { return _restoreSpeed; }
    int getRange() const { return _range; }
    int getSupply() const { return _supply; }
    // The slot (clamped to the five).
    const SRestoreSlot& getSlot(int slot) const;

private:
    explicit ComponentRestoreControl(Ship* ship);
    bool isSlotInUse(int slot) const { return slot >= 0 && slot < _slotCount; }
    void setSlotCount(int count);
    void clearSlot(SRestoreSlot& slot);
    // Clears the slot and lets its beam go.
    void releaseSlot(SRestoreSlot& slot);
    void updateSlot(SRestoreSlot& slot, float dt);

    Ship* _ship;
    BattleScene* _scene;
    int _slotCount = 0;
    float _delay = 0.0f;
    int _restoreSpeed = 0;
    int _range = 0;
    int _supply = 0;
    std::array<SRestoreSlot, kMaxSlots> _slots{};
};
