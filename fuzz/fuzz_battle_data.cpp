// The battle data of a logged league battle, as the server's reply carries it, through
// the league manager's whole path: inflation with its 16 MiB cap, the binary value map,
// and the summary popup, built from its layout, reading the teams, their players and
// the kill events into its ship and kill lists. Any bytes open a popup with a decoded
// map or nothing; none crashes, allocates beyond the cap (run with -malloc_limit_mb
// above 16) or lists more ships than a fleet has or more kills than ships.
#include "FuzzSupport.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "fleets/MenuWofLogBattle.h"
#include "fleets/WofManager.h"
#include "foundation/Helper.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#ifndef KVR_FIXTURES_DIR
#define KVR_FIXTURES_DIR ""
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    // A private package holding the popup's layout (without its art).
    char pattern[] = "/tmp/kvr-fuzz-battle-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::abort();
    }
    const std::string folder = std::string(made) + "/";
    std::error_code error;
    std::filesystem::create_directories(folder + "menu_psd", error);
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/" + MenuWofLogBattle::kLayout,
                               folder + MenuWofLogBattle::kLayout, error);
    if (error) {
        std::abort();
    }
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(folder);
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::FileUtils::getInstance()->setPopupNotify(false);
    // Without its layout no popup would open and the run would fuzz the decoders alone.
    FUZZ_CHECK(PsdScene::create(MenuWofLogBattle::kLayout) != nullptr);
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const VariantMap reply{{"data", std::string(reinterpret_cast<const char*>(data), size)}};
    const VariantMap log{{"ID", 1}};
    WofManager::onWofLogBattleData(WOF_BATTLE_EXPERT, log, 1, reply);
    if (MenuWofLogBattle* popup = MenuWofLogBattle::_instance) {
        FUZZ_CHECK(!popup->getBattleData().empty());
        MenuLayoutBox* attackers = popup->getAttackerList();
        MenuLayoutBox* defenders = popup->getDefenderList();
        MenuLayoutBox* kills = popup->getLogList();
        FUZZ_CHECK(attackers && defenders && kills);
        const size_t limit = static_cast<size_t>(MenuWofLogBattleBase::kMaxTeamPlayers);
        FUZZ_CHECK(attackers->getChildrenCount() <= limit && defenders->getChildrenCount() <= limit);
        FUZZ_CHECK(kills->getChildrenCount() <= attackers->getChildrenCount() + defenders->getChildrenCount());
    }
    // The popup has no scene to join, so the pool lets it go.
    engine::AutoreleasePool::getInstance()->clear();
    FUZZ_CHECK(MenuWofLogBattle::_instance == nullptr);
    return 0;
}
