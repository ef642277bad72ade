// The scene of one battle. It owns the battle's objects for the battle's lifetime
// (map, collision map, object registry, projectile pool, blast visuals, camera, HUD,
// mission stage, water, weather, fog of war) and offers what they share: the world
// layers, the world bounds and the intersection queries, sun, night and weather
// factors, ships and land defences from map shapes, the server's start state, the
// player's team and ship, pausing, popup texts, leaving, the automatic evasion of
// the player's ship and a developer overlay. It also owns the battle clock: fixed
// ticks of 0.1 s on the frame time it is given, with the server's frames queued by
// tick, late frames simulated again and the clock kept about two ticks behind the
// newest frame (BattleSceneClock.cpp). The HUD may be missing. One current scene
// (_instance); engine thread only.
#pragma once

#include "engine/Scene.h"
#include "engine/Types.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AmbientLight;
class DirectionLight;
class DrawNode;
} // namespace engine

class BlastCache;
class BulletCache;
class CollisionMap;
class FogOfWar;
class GameCamera;
class GuiLayer;
class LevelMap;
class MissionStage;
class Ship;
class ShipCache;
class SpawnPoint;
class Water3D;
class Weather;

class BattleScene : public engine::Scene {
public:
    // One queued server frame.
    struct ServerFrame {
        int32_t tick = 0;
        VariantMap data;
    };
    struct ShipDebugInfo {
        engine::Vec2 position;
        engine::Vec2 attraction;
        engine::Vec2 repulsion;
    };
    struct AirInfo {
        engine::Vec3 position;
        engine::Vec3 target;
    };
    // Result kinds of findIntersectWithMapEdgesShips.
    enum Obstacle { OBSTACLE_NONE = 0, OBSTACLE_LAND = 1, OBSTACLE_SHIP = 2, OBSTACLE_EDGE = 3 };

    // One tick of battle time; the server runs at the same rate.
    static constexpr float kTickSeconds = 0.1f;
    // The local tick is kept this many ticks behind the newest server frame, so that
    // a frame normally arrives before its tick comes.
    static constexpr int kTargetDisplacement = -2;
    // The clock runs at most this much faster or slower than real time while it
    // catches up.
    static constexpr float kTimeAdvanceRate = 0.075f;
    // One jump runs at most a minute of ticks; the next checks make up the rest.
    static constexpr int64_t kMaxJumpTicks = 600;
    // A frame further ahead of the local tick than one jump reaches is not queued: the
    // clock's correction would never bring its tick before the frames around it.
    static constexpr int64_t kMaxFrameLeadTicks = kMaxJumpTicks;
    // Frames waiting for their tick; a server that sends more is not playing a battle.
    static constexpr size_t kMaxQueuedFrames = 4096;
    // Hits one frame applies; the rest of a longer list is dropped with one line.
    static constexpr size_t kMaxFrameHits = 16384;
    // A catch-up winds back at most 30 s: longer than the session's 25 s watchdog, so
    // frames that come late after a stall still keep their hits and kills.
    static constexpr int64_t kMaxCatchUpTicks = 300;
    // Corners of the world bounds moved this far inwards make the inner box.
    static constexpr float kInnerBoundsMargin = 300.0f;
    // Mine fields are never laid denser than this, and keep mines this far apart.
    static constexpr float kMinMineSpacing = 25.0f;
    static constexpr float kMineClearance = 12.5f;
    // Heading changes of the automatic evasion below this are not worth an order.
    static constexpr float kEvasionMinChange = 0.1f;
    static constexpr float kEvasionCheckSeconds = 0.5f;
    // Every battle starts the simulation's random stream afresh, so the same start
    // and the same inputs give the same battle, with or without a HUD.
    static constexpr uint32_t kSimulationSeed = 5489u;

    // The battle scene on screen, or null.
    static BattleScene* _instance;

    // `hudFlag` goes to the HUD unchanged; `purgeCaches` purges the engine's cached
    // textures and frames on creation and destruction. Null when init fails.
    static BattleScene* create(const std::string& mission, const VariantMap& params, bool hudFlag, bool purgeCaches);
    ~BattleScene() override;

    // Embedded under another node the scene drops its default camera; standing
    // alone again it makes a new one.
    void setParent(engine::Node* parent) override;

    // Layers.
    void addToWorld3d(engine::Node* node, int z, bool underWater);
    void addToWorld2d(engine::Node* node, int z);
    void addToSky2d(engine::Node* node, int z);
    void addToWake(engine::Node* node, int z);

    // World.
    void createMap(const std::string& name, bool weatherFlag);
    // A level map whose name is not empty.
    bool hasLevelMap() const;
    void updateWorldBounds();
    bool getCollision(const engine::Vec2& point) const;
    bool findIntersectWithMap(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const;
    // `ships`, when given, are the only ships tested (those the segment can reach, in
    // the registry's order); null tests every ship.
    int findIntersectWithMapEdgesShips(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out,
                                       int shooterID, bool withEdges, const std::vector<Ship*>* ships = nullptr) const;
    bool getIntersectWorldEdges(const engine::Vec2& from, const engine::Vec2& to, engine::Vec2& out) const;

    // Light and conditions.
    engine::Vec3 getSunDir() const;
    engine::Color3B getSunColor() const;
    void setSunDir(const engine::Vec3& direction);
    void setSunColor(const engine::Color3B& color);
    float getViewFactor() const;
    float getAccuracyFactor() const;
    bool isNightMap() const;
    void setNightMap(bool night);

    // Objects.
    Ship* createShip(int serial, int team, const std::string& name, const SpawnPoint& spawnPoint);
    bool createNet(const std::string& layer, const std::string& name, float damage);
    bool createMineField(const std::string& layer, const std::string& name, float spacing, float damage, int team);
    void loadWeapons(const std::string& layer, int team);
    void loadInitialServerState(const VariantMap& state);

    // Player and control.
    void setPlayerTeam(int team);
    void setPlayerShipID(int id);
    void setPause(bool pause, const void* owner);
    void createPopUpMessage(const std::string& text, float seconds, const engine::Vec2& position,
                            const engine::Color3B& colour);
    // Ends the battle once: the HUD fades out and after a second the mission stage's
    // result screen takes the scene's place.
    void requestExitFromBattle(const std::string& reason, bool victory);
    void checkPlayerShipEvasion(float dt);

    // Debug.
    void debugServerFrame(const VariantMap& frame);
    void clearDebugData();
    void drawOnGui(engine::DrawNode* drawNode);
    void addDebugLine(const engine::Vec3& from, const engine::Vec3& to, const engine::Color4F& colour, float seconds,
                      const std::string& text);

    // Clock (BattleSceneClock.cpp).
    void update(float dt) override;
    void fixedUpdate(bool skipped);
    void addServerFrame(const VariantMap& frame);
    void fetchServerFrame(VariantMap& out);
    void processTimeAdvance(float& dt);
    void processSkippedServerFrames();
    void processTimeDisplacement(float dt);
    void addTimeTicks(int n);
    void setTimeAdvance(float seconds);
    void applyServerFrameBullets(const VariantVector& bullets);
    void applyServerFrameHits(const VariantVector& hits);
    void applyServerFrameCaptureWinArea(const VariantMap& area);
    void applyServerFrameCaptureBattleField(const VariantMap& field);

    engine::Node* worldLayer3d = nullptr;
    engine::Node* worldLayer2d = nullptr;
    Water3D* water = nullptr;
    LevelMap* levelMap = nullptr;
    CollisionMap* collisionMap = nullptr;
    engine::DirectionLight* sunLight = nullptr;
    engine::AmbientLight* ambientLight = nullptr;
    BulletCache* bulletCache = nullptr;
    BlastCache* blastCache = nullptr;
    ShipCache* shipCache = nullptr;
    Weather* weather = nullptr;
    FogOfWar* fogOfWar = nullptr;
    engine::Node* skyLayer2d = nullptr;
    GuiLayer* guiLayer = nullptr;
    GameCamera* camera = nullptr;
    engine::Rect worldBounds;
    engine::Vec2 innerBoundsMin;
    engine::Vec2 innerBoundsMax;

    int32_t currentTick = 0;
    float clockTime = 0.0f;
    float fixedTime = 0.0f;
    float runTime = 0.0f;
    bool tickLoopActive = false;
    int32_t loopTickCount = 0;
    int32_t skippedTickCount = 0;
    int32_t lastDisplacement = 0;
    bool displacementSampled = false;
    int32_t windowDisplacement = 0;
    int32_t windowSampleCount = 0;
    float windowTime = 0.0f;
    float timeAdvance = 0.0f;
    std::deque<ServerFrame> serverFrames;
    VariantMap currentFrame;
    bool observerMode = false;
    bool serverStarted = false;
    bool clockStarted = false;

    MissionStage* missionStage = nullptr;
    bool exitPending = false;
    bool paused = false;
    // Membership only: who holds a pause.
    std::set<const void*> pausers;
    int32_t playerTeam = 0;
    int32_t playerShipID = -1;
    bool autoEvade = true;
    std::function<void()> pendingStartTask;
    bool purgeCaches = true;
    float debugTime = 0.0f;
    std::vector<ShipDebugInfo> debugShips;
    std::vector<AirInfo> debugAircraft;
    std::vector<engine::Vec3> debugFloatingBoxes;
    std::vector<engine::Vec3> debugParachuteBoxes;
    std::vector<engine::Vec3> debugBullets;

protected:
    using engine::Scene::init;
    explicit BattleScene(bool purge);
    bool init(const std::string& mission, const VariantMap& params, bool hudFlag);

private:
    static bool isAllowedMapName(const std::string& name);
    static void purgeEngineCaches();
    void createLights();
    void dropStaleServerFrames();
};
