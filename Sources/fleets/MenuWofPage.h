// A page of the fleet league screen: one panel of a league chapter with its own tab.
// Not a scene node: a plain object owned and deleted by its chapter (MenuWofChapter),
// with its content node in the league layout, the nearest layout scene above that
// node (pages build their rows from its templates), the tab that selects it and the
// league the chapter gives it. From construction to destruction it follows the league
// (WofManagerDelegate) and the player's fleet (ClanManagerDelegate) and gets
// updateSecond once a second from the engine scheduler, also while hidden. Kinds
// rebuild themselves in prepare(). Engine thread only.
#pragma once

#include "fleets/WofManagerDelegate.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "player/ClanManagerDelegate.h"
#include "player/EClanLeague.h"

#include <cstddef>
#include <string>

namespace engine {
class Node;
}
class ButtonToggle;
class MenuLayoutBox;
class MenuWofChapter;
class PsdScene;

class MenuWofPage : public GameServerDelegate, public WofManagerDelegate, public ClanManagerDelegate {
public:
    static constexpr float kSecondInterval = 1.0f;
    static constexpr const char* kSecondKey = "updateSecond";

    // Any of chapter, node and toggle may be missing; the page then shows nothing there.
    MenuWofPage(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league);
    ~MenuWofPage() override;
    MenuWofPage(const MenuWofPage&) = delete;
    MenuWofPage& operator=(const MenuWofPage&) = delete;

    // Fills the page from fresh data.
    virtual void prepare() = 0;
    virtual void updateSecond(float dt);
    // A new season schedule rebuilds the page while it is shown.
    void wofSeasonChanged(const std::string& reason, int senderID) override;

    // Keeps the flag, sets the tab and shows or hides the content node.
    void setActive(bool active);
    bool isActive() const { return _active; }
    // The page and its chapter are both active.
    bool isActiveWithChapter() const;

    // Lays a list box out in the nearest scroll view above it: the inner container at
    // least as large as the view and as the list plus `headerHeight`, the box's top edge
    // that far below the container's top, the view at its top. Returns the container's
    // height, 0 without a scroll view (the box is only laid out).
    static float layoutListInView(MenuLayoutBox* box, float headerHeight);
    // The list under `key` of a server reply, at most `maximum` entries: what the server
    // sends beyond that is dropped with a log line.
    static VariantVector getReplyList(const VariantMap& reply, const std::string& key, size_t maximum);
    // Anchors a node (a header above a list) at its top edge at `y`.
    static void anchorTop(engine::Node* node, float y);
    // A popup of the page on the topmost node, above the league screen; nothing for null.
    static void openOnTopmost(engine::Node* popup);

    MenuWofChapter* getChapter() const { return _chapter; }
    PsdScene* getLayout() const { return _layout; }
    engine::Node* getNode() const { return _node; }
    ButtonToggle* getToggle() const { return _toggle; }
    EClanLeague getLeague() const { return _league; }

protected:
    MenuWofChapter* _chapter;
    PsdScene* _layout;
    engine::Node* _node;
    ButtonToggle* _toggle;
    EClanLeague _league;
    bool _active = false;
};
