// The bar at the top of the battle HUD, from the layout "menu_psd/ui_top.xml": the
// living allied and enemy ships, the battle countdown, the player's kills and attack
// points, the offense or defense role of an online offense-defense battle and the
// blinking "capture" banner; a panel that drops down lists the living ships by class
// for both sides. Under the bar it holds the capture and safe-zone countdowns, which
// take the countdown's place while one shows. The battle countdown runs either here
// (startTimer) or in a mission stage that writes its own value every frame
// (setTimer). Child of the HUD (or of the replay player and the harbour assault
// view); engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EShipClass.h"
#include "ui/PsdScene.h"

#include <array>
#include <string>

namespace engine {
class Label;
class Ref;
} // namespace engine
class BattleScene;
class GuiCaptureTimer;
class GuiSafeZoneTimer;

class GuiTopInfo : public PsdScene {
public:
    static constexpr const char* kLayout = "menu_psd/ui_top.xml";
    // Classes 0 to 5 have a label in the panel; transports count only in the totals.
    static constexpr int kLabelledClasses = 6;
    // How far the panel hides above its shown place, and how it moves.
    static constexpr float kPanelHiddenOffset = 300.0f;
    static constexpr float kPanelMoveSeconds = 0.5f;
    static constexpr float kPanelEaseRate = 4.0f;
    static constexpr float kRecountInterval = 1.0f;
    // The zone timers sit this far under the bar's top edge.
    static constexpr float kZoneTimerDrop = 110.0f;
    static constexpr const char* kShowPanelKey = "showPSDTop";
    static constexpr const char* kHidePanelKey = "hidePSDTop";

    // Autoreleased, or null when the layout cannot be loaded.
    static GuiTopInfo* create(BattleScene* scene);

    // In an online offense-defense battle, shows the player's role.
    void createOnlineBattleModeInfo();
    // Recounts the living ships of both sides and rewrites the labels that changed.
    void updateCountShips();
    // -1 until the first count.
    int getTeamShips() const { return alliedCount; }
    int getEnemyShips() const { return enemyCount; }

    // Sets the running countdown and shows it.
    void startTimer(float seconds);
    void stopTimer();
    // Shows a value without running the countdown; nothing while a zone timer shows.
    void setTimer(float seconds);
    // The running countdown; 0 when none runs.
    float getTimerSeconds() const { return timerSeconds; }
    // The whole seconds the countdown label shows.
    int getShownSeconds() const { return shownSeconds; }

    void showCaptureMode(bool show);
    bool isCaptureMode() const { return captureMode; }
    void showCaptureTimer(bool show, int team, int seconds);
    bool isCaptureTimerShown() const;
    int getCaptureSeconds() const;
    void showSafeZoneTimer(bool show, int seconds);
    bool isSafeZoneTimerShown() const;
    int getSafeZoneSeconds() const;
    // Both zone timers hidden and stopped, the countdown label hidden.
    void hideAllTimers();

    // Pulls the class panel down after `delay` seconds and up again `duration` later.
    void showTopCount(float delay, float duration);
    void showPSDTopCount();
    void hidePSDTopCount();
    bool isCountPanelShown() const { return isCountPanelShownFlag; }

    void showGuiAttackPoints(bool show);
    bool isGuiAttackPointsShown() const;

    void update(float dt) override;

    engine::Label* getTimerLabel() const { return timerLabel; }
    engine::Label* getModeLabel() const { return modeLabel; }
    engine::Node* getCaptureLabel() const { return captureLabel; }
    engine::Label* getKillsLabel() const { return killsLabel; }
    engine::Label* getAttackPointsLabel() const { return attackPointsLabel; }
    engine::Label* getAlliesLabel() const { return alliesLabel; }
    engine::Label* getEnemiesLabel() const { return enemiesLabel; }
    // The panel's label of a class 0 to 5, or null.
    engine::Label* getClassLabel(bool allied, int shipClass) const;
    engine::Node* getCountPanel() const { return countPanel; }
    const engine::Vec2& getCountPanelOrigin() const { return countPanelOrigin; }
    GuiCaptureTimer* getCaptureTimer() const { return captureTimer; }
    GuiSafeZoneTimer* getSafeZoneTimer() const { return safeZoneTimer; }

protected:
    using PsdScene::init;
    GuiTopInfo() = default;
    bool init(BattleScene* owner);

private:
    using ClassCounts = std::array<int, SHIP_CLASS_MAX>;
    using ClassLabels = std::array<engine::Label*, kLabelledClasses>;

    void findLabels();
    void createZoneTimers();
    void createCaptureBanner();
    void createCountPanel();
    void setTeamShips(int allies, int enemies);
    void showClassCounts(const ClassCounts& counts, ClassCounts& shown, const ClassLabels& labels);
    void movePanelTo(const engine::Vec2& position);
    void btnTopTapped(engine::Ref* sender);
    engine::Label* labelNamed(const std::string& name);
    // A zone timer would outlast the running battle countdown.
    bool outlastsBattle(int seconds) const;

    BattleScene* scene = nullptr;
    ClassCounts alliedClassCounts{};
    ClassCounts enemyClassCounts{};
    int alliedCount = -1;
    int enemyCount = -1;
    engine::Label* alliesLabel = nullptr;
    engine::Label* enemiesLabel = nullptr;
    engine::Node* captureLabel = nullptr;
    engine::Label* modeLabel = nullptr;
    engine::Label* timerLabel = nullptr;
    int64_t attackPoints = 0;
    int kills = 0;
    engine::Label* attackPointsLabel = nullptr;
    engine::Label* killsLabel = nullptr;
    int shownSeconds = -1;
    float timerSeconds = 0.0f;
    GuiCaptureTimer* captureTimer = nullptr;
    GuiSafeZoneTimer* safeZoneTimer = nullptr;
    bool captureMode = false;
    bool isCountPanelShownFlag = false;
    engine::Node* countPanel = nullptr;
    engine::Vec2 countPanelOrigin;
    ClassLabels alliedClassLabels{};
    ClassLabels enemyClassLabels{};
};
