// A chapter of the fleet league screen: the content of one league tab (the player's
// own fleet, Expert, Master or Conqueror) with its pages, each behind a tab of its
// own, and the cup button that shows the season clock and opens the league's ratings.
// Not a scene node: a plain object owned and deleted by its MenuWof; it owns and
// deletes its pages. From construction to destruction it follows the player's fleet,
// the league and the conquest war and gets updateSecond once a second from the engine
// scheduler. The four kinds add the pages and buttons of their league. Engine thread
// only.
#pragma once

#include "fleets/ConquerManagerDelegate.h"
#include "fleets/WofManagerDelegate.h"
#include "foundation/GameServerDelegate.h"
#include "player/ClanManagerDelegate.h"
#include "player/EClanLeague.h"

#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
} // namespace engine
class ButtonSimple;
class ButtonToggle;
class MenuWof;
class MenuWofPage;

class MenuWofChapter : public GameServerDelegate,
                       public ClanManagerDelegate,
                       public WofManagerDelegate,
                       public ConquerManagerDelegate {
public:
    static constexpr float kSecondInterval = 1.0f;
    static constexpr const char* kSecondKey = "updateSecond";
    static constexpr int kPopupZ = 15;
    static constexpr int kSecondsPerDay = 86400;

    // Any of owner, node and toggle may be missing; the chapter then shows nothing there.
    MenuWofChapter(MenuWof* owner, engine::Node* node, ButtonToggle* toggle, EClanLeague league);
    ~MenuWofChapter() override;
    MenuWofChapter(const MenuWofChapter&) = delete;
    MenuWofChapter& operator=(const MenuWofChapter&) = delete;

    // Rebuilds the current page.
    virtual void prepare();
    virtual void updateSecond(float dt);
    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) override;
    void clanJoinedToLeague(int clanID, int senderID, EClanLeague league) override;

    // Takes ownership; the page's tab selects it.
    void addPage(MenuWofPage* page);
    // None for an index out of range.
    void setCurrPage(int index);
    MenuWofPage* getPage(int index) const;
    // -1 when not found.
    int getPageIndex(MenuWofPage* page) const;
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    MenuWofPage* getCurrPage() const { return _currPage; }
    void setActive(bool active);
    bool isActive() const { return _active; }

    void tglPageTapped(engine::Ref* sender);
    void btnCupTapped(engine::Ref* sender);
    // The league tab's rating place, its trend and the rating value (league chapters).
    void updateTglRating();
    // The cup's season clock: days to the finish while open, time to the start otherwise.
    void updateBtnCup();

    // Whole days until the season's finish, at least 1.
    static int getSeasonDaysLeft(int secondsToFinish);

    MenuWof* getOwner() const { return _owner; }
    engine::Node* getNode() const { return _node; }
    ButtonToggle* getToggle() const { return _toggle; }
    ButtonSimple* getCupButton() const { return _cupButton; }
    EClanLeague getLeague() const { return _league; }

protected:
    // The node of that name under the chapter node's "#fullTop", or null.
    engine::Node* findInTop(const std::string& name) const;
    ButtonToggle* findTabInTop(const std::string& name) const;
    // The named content node of the chapter, or null.
    engine::Node* findInChapter(const std::string& name) const;

    MenuWof* _owner;
    engine::Node* _node;
    ButtonToggle* _toggle;
    ButtonSimple* _cupButton = nullptr;
    EClanLeague _league;
    bool _active = false;
    std::vector<MenuWofPage*> _pages;
    MenuWofPage* _currPage = nullptr;
};
