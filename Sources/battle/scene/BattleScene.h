// The scene of one battle. For now only what the options, the application
// controller and the audio reach: the scene on screen, its HUD, its camera and its
// automatic-evasion flag. Engine thread.
#pragma once

#include "engine/Scene.h"

class GameCamera;
class GuiLayer;

class BattleScene : public engine::Scene {
public:
    // The battle scene on screen, or null.
    static BattleScene* _instance;

    static BattleScene* create();
    ~BattleScene() override;

    GuiLayer* guiLayer = nullptr;
    // Owned; lives as long as the scene.
    GameCamera* camera = nullptr;
    // Automatic evasion of the player's ship; follows the option while a battle runs.
    bool autoEvade = true;

protected:
    BattleScene();
};
