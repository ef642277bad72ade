// The fleets page of a league chapter of the league screen: the fleets of one league
// (Expert, Master or Conqueror) with their rating place, trend and value, their head
// and, once a second, whether each is ready for a war. An officer of high enough rank
// declares war on a ready fleet through a gold price dialog; taps that cannot lead
// there say why. The Master page also counts the league's fleets against its size.
// The page fetches the list again when a war or a change concerns a listed fleet.
// Owned by its chapter. Engine thread only.
#pragma once

#include "fleets/MenuWofPage.h"
#include "foundation/Variant.h"
#include "player/EClanRole.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Label;
class Ref;
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class MenuWofPageLeagueFleets : public MenuWofPage {
public:
    static constexpr float kListSpacing = 10.0f;
    // More fleets than a league ever holds; the rows are rebuilt and ticked each second.
    static constexpr size_t kMaxFleets = 1000;
    // The Master page keeps this much free above its list for the fleet count.
    static constexpr float kMasterHeaderHeight = 70.0f;
    static constexpr int kSecondsPerMinute = 60;

    // What a war declaration on one listed fleet depends on, at one moment.
    struct DeclareWarState {
        EClanLeague pageLeague = CLAN_LEAGUE_NONE;
        EClanLeague ownLeague = CLAN_LEAGUE_NONE;
        bool listed = false;
        bool ownFleet = false;
        EClanRole role = CLAN_ROLE_NONE;
        bool warRunning = false;
        int targetUnlockIn = 0;
        int targetOpensIn = 0;
        int seasonStartsIn = 0;
        int seasonFinishesIn = 0;
        int masterRoundLeft = 0;
        // The league's battle duration plus the start timeout, in seconds.
        int secondsNeeded = 0;
    };

    MenuWofPageLeagueFleets(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league);

    void prepare() override;
    void updateSecond(float dt) override;
    void wofWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) override;

    void updateInfo();
    ButtonSimple* createBtnClan(const VariantMap& clan);
    void updateBtnClan(ButtonSimple* row);
    // The listed fleet of that id; null for 0 or a fleet not in the list.
    const VariantMap* getClanByID(int clanID) const;
    bool canDeclareWar(int clanID) const;
    int getBattleDurationMax() const;
    std::string getClanButtonTemplatePath() const;
    void btnItemTapped(engine::Ref* sender);

    // ---- Rules, as pure functions.
    static bool canDeclareWar(const DeclareWarState& state);
    // "LS_READY_IN" with the time until the lock runs out, else until the window
    // opens; "LS_READY" when neither is left.
    static std::string getClanStatus(int timeToUnlock, int timeToBattleOpen);
    static int getBattleDurationMax(EClanLeague league);
    // The state now on the page of `pageLeague` for a listed fleet (null: none).
    static DeclareWarState makeDeclareWarState(EClanLeague pageLeague, const VariantMap* clan);

    // Shows a league fleet's names, mark and head under `root` (also the upcoming
    // wars' rows).
    static void fillFleet(engine::Node* root, const VariantMap& clan);
    // Offers the war on `clan` of `league` (price dialog) or says why not now.
    static void offerWar(EClanLeague league, const VariantMap& clan);

    const VariantVector& getClans() const { return _clans; }
    const std::vector<ButtonSimple*>& getRows() const { return _rows; }
    engine::Label* getCountLabel() const { return _countLabel; }
    MenuLayoutBox* getListBox() const { return _listBox; }

private:
    void layoutList(float headerHeight);
    // The row with the season's and the player's part of the state given.
    void updateBtnClan(ButtonSimple* row, DeclareWarState state);
    // Fills in the fleet's part of the state.
    static void setTarget(DeclareWarState& state, const VariantMap& clan);

    VariantVector _clans;
    std::unordered_map<int, size_t> _clanIndex;
    std::vector<ButtonSimple*> _rows;
    engine::Label* _countLabel = nullptr;
    MenuLayoutBox* _listBox = nullptr;
};
