// The battle HUD root: pads, buttons, indicators, top bar and the white fade layer.
// For now it holds the top bar, the weapon pad the options reach and the network
// lag chart flag, the ship indicators and their arrows, and it records the calls
// the battle makes on it (team and player-ship changes, visibility of the controls,
// the fade, the sinking announcements and screen messages, the engine pad's state);
// the radar, rudder, engine and health pads and the signal-lamp button are plain
// nodes, the screen messages are kept as text and the nodes put on the message list
// are only added; touch input is not built. Child of the battle scene at
// z 5; engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <map>
#include <string>
#include <vector>

class BattleScene;
class GuiBulletMarks;
class GuiShipIndicator;
class GuiShipIndicatorArrow;
class GuiTopInfo;
class GuiWeaponPad;

class GuiLayer : public engine::Node {
public:
    // The engine pad's handle positions.
    enum EngineState { ENGINE_REVERSE = 0, ENGINE_STOP = 1, ENGINE_FULL_SPEED = 2, ENGINE_OVER_SPEED = 3 };

    // `hudFlag` is true for the harbour assault, harbour fleet and replay views.
    static GuiLayer* create(BattleScene* scene, bool hudFlag);
    ~GuiLayer() override;

    void createGuiTopInfo();
    // The chat and options buttons come with the battle menus.
    void createButtonChat() {}
    void createButtonOptions() {}
    // An indicator and an off-screen arrow for every ship that has none yet.
    void createShipIndicators();
    void playerTeamChanged();
    void updatePlayerShip();
    void setVisibleUI(bool visible);
    void guiFadeIn(float seconds);
    // Adds the network lag chart to the HUD (once).
    void createLagChart();
    // Turns the engine pad's handle; for now the pad is not built and the state is kept.
    void setEngineState(int state) { _engineState = state; }
    int getEngineState() const { return _engineState; }

    // A sunk ship or land unit (`isShip` false) announced on the HUD.
    struct KilledMessage {
        bool isShip = true;
        std::string victimName;
        std::string killerName;
        bool ownTeam = false;
    };
    struct ScreenMessage {
        std::string text;
        engine::Color3B colour;
        int size = 0;
    };
    void createKilledMessage(bool isShip, const std::string& victimName, const std::string& killerName, bool ownTeam);
    // A centred line on the HUD's message list for two seconds.
    void showScreenMessage(const std::string& text, const engine::Color3B& colour, int size);
    const std::vector<KilledMessage>& getKilledMessages() const { return _killedMessages; }
    const std::vector<ScreenMessage>& getScreenMessages() const { return _screenMessages; }

    GuiShipIndicator* getShipIndirator(int localID) const;
    GuiShipIndicatorArrow* getShipIndiratorArrow(int localID) const;
    // Puts a node on the message ribbon; it fades out after `seconds`.
    void addScreenMessageToList(engine::Node* node, float seconds);
    float getListedSeconds(const engine::Node* node) const;

    // True while the player's ship's fire control is in anti-aircraft mode.
    bool isAAWMode() const;

    bool hasLagChart() const { return _lagChartCreated; }
    bool isVisibleUI() const { return _visibleUI; }
    bool getHudFlag() const { return _hudFlag; }
    int getShipIndicatorsCalls() const { return _shipIndicatorsCalls; }
    int getPlayerTeamChanges() const { return _playerTeamChanges; }
    int getPlayerShipUpdates() const { return _playerShipUpdates; }
    float getFadeInSeconds() const { return _fadeInSeconds; }

    GuiWeaponPad* weaponPad = nullptr;
    GuiTopInfo* topInfo = nullptr;
    engine::Node* radarPad = nullptr;
    engine::Node* rudderPad = nullptr;
    engine::Node* enginePad = nullptr;
    engine::Node* healthPad = nullptr;
    engine::Node* buttonSignalLamp = nullptr;
    // Where the player's primary-gun shells came down.
    GuiBulletMarks* bulletMarks = nullptr;

protected:
    using engine::Node::init;
    GuiLayer() = default;
    bool init(BattleScene* scene, bool hudFlag);
    void createPads();

private:
    BattleScene* _scene = nullptr;
    bool _hudFlag = false;
    bool _lagChartCreated = false;
    bool _visibleUI = true;
    int _shipIndicatorsCalls = 0;
    int _playerTeamChanges = 0;
    int _playerShipUpdates = 0;
    float _fadeInSeconds = 0.0f;
    std::vector<KilledMessage> _killedMessages;
    std::vector<ScreenMessage> _screenMessages;
    int _engineState = ENGINE_STOP;
    std::map<int, GuiShipIndicator*> _indicators;
    std::map<int, GuiShipIndicatorArrow*> _indicatorArrows;
    std::map<const engine::Node*, float> _listedSeconds;
};
