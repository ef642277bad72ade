// Operation stages over the campaign's sea (OperationFixture adds kvr_dbase_operation.sql
// to CampaignFixture): the light cruisers' operation (class 1) with three stages and
// the heavy cruisers' one stage without a map; the account's active ship is a light
// cruiser, as the operation's class asks.
#pragma once

#include "CampaignFixture.h"
#include "missions/MissionOperationStage.h"

#include <string>
#include <vector>

class OperationFixture : public CampaignFixture {
protected:
    static constexpr int kClass = 1;
    static constexpr int kStageCount = 3;

    std::vector<std::string> gameDataFiles() const override {
        std::vector<std::string> files = CampaignFixture::gameDataFiles();
        files.push_back("kvr_dbase_operation.sql");
        return files;
    }

    // The stage's battle as the operation screen starts it.
    BattleScene* startStage(int stageIndex, int shipClass = kClass) {
        releaseScene();
        GameLogic::getInstance()->createGameController(0);
        scene =
            BattleScene::create("MissionOperationStage",
                                VariantMap{{"class", Variant(shipClass)}, {"stage", Variant(stageIndex)}}, false, true);
        if (scene) {
            scene->retain();
        }
        engine::AutoreleasePool::getInstance()->clear();
        return scene;
    }

    MissionOperationStage* stage() const {
        return scene ? dynamic_cast<MissionOperationStage*>(scene->missionStage) : nullptr;
    }

    Ship* player() const { return scene->shipCache->getShipByID(stage()->getPlayerShipID()); }

    // The computer ship of a serial and team, or null.
    Ship* shipOf(int serial, int team = 1) const {
        for (const auto& state : stage()->getShipStates()) {
            if (state.ship->getTRVQ() == serial && state.ship->getTeam() == team) {
                return state.ship;
            }
        }
        return nullptr;
    }

    // The stage the account has reached in `shipClass`'s operation.
    static void setReached(int shipClass, int reached) {
        VariantVector stages(6, Variant(0));
        stages[static_cast<size_t>(shipClass)] = Variant(reached);
        (*GamePlayer::getInstance()->getCaptain(0))["OperationData"] = Variant(stages);
    }
};
