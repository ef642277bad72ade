// The ratings popup: five pages chosen by toggles (the player rating, the royal
// battle rating and the Expert, Master and Conqueror fleet leagues), each with the
// season's reward rows, the season clock and the ranking list, which the server
// sends once per popup, on the page's first display. A player row opens that
// player's profile, a fleet row the fleet; a gap between two places of the player
// lists shows as a "..." row. Replies that arrive after the popup closed are
// dropped. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "server/GameServer.h"
#include "ui/MenuPopupPsd.h"

#include <cstddef>
#include <string>
#include <vector>

class ButtonSimple;
class ButtonToggle;
class MenuLayoutBox;

// The rating pages.
enum RatingType : int {
    RATING_TYPE_PLAYER = 0,
    RATING_TYPE_ROYAL = 1,
    RATING_TYPE_LEAGUE_EXPERT = 2,
    RATING_TYPE_LEAGUE_MASTER = 3,
    RATING_TYPE_LEAGUE_CONQUEROR = 4,
};

class MenuRating : public MenuPopupPsd, public GameServerDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_rating.xml";
    static constexpr const char* kPlayerTemplate = "PLAYER/#scrollV_#fullHeight/#layoutV_top/#button_item";
    static constexpr const char* kRoyalTemplate = "ROYAL/#scrollV_#fullHeight/#layoutV_top/#button_item";
    static constexpr const char* kLeagueTemplate = "EXPERT/#scrollV_#fullHeight/#layoutV_top/#button_item";
    static constexpr int kPopupZ = 15;
    static constexpr float kScrollHeight = 530.0f;
    static constexpr int kSecondsPerDay = 86400;
    static constexpr float kAvatarSize = 64.0f;
    static constexpr float kLeagueIconSize = 68.0f;
    // Rows of one list at most, whatever the server sends.
    static constexpr size_t kMaxRows = 200;
    // In getListRows(): the "..." row of a gap.
    static constexpr int kGapRow = -1;

    struct Page {
        int type = 0;
        ButtonToggle* toggle = nullptr;
        engine::Node* node = nullptr;
        bool loaded = false;
    };

    // Autoreleased, or null when the layout cannot be loaded. The caller adds it to
    // the topmost node at kPopupZ.
    static MenuRating* create(int ratingType);

    std::string getDescription() const override;
    using MenuPopupPsd::init;
    virtual bool init(int ratingType);

    // Shows the page of that type (fetching it the first time); an unknown type shows
    // none.
    void setCurrPage(int ratingType);
    void tglPageTapped(engine::Ref* toggle);
    // Null when the popup has no page of that type.
    Page* getPage(int ratingType);
    // The shown page's type, -1 while none is shown.
    int getRatingType() const;
    void updatePage(int ratingType);
    void requestRatings(int ratingType, const GameServer::ResponseCallback& callback);

    // ---- Rules, as pure functions.
    // The rows of a player list in order: the index of the entry in `ratings`, or
    // kGapRow for a "..." row where places are missing. An entry whose "ID" (place) is
    // not above the last shown one is left out.
    static std::vector<int> getListRows(const VariantVector& ratings);
    // The whole days of `untilEnd` seconds, at least 1.
    static int getSeasonDays(int untilEnd);
    // The server command of a page; empty for an unknown type.
    static std::string getRequestCommand(int ratingType);
    // "1" for one place, "4_5" for a range.
    static std::string getRewardRowName(int from, int to);

    // ---- Page parts.
    // The reward row of the places shows `gold` and is hidden without gold; a row
    // the layout lacks is skipped.
    static void setRewardRowValue(engine::Node* reward, int from, int to, int gold);
    // "OPEN" with the days left while the season runs, else "CLOSED" with the time to
    // its start.
    static void setTimeToSeason(engine::Node* pageNode, int untilStart, int untilEnd);
    // Fits the scroll view holding `list` to it, the list pinned to the top.
    static void normalizeScrollLayout(MenuLayoutBox* list);

private:
    MenuRating() = default;

    void createPage(int type, const std::string& toggleName, const std::string& pageName);
    MenuLayoutBox* getList(const Page& page) const;
    void updatePageDefault();
    void updatePageRoyal();
    // The player and royal pages: their reward rows now, their list on the reply.
    void updatePlayerPage(int type, int rewardType, const char* rowTemplate);
    void fillPlayerRewards(const Page& page, int rewardType);
    void fillPlayerList(int type, const char* rowTemplate, const VariantMap& reply);
    void updatePageLeague(int type);
    void fillLeagueList(int type, const VariantMap& reply);
    // An entry's row; the "..." row for an empty entry.
    ButtonSimple* createMemberButtonDefault(const VariantMap& entry, const char* rowTemplate);
    ButtonSimple* createMemberButtonLeague(int league, const VariantMap& entry);
    ButtonSimple* createRow(const char* rowTemplate);
    void btnPlayerTapped(engine::Ref* sender);
    void btnClanTapped(engine::Ref* sender);
    void openOnTopmost(engine::Node* popup);

    std::vector<Page> _pages;
    int _currType = -1;
};
