// The popup with one player's profile, the local player's own or anybody else's:
// name, avatar, online state, staff and premium marks, the two ratings, the fleet and
// role, and per nation the battle statistics, the ships with their mounted upgrade
// count and the achievements; the buttons to the favourites list, the player search,
// the ratings, a duel, a private message, a favourite, a fleet invitation, and for the
// own profile the avatar, the name and founding or joining a fleet; staff accounts get
// the moderation actions. At most one is open (a newer one closes it); the account's
// replies refill it through `_instance`. Created hidden, filled and slid in by the
// reply of its profile request. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "community/SProfileButtons.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;
class MenuLayoutTable;

class MenuProfile : public MenuPopupPsd, public GameServerDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_profile.xml";
    static constexpr const char* kAtlas = "menu/menu_store.plist";
    static constexpr int kPopupZ = 15;
    static constexpr int kMaxFavorites = 20;
    static constexpr int kMaxPlayerNameLength = 18;
    // A ship has 8 equipment slots; a higher mounted count needs extra slots and is
    // marked red.
    static constexpr int kPlainMountLimit = 8;
    static constexpr float kMountGrowScale = 1.5f;
    static constexpr float kMountGrowDuration = 0.2f;
    static constexpr float kMountShrinkDuration = 0.5f;
    static constexpr float kMountMaxPause = 0.5f;
    static constexpr int kMountActionTag = 1;
    // The fleet roles that may invite: Officer, CoLeader and Head.
    static constexpr int kMinInviterRole = 3;
    // "Caps" holds one captain per nation, keyed "0" to "6".
    static constexpr int kNationCount = 7;

    // The open profile popup, or null.
    static MenuProfile* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuProfile* create(int playerID);
    ~MenuProfile() override;

    std::string getDescription() const override;
    using MenuPopupPsd::init;
    virtual bool init(int playerID);
    void buttonPsdTapped(engine::Ref* sender) override;

    // The shown player: the requested one until the reply names it.
    int getPlayerID() const { return _playerID; }
    // It shows the local player.
    bool isLocal() const;
    // Fills the whole popup from a profile reply (or the local account map) and slides
    // it in.
    void updateProfile(const VariantMap& profile);
    const VariantMap& getProfile() const { return _profile; }

    // ---- Nation pages; 0 is no nation.
    void showNation(int nation);
    int getNationLevel(int nation) const;
    int getCurrentNation() const { return _nation; }
    void buttonNationTapped(engine::Ref* sender);
    void touchStatistic(engine::Ref* sender);
    void touchFleet(engine::Ref* sender);
    void touchAchievements(engine::Ref* sender);
    void btnFavoritesTapped();
    void updateFavoritesButton();

    // ---- Page builders.
    void updateStatistic(engine::Node* node, const VariantMap& statistic);
    void updateShips(MenuLayoutTable* table, const VariantVector& ships);
    ButtonSimple* createButtonShip(const VariantMap& ship);
    void updateAchievements(MenuLayoutTable* table, const VariantMap& nation);
    ButtonSimple* createButtonAchievement(int achievementID, const VariantMap& achievements);
    const std::vector<ButtonSimple*>& getShipButtons() const { return _shipButtons; }

    // ---- Results of what the popup started.
    void handleClanCreated(const VariantMap& reply);
    void handleResetPlayerName(int playerID, const std::string& name);
    void handleResetShipName(const VariantMap& reply);
    void toggleResetShipNames(bool on);

    // ---- Rules, as pure functions of the profile.
    // The nation of the highest captain level, the lowest number on equal levels, 0
    // when no nation was played.
    static int chooseBestNation(const VariantMap& profile);
    static int getNationLevel(const VariantMap& profile, int nation);
    static SProfileButtons getButtonRules(const SProfileFacts& facts);
    // The sum of a ship's mounted equipment levels.
    static int getMountedCount(const VariantMap& ship);

    engine::Node* findNode(const std::string& name) const;

    // ---- Shared with the player lists.
    // Puts `content` at the centre of `holder` in place of what an earlier call put there.
    static void replaceContent(engine::Node* holder, engine::Node* content);
    // The number badge of a button leading to the favourites: their count in full.
    static void showFavoritesCount(engine::Node* button);

protected:
    MenuProfile();

private:
    static std::string nationKey(int nation);
    SProfileFacts gatherFacts() const;
    void wireStaticButtons();
    void applyButtonRules(const SProfileButtons& rules);
    void fillRatings();
    void fillFleet();
    void fillNationToggles();
    void selectTab(ButtonToggle* tab, const std::string& page);
    void fitScrollContent();
    void setNodeVisible(const std::string& name, bool visible) const;
    void setNodeText(const std::string& name, const std::string& text) const;
    void updateBookmarksBadge();
    void openOnTopmost(engine::Node* popup, const std::string& name = std::string());
    void openNameEntry();
    void inviteToFleet();
    void writePrivateMessage();
    void runMountPulse(engine::Node* label);

    VariantMap _profile;
    int _playerID = 0;
    int _nation = 0;
    std::map<int, ButtonToggle*> _nationToggles;
    ButtonToggle* _selectedTab = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Size _minInnerSize;
    std::vector<ButtonSimple*> _shipButtons;
};
