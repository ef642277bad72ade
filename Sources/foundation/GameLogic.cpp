/*
 * Runs the game's navigation: it fades between scenes, keeps the stack of screen layers, slides
 * them in and out, and places messages and loading boxes on whatever is topmost. A faded
 * transition parks its target in _pendingScene until the screen is covered; then setCurrScene
 * installs it and rebuilds the stack from the waiting layer and its parents. Scenes, the waiting
 * layer and stack entries are each held by a reference that must be given back. Touches are
 * blocked according to _inTransition, _animatingLayer and _swipeActive, so a change to one of them
 * has to be followed by updateTransitionTouchListener.
 */
#include "foundation/GameLogic.h"

#include "community/ChatInput.h"
#include "community/ChatView.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SingletonRegistry.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/SceneChangeListener.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/ButtonOptions.h"
#include "ui/MenuMessage.h"
#include "ui/MenuSceneLayer.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <cmath>
#include <memory>

GameLogic* GameLogic::_instance = nullptr;

namespace {

constexpr float kLoadingBoxWidth = 500.0f;
constexpr float kLoadingBoxHeight = 50.0f;
constexpr float kLoadingFontSize = 28.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Size winSize() { return engine::Director::getInstance()->getWinSize(); }

// Holds one reference to a layer for as long as a deferred action needs it.
std::shared_ptr<MenuSceneLayer> holdLayer(MenuSceneLayer* layer) {
    // The deleter gives the reference back when the last copy of the pointer goes, so it is
    // returned even if the action is destroyed without having run.
    layer->retain();
    return std::shared_ptr<MenuSceneLayer>(layer, [](MenuSceneLayer* held) { held->release(); });
}

} // namespace

GameLogic* GameLogic::getInstance() {
    if (!_instance) {
        // The result is not stored here because the constructor sets _instance itself.
        new GameLogic();
        engine::SingletonRegistry::noteCreated(&GameLogic::destroyInstance);
    }
    return _instance;
}

void GameLogic::destroyInstance() {
    GameLogic* logic = _instance;
    if (!logic) {
        return;
    }
    // Pending deferred work holds the node; it has nothing left to do.
    logic->stopAllActions();
    // Gives up the reference from creation. The destructor, not this method, clears _instance.
    logic->release();
}

GameLogic::GameLogic() {
    _historyFilePath = engine::FileUtils::getInstance()->getWritablePath() + kHistoryFileName;
    // Set before the calls below, so that code they reach can use getInstance() without creating a
    // second object.
    _instance = this;
    KVLog("GameLogic::GameLogic Publisher [%s]", selectedPublisher().c_str());
    registerAndroidBackButtonFunction();
    createTouchListeners();
    loadHistory();
    _player = GamePlayer::getInstance();
    Zarezaduv::restart();
    LocalizationSystem::restart();
    scheduleUpdate();
    schedule([this](float dt) { updatePlayer(dt); }, kPlayerUpdateInterval, kPlayerUpdateKey);
    // Never attached to a scene: entered by hand so its jobs, actions and key listener run.
    onEnter();
    onEnterTransitionDidFinish();
}

GameLogic::~GameLogic() {
    // The layers go first, while the player pointer, the scenes and the listener list are still
    // usable, because the signal sent here reaches them.
    clearSceneLayers(false, true);
    setSceneLayerNext(nullptr);
    setSceneLayerAnimating(nullptr);
    stopLogic();
    // The logic may not be running while a controller lives (a replay's).
    deleteGameController();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The swipe callbacks capture this, so the listeners leave the dispatcher before the object
    // goes. The release matches the retain in createTouchListeners.
    for (engine::EventListenerTouchOneByOne** listener : {&_transitionTouchListener, &_swipeTouchListener}) {
        if (*listener) {
            dispatcher->removeEventListener(*listener);
            (*listener)->release();
            *listener = nullptr;
        }
    }
    // Undoes by hand the two enter calls made by the constructor, in reverse order.
    onExitTransitionDidStart();
    onExit();
    unscheduleUpdate();
    unschedule(kPlayerUpdateKey);
    if (_currentScene) {
        _currentScene->release();
        _currentScene = nullptr;
    }
    if (_pendingScene) {
        _pendingScene->release();
        _pendingScene = nullptr;
    }
    // Cleared last: a getInstance() call during the teardown above still finds this object instead
    // of building a new one.
    _instance = nullptr;
}

std::string GameLogic::getDescription() const { return "GameLogic"; }

std::string GameLogic::selectedPublisher() { return GameServer::_publisher; }

void GameLogic::createTouchListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();

    // The blocker claims and swallows each touch it is offered while enabled. It starts disabled,
    // and updateTransitionTouchListener switches it.
    _transitionTouchListener = engine::EventListenerTouchOneByOne::create();
    _transitionTouchListener->retain();
    _transitionTouchListener->setSwallowTouches(true);
    _transitionTouchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dispatcher->addEventListenerWithFixedPriority(_transitionTouchListener, kTransitionTouchPriority);
    _transitionTouchListener->setEnabled(false);

    _swipeTouchListener = engine::EventListenerTouchOneByOne::create();
    _swipeTouchListener->retain();
    // Swallows only touches that onSwipeTouchBegan accepts; the rest travel on to the screens.
    _swipeTouchListener->setSwallowTouches(true);
    _swipeTouchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onSwipeTouchBegan(t, e); };
    _swipeTouchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onSwipeTouchMoved(t, e); };
    _swipeTouchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onSwipeTouchEnded(t, e); };
    // A cancelled touch ends the swipe like a lifted finger; otherwise _swipeActive would stay set
    // and the layer would stay where it was dragged.
    _swipeTouchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onSwipeTouchEnded(t, e); };
    dispatcher->addEventListenerWithFixedPriority(_swipeTouchListener, kSwipeTouchPriority);
}

void GameLogic::registerAndroidBackButtonFunction() {
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyReleased(code, event);
    };
    // Bound to this node, which is in no scene, so it depends on the constructor entering the node
    // by hand.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// ---- Scenes and transitions.

void GameLogic::transitionToScene(engine::Scene* scene, float duration, const engine::Color3B& colour) {
    transitionToSceneImp(scene, nullptr, duration, colour);
}

void GameLogic::transitionToSceneLayer(MenuSceneLayer* layer, float duration, const engine::Color3B& colour) {
    // A screen that failed to build would leave an empty scene behind: stay where we are.
    if (!layer) {
        KVLog("GameLogic::transitionToSceneLayer() -> null layer");
        return;
    }
    // The new scene is only an empty container; the layer waits in _sceneLayerNext until
    // setCurrScene pushes it.
    transitionToSceneImp(engine::Scene::create(), layer, duration, colour);
}

void GameLogic::replaceScene(engine::Scene* scene) { transitionToScene(scene, 0.0f, engine::Color3B(0, 0, 0)); }

void GameLogic::replaceSceneLayer(MenuSceneLayer* layer) {
    transitionToSceneLayer(layer, 0.0f, engine::Color3B(0, 0, 0));
}

// Returns the scene's fade overlay, creating a transparent one if there is none. Looking it up by
// tag keeps a scene at one overlay when a transition interrupts another.
engine::Node* GameLogic::takeOverlay(engine::Scene* scene) {
    engine::Node* overlay = scene->getChildByTag(kTransitionOverlayTag);
    if (!overlay) {
        overlay = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        scene->addChild(overlay, kTransitionOverlayZ, kTransitionOverlayTag);
    }
    return overlay;
}

void GameLogic::transitionToSceneImp(engine::Scene* scene, MenuSceneLayer* layer, float duration,
                                     const engine::Color3B& colour) {
    if (!scene) {
        KVLog("GameLogic::transitionToScene() -> null scene");
        return;
    }
    // Compares with the scene being headed for, so asking again for the target of a running fade
    // does not restart it.
    engine::Scene* target = _pendingScene ? _pendingScene : _currentScene;
    if (target == scene) {
        return;
    }
    // A change without a layer passes null, which also drops a layer left waiting by an
    // interrupted transition.
    setSceneLayerNext(layer);
    // The fade darkens what is really shown: a pending scene is not installed before
    // the middle of its fade, so the overlay lives on the installed one.
    engine::Scene* shown = _currentScene ? _currentScene : engine::Director::getInstance()->getRunningScene();
    // The immediate path, also taken when nothing is on screen yet that could be darkened.
    if (duration <= 0.0f || !shown) {
        setCurrScene(scene);
        // Must be cleared before the deferred attach of the new layers runs, because addSceneLayer
        // prefers a pending scene to the current one.
        if (_pendingScene) {
            _pendingScene->release();
            _pendingScene = nullptr;
        }
        _inTransition = false;
        updateTransitionTouchListener();
        return;
    }
    engine::Node* overlay = takeOverlay(shown);
    // Stops the sequence of an interrupted fade, whose finishFadeOut would otherwise install the
    // new scene too early.
    overlay->stopAllActions();
    overlay->setColor(colour);
    if (_pendingScene) {
        _pendingScene->removeChildByTag(kTransitionOverlayTag);
        _pendingScene->release();
    }
    // This reference keeps the scene alive through the first half of the fade; finishFadeOut or a
    // newer transition gives it back.
    scene->retain();
    _pendingScene = scene;
    _inTransition = true;
    updateTransitionTouchListener();
    // The second half is started before the overlay leaves: its removal stops the
    // overlay's own actions, this sequence included.
    overlay->runAction(engine::Sequence::create(
        {engine::FadeIn::create(duration * 0.5f),
         engine::CallFunc::create([this, colour, duration]() { finishFadeOut(colour, duration); }),
         engine::RemoveSelf::create()}));
}

// The middle of the transition: the old scene is fully covered, so the scenes are swapped and the
// new one is uncovered. Each half takes half of the duration, so 0.6 seconds means 0.3 to cover
// and 0.3 to uncover.
void GameLogic::finishFadeOut(const engine::Color3B& colour, float duration) {
    if (!_pendingScene) {
        return;
    }
    engine::Scene* scene = _pendingScene;
    setCurrScene(scene);
    _pendingScene = nullptr;
    // Gives back the pending reference; setCurrScene has taken one of its own by now.
    scene->release();
    engine::Node* overlay = takeOverlay(_currentScene);
    overlay->stopAllActions();
    overlay->setColor(colour);
    // The new scene starts fully covered, matching the end of the fade on the old one, so the swap
    // itself is not seen.
    overlay->setOpacity(255);
    overlay->runAction(
        engine::Sequence::create({engine::FadeOut::create(duration * 0.5f), engine::CallFunc::create([this]() {
                                      _inTransition = false;
                                      updateTransitionTouchListener();
                                  }),
                                  engine::RemoveSelf::create()}));
}

// Installs a scene and rebuilds the layer stack for it. Listeners are told first, while the old
// scene and stack are still in place, and get the waiting layer if there is one, otherwise the
// scene.
void GameLogic::setCurrScene(engine::Scene* scene) {
    currSceneChanged(_sceneLayerNext ? static_cast<engine::Node*>(_sceneLayerNext) : scene);
    // Retained before the old scene is released, so passing the current scene again cannot destroy
    // it.
    if (scene) {
        scene->retain();
    }
    if (_currentScene) {
        _currentScene->release();
    }
    _currentScene = scene;
    if (scene) {
        engine::Director::getInstance()->replaceScene(scene);
    }
    // The old layers leave without a signal, because listeners were already told of the new screen
    // above.
    clearSceneLayers(false, false);
    if (_sceneLayerNext) {
        // Parents go in first so that the requested layer ends on top and going back leads through
        // them. With parents A and B the stack becomes A, B, layer.
        for (MenuSceneLayer::Type type : MenuSceneLayer::getParentSceneLayers(_sceneLayerNext->getType())) {
            pushSceneLayer(MenuSceneLayer::create(type), false, false);
        }
        pushSceneLayer(_sceneLayerNext, false, false);
        setSceneLayerNext(nullptr);
    }
}

void GameLogic::setSceneLayerNext(MenuSceneLayer* layer) {
    // Retain before release, so that setting the same layer again does not free it.
    if (layer) {
        layer->retain();
    }
    if (_sceneLayerNext) {
        _sceneLayerNext->release();
    }
    _sceneLayerNext = layer;
}

// ---- The screen-layer stack.

bool GameLogic::isInStack(const MenuSceneLayer* layer) const {
    return std::find(_sceneLayers.begin(), _sceneLayers.end(), layer) != _sceneLayers.end();
}

void GameLogic::pushSceneLayer(MenuSceneLayer* layer, bool animated, bool signal) {
    if (!layer) {
        KVLog("Error: GameLogic::pushSceneLayer nullptr");
        return;
    }
    // The stack's own reference, given back by popSceneLayer or clearSceneLayers.
    layer->retain();
    _sceneLayers.push_back(layer);
    // Marks the layer as moving before it is attached, which blocks touches until moveSceneLayer
    // has brought it to rest.
    setSceneLayerAnimating(layer);
    // Attached on the next action step, so a layer popped before never shows.
    std::shared_ptr<MenuSceneLayer> held = holdLayer(layer);
    runAction(engine::CallFunc::create([this, held, animated]() {
        if (isInStack(held.get())) {
            addSceneLayer(held.get(), animated);
        }
    }));
    if (signal) {
        // Sent at once, so onCurrent can run before the layer has a parent.
        currSceneChanged(layer);
    }
}

void GameLogic::addSceneLayer(MenuSceneLayer* layer, bool animated) {
    // Before the middle of a fade the layer goes to the scene that is coming, not to the one on
    // screen.
    engine::Scene* parent = _pendingScene ? _pendingScene : _currentScene;
    if (!parent) {
        parent = engine::Director::getInstance()->getRunningScene();
    }
    if (!parent) {
        KVLog("GameLogic::addSceneLayer() -> no scene for layer [%d]", layer->getType());
        return;
    }
    // Without clean-up: the screen keeps its own scheduled work.
    layer->retain();
    layer->removeFromParentAndCleanup(false);
    parent->addChild(layer);
    layer->release();
    // Starts one window width to the right, from where moveSceneLayer slides it to 0.
    if (animated) {
        layer->setPosition(winSize().width, 0.0f);
    }
    moveSceneLayer(layer, 0.0f, animated, false);
}

void GameLogic::deleteSceneLayer(MenuSceneLayer* layer, bool animated) {
    moveSceneLayer(layer, winSize().width, animated, true);
}

// Moves a layer to x, at once or as a slide, and takes it off its parent afterwards if asked.
// Pushing, popping and the end of a swipe all go through here, so this is where the moving mark is
// set and cleared.
void GameLogic::moveSceneLayer(MenuSceneLayer* layer, float x, bool animated, bool removeAtEnd) {
    // A slide in progress is dropped together with its end callback, so two slides never pull at
    // the same layer.
    layer->stopActionByTag(kSlideActionTag);
    if (animated) {
        setSceneLayerAnimating(layer);
        const float width = winSize().width;
        // The time follows the distance: a layer already dragged across 30% of the window takes
        // 0.7 of kSlideDurationPerWidth to leave. A window without width gives 0 instead of a
        // division by zero.
        const float duration =
            width > 0.0f ? std::fabs(x - layer->getPositionX()) / width * kSlideDurationPerWidth : 0.0f;
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::MoveTo::create(duration, engine::Vec2(x, 0.0f)),
            engine::CallFunc::create([this]() { setSceneLayerAnimating(nullptr); })};
        if (removeAtEnd) {
            // Added after the callback, because removal stops the layer's actions and the moving
            // mark would then never be cleared.
            steps.push_back(engine::RemoveSelf::create());
        }
        engine::Sequence* slide = engine::Sequence::create(steps);
        slide->setTag(kSlideActionTag);
        layer->runAction(slide);
    } else {
        setSceneLayerAnimating(nullptr);
        layer->setPosition(x, 0.0f);
        if (removeAtEnd) {
            layer->removeFromParent();
        }
    }
    // Attaching a heavy screen must not make the first animation step jump.
    engine::Director::getInstance()->setNextDeltaTimeZero(true);
}

void GameLogic::popSceneLayer(bool animated, bool signal) {
    if (_sceneLayers.empty()) {
        return;
    }
    MenuSceneLayer* old = _sceneLayers.back();
    _sceneLayers.pop_back();
    // Done here too, because setSceneLayerAnimating skips its visibility pass when the popped
    // layer is already the moving one, as in a swipe.
    for (MenuSceneLayer* layer : _sceneLayers) {
        layer->setVisible(layer == _sceneLayers.back());
    }
    deleteSceneLayer(old, animated);
    if (signal) {
        // After the pop, getTopmost() gives the uncovered layer, or a scene if the stack is now
        // empty.
        currSceneChanged(getTopmost());
    }
    // Released last, so the layer outlives its removal and the signal. During an animated slide
    // its parent still holds it.
    old->release();
}

// Empties the stack from the top down. At most the top layer slides; the ones beneath it are
// removed at once.
void GameLogic::clearSceneLayers(bool animated, bool signal) {
    // The copy remembers which references to give back. Layers that a listener pushes during the
    // signal are not in it and so keep theirs.
    const std::vector<MenuSceneLayer*> layers = _sceneLayers;
    bool first = true;
    while (!_sceneLayers.empty()) {
        MenuSceneLayer* layer = _sceneLayers.back();
        _sceneLayers.pop_back();
        deleteSceneLayer(layer, first && animated);
        first = false;
    }
    if (signal) {
        currSceneChanged(getTopmost());
    }
    for (MenuSceneLayer* layer : layers) {
        layer->release();
    }
}

// Records which layer is moving, or null for none, and brings the shadow, the visibility of the
// stack and the touch blocker into line with it.
void GameLogic::setSceneLayerAnimating(MenuSceneLayer* layer) {
    // Repeating the same layer keeps its shadow, so a slide that follows a drag goes on with the
    // one already there.
    if (layer == _animatingLayer) {
        return;
    }
    _animatingLayer = layer;
    if (_slideShadow) {
        _slideShadow->removeFromParent();
        _slideShadow->release();
        _slideShadow = nullptr;
    }
    // A pushed layer is not attached yet when it starts moving: it slides in
    // without a shadow.
    if (layer && layer->getParent()) {
        if (engine::Sprite* shadow = engine::Sprite::create(kShadowImage)) {
            engine::Texture2D* texture = shadow->getTexture();
            engine::TexParams params;
            params.minFilter = engine::TextureFilter::LINEAR;
            params.magFilter = engine::TextureFilter::LINEAR;
            params.wrapS = engine::TextureWrap::CLAMP_TO_EDGE;
            params.wrapT = engine::TextureWrap::REPEAT;
            texture->setTexParameters(params);
            // The rectangle is as tall as the window; vertical repeat fills it from the image,
            // while its width stays that of the texture.
            shadow->setTextureRect(
                engine::Rect(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()), winSize().height));
            // Anchored at its bottom right corner, so the shadow lies along the left edge of the
            // layer.
            shadow->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
            shadow->setPosition(layer->getPosition());
            layer->getParent()->addChild(shadow, kTransitionOverlayZ);
            // An extra reference, because the parent scene may go away before the shadow is taken
            // down here.
            shadow->retain();
            _slideShadow = shadow;
        }
    }
    const size_t count = _sceneLayers.size();
    MenuSceneLayer* top = count > 0 ? _sceneLayers[count - 1] : nullptr;
    MenuSceneLayer* below = count > 1 ? _sceneLayers[count - 2] : nullptr;
    for (MenuSceneLayer* each : _sceneLayers) {
        if (each == nullptr) {
            continue;
        }
        // The layer beneath is needed only while the top one moves and uncovers it. With A, B, C
        // and C moving, B and C are shown; at rest, or once C is popped, only the top is.
        each->setVisible(each == top || (each == below && layer == top));
    }
    updateTransitionTouchListener();
}

bool GameLogic::updateTransitionTouchListener() {
    // A swipe also sets _animatingLayer, so without the first test the blocker would come on under
    // the finger that is dragging.
    const bool block = !_swipeActive && (_inTransition || _animatingLayer != nullptr);
    if (_transitionTouchListener) {
        _transitionTouchListener->setEnabled(block);
    }
    return block;
}

MenuSceneLayer* GameLogic::getTopSceneLayer() const { return _sceneLayers.empty() ? nullptr : _sceneLayers.back(); }

// The node on which overlays are placed: the top layer, then the pending, current or running
// scene. It can be null when no scene exists yet, so callers check.
engine::Node* GameLogic::getTopmost() const {
    if (!_sceneLayers.empty() && _sceneLayers.back()) {
        return _sceneLayers.back();
    }
    if (_pendingScene) {
        return _pendingScene;
    }
    if (_currentScene) {
        return _currentScene;
    }
    return engine::Director::getInstance()->getRunningScene();
}

void GameLogic::currSceneChanged(engine::Node* node) {
    if (_isRunning) {
        // A plain scene or null fails the cast, so only screen layers get onCurrent and are stored
        // as the current menu.
        if (auto* layer = dynamic_cast<MenuSceneLayer*>(node)) {
            layer->onCurrent();
            if (MenuSceneLayer::isSaveable(layer->getType())) {
                VariantMap values;
                values[Options::STORE_CURR_TIME] = Helper::GetCurrentTime();
                values[Options::STORE_CURR_MENU] = layer->getType();
                Options::GetInstance()->SetOptions(values);
            }
        }
        if (_player) {
            _player->handleShowGold();
        }
    }
    // A listener may leave the list (or make others leave) while it is told.
    const std::vector<SceneChangeListener*> listeners = _sceneChangeListeners;
    for (SceneChangeListener* listener : listeners) {
        // Checked against the live list: a listener removed earlier in this round is skipped, and
        // one added during it waits for the next change.
        if (std::find(_sceneChangeListeners.begin(), _sceneChangeListeners.end(), listener) !=
            _sceneChangeListeners.end()) {
            listener->onSceneChange(node);
        }
    }
}

void GameLogic::addSceneChangeListener(SceneChangeListener* listener) {
    if (!listener) {
        return;
    }
    // Removing first keeps a listener from being told twice; adding it again moves it to the end.
    // The list holds bare pointers, so a listener has to leave before it is destroyed.
    deleteSceneChangeListener(listener);
    _sceneChangeListeners.push_back(listener);
}

void GameLogic::deleteSceneChangeListener(SceneChangeListener* listener) {
    _sceneChangeListeners.erase(std::remove(_sceneChangeListeners.begin(), _sceneChangeListeners.end(), listener),
                                _sceneChangeListeners.end());
}

// ---- Overlays.

void GameLogic::showMenuMessage(const std::string& text, const std::string& title, const MenuCallback& onResult,
                                const MenuCallback& onCancel, bool keepAcrossScenes) {
    engine::Node* top = getTopmost();
    if (!top) {
        KVLog("GameLogic::showMenuMessage() -> no scene [%s]", text.c_str());
        return;
    }
    MenuMessage* message = MenuMessage::create(title, text, "LS_OK", onResult);
    if (!message) {
        KVLog("GameLogic::showMenuMessage() -> cannot create the message [%s]", text.c_str());
        return;
    }
    message->setResultTarget(onResult);
    // Without an onCancel, onResult serves here as well.
    message->_resultCallback = onCancel ? onCancel : onResult;
    message->setKeepAcrossScenes(keepAcrossScenes);
    // A new message replaces the one already on this node instead of piling up on it.
    top->removeChildByName(kMessageName);
    top->addChild(message, kOverlayZ, kMessageName);
}

void GameLogic::showLoadingScreen(bool show, const std::string& text, bool dark) {
    engine::Node* top = getTopmost();
    if (!top) {
        return;
    }
    // Runs for showing and hiding alike, so a repeated show replaces the box. Only the node that
    // is topmost now is searched.
    top->removeChildByName(kLoadingName);
    if (!show) {
        return;
    }
    MenuSimple* box = MenuSimple::create(engine::Size(kLoadingBoxWidth, kLoadingBoxHeight));
    if (!box) {
        return;
    }
    engine::Label* label = engine::Label::createWithSystemFont(
        text.empty() ? localized("LS_LOADING") : text, "Roboto-Bold", kLoadingFontSize,
        engine::Size(kLoadingBoxWidth, 0.0f), engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    box->addContent(label, false);
    box->setLayerDarkEnabled(dark);
    box->setBlockCancel(true);
    top->addChild(box, kOverlayZ, kLoadingName);
}

// ---- Soft keyboard.

void GameLogic::keyboardWillShow(engine::IMEKeyboardNotificationInfo& /*info*/) {}

// The chat input hears of the keyboard once it is up, with its final rectangle, but of its leaving
// as soon as that begins, with an empty one.
void GameLogic::keyboardDidShow(engine::IMEKeyboardNotificationInfo& info) { softKeyboardAppeared(true, info.end); }

void GameLogic::keyboardWillHide(engine::IMEKeyboardNotificationInfo& /*info*/) {
    softKeyboardAppeared(false, engine::Rect());
}

void GameLogic::keyboardDidHide(engine::IMEKeyboardNotificationInfo& /*info*/) {}

void GameLogic::softKeyboardAppeared(bool shown, const engine::Rect& rect) {
    if (ChatInput::_instance) {
        ChatInput::_instance->softKeyboardAppeared(shown, rect);
    }
}

// ---- Layout atlases.

void GameLogic::retainAtlas(const std::string& file) {
    // At process shutdown the caches are going away with the application.
    if (!engine::Application::getInstance()) {
        return;
    }
    // A file seen for the first time starts from 0, so its first user makes the count 1.
    ++_atlasUsers[file];
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
}

void GameLogic::releaseAtlas(const std::string& file) {
    if (!engine::Application::getInstance()) {
        return;
    }
    auto found = _atlasUsers.find(file);
    // With three users a release only lowers the count to 2. The last user, or a file that was
    // never counted, goes on to remove the frames.
    const int before = found == _atlasUsers.end() ? 0 : found->second;
    if (before > 1) {
        --found->second;
        return;
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(file);
    if (found != _atlasUsers.end()) {
        _atlasUsers.erase(found);
    }
}

int GameLogic::getAtlasUserCount(const std::string& file) const {
    // Uses find, so asking about an unknown file adds no entry.
    auto found = _atlasUsers.find(file);
    return found == _atlasUsers.end() ? 0 : found->second;
}

// ---- Back key.

void GameLogic::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    KVLog("keyCode %d", static_cast<int>(keyCode));
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK) {
        return;
    }
    // Only the newest screen or dialog is asked; the older ones lie beneath it.
    if (BackButtonHandler* handler = BackButtonHandler::getNewest()) {
        // A handler that returns false lets the key go on to the options button and then to the
        // exit question.
        if (handler->backButtonPressed()) {
            return;
        }
    }
    // While a game controller exists, the key presses the newest options button instead of asking
    // to leave.
    if (_gameController && !ButtonOptions::_instances.empty()) {
        ButtonOptions::_instances.back()->simulatePress();
        return;
    }
    engine::Node* top = getTopmost();
    if (!top) {
        return;
    }
    MenuMessage* question = MenuMessage::create("LS_GAME_EXIT", "LS_GAME_EXIT_DESC", "LS_OK",
                                                [](engine::Node*) { GameLogic::getInstance()->exit(); });
    if (!question) {
        return;
    }
    question->setKeepAcrossScenes(true);
    top->addChild(question, kOverlayZ);
}

// ---- Swipe back.

bool GameLogic::onSwipeTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    _swipePopped = false;
    // A swipe needs a layer beneath to uncover, and must not take hold of one that is already
    // sliding. Returning false leaves the touch to others.
    if (_swipeActive || _animatingLayer || _sceneLayers.size() < 2) {
        return false;
    }
    if (ChatView::_instance && !ChatView::_instance->isClosed()) {
        return false;
    }
    _swipeStart = touch->getLocation();
    // Only touches that start within the left edge strip count as a swipe back.
    if (_swipeStart.x > kSwipeEdgeWidth) {
        return false;
    }
    // Set before the next call, which ends by updating the touch blocker and would otherwise
    // switch it on.
    _swipeActive = true;
    setSceneLayerAnimating(_sceneLayers.back());
    return true;
}

void GameLogic::onSwipeTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    // Once the layer is popped, its slide controls the position, so further moves of the finger
    // are ignored.
    if (!_animatingLayer || _swipePopped) {
        return;
    }
    // Measured from where the finger went down: from 10 to 310 puts the layer at 300. Moving left
    // of the start leaves it at 0.
    const float x = std::max(0.0f, touch->getLocation().x - _swipeStart.x);
    _animatingLayer->setPosition(x, 0.0f);
    const float step = touch->getLocation().x - touch->getPreviousLocation().x;
    // Only a move to the right pops; dragging back never does.
    if (step > 0.0f && x > winSize().width * kSwipePopFraction) {
        // Marked first, so neither a later move nor the end of the touch handles the popped layer
        // again.
        _swipePopped = true;
        popSceneLayer(true, true);
    }
}

void GameLogic::onSwipeTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    // Not dragged far enough: the layer slides back from where it was let go.
    if (_animatingLayer && !_swipePopped) {
        moveSceneLayer(_animatingLayer, 0.0f, true, false);
    }
    // With the swipe over, the blocker comes on for as long as the closing slide still runs.
    _swipeActive = false;
    updateTransitionTouchListener();
}
