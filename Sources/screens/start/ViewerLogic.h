// The viewer's test battles: the chosen map with its land defences, the chosen ship
// with the chosen upgrade levels on the player's side and ten computer ships on the
// other, run by the offline simulation under the viewer's own game controller; a
// check of the map's tiles, an explosion test and the switch to steering the ship;
// and the way back to a fresh viewer screen. One instance, created on first use and
// kept until the process ends; engine thread. Holds the battle scene (retained), the
// map validator and the viewer controller.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
} // namespace engine
class BattleScene;
class GameControllerClientViewer;
class Ship;
class TiledMapValidator;

class ViewerLogic {
public:
    static constexpr const char* kDefaultMapName = "online_test";
    static constexpr int kBotCount = 10;
    // Game-data serials of the computer ships: the first and last, then odd and even.
    static constexpr int kBotSerialEnds = 10189;
    static constexpr int kBotSerialOdd = 10206;
    static constexpr int kBotSerialEven = 10004;
    static constexpr float kBotSpacing = 100.0f;
    static constexpr int kBotPower = 100;
    static constexpr const char* kBotName = "BOT";
    static constexpr const char* kTestPlayerName = "TestPlayerName";
    static constexpr float kExplosionSeconds = 3.0f;
    // Degrees a second while nobody steers the test ship.
    static constexpr float kTurnRate = 30.0f;
    static constexpr float kTransitionSeconds = 1.0f;
    static constexpr float kButtonRowY = 80.0f;
    static constexpr float kButtonSpacing = 20.0f;
    static constexpr float kButtonMinWidth = 180.0f;
    static constexpr int kButtonRowZ = 5;

    static ViewerLogic* _instance;

    static ViewerLogic* getInstance();
    // Test only: deletes the instance, so the next getInstance() makes a new one.
    static void destroyInstance();
    ~ViewerLogic();

    ViewerLogic(const ViewerLogic&) = delete;
    ViewerLogic& operator=(const ViewerLogic&) = delete;

    // The viewer's entry: a new viewer screen and the per-frame update.
    void start();
    void stop();
    bool isRunning() const { return _running; }

    void setBattleScene(BattleScene* scene);
    void recreateTiledMapValidator();
    void viewMapAndShip(const std::string& mapName, int serial, const std::vector<int>& upgrades);

    void btnBackClick(engine::Ref* sender);
    void btnCheckMapClick(engine::Ref* sender);
    void validateMap();
    void btnExplodeClick(engine::Ref* sender);
    void btnSetPlayerShip(engine::Ref* sender);

    void update(float dt);
    void shipUpdate(float dt);

    BattleScene* getBattleScene() const { return _battleScene; }
    // The player's ship of the test battle, or null.
    Ship* getTestShip() const;
    float getExplosionTime() const { return _explosionTime; }
    TiledMapValidator* getTiledMapValidator() const { return _validator.get(); }
    GameControllerClientViewer* getController() const { return _controller.get(); }
    engine::Node* getButtonsRow() const { return _buttonsRow; }

private:
    ViewerLogic();

    void createTestShip(int serial, const std::vector<int>& upgrades);
    void createBots();
    void createButtonsRow();
    void removeButtonsRow();

    bool _running = false;
    // By its id in the scene's registry: the ship goes with the scene.
    int _testShipID = -1;
    float _explosionTime = 0.0f;
    BattleScene* _battleScene = nullptr;
    std::unique_ptr<TiledMapValidator> _validator;
    std::unique_ptr<GameControllerClientViewer> _controller;
    engine::Node* _buttonsRow = nullptr;
};
