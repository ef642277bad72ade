// One fleet of the harbour fleet screen: the six positions of the raid or the defence
// fleet on their three diagonal lines (close combat, battleships, support), how many of
// them the command centre opens, and the ship model standing on each occupied open
// position in the screen's battle scene. The subclasses place the lines; the page
// fills the positions from the account. Reference counted, not a node: the screen
// retains its two pages, and a page's root node hangs under the screen. Engine thread.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
} // namespace engine

class BattleScene;
class ButtonSimple;
class MenuHarbourFleet;
class MenuLayoutBoxHorizontal;
class Ship;

enum FleetType { FLEET_MARAUDERS = 0, FLEET_DEFENDERS = 1 };

class FleetPage : public engine::Ref {
public:
    using SlotCallback = std::function<void(engine::Ref*)>;

    // One position of the fleet.
    struct Slot {
        int index = 0;
        int shipID = 0;
        Ship* ship = nullptr;
        engine::Node* node = nullptr;
        ButtonSimple* button = nullptr;
        engine::Label* nameLabel = nullptr;
        engine::Label* statusLabel = nullptr;
        MenuLayoutBoxHorizontal* fuelBox = nullptr;
        engine::Label* fuelLabel = nullptr;
        engine::Sprite* skillIcon = nullptr;
    };

    static constexpr int kPositionCount = 6;
    static constexpr int kLineCount = 3;
    // The lines run 22.5 degrees up from the horizontal, and so do their positions.
    static constexpr float kLineDegrees = 22.5f;
    // Lines lie this far apart, across them.
    static constexpr float kLineStep = 180.0f;
    // The command centre's building type, whose "Special" opens the positions.
    static constexpr int kCommandCentre = 1;
    // A ship this worn or this empty cannot sail, nor one under repair.
    static constexpr int kUnusableConditionPercent = 19;
    static constexpr int kUnusableFuelPercent = 4;
    // Ship models look up the screen, towards the upper left.
    static constexpr float kModelHeading = -55.0f;

    ~FleetPage() override;
    FleetPage(const FleetPage&) = delete;
    FleetPage& operator=(const FleetPage&) = delete;

    virtual bool init();
    // Every position the command centre opens, one locked one after them while there
    // is one left, the line bars and their titles.
    virtual bool createSlots();

    // The open positions of a command centre's "Special": 1 to 6.
    static int getOpenCount(int special);
    // The open positions and the positions shown of the active captain's harbour.
    static int getOpenCount();
    static int getShownCount(int open);
    // The line of a position: 1 close combat (0 to 2), 2 battleships (3, 4), 3 support (5).
    static int getLineOfPosition(int position);
    // The unit vectors across the lines (towards the lower right) and along them.
    static engine::Vec2 getAcrossLines();
    static engine::Vec2 getAlongLines();

    // Puts the account's ships of the active captain on the positions.
    void updateSlots();
    // Empties the position, then, when it is open, puts the ship with its model and
    // labels there; nothing for a position that was not created.
    void setSlotShip(int position, int shipID);
    Slot* getSlot(int position);
    Slot* getSlot(const Ship* ship);
    // The ships of the positions that hold a model, in position order.
    std::vector<int> getShipIDs() const;
    void setCurrent(bool current);

    FleetType fleetType;
    MenuHarbourFleet* owner;
    BattleScene* scene;
    engine::Node* root = nullptr;
    std::vector<Slot> slots;
    SlotCallback slotTapped;
    bool isCurrent = false;
    std::vector<engine::Vec2> linePositions;

protected:
    FleetPage(FleetType type, MenuHarbourFleet* screen, const SlotCallback& tapped);

    // The subclasses' two-phase creation: construct, init, autorelease.
    template <class Page> static Page* createPage(MenuHarbourFleet* screen, const SlotCallback& tapped) {
        auto* page = new (std::nothrow) Page(screen, tapped);
        if (page && page->init()) {
            page->autorelease();
            return page;
        }
        delete page;
        return nullptr;
    }
    // Line 1 to 3 stepping towards the upper left from the point `offset` (at the scale
    // of a 768-point screen) across the lines from the screen's centre;
    // `closeCombatFirst` false puts line 3 there and line 1 two steps up.
    void setLinePositions(float offset, bool closeCombatFirst);

private:
    void createLine(int line);
    void createLineSlots(int line, int open, int shown);
    void createSlot(int index, const engine::Vec2& point, bool open, const std::string& text);
    void clearSlot(Slot& slot);
    void createShipModel(Slot& slot, int type, bool usable);
    void showShipLabels(Slot& slot, int fuel, const std::string& status, bool usable);
    int getAccountShipID(int position) const;
};
