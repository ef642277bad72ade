// Base of every full screen: a screen-sized, clipped layer that the application
// controller keeps on its stack, slides in from the right and makes current. Every
// screen gets the same furniture: the radio panel, the server-upgrade and
// server-unavailable bars, the lag read-out, the battle-queue timer, optional back,
// chat, options and store buttons with a title strip and tiled backgrounds, tutorial
// highlighting with a veil and an arrow, its own touch listener and the back key.
// A screen is identified by its type (a number that is stored in the options and
// compared); the base builds screens from their type, knows which screens lie below
// one when it is rebuilt (the parent table, bottom first) and which may be restored
// after a restart.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/ClippingRectangleNode.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/GameServerDelegate.h"

#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Event;
class Touch;
namespace ui {
class Widget;
}
} // namespace engine

class ButtonBack;
class ButtonOptions;
class ButtonSimple;
class MenuLayerDark;
class MenuLayoutBoxHorizontal;
class MenuRadio;

class MenuSceneLayer : public engine::ClippingRectangleNode, public GameServerDelegate, public BackButtonHandler {
public:
    using Type = int;

    // Bars slide in and out in this time; the screens' own updates run at this interval.
    static constexpr float kBarSlideSeconds = 1.0f;
    static constexpr float kUpdateIntervalSeconds = 1.0f;
    static constexpr const char* kUpdateScheduleKey = "scheduleForServerConnection";
    // Dialogs sit at 15; the tutorial veil just below them, the furniture above all.
    static constexpr int kRadioZ = 15;
    static constexpr int kTutorialVeilZ = 14;
    static constexpr int kTutorialArrowZ = 15;
    static constexpr int kButtonZ = 2;
    static constexpr int kFurnitureZ = 1000;
    // Layouts are designed for a screen 768 points high.
    static constexpr float kDesignHeight = 768.0f;
    // The store arrow shows from this level on, for players who bought no gold yet.
    static constexpr int kArrowStoreMinLevel = 6;
    // The chat button appears once the tutorial is past its chat step.
    static constexpr int kChatTutorialStep = 15;
    // Room a tutorial arrow needs beside a widget, and how far it keeps from it.
    static constexpr float kTutorialArrowRoom = 100.0f;
    static constexpr float kTutorialArrowMargin = 30.0f;
    static constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kTutorialArrowImage = "tutorial/tutorial_arrow.png";

    // The restorable screen types (harbour, shipyard, modes and the like).
    static bool isSaveable(Type type);
    // The types below a screen of this type, bottom first; empty when it has none.
    static const std::vector<Type>& getParentSceneLayers(Type type);
    // A new screen of a type that can be built from its number alone, or null.
    static MenuSceneLayer* create(Type type);
    // A node whose origin is the tip of a pointing arrow that points right.
    static engine::Node* createTutorialArrow();

    // The player opened the store from its button: the hint arrow stays away.
    static bool _arrowStore;

    ~MenuSceneLayer() override;

    bool init() override;
    std::string getDescription() const override;

    Type getType() const { return _type; }

    // Called when the layer becomes the current screen.
    virtual void onCurrent();
    // Called on the top screen when the application returns to the foreground.
    virtual void appWillEnterForeground();
    virtual void onServerConnected(bool connected);
    // Pops this screen when another lies below it and nothing slides.
    bool backButtonPressed() override;
    // Conquest-war screens show their own battle timer.
    virtual void updateCWBattleTimer();
    // The screen's own touch listener; the base claims every touch it is offered.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // Adds the network lag chart to this screen (once).
    virtual void createLagChart();
    bool hasLagChart() const { return _lagChart != nullptr; }

    // Touch handling: switching on makes a listener unless there is one; off removes it.
    void setTouchesEnabled(bool enabled);
    bool isTouchesEnabled() const { return _touchListener != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // Tutorial highlighting: a veil with a hole over `widget`, the hint of `key`
    // beside it and an arrow pointing at it; `widget` and the options button stay
    // touchable.
    void tutorialShouldGoTo(const std::string& key, engine::ui::Widget* widget);
    void tutorialRemoveLayerDark();
    // Directions: 0 left of the widget, 1 right, 2 above, 3 below.
    void showTutorialArrow(bool show, engine::Node* widget);
    void showTutorialArrow(bool show, engine::Node* widget, float margin, int direction);

    // Read by tests and subclasses.
    MenuRadio* getRadio() const { return _radio; }
    engine::LayerColor* getUpgradeBar() const { return _upgradeBar; }
    engine::LayerColor* getUnavailableBar() const { return _unavailableBar; }
    engine::Label* getUpgradeLabel() const { return _upgradeLabel; }
    engine::Label* getLagLabel() const { return _lagLabel; }
    engine::LayerColor* getTimerBackground() const { return _timerBackground; }
    engine::Label* getTimerNameLabel() const { return _timerNameLabel; }
    engine::Label* getTimerTimeLabel() const { return _timerTimeLabel; }
    engine::Node* getTopLine() const { return _topLine; }
    // The session's logged-in state as the screen last saw it (checked each second).
    bool isServerLoggedIn() const { return _lastLoggedIn; }
    engine::Node* getTutorialArrow() const { return _tutorialArrow; }
    MenuLayerDark* getTutorialLayerDark() const { return _tutorialLayerDark; }
    ButtonSimple* getButtonStore() const { return _buttonStore; }
    ButtonBack* getButtonBack() const { return _buttonBack; }
    ButtonOptions* getButtonOptions() const { return _buttonOptions; }
    engine::Node* getLagChart() const { return _lagChart; }

protected:
    explicit MenuSceneLayer(Type type);

    // Two-phase construction of a screen class whose constructor the base may call
    // (the class names MenuSceneLayer its friend).
    template <class Screen, class... Args> static Screen* createScreen(Args&&... args) {
        auto* screen = new (std::nothrow) Screen(std::forward<Args>(args)...);
        if (screen && screen->init()) {
            screen->autorelease();
            return screen;
        }
        delete screen;
        return nullptr;
    }

    // Building blocks for the subclasses' init.
    void createTitle(const std::string& key);
    void createTopLinePatternTiled(const std::string& image);
    void createBackGroundPatternTiled(const std::string& image);
    void createBackGroundPatternScaled(const std::string& image);
    void createButtonBack();
    void createButtonBack(const std::function<void(engine::Ref*)>& callback);
    void createButtonChat();
    void createButtonOptions();
    void createButtonStore();

    // The once-a-second check of the session, the upgrade notice, the lag and the timers.
    void updateEachSecond();
    void updateOnlineTimer();
    // The store button's hint arrow.
    void updateArrowStore();

    engine::Size _screenSize;
    engine::Rect _workArea;
    engine::Vec2 _centre;
    float _scale = 1.0f;
    engine::Node* _topLine = nullptr;
    engine::LayerColor* _timerBackground = nullptr;
    MenuLayoutBoxHorizontal* _timerBox = nullptr;
    engine::Label* _timerNameLabel = nullptr;
    engine::Label* _timerTimeLabel = nullptr;
    int _timerBattleType = -1;
    Type _type;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
    bool _lastLogicRunning = false;
    bool _lastLoggedIn = true;
    bool _lastUpgradeShown = false;
    engine::LayerColor* _upgradeBar = nullptr;
    engine::Label* _upgradeLabel = nullptr;
    engine::LayerColor* _unavailableBar = nullptr;
    engine::Label* _unavailableLabel = nullptr;
    int _lastLag = 0;
    engine::Label* _lagLabel = nullptr;
    MenuLayerDark* _tutorialLayerDark = nullptr;
    engine::Node* _tutorialArrow = nullptr;
    ButtonBack* _buttonBack = nullptr;
    ButtonOptions* _buttonOptions = nullptr;
    ButtonSimple* _buttonStore = nullptr;
    MenuRadio* _radio = nullptr;

private:
    // A sprite of `image` with linear filtering and repeat wrapping over `rect`.
    static engine::Node* createPatternTiled(const std::string& image, const engine::Rect& rect);
    engine::LayerColor* createServerBar(uint8_t alpha, const std::string& key, const engine::Color4B& textColour);
    void createOnlineTimer();
    void moveBar(engine::Node* bar, bool shown);

    engine::Node* _lagChart = nullptr;
};
