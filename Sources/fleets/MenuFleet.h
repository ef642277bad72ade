// The popup of one fleet, the player's own or any other: its short name and emblem,
// its league rating buttons, the bookmark toggle, the fleet search and bookmark
// list, the daily battle window, the fleet raid and duel buttons, the resource
// distribution, joining and leaving, and two pages (members, battle history), which
// it owns. The fleet's map always comes fresh from the server and is kept here; a
// change the fleet model reports for the shown fleet asks for it again. At most one
// is open: a newer one closes it. Callers add it to the topmost node at z 15.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/ConquerManagerDelegate.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "player/ClanManagerDelegate.h"
#include "ui/MenuPopupPsd.h"

#include <string>

class ButtonSimple;
class ButtonToggle;
class MenuFleetPage;
class MenuFleetPageHistory;
class MenuFleetPageMembers;

class MenuFleet : public MenuPopupPsd,
                  public GameServerDelegate,
                  public ClanManagerDelegate,
                  public ConquerManagerDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_fleet.xml";
    static constexpr int kPopupZ = 15;
    // A fleet may bookmark this many fleets.
    static constexpr int kMaxBookmarks = 20;
    // Fleet raids a fleet may make, the count the server sends as "LimitRaidsCount".
    static constexpr int kMaxRaids = 4;
    // The online battle type of a fleet raid.
    static constexpr int kFleetRaidBattleType = 6;

    // The open fleet popup, or null.
    static MenuFleet* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuFleet* create(int clanID);
    ~MenuFleet() override;
    MenuFleet(const MenuFleet&) = delete;
    MenuFleet& operator=(const MenuFleet&) = delete;

    std::string getDescription() const override;
    using MenuPopupPsd::init;
    virtual bool init(int clanID);
    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int playerID) override;
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // Refreshes the whole popup from a fleet map and shows the members page.
    void updateClan(const VariantMap& clan);
    void updateBtnRaid();
    void updateBtnDuel();
    void requestClanInfo(int clanID);
    void setPageMembersOrHistory(MenuFleetPage* page);

    // The shown fleet: 0 and empty until the first reply.
    int getClanID() const { return _clanID; }
    const VariantMap& getClan() const { return _clan; }
    // The shown fleet is the player's.
    bool isOwnClan() const;
    MenuFleetPageMembers* getPageMembers() const { return _pageMembers; }
    MenuFleetPageHistory* getPageHistory() const { return _pageHistory; }
    engine::Node* findNode(const std::string& name) const;

    // ---- Rules, as pure functions.
    // A rating button of league `buttonLeague` (1 Expert, 2 Master, 3 Conqueror) on a
    // fleet of league `league`: Expert shows in the Expert and Master leagues.
    static bool isRatingButtonShown(int league, int buttonLeague);
    static bool isRaidShown(bool ownClan, bool memberSelected);
    static bool isRaidEnabled(int playerRole, int activeShipID, int raidsUsed);
    // The duel needs a selected member who is online and not the player.
    static bool isDuelShown(const VariantMap* member, int playerID);
    // A place or rating as text; 0 shows nothing.
    static std::string numberText(int value);

private:
    MenuFleet();
    void findNodes();
    void updateBtnsRating();
    void updateBtnRating(ButtonSimple* button, bool shown);
    void updateTglBookmark();
    void updateBtnBookmarks();
    void updateTglTimeZone();
    void btnRatingTapped(int league);
    void tglBookmarkTapped();
    void tglTimeZoneTapped();
    void tglListTapped();
    void btnRaidTapped();
    void btnDuelTapped();
    void btnJoinTapped();
    void btnLeaveTapped();
    void openOnTopmost(engine::Node* popup) const;
    void showNode(engine::Node* node, bool visible) const;

    int _clanID = 0;
    VariantMap _clan;
    engine::Node* _header = nullptr;
    engine::Node* _leftMenu = nullptr;
    ButtonSimple* _ratingButtons[3] = {nullptr, nullptr, nullptr};
    ButtonToggle* _tglBookmark = nullptr;
    ButtonSimple* _btnBookmarks = nullptr;
    ButtonToggle* _tglTimeZone = nullptr;
    ButtonToggle* _tglList = nullptr;
    ButtonToggle* _tglHistory = nullptr;
    ButtonSimple* _btnRaid = nullptr;
    ButtonSimple* _btnDuel = nullptr;
    ButtonSimple* _btnInventory = nullptr;
    ButtonSimple* _btnJoin = nullptr;
    ButtonSimple* _btnLeave = nullptr;
    MenuFleetPageMembers* _pageMembers = nullptr;
    MenuFleetPageHistory* _pageHistory = nullptr;
};
