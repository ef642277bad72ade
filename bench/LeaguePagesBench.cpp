// The league screen's list pages on the fixture layout: one second of the fleets page
// with 300 fleets (every row's war readiness and status), and full rebuilds of the
// members page with 50 members and of the fleet history page with 200 logs from the
// layout's row templates. The baselines are the same number of bare template copies
// (rebuilds) and of status texts written to the rows (the second), so the ratios are
// the cost of the rules, the lookups and filling the rows. The figures are written
// down in LeaguePagesFigures.md.
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "fleets/MenuWofPageFleetHistory.h"
#include "fleets/MenuWofPageFleetMembers.h"
#include "fleets/MenuWofPageLeagueFleets.h"
#include "foundation/Config.h"
#include "foundation/Helper.h"
#include "foundation/Variant.h"
#include "server/GameServer.h"
#include "ui/ButtonSimple.h"
#include "ui/PsdScene.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifndef KVR_FIXTURES_DIR
// An empty default lets the program compile without the build's definition; the Pages constructor
// then stops with a message instead of searching for a layout it cannot find.
#define KVR_FIXTURES_DIR ""
#endif

namespace {

// These counts size the made-up data and also scale the items processed, so the rates come out per
// row. kLogs has to be a multiple of 4, because it is split over four lists: 202 would give 4 x 50
// = 200 logs, and the size check in Pages would end the program.
constexpr int kFleets = 300;
constexpr int kMembers = 50;
constexpr int kLogs = 200;

// The server time is read once, so all rows count from the same moment. WofUnlockTime cycles
// through now, now + 600 and now + 1200, and BattleHour through 0 to 23, so a pass over the rows
// meets differing times rather than one repeated case. Ratings fall from 5000 to 4701 while the
// places rise from 1 to 300.
VariantVector fleets() {
    const int now = GameServer::getInstance()->getServerTime();
    VariantVector list;
    for (int i = 0; i < kFleets; ++i) {
        list.push_back(Variant(VariantMap{{"ID", 1000 + i},
                                          {"Name", "Fleet " + std::to_string(i)},
                                          {"ShortName", "F" + std::to_string(i)},
                                          {"Head", VariantMap{{"Name", "Head"}}},
                                          {"BattleHour", i % 24},
                                          {"WofUnlockTime", now + (i % 3) * 600},
                                          {"PlaceExpert", i + 1},
                                          {"PlaceOldExpert", i},
                                          {"RatingExpert", 5000 - i}}));
    }
    return list;
}

// Roles cycle through 1 to 5 and every second member is online, so the rows differ in both.
VariantVector members() {
    VariantVector list;
    for (int i = 0; i < kMembers; ++i) {
        list.push_back(Variant(VariantMap{{"ID", 2000 + i},
                                          {"Name", "Member " + std::to_string(i)},
                                          {"ClanRole", 1 + i % 5},
                                          {"Online", i % 2 == 0},
                                          {"LastLogin", 1700000000},
                                          {"Rating", 100 + i}}));
    }
    return list;
}

// IDs run on from first, so callers can keep several lists apart. The multiplier scatters the
// times within a span of 100000 seconds, leaving the list out of time order: entry 12 gets an
// offset of 95028, entry 13 gets 102947 % 100000 = 2947.
VariantVector logs(int first, int count) {
    VariantVector list;
    for (int i = 0; i < count; ++i) {
        list.push_back(Variant(VariantMap{{"ID", first + i},
                                          {"Time", 1700000000 + (i * 7919) % 100000},
                                          {"ClanAID", 1},
                                          {"ClanBID", 2},
                                          {"WinnerClanA", i % 2 == 0},
                                          {"ClanBName", "Other"}}));
    }
    return list;
}

// Hands a made-up reply straight to the server object's response handler, so the pages fill
// without a connection.
void reply(const std::string& command, const VariantMap& params) {
    GameServer::getInstance()->onExtensionResponse(nullptr, command, params);
}

// The layout and the three pages, filled once for the whole program.
struct Pages {
    PsdScene* layout = nullptr;
    MenuWofPageLeagueFleets* fleets = nullptr;
    MenuWofPageFleetMembers* members = nullptr;
    MenuWofPageFleetHistory* history = nullptr;

    Pages() {
        if (std::string(KVR_FIXTURES_DIR).empty()) {
            std::fprintf(stderr, "LeaguePagesBench: the fixtures folder is not known\n");
            std::exit(1);
        }
        engine::FileUtils::getInstance()->addSearchPath(std::string(KVR_FIXTURES_DIR) + "/ui", true);
        engine::Director::getInstance();
        layout = PsdScene::create("menu_psd/menu_wof.xml");
        if (!layout) {
            std::fprintf(stderr, "LeaguePagesBench: the league layout does not load\n");
            std::exit(1);
        }
        // The layout is kept for the whole program; this reference holds it through the pool
        // clears below and in the timed loops.
        layout->retain();
        // The league's rules as the game data would give them.
        for (auto& level : Config::_configs) {
            // Written to every entry of the table, and before any page is created, so the rules
            // are in place when the first rows are filled.
            level[ConfigKey::ExpertBattleDuration] = 10;
            level[ConfigKey::BattleWofStartTimeout] = 60;
        }
        GameServer::getInstance()->_loggedIn = true;
        // Each page is created, prepared and only then sent its reply, and the size check below
        // counts on those replies having filled it.
        fleets = new MenuWofPageLeagueFleets(nullptr, layout->getChildByPath("EXPERT/#scrollV_#fullHeight_list"),
                                             nullptr, CLAN_LEAGUE_EXPERT);
        fleets->prepare();
        // The leading :: is needed because the member of the same name hides the function inside
        // this struct.
        reply("requestClansByLeague", VariantMap{{"clans", ::fleets()}});
        members = new MenuWofPageFleetMembers(nullptr, layout->getChildByPath("FLEET/MEMBERS"), nullptr);
        members->prepare();
        reply("requestClanMembersAll", VariantMap{{"members", ::members()}});
        history =
            new MenuWofPageFleetHistory(nullptr, layout->getChildByPath("FLEET/#scrollV_#fullHeight_history"), nullptr);
        history->prepare();
        // Four lists of 50 with the ID ranges 1-50, 1001-1050, 2001-2050 and 3001-3050, so no log
        // shares an ID with another.
        reply("wofRequestLogsWithClan", VariantMap{{"expert", logs(1, kLogs / 4)},
                                                   {"master", logs(1001, kLogs / 4)},
                                                   {"cwPillage", logs(2001, kLogs / 4)},
                                                   {"cwWar", logs(3001, kLogs / 4)}});
        // Empties the pool of what the setup left, which would otherwise be charged to the first
        // timed loop that clears it.
        engine::AutoreleasePool::getInstance()->clear();
        // A page with fewer rows would still be reported at the full count, making its rate wrong,
        // so the program ends here instead.
        if (fleets->getRows().size() != kFleets || members->getMemberButtons().size() != kMembers ||
            history->getLogButtons().size() != kLogs) {
            std::fprintf(stderr, "LeaguePagesBench: the pages did not fill\n");
            std::exit(1);
        }
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so the setup is not
// measured. Later benchmarks get the same pages, in the state the earlier ones left them.
Pages& pages() {
    static Pages instance;
    return instance;
}

void BM_FleetsSecond(benchmark::State& state) {
    MenuWofPageLeagueFleets* page = pages().fleets;
    for (auto _ : state) {
        page->updateSecond(1.0f);
    }
    state.SetItemsProcessed(state.iterations() * kFleets);
}
BENCHMARK(BM_FleetsSecond);

// Uses the same rows as the full second, but with a fixed state and text: what remains is the
// lookup of the STATUS node and the write, with no rule evaluated.
void BM_FleetsSecondBaseline(benchmark::State& state) {
    MenuWofPageLeagueFleets* page = pages().fleets;
    for (auto _ : state) {
        for (ButtonSimple* row : page->getRows()) {
            row->setEnabled(false);
            Helper::findNodeByNameSetText(row, "STATUS", "ready");
        }
    }
    state.SetItemsProcessed(state.iterations() * kFleets);
}
BENCHMARK(BM_FleetsSecondBaseline);

void BM_MembersRebuild(benchmark::State& state) {
    MenuWofPageFleetMembers* page = pages().members;
    for (auto _ : state) {
        page->updateInfo();
        // Cleared in every pass so that released nodes do not pile up over the run. The clear is
        // inside the timing here and in templateCopies alike, so it weighs on both sides of the
        // ratio.
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_MembersRebuild);

void BM_HistoryRebuild(benchmark::State& state) {
    MenuWofPageFleetHistory* page = pages().history;
    for (auto _ : state) {
        page->updateInfo();
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.SetItemsProcessed(state.iterations() * kLogs);
}
BENCHMARK(BM_HistoryRebuild);

// Bare copies of a row template, as many as a rebuild makes.
void templateCopies(benchmark::State& state, const char* path, int count) {
    // Fetched before the loop, so that building the pages is not timed when this benchmark is the
    // first to run.
    PsdScene* layout = pages().layout;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // The copies are never attached to a parent or filled, which leaves only the cost of
            // making them and of the clear that follows.
            benchmark::DoNotOptimize(layout->createNodeTreeByTemplate(path));
        }
        engine::AutoreleasePool::getInstance()->clear();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_MembersBaseline(benchmark::State& state) {
    templateCopies(state, MenuWofPageFleetMembers::kMemberTemplate, kMembers);
}
BENCHMARK(BM_MembersBaseline);

void BM_HistoryBaseline(benchmark::State& state) {
    templateCopies(state, MenuWofPageFleetHistory::kLogTemplate, kLogs);
}
BENCHMARK(BM_HistoryBaseline);

} // namespace

BENCHMARK_MAIN();
