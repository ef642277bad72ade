// The application controller: one object, created on first use, that the whole
// program reaches through getInstance() and that lives until the process ends.
// This half holds the navigation: the scene on screen, the stack of full-screen
// layers on top of it (bottom first; only the top one is visible once nothing
// moves), fades between scenes, slides of layers, the swipe-back gesture, the back
// key, the observers of screen changes, the message and loading boxes every part
// of the program raises on the topmost node, the soft-keyboard notifications and
// the user counts of the layout atlases. The start logic, battles and background
// handling fill the other half.
//
// It is a scene node that is never attached to a scene: it marks itself as entered
// so that its own scheduled work, its actions (the deferred attach of pushed
// layers) and its key listener run. Engine thread only.
#pragma once

#include "engine/EventKeyboard.h"
#include "engine/IMEDelegate.h"
#include "engine/Node.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/MenuCallback.h"
#include "foundation/ShipValidationState.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Scene;
class Sprite;
class Touch;
} // namespace engine

class GameController;
class GamePlayer;
class MenuSceneLayer;
class SceneChangeListener;

class GameLogic : public engine::Node, public engine::IMEDelegate, public GameServerDelegate {
public:
    // The fade overlay on a scene is its child with this tag.
    static constexpr int kTransitionOverlayTag = 0x10000;
    static constexpr int kTransitionOverlayZ = 1000;
    // The slide action of a layer.
    static constexpr int kSlideActionTag = 674997482;
    // A full-width slide takes this long.
    static constexpr float kSlideDurationPerWidth = 0.5f;
    // Ahead of every other touch listener while a fade or a slide runs.
    static constexpr int kTransitionTouchPriority = -1000;
    static constexpr int kSwipeTouchPriority = -1;
    // A swipe starts within this many points of the left edge...
    static constexpr float kSwipeEdgeWidth = 15.0f;
    // ...and pops once the layer has moved this part of the window width.
    static constexpr float kSwipePopFraction = 0.2f;
    static constexpr int kOverlayZ = 15;
    static constexpr const char* kMessageName = "__message__";
    static constexpr const char* kLoadingName = "__loading__";
    static constexpr const char* kShadowImage = "menu/ui_shadow_gradient_64.png";
    static constexpr const char* kHistoryFileName = "game_mode_history.plist";
    static constexpr float kPlayerUpdateInterval = 1.0f;
    static constexpr const char* kPlayerUpdateKey = "updatePlayer";

    static GameLogic* getInstance();
    // Null when it was never created.
    static GameLogic* getInstanceIfExists() { return _instance; }
    // Test only: destroys the controller (the next getInstance() builds a new one).
    static void destroyInstance();

    ~GameLogic() override;

    std::string getDescription() const override;

    // ---- Frame.
    void update(float dt) override;
    void updatePlayer(float dt);

    // ---- Scenes and transitions. A fade of `duration` seconds darkens the old
    // scene to `colour` in the first half and lights the new one in the second;
    // touches are blocked meanwhile. Duration 0 switches at once.
    void transitionToScene(engine::Scene* scene, float duration, const engine::Color3B& colour);
    // Fades to a new empty scene showing `layer` (with its parent screens below); a null
    // layer is logged and changes nothing.
    void transitionToSceneLayer(MenuSceneLayer* layer, float duration, const engine::Color3B& colour);
    void replaceScene(engine::Scene* scene);
    void replaceSceneLayer(MenuSceneLayer* layer);
    void setCurrScene(engine::Scene* scene);
    void setSceneLayerNext(MenuSceneLayer* layer);

    // ---- The screen-layer stack.
    void pushSceneLayer(MenuSceneLayer* layer, bool animated, bool signal);
    void popSceneLayer(bool animated, bool signal);
    void clearSceneLayers(bool animated, bool signal);
    void addSceneLayer(MenuSceneLayer* layer, bool animated);
    void deleteSceneLayer(MenuSceneLayer* layer, bool animated);
    void moveSceneLayer(MenuSceneLayer* layer, float x, bool animated, bool removeAtEnd);
    void setSceneLayerAnimating(MenuSceneLayer* layer);
    bool updateTransitionTouchListener();
    // The top full screen, or null when the stack is empty.
    MenuSceneLayer* getTopSceneLayer() const;
    // The node popups and overlays attach to.
    engine::Node* getTopmost() const;
    void currSceneChanged(engine::Node* node);
    void addSceneChangeListener(SceneChangeListener* listener);
    void deleteSceneChangeListener(SceneChangeListener* listener);

    // ---- Overlays.
    // At most one such message at a time: it replaces the one shown.
    void showMenuMessage(const std::string& text, const std::string& title, const MenuCallback& onResult = {},
                         const MenuCallback& onCancel = {}, bool keepAcrossScenes = false);
    void showLoadingScreen(bool show, const std::string& text = std::string(), bool dark = true);

    // ---- Soft keyboard.
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo& info) override;
    void softKeyboardAppeared(bool shown, const engine::Rect& rect);

    // ---- Layout atlases, counted across the screens that use them.
    void retainAtlas(const std::string& file);
    void releaseAtlas(const std::string& file);
    int getAtlasUserCount(const std::string& file) const;

    // ---- Back key and swipe back.
    void registerAndroidBackButtonFunction();
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event);
    bool onSwipeTouchBegan(engine::Touch* touch, engine::Event* event);
    void onSwipeTouchMoved(engine::Touch* touch, engine::Event* event);
    void onSwipeTouchEnded(engine::Touch* touch, engine::Event* event);

    // ---- Start logic and background.
    // The battle modes as the client numbers them.
    enum BattleType {
        Survival = 0,
        Campaign = 1,
        Operation = 2,
        Tutorial = 3,
        Historical = 4,
        HarbourAssault = 5,
        OnlineBeginner = 6,
        GreatBattle = 7,
        Coop = 8,
        Duel = 9,
        Raid = 10,
        FleetRaid = 11,
        ExpertRaid = 12,
        OffenseDefense = 13,
        LeagueExpert = 14,
        LeagueMaster = 15,
        ConquestPillage = 16,
        ConquestBattle = 17,
        Royal = 18,
    };
    // The server's numbering of the online modes, 0 to 13.
    using OnlineBattleType = int32_t;

    static constexpr const char* kStartingLogicKey = "updateStartingLogic";
    static constexpr float kStartPollInterval = 1.0f;
    // Back within this many seconds while logged in, the session survives the background.
    static constexpr double kKeepSessionSeconds = 20.0;
    // The last restorable screen comes back when it was left less than this long ago.
    static constexpr int kRestoreScreenSeconds = 3600;
    static constexpr float kDuelInviteCooldown = 60.0f;
    static constexpr int kDefaultReadyTimer = 40;
    static constexpr const char* kTutorialMission = "MissionTutorialStage1";

    static void initResources();
    void runLogic();
    void updateStartingLogic(float dt);
    void stopLogic();
    void restartLogic();
    // Stops the logic and ends the engine (the application quits).
    void exit();
    // Chooses and shows the first screen.
    void resetSceneLayer();
    // The screen to show once loading is done.
    MenuSceneLayer* createStartSceneLayer();
    static MenuSceneLayer* createSelectOrStartNationSceneLayer();
    void appDidEnterBackground();
    void appWillEnterForeground();
    // The window minus the platform's safe-area insets, in design points.
    static engine::Rect getScreenWorkArea();

    // ---- Battles.
    static BattleType toBattleType(OnlineBattleType type);
    static OnlineBattleType toOnlineBattleType(BattleType type);
    static std::string getBattleName(BattleType type);
    static std::string getBattleNameOnline(OnlineBattleType type) { return getBattleName(toBattleType(type)); }
    // 0 the local controller, 1 the online one; any other type leaves none.
    void createGameController(int type);
    void deleteGameController();
    bool isGameOnline() const;
    bool isGameOffline() const;
    void joinToBattle(OnlineBattleType type);
    void joinToBattleFromInvite(OnlineBattleType type);
    void loadOnlineBattle(const VariantMap& startData);
    void handleConnectionLost();
    void duelInvite(int playerID);
    void confirmDuelInvite(const std::string& inviteKey);

    // ---- Ship readiness before a battle or an invitation, and the service popups
    // (GameLogicReadiness.cpp). A popup of a kind replaces the one of its name.
    static constexpr int kMinConditionPercent = 20;
    static constexpr int kMinFuelPercent = 5;
    // The all-ships popups are not worth showing below this total.
    static constexpr int kMinAllShipsCost = 10;
    static constexpr const char* kRepairPopupName = "repairPopup";
    static constexpr const char* kRefuelPopupName = "refuelPopup";
    static constexpr const char* kServicePopupAtlas = "menu/menu_buttons_def.plist";
    static ShipValidationState checkShipValid(const VariantMap& ship);
    // The localised reason a ship picker shows; empty for a ready ship.
    static std::string getShipValidText(ShipValidationState state);
    // False while the ship's service lock runs; `show` tells the player how long.
    static bool checkShipServiceEnabled(int shipID, bool show);
    // True when the ship may sail; otherwise `show` offers the repair or the refuel.
    static bool checkShipConditionAndFuel(int shipID, bool show);
    void showShipRepairPopup(int shipID);
    void showShipRefuelPopup(int shipID);
    void showAllShipsRepairPopup();
    void showAllShipsRefuelPopup();

    // ---- Historical mission progress (GameLogicHistory.cpp): "Missions" of the loaded
    // mode history, each with the stages won ("Stage") of its "Stages".
    // Null for an index outside "Missions" or an entry that is not a mission map.
    VariantMap* getHistoryMission(int index);
    VariantMap* getActiveHistoryMission() { return getHistoryMission(_activeHistoryMission); }
    // The mission the player sets sail in, chosen on the history screen.
    void setActiveHistoryMission(int index) { _activeHistoryMission = index; }
    int getActiveHistoryMissionIndex() const { return _activeHistoryMission; }
    bool isHistoryMissionCompleted(int index);
    int getHistoryMissionCount() const;
    // The first mission not completed; when all are, the last index (-1 for none).
    int getFirstIncompletedHistoryMissionNumber();
    // The active mission has won one more stage (never more than it has); the whole
    // history is written to its file.
    void setHistoryNextStage();

    // ---- Version and device token.
    void updateToNewVersion(const std::string& version, const std::string& link);
    // Whether the scheme of a server-given link is one the update message may open.
    bool isUpdateLinkAllowed(const std::string& link) const;
    void setDeviceToken(const std::string& token, bool sendNow);
    void sendDeviceToken();
    // ---- Fields other classes read and set (the start logic, the session, the
    // account, the screens and the HUD); the rest are private.
    bool _isStarting = false;
    bool _isRunning = false;
    bool _pendingPurchasesChecked = false;
    // Owned; null outside battles.
    GameController* _gameController = nullptr;
    // Set by platform screens (purchase, sign-in, native dialog) so the session survives them.
    bool _keepSessionOnResume = false;
    // Seconds of frame time since construction.
    float _time = 0.0f;
    float _battleJoinTimer = 0.0f;
    int32_t _onlineBattleType = 0;
    // Bottom first; each entry holds one reference.
    std::vector<MenuSceneLayer*> _sceneLayers;
    // Not retained.
    MenuSceneLayer* _animatingLayer = nullptr;

private:
    friend class GameLogicTestAccess;

    GameLogic();

    void transitionToSceneImp(engine::Scene* scene, MenuSceneLayer* layer, float duration,
                              const engine::Color3B& colour);
    void finishFadeOut(const engine::Color3B& colour, float duration);
    // The scene's fade overlay, made when it has none.
    static engine::Node* takeOverlay(engine::Scene* scene);
    void createTouchListeners();
    void loadHistory();
    // The top layer of the stack is still `layer` (and the stack holds it).
    bool isInStack(const MenuSceneLayer* layer) const;
    static std::string selectedPublisher();
    // Restarts a running ready countdown of the battle, less the time spent away.
    static void restartBattleCountdown(float awaySeconds);

    static GameLogic* _instance;

    // ---- Fields, in declaration order.
    bool _loadingScreenShown = false;
    GamePlayer* _player = nullptr;
    bool _inForeground = true;
    int64_t _backgroundTime = 0;
    bool _newVersionPending = false;
    float _duelInviteCooldown = 0.0f;
    engine::Scene* _currentScene = nullptr;
    engine::Scene* _pendingScene = nullptr;
    bool _inTransition = false;
    std::vector<SceneChangeListener*> _sceneChangeListeners;
    engine::EventListenerTouchOneByOne* _transitionTouchListener = nullptr;
    engine::EventListenerTouchOneByOne* _swipeTouchListener = nullptr;
    bool _swipeActive = false;
    MenuSceneLayer* _sceneLayerNext = nullptr;
    engine::Sprite* _slideShadow = nullptr;
    bool _swipePopped = false;
    engine::Vec2 _swipeStart;
    std::string _deviceToken;
    std::string _historyFilePath;
    VariantMap _history;
    int32_t _activeHistoryMission = 0;
    std::unordered_map<std::string, int32_t> _atlasUsers;
    // The link schemes an update announcement may open.
    std::vector<std::string> _updateLinkSchemes{"https", "http", "market"};

    // Calls into the store, kept together until it grows the operations the start
    // logic uses.
    static void processPendingPurchases();
    static bool isStoreBusy();
    static void updatePayment(float dt);
    static int currentChatChannel();
};
