// One page of the shipyard: the picture of one of the player's ships with its foam and
// the text of its ShipStatus, which it reads again from the account every 0.5 s. The
// shipyard decides its controls for the current page from that status.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "screens/fleet_development/ShipStatus.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class MenuShipUI : public engine::Node {
public:
    static constexpr const char* kUpdateStateKey = "updateState";
    static constexpr float kUpdateStateInterval = 0.5f;
    // A condition below this percentage sinks the ship.
    static constexpr float kSunkenConditionPercent = 20.0f;
    // The ship lies along the shipyard's quay, which is turned the other way.
    static constexpr float kShipRotation = 20.0f;
    static constexpr float kFoamInterval = 0.5f;
    // Dimmed while any status holds the ship.
    static constexpr uint8_t kHeldOpacity = 150;

    // Autoreleased, or null.
    static MenuShipUI* create(int shipID);
    // The localisation key of a status; empty for none and values out of range.
    static std::string shipStatusToString(ShipStatus status);

    ~MenuShipUI() override;

    using engine::Node::init;
    virtual bool init(int shipID);
    std::string getDescription() const override;

    // Reads condition, fuel and the times left again and sets the status from them.
    void updateState();
    void setShipStatus(ShipStatus status);

    int getShipID() const { return _shipID; }
    EShipClass getShipClass() const { return _shipClass; }
    const VariantMap& getShipData() const { return _shipData; }
    ShipStatus getShipStatus() const { return _shipStatus; }
    int getBuildTime() const { return _buildTime; }
    int getRestoreTime() const { return _restoreTime; }
    int getBuildTimeLeft() const { return _buildTimeLeft; }
    int getRepairTimeLeft() const { return _repairTimeLeft; }
    float getCondition() const { return _condition; }
    float getFuel() const { return _fuel; }
    engine::Sprite* getShipSprite() const { return _shipSprite; }
    engine::Label* getStatusLabel() const { return _statusLabel; }

protected:
    MenuShipUI() = default;

private:
    void createShipSprite(int shipType);
    void addFoam(const std::string& folder, int shipType);
    ShipStatus readShipStatus() const;

    engine::Sprite* _shipSprite = nullptr;
    engine::Label* _statusLabel = nullptr;
    int _shipID = 0;
    EShipClass _shipClass = SHIP_CLASS_MAX;
    VariantMap _shipData;
    ShipStatus _shipStatus = SHIP_STATUS_NONE;
    int _buildTime = 1;
    int _restoreTime = 1;
    int _buildTimeLeft = 0;
    int _repairTimeLeft = 0;
    float _condition = 0.0f;
    float _fuel = 0.0f;
};
