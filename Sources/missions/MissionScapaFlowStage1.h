// The first Scapa Flow stage: the boat follows the guide along the path into the win
// zone without touching land and without firing a shot. Touching land or firing loses
// the stage; the boat's sinking alone does not end it (the player leaves through the
// battle's exit, a cancelled defeat). A won stage stores the boat's health and oxygen
// for the next one. Made by the mission factory for "MissionScapaFlowStage1"; owned by
// its battle scene, with its win trigger and guide; engine thread.
#pragma once

#include "missions/MissionScapaFlowStage.h"

class MissionScapaFlowStage1 : public MissionScapaFlowStage {
public:
    static constexpr const char* kClassName = "MissionScapaFlowStage1";
    static constexpr const char* kMapName = "scapa_flow_stage1";

    explicit MissionScapaFlowStage1(BattleScene* scene);
    ~MissionScapaFlowStage1() override;

    void update(float dt) override;
    void drawOnGui(engine::DrawNode* drawNode) override;
    void shipUsedArmament(int shipID, int weaponClass) override;
    void loadLevel() override;
    void unloadLevel() override;
    void shipTriggerShipEnterred(ShipTrigger* trigger, Ship* ship) override;
};
