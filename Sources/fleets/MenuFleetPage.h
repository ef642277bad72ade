// The base of the two pages of the fleet popup (the members and the battle history).
// Not a scene node: a plain object owned and deleted by its MenuFleet, with its root
// node in the fleet layout and the tab toggle that selects it. From construction to
// destruction it follows the player's fleet (ClanManagerDelegate) and gets
// updateSecond once a second from the engine scheduler, also while hidden. Engine
// thread only.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "player/ClanManagerDelegate.h"

namespace engine {
class Node;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonToggle;
class MenuFleet;
class MenuLayoutBox;

class MenuFleetPage : public GameServerDelegate, public ClanManagerDelegate {
public:
    static constexpr float kSecondInterval = 1.0f;
    static constexpr const char* kSecondKey = "updateSecond";

    MenuFleetPage(MenuFleet* owner, engine::Node* root, ButtonToggle* tab);
    ~MenuFleetPage() override;
    MenuFleetPage(const MenuFleetPage&) = delete;
    MenuFleetPage& operator=(const MenuFleetPage&) = delete;

    // Shows or hides the root and sets the tab to match.
    virtual void setActive(bool active);
    // Rebuilds the page from the owner's fleet map.
    virtual void updateInfo() = 0;
    virtual void updateSecond(float dt);

    bool isActive() const;
    MenuFleet* getOwner() const { return _owner; }
    engine::Node* getRoot() const { return _root; }
    ButtonToggle* getTab() const { return _tab; }

    // Lays the list out and sizes the nearest scroll view above it to hold the list and
    // `extraHeight` (never smaller than the view); the list's top edge stands `topMargin`
    // below the inner top, and the view shows its top. Returns the view, or null.
    static engine::ui::ScrollView* fitListInScrollView(MenuLayoutBox* box, float extraHeight, float topMargin);

protected:
    MenuFleet* _owner;
    engine::Node* _root;
    ButtonToggle* _tab;
};
