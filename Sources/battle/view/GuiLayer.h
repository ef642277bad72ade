// The battle HUD root: one widget over the whole window holding every control and
// read-out of a battle: the engine, rudder and radar pads, the weapon pad, the top
// bar, the health and buff pads and the shell marks, the chat, options and
// signal-lamp buttons, the radio panel, the ship indicators and their edge arrows,
// the seven alerts, the screen-message ribbons, a white fade layer and a drawing
// layer for range circles. Every frame it feeds the pads from the player's ship,
// relays the rudder's heading to the game controller while the ship steers to a
// tapped point, switches the alerts and draws the sonar and restore ranges. It is
// also the battlefield's touch surface: touches no pad claimed pan the camera (with
// inertia after a flick), two fingers zoom it, and a tap aims the selected weapon
// or steers the ship to the point; a glowing sprite follows each of the first five
// fingers. Created by the battle scene, child of it at z 5; engine thread.
#pragma once

#include "battle/view/EnginePadSimple.h"
#include "engine/Types.h"
#include "engine/UIWidget.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
class Event;
class Label;
class LayerColor;
class Sprite;
class Touch;
} // namespace engine

class BattleScene;
class ButtonChat;
class ButtonOptions;
class ButtonSimple;
class GuiBuffPad;
class GuiBulletMarks;
class GuiHealthPad;
class GuiShipIndicator;
class GuiShipIndicatorArrow;
class GuiTargetShipIndicator;
class GuiTopInfo;
class GuiWeaponPad;
class MenuRadio;
class RadarPad;
class RudderPad;
class Ship;

// The HUD's alerts, in their stacking order from the top.
enum EGuiAlert {
    GUI_ALERT_PROXIMITY = 0,
    GUI_ALERT_TORPEDO = 1,
    GUI_ALERT_MINE = 2,
    GUI_ALERT_OXYGEN = 3,
    GUI_ALERT_OUTSIDE = 4,
    GUI_ALERT_RETURN = 5,
    GUI_ALERT_NO_FUEL = 6,
    GUI_ALERT_COUNT = 7
};

class GuiLayer : public engine::ui::Widget {
public:
    // The engine pad's handle positions, as the ship's movement sets them.
    using EngineState = EnginePadSimple::EngineState;
    static constexpr EngineState ENGINE_REVERSE = EnginePadSimple::ENGINE_REVERSE;
    static constexpr EngineState ENGINE_STOP = EnginePadSimple::ENGINE_STOP;
    static constexpr EngineState ENGINE_FULL_SPEED = EnginePadSimple::ENGINE_FULL_SPEED;
    static constexpr EngineState ENGINE_OVER_SPEED = EnginePadSimple::ENGINE_OVER_SPEED;

    // Ship indicators stand under the pads, their edge arrows over them.
    static constexpr int kZIndicator = 9;
    static constexpr int kZIndicatorArrow = 11;
    static constexpr int kZPads = 10;
    static constexpr int kZMessages = 100;
    static constexpr int kZTop = 1000;
    // The HUD updates after the pads it reads have taken their own frame.
    static constexpr int kUpdatePriority = 1;
    // Alerts stack down from this far under the top, one every 40 points.
    static constexpr float kAlertTop = 60.0f;
    static constexpr float kAlertStep = 40.0f;
    // Messages wider than the window less this margin wrap.
    static constexpr float kMessageMargin = 200.0f;
    // New ribbons appear this far under the work area's top.
    static constexpr float kRibbonDrop = 150.0f;
    static constexpr float kRibbonFadeSeconds = 1.0f;
    static constexpr float kMessageSeconds = 2.0f;
    static constexpr const char* kRibbonFrame = "message_ribbon.png";
    static constexpr const char* kBattleAtlas = "menu/ui_battle.plist";
    static constexpr const char* kSignalLampName = "SignalLamp";
    // Range circles are drawn as flattened 64-sided ellipses.
    static constexpr int kRangeSegments = 64;
    // A finger that moves more than this (in scaled points) pans; a second finger
    // starts a pinch once either moves more than kPinchStart points.
    static constexpr float kDragStart = 10.0f;
    static constexpr float kPinchStart = 5.0f;
    // Zoom added per point the two fingers spread.
    static constexpr float kPinchZoomPerPoint = 0.003f;
    // A drag lifted within this many seconds of touch-down leaves the sea sliding.
    static constexpr float kFlickSeconds = 1.0f;
    static constexpr int kTouchSpriteCount = 5;
    static constexpr int kZTouchSprites = 5;
    static constexpr const char* kTouchSpriteImage = "particles/fire.png";
    static constexpr const char* kAimSound = "sounds/ui/2_pointed.ogg";

    // `watchOnly` is true for the harbour assault, harbour fleet and replay views.
    static GuiLayer* create(BattleScene* scene, bool watchOnly);
    ~GuiLayer() override;

    void createRadarPad();
    void createButtonChat();
    void createButtonOptions();
    void createGuiTopInfo();
    // Adds the network lag chart to the HUD (once).
    void createLagChart();
    bool hasLagChart() const;
    // An indicator and an off-screen arrow for every ship that has none yet.
    void createShipIndicators();
    // Releases the indicators and arrows whose ship has gone.
    void updateShipIndicators();
    GuiShipIndicator* getShipIndirator(int shipID) const;
    GuiShipIndicatorArrow* getShipIndiratorArrow(int shipID) const;

    void updatePlayerShip();
    void playerTeamChanged();
    // True while the player's ship's fire control is in anti-aircraft mode.
    bool isAAWMode() const;
    void setEngineState(EngineState state);

    static std::string getAlertString(int alert);
    void showAlert(int alert, bool show);
    engine::Label* getAlertLabel(int alert) const;
    // A centred line on a ribbon for two seconds.
    void showScreenMessage(const std::string& text, const engine::Color3B& colour, int fontSize);
    // Puts a node on a ribbon of the message list; it fades out after `seconds`.
    void addScreenMessageToList(engine::Node* node, float seconds);
    // The kill line of a sunk ship; nothing when `show` is false.
    void createKilledMessage(bool show, const std::string& shipName, const std::string& killerName, bool ally);

    void setVisibleUI(bool visible);
    bool isVisibleUI() const { return visibleUI; }
    void setTransparentUI(bool transparent);
    void toggleTransparentUI();
    bool isTransparentUI() const { return transparentUI; }
    void guiFadeIn(float seconds);
    void guiFadeOut(float seconds);

    void optionChanged(const std::string& key);
    void checkCameraHitEdges();
    void btnSignalLampTapped(engine::Ref* sender);
    // The ID of the ship under the touch's screen point, or -1.
    int getShipTouched(const engine::Touch* touch) const;

    // ---- The battlefield's touches. Every touch that reaches the HUD is claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void clearTouches();
    // Screen coordinates, origin at the lower left.
    static engine::Vec2 getTouchLocation(const engine::Touch* touch);
    void setSelectedShipID(int shipID);
    int getSelectedShipID() const { return selectedShipID; }
    // One pinch step between the fingers at `a` and `b`.
    void setCameraZoom(const engine::Vec2& a, const engine::Vec2& b);
    // A tap: aims the selected weapon or steers the ship to the tapped point.
    void singleTouchAction();
    void doSimpleMoveShip(const engine::Vec2& worldPoint);
    void updateTouchSprites();
    const std::vector<engine::Touch*>& getTouches() const { return touches; }
    int getTouchCount() const { return touchCount; }
    bool isDraggingTouch() const { return isDragging; }
    bool isPinchingTouch() const { return isPinching; }
    engine::Sprite* getTouchSprite(int index) const;

    // Told every new selected ship (-1 for none); the harbour assault view sets it.
    std::function<void(int)> selectionListener;

    void update(float dt) override;
    void render();

    bool isWatchOnly() const { return watchOnly; }
    float getHudTime() const { return hudTime; }
    engine::Node* getMessageList() const { return messageList; }
    engine::LayerColor* getFadeLayer() const { return fadeLayer; }
    engine::DrawNode* getDrawLayer() const { return drawLayer; }
    engine::Label* getLagLabel() const { return lagLabel; }

    RadarPad* radarPad = nullptr;
    RudderPad* rudderPad = nullptr;
    EnginePadSimple* enginePad = nullptr;
    GuiWeaponPad* weaponPad = nullptr;
    GuiHealthPad* healthPad = nullptr;
    GuiBuffPad* buffPad = nullptr;
    // Where the player's primary-gun shells came down.
    GuiBulletMarks* bulletMarks = nullptr;
    ButtonOptions* optionsButton = nullptr;
    ButtonChat* chatButton = nullptr;
    ButtonSimple* signalLampButton = nullptr;
    GuiTargetShipIndicator* movePointMarker = nullptr;
    MenuRadio* radio = nullptr;
    GuiTopInfo* topInfo = nullptr;
    // The harbour assault view shows the marker of the ship's move target.
    bool showMovePoint = false;

protected:
    using engine::ui::Widget::init;
    GuiLayer() = default;
    bool init(BattleScene* owner, bool watchOnlyHud);

private:
    void createPads();
    void createSignalLampButton();
    void createPlayerPads();
    void createAlerts();
    void createLayers();
    void restackAlerts();
    void updatePlayerControls(Ship* ship);
    void relayHeading(Ship* ship);
    void updateLagLabel();
    void updateMovePoint(Ship* ship);
    void drawSonarRanges(Ship* player);
    void drawRestoreRanges(Ship* player);
    void drawRange(const Ship* ship, float range, const engine::Color4F& colour);
    void createTouchSprites();
    void moveWithSingleTouch(const engine::Touch* touch);
    void endGesture();
    void aimAt(const engine::Vec2& worldPoint);
    Ship* getPlayerShip() const;
    template <typename T> static void releaseOrphans(std::map<int, T*>& indicators);

    BattleScene* scene = nullptr;
    bool watchOnly = false;
    engine::Size windowSize;
    engine::Rect workArea;
    float hudTime = 0.0f;
    std::array<engine::Label*, GUI_ALERT_COUNT> alertLabels{};
    int lastLag = 0;
    engine::Label* lagLabel = nullptr;
    engine::Node* messageList = nullptr;
    engine::LayerColor* fadeLayer = nullptr;
    engine::DrawNode* drawLayer = nullptr;
    bool transparentUI = false;
    bool visibleUI = true;
    bool cameraAtEdges = false;
    // The transparency was set by the edge rule, not asked for.
    bool transparentByEdges = false;
    std::map<int, GuiShipIndicator*> shipIndicators;
    std::map<int, GuiShipIndicatorArrow*> shipArrows;

    // The fingers on the battlefield in the order they began, retained.
    std::vector<engine::Touch*> touches;
    // The list's size after its last addition: whether the gesture ever had two fingers.
    int touchCount = 0;
    engine::Vec2 touchStart0;
    engine::Vec2 touchStart1;
    engine::Vec2 dragDelta;
    float pinchDistance = 0.0f;
    bool isDragging = false;
    bool isPinching = false;
    float touchStartTime = 0.0f;
    float touchReleaseTime = 0.0f;
    std::array<engine::Sprite*, kTouchSpriteCount> touchSprites{};
    int selectedShipID = -1;
    engine::Vec2 previousDragDelta;
};
