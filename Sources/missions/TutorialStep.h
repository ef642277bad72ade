// One step of a tutorial script: it may show a hint bubble, may run a timer, and stays
// current until its update says it is over. The kinds derive from it and decide what
// happens on start, each frame and on stop. Owned by its tutorial stage (which keeps
// every step until the stage goes); the bubble and the hint node live on the HUD layer
// and are taken off it by stop and by the destructor. Engine thread.
#pragma once

#include "engine/Types.h"
#include "foundation/EWeaponClass.h"

#include <string>

namespace engine {
class Node;
}
class BattleScene;
class MenuBubbleText;

class TutorialStep {
public:
    static constexpr const char* kBubbleFont = "Roboto-Regular";
    static constexpr int kBubbleFontSize = 32;
    static constexpr int kHudZ = 10;
    static constexpr const char* kMovePointFrame = "menu_target_move_point.png";
    static constexpr const char* kButtonsAtlas = "menu/menu_buttons_def.plist";

    // A scene of null builds a step without a bubble (the kinds that need no HUD).
    TutorialStep(BattleScene* scene, const std::string& textKey);
    virtual ~TutorialStep();
    TutorialStep(const TutorialStep&) = delete;
    TutorialStep& operator=(const TutorialStep&) = delete;

    virtual void start();
    virtual void stop();
    // True while the step keeps running.
    virtual bool update(float dt);
    virtual void shipUsedArmament(int shipID, EWeaponClass weaponClass);

    // Moves the node so that it stays inside the window with these margins.
    void clampNodePositionByScreen(engine::Node* node, float marginX, float marginY) const;
    // A fading dotted course on the sea from `start`, turning at most 20 degrees every
    // 80 points towards `target`, with a larger mark at the target.
    void createLineOfPath(const engine::Vec2& start, const engine::Vec2& direction, const engine::Vec2& target);

    const std::string& getTextKey() const { return _textKey; }
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    float getTimer() const { return _timer; }
    bool isStarted() const { return _started; }
    bool isDone() const { return _done; }
    MenuBubbleText* getBubble() const { return _bubble; }
    const engine::Size& getScreenSize() const { return _screenSize; }
    engine::Node* getHintNode() const { return _hintNode; }

protected:
    // The hint node goes on the HUD at the hint depth; the step keeps it until stop.
    void setHintNode(engine::Node* node);

    BattleScene* _scene;
    std::string _textKey;
    // Below 0: no timer.
    float _duration = -1.0f;
    float _timer = 0.0f;
    bool _started = false;
    MenuBubbleText* _bubble = nullptr;
    engine::Size _screenSize;
    engine::Node* _hintNode = nullptr;
    bool _done = false;
};
