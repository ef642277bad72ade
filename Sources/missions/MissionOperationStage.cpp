/*
 * Plays one stage of an operation, from reading its data row to paying for the win. The
 * constructor settles the stage index, reads the row and creates the battle, while the ship
 * overrides supply the rows and mark critical ships. Sunk or escaped critical ships then decide
 * the outcome and call gameFinish. doGameFinish works out the rewards, the tutorial steps or the
 * cost of a defeat, and hands everything to finishResults. Both the ship rows and the payment use
 * the settled stage index, so it must be fixed before anything else reads it.
 */
#include "missions/MissionOperationStage.h"

#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Ship.h"
#include "engine/MessageBox.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"

#include <algorithm>
#include <cstdio>

namespace {

const engine::Color3B kWhite(255, 255, 255);
constexpr int kTitleFontSize = 22;
// The tutorial steps that an operation win of the destroyers moves on, with their
// progress stages.
constexpr int kTutorialOperationClass = 0;
constexpr int kTutorialFirstStageStep = 1;
constexpr int kTutorialSecondStageStep = 4;
constexpr int kTutorialSecondStage = 1;

// The pattern must hold exactly two integer conversions; text beyond 127 characters is cut.
std::string format(const char* pattern, int a, int b) {
    char text[128];
    std::snprintf(text, sizeof(text), pattern, a, b);
    return text;
}

} // namespace

MissionOperationStage::MissionOperationStage(BattleScene* scene, int shipClass, int stage)
    : MissionScriptedStage(scene, "MissionOperationStage"), _shipClass(shipClass), _stage(stage) {
    KVLog("MissionOperationStage() -> class:%i stageIndex:%i", shipClass, stage);
    Zarezaduv* data = Zarezaduv::getInstance();
    const int count = data->getOperationStageCount(shipClass);
    // With 10 stages the last index is 9, so a request for stage 12 plays stage 9. The log line
    // above still shows the index that was asked for.
    if (_stage >= count) {
        _stage = count - 1;
    }
    _operationData = data->getOperationData(shipClass, _stage);
    _timer = Helper::getMapFloat(_operationData, "Timer");
    _mapName = Helper::getMapString(_operationData, "Map");
    // Without a map the object is still constructed, but no battle is created and neither the
    // title nor the description is shown.
    if (_mapName.empty()) {
        KVLog("MissionOperationStage-> class:%i stageIndex:%i empty", shipClass, _stage);
        engine::MessageBox::show(format("Map for operation is empty -> class:%i stageIndex:%i", shipClass, _stage),
                                 "Error");
        return;
    }
    createBattle();
    if (_scene->guiLayer) {
        _scene->guiLayer->showScreenMessage(localized(Helper::getMapString(_operationData, "Name")), kWhite,
                                            kTitleFontSize);
    }
    showDelayedText(localized(Helper::getMapString(_operationData, "Desc")));
}

// ---- Ships.

std::vector<VariantMap> MissionOperationStage::shipRows() const {
    return Zarezaduv::getInstance()->getOperationShips(_shipClass, _stage);
}

std::string MissionOperationStage::shipName(const VariantMap& /*row*/) const { return std::string(); }

// _criticalPresent is set here and never cleared, so it tells what a side started with even after
// those ships are gone.
void MissionOperationStage::shipCreated(Ship* ship, const VariantMap& row) {
    const int level = Helper::getMapInt(row, "Critical");
    if (level != 0) {
        ship->setCriticalLevel(level);
        _criticalPresent[teamIndex(ship->getTeam())] = true;
    }
}

// Looks at the ships in _shipStates now, so unlike _criticalPresent the answer can turn false
// during the battle.
bool MissionOperationStage::hasCriticalShips() const {
    return std::any_of(_shipStates.begin(), _shipStates.end(),
                       [](const ShipState& state) { return state.ship->getCriticalLevel() != 0; });
}

bool MissionOperationStage::hasCriticalShips(int team) const {
    return std::any_of(_shipStates.begin(), _shipStates.end(), [team](const ShipState& state) {
        return state.ship->getCriticalLevel() != 0 && teamIndex(state.ship->getTeam()) == teamIndex(team);
    });
}

// Losing one critical ship of the player's side is enough for defeat. An enemy one wins only if
// the player started with none and no other critical ship is left: with two critical enemies, the
// second sinking wins. This counts on the sunk ship no longer being in _shipStates as a critical
// one, since it is not removed here.
void MissionOperationStage::criticalShipKilled(Ship* ship, int /*level*/) {
    if (ship->getTeam() == 0) {
        gameFinish(false, localized("LS_PLAYER_CRITICAL_SHIP_SUNK"));
        return;
    }
    // With ships of its own to bring home, the player wins by the escape, not by sinking.
    if (_criticalPresent[0] || hasCriticalShips()) {
        return;
    }
    gameFinish(true, localized("LS_MISSION_COMPLETED"));
}

void MissionOperationStage::criticalShipEscaped(Ship* ship, int /*level*/) {
    if (ship->getTeam() == 1) {
        gameFinish(false, localized("LS_PLAYER_ENEMY_RETREATED"));
        return;
    }
    // The ship has to leave the list before the count, or the last one to escape would still be
    // found and the win would not come. With two critical ships, the first escape leaves one and
    // the second finishes the battle.
    removeShipFromStates(ship);
    if (!hasCriticalShips(0)) {
        gameFinish(true, localized("LS_PLAYER_SHIPS_ESCAPE"));
    }
}

// ---- Finish.

void MissionOperationStage::payTutorialSteps() {
    if (_shipClass != kTutorialOperationClass) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    const int step = player->getTutorialStep();
    // At step 1 a win on any stage of this class counts; at step 4 it must be the stage with index
    // 1. The step is read once and the branches exclude each other, so one win moves the tutorial
    // by one step at most.
    if (step == kTutorialFirstStageStep) {
        player->setNextTutorialStep();
        GameAnalytics::getInstance()->eventProgress(kProgressOperation1);
    } else if (_stage == kTutorialSecondStage && step == kTutorialSecondStageStep) {
        player->setNextTutorialStep();
        GameAnalytics::getInstance()->eventProgress(kProgressOperation2);
    }
}

void MissionOperationStage::doGameFinish(bool victory, const std::string& reason) {
    GamePlayer* player = GamePlayer::getInstance();
    // Only a stage not yet won pays and goes to the server; a replay is for the fun.
    const bool rewarded = victory && _stage >= player->getOperationMission(_shipClass);
    Rewards rewards;
    // If getOperationMission gives 3, winning stage 3 pays and winning stage 2 again does not. For
    // replays and defeats the rewards keep their default values.
    if (rewarded) {
        const int xp = Helper::getMapInt(_operationData, "XP");
        // _xpBonus is a percentage added to the row's XP, with the fraction of the bonus dropped:
        // 200 XP with a bonus of 25 gives 200 + 50 = 250.
        rewards.xp = xp + static_cast<int>(static_cast<float>(_xpBonus) / 100.0f * static_cast<float>(xp));
        rewards.steel = Helper::getMapInt(_operationData, "Steel") * player->getStarterScale();
        rewards.gold = Helper::getMapInt(_operationData, "Gold") * player->getStarterScale();
        rewards.sailorsXP = kSailorsXP * player->getCrewXPScale();
        player->operationMissionCompleted(_shipClass, _stage, _sunkByPlayer);
    }
    if (victory) {
        payTutorialSteps();
    } else {
        // The active ship loses condition on every defeat, a cancelled battle included; only the
        // failed-stage call below depends on _battleCancel.
        player->reduceShipConditionPercent(player->getActiveShipID(), kDefeatConditionPercent);
        // Leaving through the options is no failed stage.
        if (!_battleCancel) {
            player->operationMissionFailed(_shipClass, _stage);
        }
    }
    // "stage" is the index really played, after the limit set in the constructor, and "reward"
    // tells a paid win from a replay.
    const VariantMap extra{
        {"shipClass", Variant(_shipClass)}, {"stage", Variant(_stage)}, {"reward", Variant(rewarded)}};
    finishResults(GameLogic::Operation, victory, reason, rewards, extra);
}
