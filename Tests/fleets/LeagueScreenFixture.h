// The league screen's world: the member assignment world of SelectMembersFixture (the
// player 501 and the member 502, the ship picker's layout, ships 40 BB and 1 DD of the
// fixture database) with the war pages' limits (Expert: 3 members, BB 1, CV 0, SS 2;
// Master: 4 members, BB 2, CV 1, SS 1), battles of 10 (Expert), 15 (Master) and 20
// (Conqueror) minutes with a start timeout of 60 s, Master leagues of 16 fleets and 5
// rounds, wars priced 100 (Expert) and 200 (Master) gold, the league layout "menu_psd/menu_wof.xml" in the package, a
// fleet of the player's in a chosen league and role, the league manager's season and
// war set through its state reply, and helpers that open the screen on top of the
// stack and read its chapters, pages and nodes, and tell which pages rebuilt.
#pragma once

#include "FixtureLayouts.h"
#include "LeagueLayout.h"
#include "SelectMembersFixture.h"
#include "fleets/MenuWof.h"
#include "fleets/MenuWofChapter.h"
#include "fleets/MenuWofPage.h"
#include "fleets/MenuWofPageFleetHistory.h"
#include "fleets/MenuWofPageFleetMembers.h"
#include "fleets/MenuWofPageLeagueFleets.h"
#include "fleets/MenuWofPageLeagueUpcoming.h"
#include "fleets/WofManager.h"
#include "foundation/Config.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

class LeagueScreenFixture : public SelectMembersFixture {
protected:
    static constexpr int kOwnFleet = 7;
    static constexpr int kOtherFleet = 9;
    static constexpr int kDay = 86400;

    void SetUp() override {
        SelectMembersFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installLeagueLayout(package.path());
        // The battle hour and distribution popups that the fleet chapter opens.
        installFixtureLayouts(package.path(), {"menu_cw_battle_time", "menu_cw_distribution"});
        // The opponent's head and the members' avatars.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[avatar_[0-9]+\.png\])"));
        for (auto& level : Config::_configs) {
            level[ConfigKey::ExpertBattleMembers] = 3;
            level[ConfigKey::MasterBattleMembers] = 4;
            level[ConfigKey::ExpertBattleBBCount] = 1;
            level[ConfigKey::ExpertBattleCVCount] = 0;
            level[ConfigKey::ExpertBattleSSCount] = 2;
            level[ConfigKey::MasterBattleBBCount] = 2;
            level[ConfigKey::MasterBattleCVCount] = 1;
            level[ConfigKey::MasterBattleSSCount] = 1;
            level[ConfigKey::ExpertBattleDuration] = 10;
            level[ConfigKey::MasterBattleDuration] = 15;
            level[ConfigKey::CWBattleDuration] = 20;
            level[ConfigKey::BattleWofStartTimeout] = 60;
            level[ConfigKey::MasterClanCount] = 16;
            level[ConfigKey::MasterRoundCount] = 5;
            level[ConfigKey::ExpertBattleCostGold] = 100;
            level[ConfigKey::MasterBattleCostGold] = 200;
        }
    }

    // The player in fleet 7 of `league` with `role`; the rest of the map as given.
    static void enterFleet(EClanRole role, int league, VariantMap clan = {}) {
        clan["ID"] = kOwnFleet;
        clan["Name"] = "Own fleet";
        clan["ShortName"] = "OWN";
        clan["Icon"] = 6;
        clan["League"] = league;
        clans()->setClanLocal(clan);
        player()->setClanRoleLocal(role);
    }

    // The state reply of the league manager with that war and season.
    static void setLeague(const VariantMap& war, const VariantMap& season) {
        WofManager::getInstance()->requestWofState(nullptr, {});
        reply("requestWofState", VariantMap{{"war", war}, {"season", season}});
    }

    // A season that started `startedAgo` seconds ago (negative: starts later) and ends
    // in `finishIn` seconds.
    static VariantMap season(int startedAgo, int finishIn) {
        return VariantMap{{"StartTime", now() - startedAgo}, {"FinishTime", now() + finishIn}};
    }

    // A war of `league` between the player's fleet (side A or B) and fleet 9, its
    // battle `battleIn` seconds away, pending unless `state` says otherwise.
    static VariantMap war(int league, bool weAreA, const VariantVector& ourMembers = {}, int battleIn = 3600,
                          int state = 0) {
        const VariantMap other{{"ID", kOtherFleet},
                               {"Name", "Other fleet"},
                               {"ShortName", "OTH"},
                               {"Icon", 3},
                               {"Head", VariantMap{{"Name", "Admiral"}, {"Icon", 2}}}};
        const VariantMap own{{"ID", kOwnFleet}, {"Name", "Own fleet"}, {"ShortName", "OWN"}};
        VariantMap war{{"ID", 31},
                       {"State", state},
                       {"League", league},
                       {"BattleTime", now() + battleIn},
                       {"ClanAID", weAreA ? kOwnFleet : kOtherFleet},
                       {"ClanBID", weAreA ? kOtherFleet : kOwnFleet},
                       {"ClanA", weAreA ? own : other},
                       {"ClanB", weAreA ? other : own}};
        war[weAreA ? "ClanAMembers" : "ClanBMembers"] = ourMembers;
        war[weAreA ? "ClanBMembers" : "ClanAMembers"] = VariantVector{warMember(900, 1)};
        return war;
    }

    static Variant warMember(int playerID, int serial, int shipID = 0) {
        return Variant(VariantMap{{"PlayerID", playerID},
                                  {"ShipID", shipID},
                                  {"ShipType", serial},
                                  {"ShipName", "Custom " + std::to_string(playerID)},
                                  {"Name", "Member " + std::to_string(playerID)},
                                  {"Status", 0},
                                  {"Icon", 1},
                                  {"Paid", 0},
                                  {"ClanRole", 2}});
    }

    // The league screen on that league, stacked and shown.
    MenuWof* open(int league) {
        MenuWof* screen = MenuWof::create(league);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(1);
        }
        return screen;
    }

    static engine::Node* node(MenuWof* screen, const std::string& path) {
        return screen->getPsdScene()->getChildByPath(path);
    }

    static ButtonToggle* tab(MenuWof* screen, const std::string& name) {
        return Helper::findNodeByName<ButtonToggle>(node(screen, "#fullTopBar"), name);
    }

    // A toggle as a touch works it: flipped first unless it does not flip itself.
    static void flip(ButtonToggle* toggle) {
        ASSERT_NE(toggle, nullptr);
        if (toggle->toggleOnTouch) {
            toggle->setToggleState(!toggle->getToggleState());
        }
        toggle->getClickCallback()(toggle);
    }

    // The request a page sends when it rebuilds; empty for a page that only logs it.
    static std::string requestOf(const MenuWofPage* page) {
        if (dynamic_cast<const MenuWofPageFleetMembers*>(page)) {
            return "requestClanMembersAll";
        }
        if (dynamic_cast<const MenuWofPageFleetHistory*>(page)) {
            return "wofRequestLogsWithClan";
        }
        if (dynamic_cast<const MenuWofPageLeagueFleets*>(page)) {
            return "requestClansByLeague";
        }
        if (dynamic_cast<const MenuWofPageLeagueUpcoming*>(page)) {
            return "wofRequestUpcomingsWithClan";
        }
        return std::string();
    }

    // The page's request waits for its reply.
    static bool asks(const MenuWofPage* page) {
        const std::string command = requestOf(page);
        for (const auto& response : GameServer::getInstance()->getResponses(command)) {
            if (response.delegate == page) {
                return true;
            }
        }
        return false;
    }

    // The pages of the screen that rebuilt: those that log it, and those whose request
    // waits. The upcoming wars page asks as soon as it is built and is left out.
    static size_t rebuiltPages(MenuWof* screen, const LogCapture& log) {
        size_t count = preparedPages(log);
        for (int chapter = 0; chapter < screen->getChapterCount(); ++chapter) {
            MenuWofChapter* each = screen->getChapter(chapter);
            for (int index = 0; index < each->getPageCount(); ++index) {
                const MenuWofPage* page = each->getPage(index);
                count += !dynamic_cast<const MenuWofPageLeagueUpcoming*>(page) && asks(page) ? 1 : 0;
            }
        }
        return count;
    }

    // How many rebuilds of the stand-in pages (of that class, when named) the log holds.
    static size_t preparedPages(const LogCapture& log, const std::string& page = "") {
        const std::string mark = "::prepare() -> league [";
        size_t count = 0;
        for (const std::string& line : log.lines()) {
            const size_t at = line.find(mark);
            if (at != std::string::npos && (page.empty() || line.compare(0, at, page) == 0)) {
                ++count;
            }
        }
        return count;
    }

    // The message box on top shows that text.
    static bool messageSays(const std::string& text) {
        auto* message = onTopmost<MenuMessage>();
        if (!message) {
            return false;
        }
        const std::vector<std::string> texts = textsUnder(message);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    template <typename T> static T* onTopmost() {
        for (engine::Node* child : GameLogic::getInstance()->getTopmost()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
};
