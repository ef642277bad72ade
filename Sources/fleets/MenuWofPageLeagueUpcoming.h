// The upcoming wars page of the league screen's Master chapter: the pairings of the
// player's fleet in the current Master round, each with the enemy fleet and its head,
// the mark of a pairing fought (which side won) or still open, the round with the
// time left of it, and the declaration of an open pairing's war. Its tab shows only
// while there are pairings. The list is fetched when the screen is built, when a war
// of a listed enemy changes and when a round starts. Owned by its chapter. Engine
// thread only.
#pragma once

#include "fleets/MenuWofPage.h"
#include "fleets/MenuWofPageLeagueFleets.h"
#include "foundation/Variant.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Label;
class Ref;
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class MenuWofPageLeagueUpcoming : public MenuWofPage {
public:
    static constexpr const char* kItemTemplate = "MASTER/#scrollV_#fullHeight_upcoming/#layoutV_top/#button_item";
    static constexpr float kListSpacing = 5.0f;
    // A round pairs the fleet with a few others of a Master league of tens of fleets.
    static constexpr size_t kMaxPairings = 100;
    // Free space under the round label before the list.
    static constexpr float kHeaderMargin = 10.0f;

    // The pairing's enemy is listed and always ready; the rest is the fleets page's.
    using DeclareWarState = MenuWofPageLeagueFleets::DeclareWarState;

    MenuWofPageLeagueUpcoming(MenuWofChapter* chapter, engine::Node* node, ButtonToggle* toggle, EClanLeague league);

    void prepare() override;
    void updateSecond(float dt) override;
    void wofWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void wofStartedMastersRound(int senderID, int round) override;

    // The tab shows while there are pairings.
    void updateTgl();
    bool canDeclareWar() const;
    void updateBtnUpcoming(ButtonSimple* row, bool enabled);
    void updateInfo();
    ButtonSimple* createBtnUpcoming(const VariantMap& upcoming, bool enabled);
    // The pairing of the player's fleet with that fleet, either way round.
    VariantMap getUpcomingByEnemyClanID(int clanID) const;
    VariantMap getEnemyClanByID(int clanID) const;
    void btnItemTapped(engine::Ref* sender);

    // ---- Rules, as pure functions.
    // The fleets page's rule on this page's league, for a listed enemy that is ready.
    static bool canDeclareWar(DeclareWarState state);
    // Whether the enemy of a fought pairing won it; the enemy is the other fleet
    // than the player's `clanID`.
    static bool hasEnemyWon(const VariantMap& upcoming, int clanID);

    const std::vector<ButtonSimple*>& getRows() const { return _rows; }
    engine::Label* getRoundLabel() const { return _roundLabel; }
    engine::Label* getTimeToEndRoundLabel() const { return _timeToEndRoundLabel; }

private:
    void layoutList();
    void updateRound();

    VariantVector _upcomings;
    VariantVector _enemyClans;
    std::vector<ButtonSimple*> _rows;
    MenuLayoutBox* _listBox = nullptr;
    engine::Node* _scrollView = nullptr;
    engine::Label* _roundLabel = nullptr;
    engine::Label* _timeToEndRoundLabel = nullptr;
};
