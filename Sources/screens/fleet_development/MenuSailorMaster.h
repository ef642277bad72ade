// The dialog that promotes a level-3 crew team to master for crew points, steel and
// fuel; the server draws the master period. It shows each cost beside what the
// account has, red while short, and follows the account every frame. Promoting with a
// stock short asks, in this order, for a larger steel depot, a larger fuel depot, or
// offers the missing amounts for gold; the dialog stays open meanwhile. Opened by the
// crew screen; engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <memory>

namespace engine {
class Label;
}

class MenuSailorMaster : public MenuSimple {
public:
    static constexpr int kNoClass = 19;
    static constexpr int kNoTeam = 7;
    static constexpr int kMasterLevel = 4;
    static constexpr float kColumnWidth = 420.0f;
    static constexpr float kBarHeight = 32.0f;
    static constexpr int kDialogZ = 15;

    struct Stock {
        int crewPoints = 0;
        int steel = 0;
        int fuel = 0;
        bool operator==(const Stock& other) const {
            return crewPoints == other.crewPoints && steel == other.steel && fuel == other.fuel;
        }
        bool operator!=(const Stock& other) const { return !(*this == other); }
    };

    enum class Outcome {
        Promote,
        UpgradeSteelDepot, // "LS_NOT_ENOUGH_STEEL", "LS_UPGRADE_STEEL_DEPOT"
        UpgradeFuelDepot,  // "LS_NOT_ENOUGH_FUEL", "LS_UPGRADE_FUEL_DEPOT"
        BuyMissing,        // "LS_NOT_ENOUGH_RESOURCES" for gold
    };

    // What a tap on promote leads to: the first depot too small for its cost wins over
    // every missing amount.
    static Outcome decide(const Stock& cost, const Stock& have, int steelDepotCapacity, int fuelDepotCapacity);
    // What is missing of each cost, never below 0.
    static Stock missing(const Stock& cost, const Stock& have);

    // Autoreleased, or null.
    static MenuSailorMaster* create(int shipID, int team);
    ~MenuSailorMaster() override;
    std::string getDescription() const override;

    using MenuSimple::init;
    bool init(int shipID, int team);
    void update(float dt) override;

    void btnPromoteTapped();
    void btnBuyMissingResourcesTapped();
    void updateResources();

    const Stock& getCost() const { return _cost; }
    const Stock& getShown() const { return _shown; }
    // Null for a cost of 0.
    engine::Label* getCrewPointsLabel() const { return _crewPointsLabel; }
    engine::Label* getSteelLabel() const { return _steelLabel; }
    engine::Label* getFuelLabel() const { return _fuelLabel; }

protected:
    MenuSailorMaster() = default;

private:
    static Stock accountStock();
    engine::Node* createLayoutResources();
    engine::Node* createResourceBar(const std::string& nameKey, int cost, int have, engine::Label** costLabel);
    engine::Node* createMasterCrewDurationInfo();
    static void showCost(engine::Label* label, int cost, int have);
    void showDepotMessage(const std::string& titleKey, const std::string& textKey);

    int _shipID = 0;
    int _shipClass = kNoClass;
    int _team = kNoTeam;
    Stock _cost;
    Stock _shown;
    engine::Label* _crewPointsLabel = nullptr;
    engine::Label* _steelLabel = nullptr;
    engine::Label* _fuelLabel = nullptr;
    // Lets a message still open after the dialog went know it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
