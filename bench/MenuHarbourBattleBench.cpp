// The harbour assault screen's per-frame work on a full assault: 12 attackers and 12
// defenders with skills and 20 defence units in one battle. Measures the skill states
// of all 24 skilled ships (cool-down, closest target of the skill's classes, widget
// update) and the sweep for ships that are gone, against the plain baseline of the
// same 24 closest-target searches alone. The figures are written down in
// HarbourBattleFigures.md.
#include "BattleBenchSetup.h"
#include "PngWriter.h"
#include "SkilledShipStates.h"
#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kSkilledPerSide = 12;
constexpr int kDefenceUnits = 20;
constexpr float kFrame = 1.0f / 60.0f;
// Cooling skills stay cooling for the whole run.
constexpr float kLongCoolDown = 1.0e9f;
const std::set<EShipClass> kAllClasses = {SHIP_CLASS_DD, SHIP_CLASS_CL, SHIP_CLASS_CA,
                                          SHIP_CLASS_BB, SHIP_CLASS_CV, SHIP_CLASS_SS};

// The skill pictures and the ready glow, as the application's resources hold them.
void writeSkillResources(const std::string& resources) {
    writeFile(resources + "skills.png", writeRgbaPng(200, 100, std::vector<uint16_t>(200 * 100 * 4, 255)));
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                       " <key>metadata</key><dict><key>format</key><integer>1</integer>"
                       "<key>textureFileName</key><string>skills.png</string></dict>\n <key>frames</key>\n <dict>\n";
    for (const char* name : {"skill_back.png", "skill_icon.png", "skill-icon_not-available.png"}) {
        text += std::string("  <key>") + name +
                "</key><dict><key>frame</key><string>{{0,0},{96,96}}</string><key>offset</key><string>{0,0}"
                "</string><key>sourceSize</key><string>{96,96}</string></dict>\n";
    }
    std::ofstream(resources + "skills.plist") << text << " </dict>\n</dict>\n</plist>\n";
    std::filesystem::create_directories(resources + "QVHarbourAssault");
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/QVHarbourAssault/Skill_Cooltime_Ready.csb",
                               resources + "QVHarbourAssault/Skill_Cooltime_Ready.csb",
                               std::filesystem::copy_options::overwrite_existing);
}

// One battle and one screen for the whole program: the attackers on team 1, the
// defenders and defence units on team 0. Half of each side's skills are ready (a
// target of their classes is in the battle), the others cool down.
struct Assault {
    BattleScene* scene = nullptr;
    MenuHarbourBattle* screen = nullptr;

    Assault() {
        const std::string resources = battle_bench::prepareFolders();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("bench", engine::Rect(0, 0, 1280, 720)));
        writeSkillResources(resources);
        scene = offline_battle::createBattle(battle_bench::kSeed);
        if (!scene) {
            return;
        }
        offline_battle::spawnFleets(scene, kSkilledPerSide + kDefenceUnits);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("skills.plist");
        screen = new MenuHarbourBattle();
        screen->battleScene = scene;
        screen->attackerSkillBox = MenuLayoutBoxVerticalReverse::create(28.0f);
        screen->defenderSkillBox = MenuLayoutBoxVerticalReverse::create(18.0f);
        screen->addChild(screen->attackerSkillBox);
        screen->addChild(screen->defenderSkillBox);
        int attackers = 0;
        int defenders = 0;
        for (Ship* ship : scene->shipCache->getShips()) {
            if (ship->getTeam() == 1 && attackers < kSkilledPerSide) {
                addState(ship, true, attackers++);
            } else if (ship->getTeam() == 0 && defenders < kSkilledPerSide) {
                addState(ship, false, defenders++);
            } else if (ship->getTeam() == 0) {
                screen->defenceWeaponShipIDs.push_back(ship->getLocalID());
            }
        }
        engine::AutoreleasePool::getInstance()->clear();
    }

    void addState(Ship* ship, bool attacker, int index) {
        const bool ready = index % 2 == 0;
        const float coolDown = ready ? 0.0f : kLongCoolDown;
        addSkilledState(screen, ship, attacker, index % 12, kAllClasses, coolDown, coolDown);
    }
};

Assault& assault() {
    static Assault instance;
    return instance;
}

void BM_SkillStates(benchmark::State& run) {
    Assault& a = assault();
    if (!a.screen) {
        run.SkipWithError("no battle");
        return;
    }
    for (auto _ : run) {
        for (MenuHarbourBattle::ShipState& state : a.screen->attackers) {
            a.screen->updateSkillState(kFrame, state);
        }
        for (MenuHarbourBattle::ShipState& state : a.screen->defenders) {
            a.screen->updateSkillState(kFrame, state);
        }
    }
    run.counters["states"] = static_cast<double>(a.screen->attackers.size() + a.screen->defenders.size());
}
BENCHMARK(BM_SkillStates);

// The baseline: only the closest-target searches the skill states make.
void BM_ClosestTargetSearchesAlone(benchmark::State& run) {
    Assault& a = assault();
    if (!a.screen) {
        run.SkipWithError("no battle");
        return;
    }
    const ShipCache* cache = a.scene->shipCache;
    for (auto _ : run) {
        for (const auto* list : {&a.screen->attackers, &a.screen->defenders}) {
            for (const MenuHarbourBattle::ShipState& state : *list) {
                benchmark::DoNotOptimize(
                    cache->findClosestEnemyShipByClasses(cache->getShipByID(state.shipID), state.skillTargetClasses));
            }
        }
    }
}
BENCHMARK(BM_ClosestTargetSearchesAlone);

// Every ship still there: the steady state of each unpaused frame.
void BM_DeleteDeadShips(benchmark::State& run) {
    Assault& a = assault();
    if (!a.screen) {
        run.SkipWithError("no battle");
        return;
    }
    for (auto _ : run) {
        a.screen->deleteDeadShips();
    }
    run.counters["ids"] = static_cast<double>(a.screen->attackers.size() + a.screen->defenders.size() +
                                              a.screen->defenceWeaponShipIDs.size());
}
BENCHMARK(BM_DeleteDeadShips);

} // namespace

BENCHMARK_MAIN();
