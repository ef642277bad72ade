// The player's own fleet ("Clan" in every key and command) and the sender of every
// fleet command. The fleet state is not held here but in the account map of the
// owning GamePlayer ("Clan", "ClanRole", the fleet inventory, the bookmarked fleets),
// so that it is cached and reloaded with the account. The manager follows the ten
// fleet pushes of the server for the whole process and tells the registered
// ClanManagerDelegates (the fleet, league and conquest-war screens) of every change.
// Created and owned by GamePlayer. Engine thread only.
//
// The pushes, the observers and updateClan live in ClanManagerPushes.cpp.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/ResourceType.h"
#include "foundation/Variant.h"
#include "player/EClanLeague.h"
#include "player/EClanRole.h"
#include "server/GameServer.h"

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ClanManagerDelegate;
class GamePlayer;

class ClanManager : public GameServerDelegate {
public:
    using Callback = GameServer::ResponseCallback;

    static constexpr int kCreateClanGold = 3000;
    static constexpr int kChangeClanInfoGold = 100;
    static constexpr int kMaxClanLevel = 10;
    // Returned when the fleet's level or delivery period is unknown.
    static constexpr int kUnknownDeliveryDays = 100;
    static constexpr int kClanChatChannel = 2;

    explicit ClanManager(GamePlayer* owner);
    ~ClanManager() override;

    ClanManager(const ClanManager&) = delete;
    ClanManager& operator=(const ClanManager&) = delete;

    // ---- State in the account.
    VariantMap& getProfile();
    const VariantMap& getProfile() const;
    // The account's "Clan" map; the non-const form creates it (empty) when missing.
    VariantMap& getClan();
    const VariantMap& getClan() const;
    int getClanID() const;
    // The fleet chat kept in the account ("ClanChatMessages": history records, newest
    // first); empty when the account keeps none.
    const VariantVector& getClanChatMessages() const;
    std::string getClanName() const;
    std::string getClanShortName() const;
    int getClanIcon() const;
    int getClanLevel() const;
    EClanLeague getClanLeague() const;
    int getClanGold() const;
    int getClanSteel() const;
    int getClanFuel() const;
    int getClanDebris() const;
    int getClanCrewPoints() const;
    int getClanCrew() const;
    // "Rating" followed by the league's suffix; 0 for a league without rating.
    int getClanRatingValue(EClanLeague league) const;
    // "Place" and "PlaceOld" followed by the league's suffix, the same way.
    int getClanRatingPlace(EClanLeague league) const;
    int getClanRatingPlaceOld(EClanLeague league) const;
    static std::string toRatingFieldSuffix(EClanLeague league);
    void setClanRatingValueLocal(EClanLeague league, int value);
    void setClanResourcesLocal(int gold, int steel, int fuel, int debris, int crew, int crewPoints);
    // Seconds from now on the server clock to the fleet's stored time points, never below 0.
    int getClanCWBanTimeLeft() const;
    int getClanTimeToUnlockPillage() const;
    int getClanTimeToUnlockWof() const;
    int getTimeToBattleHourUnlock() const;
    void setClanTimeToUnlockPillageLocal(int seconds);
    // Days to the fleet's next delivery of resources.
    int getClanDeliveryDaysLeft() const;
    // The player is in a fleet with at least that role.
    bool checkPlayerPrivileges(EClanRole role) const;
    void setClanLocal(const VariantMap& clan);
    // Applies a fleet map a message carried (the stored fleet only when it is the
    // player's), hands it to the conquest war and tells the observers.
    void updateClan(const VariantMap& clan, const std::string& reason, int senderID);

    // ---- The daily battle window, in GMT hours on the server clock.
    // (first hour, end hour) of the window that opens at battleHour.
    static std::pair<int, int> getBattleHourRange(int battleHour);
    static bool hourRangeContains(const std::pair<int, int>& range, int hour);
    // The player's fleet's "BattleHour" (GMT), 0 without a fleet.
    int getClanBattleHour() const;
    // The window that opens at a GMT hour, in the device's hours.
    static std::pair<int, int> getClanBattleHourRangeLocal(int battleHour);
    // The same for the player's own fleet.
    std::pair<int, int> getClanBattleHourRangeLocal() const;
    bool isClanBattleOpen(int battleHour) const;
    int getClanTimeToBattleOpen(int battleHour) const;
    int getClanTimeToBattleClose(int battleHour) const;
    bool checkCanSetClanBattleHour() const;

    // ---- Inventory and bookmarks.
    const VariantVector& getClanInventoryItems() const;
    const VariantVector& getClanInventoryHistoryItems() const;
    // Null for id 0 or when no entry has it.
    const VariantMap* getClanInventoryItemByID(int id) const;
    const VariantMap* getClanInventoryHistoryItemByID(int id) const;
    static int getClanInventoryItemID(const VariantMap& item);
    // The item's fields; 0 when missing.
    static ResourceType getClanInventoryItemResType(const VariantMap& item);
    static int getClanInventoryItemResCount(const VariantMap& item);
    // Seconds since 1970.
    static int getClanInventoryItemTime(const VariantMap& item);
    VariantVector& getFavoriteClans();
    const VariantVector& getFavoriteClans() const;
    std::vector<int> getFavoriteClanIDs() const;
    bool isFavoriteClan(int clanID) const;

    // Repairs mistyped fleet keys of a freshly loaded account.
    void validateProfile();

    // ---- Requests whose replies go to the caller.
    void requestClansByIDs(const std::vector<int>& ids, GameServerDelegate* owner, const Callback& callback);
    void requestClansByNameFilter(const std::string& nameFilter, GameServerDelegate* owner, const Callback& callback);
    void requestClansByLeague(EClanLeague league, GameServerDelegate* owner, const Callback& callback);
    void requestClanInfo(int clanID, GameServerDelegate* owner, const Callback& callback);
    void requestClanMembersWithMinRole(EClanRole role, GameServerDelegate* owner, const Callback& callback);
    void checkClanName(const std::string& name, GameServerDelegate* owner, const Callback& callback);
    void checkClanShortName(const std::string& shortName, GameServerDelegate* owner, const Callback& callback);

    // ---- Commands. Those that check locally answer whether they passed (and were sent).
    bool clanCreate(bool closed, const std::string& name, const std::string& shortName, const std::string& desc,
                    int icon, GameServerDelegate* owner, const Callback& callback);
    bool changeClanInfo(bool closed, const std::string& shortName, const std::string& desc, int icon,
                        GameServerDelegate* owner, const Callback& callback);
    void clanJoin(int clanID, int inviterPlayerID, const std::string& inviteKey, GameServerDelegate* owner,
                  const Callback& callback);
    // 0 leaves the fleet; a member's id removes that member.
    void clanLeave(int playerID);
    void clanInvite(int recipientPlayerID);
    void clanThrowOutFromLeague(int clanID);
    bool clanJoinToLeague(EClanLeague league);
    void setClanMemberRole(int memberPlayerID, EClanRole role);
    bool upgradeClan();
    bool distributeClanResources(const std::vector<int>& memberIDs, const std::map<ResourceType, int>& amounts);
    bool setClanBattleHourGmt(int hour);
    void applyClanInventoryItem(int itemID, int charID, GameServerDelegate* owner, const Callback& callback);
    void addFavoriteClan(int clanID);
    void deleteFavoriteClan(int clanID);
    void enableClanNotifications(bool enable);

    // ---- Observers, called in registration order.
    // A delegate is in the list once: registering it again moves it to the end.
    void registerDelegate(ClanManagerDelegate* delegate);
    void unregisterDelegate(ClanManagerDelegate* delegate);
    void broadcastClanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID);
    void broadcastClanJoinedToLeague(int clanID, int senderID, EClanLeague league);
    void broadcastClanMemberRoleChanged(int clanID, int senderID, int memberPlayerID, EClanRole role);
    size_t getDelegateCount() const { return _delegates.size(); }

    // The ten persistent fleet pushes and the bookmark replies; run once, by the constructor.
    void registerResponseHandlers();

private:
    int getClanInt(const char* key) const;
    // The fleet's int under `key` followed by the league's suffix; 0 for a league without one.
    int getClanLeagueInt(const char* key, EClanLeague league) const;
    int timeLeftTo(const char* key) const;
    void sendWithOwnHandler(const std::string& command, const VariantMap& params, const Callback& handler,
                            GameServerDelegate* owner, const Callback& callback);
    // Calls `call` on every delegate of the list as it stands, skipping those that
    // left it while the broadcast runs.
    template <typename Call> void forEachDelegate(const Call& call);

    // Replies of the commands sent with a handler of their own.
    void handleClanCreate(const VariantMap& reply);
    void handleChangeClanInfo(const VariantMap& reply);
    void handleClanJoin(const VariantMap& reply);
    void handleApplyClanInventoryItem(int itemID, const VariantMap& reply);
    void handleAddFavoriteClan(const VariantMap& reply);

    // Persistent pushes.
    void handleClanLeave(const VariantMap& push);
    void handleClanInvite(const VariantMap& push);
    void handleClanJoinToLeague(const VariantMap& push);
    void handleSetClanMemberRole(const VariantMap& push);
    void handleClanUpdate(const std::string& name, const VariantMap& push);
    void handleAddClanInventoryItems(const VariantMap& push);
    void handleClanMessage(const VariantMap& push);
    void handleClanEvent(const VariantMap& push);

    GamePlayer* _owner;
    std::vector<ClanManagerDelegate*> _delegates;
    // Bookmarks sent and not yet answered, oldest first: the id and whether it was added.
    std::deque<std::pair<int, bool>> _pendingFavorites;
};
