/*
 * Holds what the mission kinds share: building a stage by name, placing the player's ship, handing
 * out spawn points, counting the player's hits and ending the battle. create turns a class name
 * and parameters into a stage; createMapAndPlayerShip then loads the map before the ship that
 * starts on it. During the battle the count methods credit only events whose attacker is
 * _playerShipID. gameFinish closes the battle once, and the results stored through setResults feed
 * the menu made by createMenuResults. The export functions at the end build stages in scenes of
 * their own and write their data as JSON.
 */
#include "missions/MissionStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/ComponentVisualEffects.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/FileUtils.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "foundation/DataConverter.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "missions/MissionBismarkStage.h"
#include "missions/MissionCampaignStage.h"
#include "missions/MissionOperationStage.h"
#include "missions/MissionScapaFlowStage1.h"
#include "missions/MissionScapaFlowStage2.h"
#include "missions/MissionScapaFlowStage3.h"
#include "missions/MissionSurvival.h"
#include "missions/MissionTutorialStage1.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuResult.h"

#include <filesystem>
#include <system_error>
#include <utility>

// While this is true takeRandomPoint leaves the points in their groups, so an export shows the
// groups complete.
bool MissionStage::_exporting = false;

namespace {

constexpr const char* kExportFolder = "MissionsData";
// The camera looks this far ahead of the player's start point.
constexpr float kCameraLead = 300.0f;
constexpr int kMissionStartedFontSize = 22;
// A preset ship's upgrade levels: the middle level of the three main parts.
const std::vector<int> kPresetUpgrades = {2, 0, 2, 0, 2, 0};

std::map<std::string, MissionStage::Factory>& registeredStages() {
    // Built on first use, so a stage may be registered during static initialisation in any order.
    static std::map<std::string, MissionStage::Factory> stages;
    return stages;
}

int param(const VariantMap& params, const char* key) { return Helper::getMapInt(params, key); }

// The kinds by class name.
MissionStage* createByClassName(BattleScene* scene, const std::string& name, const VariantMap& params) {
    if (name == "MissionCampaignStage") {
        return new MissionCampaignStage(scene, param(params, "nation"), param(params, "chapter"),
                                        param(params, "mission"));
    }
    if (name == "MissionOperationStage") {
        return new MissionOperationStage(scene, param(params, "class"), param(params, "stage"));
    }
    if (name == "MissionSurvival") {
        return new MissionSurvival(scene, param(params, "mode"), param(params, "wave"));
    }
    if (name == MissionBismarkStage::kClassName) {
        return new MissionBismarkStage(scene);
    }
    if (name == MissionTutorialStage1::kClassName) {
        return new MissionTutorialStage1(scene);
    }
    if (name == MissionScapaFlowStage1::kClassName) {
        return new MissionScapaFlowStage1(scene);
    }
    if (name == MissionScapaFlowStage2::kClassName) {
        return new MissionScapaFlowStage2(scene);
    }
    if (name == MissionScapaFlowStage3::kClassName) {
        return new MissionScapaFlowStage3(scene);
    }
    // An unknown name gives null, which create passes on to its caller.
    return nullptr;
}

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Empties the export folder and makes it again. The folder is always the writable
// folder's own "MissionsData": a link standing in its place is removed as a link, and
// links inside are removed without following them.
bool resetExportFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    // The calls that take an error_code report a failure instead of throwing, so it can be logged
    // and returned as false.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    // symlink_status describes the link itself and not its destination, which is what makes this
    // test work.
    if (fs::is_symlink(status)) {
        fs::remove(folder, error);
    } else if (fs::exists(status)) {
        fs::remove_all(folder, error);
    }
    if (error) {
        KVLog("MissionStage::exportAllMissionTypesDataIntoJsons() -> cannot remove [%s]", folder.c_str());
        return false;
    }
    fs::create_directories(folder, error);
    if (error) {
        KVLog("MissionStage::exportAllMissionTypesDataIntoJsons() -> cannot create [%s]", folder.c_str());
        return false;
    }
    return true;
}

void writeExport(const std::string& folder, const char* file, const VariantMap& data) {
    const std::string path = folder + "/" + file;
    // A failed write is only logged, so the remaining exports still run.
    if (!engine::FileUtils::getInstance()->writeStringToFile(DataConverter::valueMapToJson(data), path)) {
        KVLog("MissionStage::exportAllMissionTypesDataIntoJsons() -> cannot write [%s]", path.c_str());
    }
}

} // namespace

MissionStage* MissionStage::create(BattleScene* scene, const std::string& className, const VariantMap& params) {
    // A registered factory wins over a built-in kind of the same name, and its stage is returned
    // without the isValid test below.
    auto registered = registeredStages().find(className);
    if (registered != registeredStages().end()) {
        return registered->second(scene, params);
    }
    MissionStage* stage = createByClassName(scene, className, params);
    // A built-in stage that finds its parameters invalid is deleted here, so the caller gets
    // either a usable stage or null.
    if (stage && !stage->isValid()) {
        delete stage;
        return nullptr;
    }
    return stage;
}

void MissionStage::registerStage(const std::string& name, Factory factory) {
    // Registering a name again replaces the earlier factory.
    registeredStages()[name] = std::move(factory);
}

void MissionStage::clearRegisteredStages() { registeredStages().clear(); }

void MissionStage::update(float /*dt*/) {}

void MissionStage::drawOnGui(engine::DrawNode* drawNode) {
    if (!drawNode || !Options::GetInstance()->GetOption(Options::STORE_RENDER_LINES).asBool()) {
        return;
    }
    _playerSpawnPoint.draw(drawNode, _scene ? _scene->camera : nullptr,
                           engine::Color4F(engine::Color4B(0, 128, 255, 128)),
                           engine::Color4F(engine::Color4B(255, 255, 0, 255)));
}

void MissionStage::setBattleCancel() {
    // Set before gameFinish, so that doGameFinish can already see that the battle was cancelled.
    _battleCancel = true;
    gameFinish(false, localized("LS_PLAY_BATTLE_CANCEL"));
}

VariantMap MissionStage::exportData() const {
    VariantMap groups;
    // Writes the points the groups hold now; those already taken by ships are gone unless
    // _exporting was set.
    for (const auto& group : _spawnGroups) {
        VariantVector points;
        for (const SpawnPoint& point : group.second) {
            points.push_back(Variant(point.exportData()));
        }
        groups[group.first] = Variant(points);
    }
    return VariantMap{{"pointGroups", Variant(groups)}, {"playerSpawnPoint", Variant(_playerSpawnPoint.exportData())}};
}

void MissionStage::gameFinish(bool victory, const std::string& reason) {
    // Only the first call counts; a later victory or defeat changes nothing. The flag is set
    // before doGameFinish, so a call made from inside it returns here too.
    if (_finished) {
        return;
    }
    _finished = true;
    // From here on the player's input no longer reaches the ship.
    GameLogic::getInstance()->deleteGameController();
    // Comes before the exit request, so that a kind can store its results before the battle is
    // left.
    doGameFinish(victory, reason);
    if (_scene) {
        _scene->requestExitFromBattle(reason, victory);
    }
}

void MissionStage::setResults(GameLogic::BattleType type, const VariantMap& results) {
    _resultType = type;
    _results = results;
}

MenuSceneLayer* MissionStage::createMenuResults() const { return MenuResult::create(_resultType, _results); }

bool MissionStage::takeRandomSpawnPoint(const std::string& group, SpawnPoint& point) {
    auto found = _spawnGroups.find(group);
    // A group the map does not have is no error: the caller's point stays untouched and the ship
    // is still placed. Only a group that exists but is used up fails, with a message naming it.
    if (found == _spawnGroups.end()) {
        return true;
    }
    if (!takeRandomPoint(found->second, point)) {
        engine::MessageBox::show(group, "Warning! not enough spawn points!");
        return false;
    }
    return true;
}

bool MissionStage::takeRandomPoint(std::vector<SpawnPoint>& points, SpawnPoint& point) {
    // Without this test the upper bound below would be -1.
    if (points.empty()) {
        return false;
    }
    const int index = engine::Random::simulation().nextInt(0, static_cast<int>(points.size()) - 1);
    point = points[static_cast<size_t>(index)];
    // A taken point is removed, so no two ships start on the same entry. With three points the
    // index is 0 to 2, and the next call chooses from the two left.
    if (!_exporting) {
        points.erase(points.begin() + index);
    }
    return true;
}

void MissionStage::createMap(bool localWeather) {
    _scene->createMap(_mapName, localWeather);
    _scene->loadWeapons("team0_weapons", 0);
    _scene->loadWeapons("team1_weapons", 1);
    _scene->loadWeapons("weapons", 2);
}

void MissionStage::createPlayerShip(const SpawnPoint& point, float startSpeed) {
    GamePlayer* player = GamePlayer::getInstance();
    player->setBattleTeam(0);
    _playerSpawnPoint = point;
    int accountShipID = 0;
    // Serial 0 means the kind has set no ship, so the account's active one is used. The serial
    // found is stored, and playerResults later reports it as the ship type. When the kind has set
    // a serial, accountShipID stays 0 and the preset branch below is taken.
    if (_playerShipSerial == 0) {
        accountShipID = player->getActiveShipID();
        _playerShipSerial = player->getPlayerShipType(accountShipID);
        _playerShipName = player->getActiveShipName();
    }
    Ship* ship = nullptr;
    if (accountShipID != 0) {
        ship = _scene->shipCache->createShip(_playerShipSerial, accountShipID, 0, _playerShipName, player->getName(),
                                             Ship::InitData(accountShipID));
    } else {
        Ship::InitData preset;
        preset.upgrades = kPresetUpgrades;
        ship = _scene->shipCache->createShip(_playerShipSerial, 0, 0, _playerShipName, std::string(), preset);
    }
    // Without a ship the HUD and the camera are left alone, and _playerShipID keeps its earlier
    // value.
    if (!ship) {
        KVLog("MissionStage::createPlayerShip() -> ship not created [%i]", _playerShipSerial);
        return;
    }
    // The ship's id within the battle, not the account's ship id. Attacker and killer ids are
    // compared with it.
    _playerShipID = ship->getLocalID();
    _scene->setPlayerShipID(_playerShipID);
    ship->setWorldPosition(point.getPosition());
    // Map rotation and ship angle differ by 90 degrees: a point turned by 90 gives angle 0. The
    // desired angle is set to the same value, so the ship does not begin with a turn.
    ship->setAngle(point.getRotation() - 90.0f);
    ship->setDesiredAngle(point.getRotation() - 90.0f);
    GuiLayer* hud = _scene->guiLayer;
    // A ship that starts under way gets the wake it would already have left, and the engine pad is
    // set to match. With a speed of 0 neither is touched.
    if (startSpeed > 0.0f) {
        if (ComponentVisualEffects* effects = ship->getVisualEffects()) {
            effects->createWakeInPastTimeWithSpeed(startSpeed);
        }
        ship->setSpeed(startSpeed);
        if (hud && hud->enginePad) {
            hud->enginePad->setNewState(GuiLayer::ENGINE_FULL_SPEED);
        }
    }
    if (hud) {
        hud->updatePlayerShip();
    }
    if (GameCamera* camera = _scene->camera) {
        camera->updateAttachedShipPosition();
        // The lead is along y whatever way the ship points: a start at (0, -2000) aims the camera
        // at (0, -1700).
        camera->setDesiredPosition(point.getPosition() + engine::Vec2(0.0f, kCameraLead));
    }
}

void MissionStage::createMapAndPlayerShip(bool localWeather, float startSpeed) {
    createMap(localWeather);
    // The start point is read from the map, so createMap has to come first. Without a level map
    // the default point is used.
    const SpawnPoint point =
        _scene->levelMap ? _scene->levelMap->loadSpawnPoint("objects", "player_ship") : SpawnPoint();
    createPlayerShip(point, startSpeed);
    if (_scene->guiLayer) {
        _scene->guiLayer->showScreenMessage(localized("LS_MISSION_STARTED"), engine::Color3B(255, 255, 255),
                                            kMissionStartedFontSize);
    }
}

void MissionStage::countPlayerShipHit(int attackerID, float damage) {
    if (attackerID == _playerShipID) {
        _damageToShips += damage;
    }
}

bool MissionStage::countPlayerShipKill(int killerID) {
    // The result tells the caller whether the kill was the player's, so that a kind can add its
    // own count.
    if (killerID != _playerShipID) {
        return false;
    }
    ++_sunkByPlayer;
    return true;
}

void MissionStage::countPlayerAircraftHit(int attackerID, float damage) {
    if (attackerID == _playerShipID) {
        _damageToAircraft += damage;
    }
}

void MissionStage::countPlayerAircraftKill(int attackerID) {
    if (attackerID == _playerShipID) {
        ++_aircraftDownedByPlayer;
    }
}

VariantMap MissionStage::playerResults(bool victory, const std::string& reason) const {
    return VariantMap{{"playerShipType", Variant(_playerShipSerial)},
                      {"victory", Variant(victory)},
                      {"reason", Variant(reason)},
                      {"playTime", Variant(static_cast<int>(_scene->clockTime))},
                      {"mapName", Variant(_mapName)},
                      {"totalDamage", Variant(static_cast<int>(_damageToShips + _damageToAircraft))},
                      {"sunkenEnemyShips", Variant(_sunkByPlayer)}};
}

VariantMap MissionStage::exportStageData(const std::string& className, const VariantMap& params) {
    BattleScene* current = BattleScene::_instance;
    BattleScene* scene = BattleScene::create(className, params, false, true);
    // Put back at once, so that the scene built for the export does not stay the current battle.
    // This also happens when the creation failed.
    BattleScene::_instance = current;
    if (!scene || !scene->missionStage) {
        return VariantMap();
    }
    return scene->missionStage->exportData();
}

void MissionStage::exportAllMissionTypesDataIntoJsons() {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath() + kExportFolder;
    KVLog("exportAllMissionTypesDataIntoJsons\n%s", folder.c_str());
    // Nothing is written unless the folder could be emptied, so old and new exports never mix.
    if (!resetExportFolder(folder)) {
        return;
    }
    KVLog("exporting operation missions...");
    writeExport(folder, "operations.json", MissionOperationStage::exportAllMissionsData());
    KVLog("exporting campaign missions...");
    writeExport(folder, "campaign.json", MissionCampaignStage::exportAllMissionsData());
    KVLog("exporting survival missions...");
    writeExport(folder, "survival.json", MissionSurvival::exportAllMissionsData());
    KVLog("completed.");
}
