/*
 * Drives the game's screen stack and scene changes through an engine director whose time moves
 * just by the step handed to it. The fixture rebuilds the singletons, points the file system at
 * temporary folders, fixes the clock and puts an empty scene on show, after which a test pushes,
 * pops, swipes, fades or sends keys and then runs frames by hand. Much of the work is deferred to
 * a frame, so whether a check stands before or after a frame is part of what it tests. Log lines
 * are gathered along the way, and teardown fails a test that produced an error line it had not
 * announced.
 */
#include "foundation/GameLogic.h"
#include "GameLogicTestAccess.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "community/ChatInput.h"
#include "community/ChatInputPublic.h"
#include "community/ChatView.h"
#include "engine/Application.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/IMEDelegate.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Options.h"
#include "foundation/SceneChangeListener.h"
#include "player/GamePlayer.h"
#include "ui/ButtonOptions.h"
#include "ui/MenuMessage.h"
#include "ui/MenuSceneLayer.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <regex>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The expected positions further down follow from this width: half a slide is x 500, and the 20 %
// swipe limit is a finger travel of 200.
constexpr float kWidth = 1000.0f;
constexpr float kHeight = 500.0f;
// Seconds. The clock source multiplies it by 1000000, while the stored time is compared with the
// plain value through asInt(), so it has to fit a 32-bit int.
constexpr int64_t kNow = 1700000000;

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

// A screen that counts how often it became current.
class CountingLayer : public MenuSceneLayer {
public:
    // The returned layer is autoreleased, so the caller owns no reference. It has to be pushed or
    // retained before the pool is drained, or the pointer dangles.
    static CountingLayer* create(Type type) {
        auto* layer = new CountingLayer(type);
        layer->init();
        layer->autorelease();
        return layer;
    }
    // The base handling still runs after counting, so the screen behaves like an ordinary one of
    // its type.
    void onCurrent() override {
        ++currentCount;
        MenuSceneLayer::onCurrent();
    }
    int currentCount = 0;

private:
    explicit CountingLayer(Type type) : MenuSceneLayer(type) {}
};

// An open dialog that may or may not take the back key.
class Dialog : public engine::Node, public BackButtonHandler {
public:
    // Autoreleased like the layers: adding the dialog to a parent is what keeps it alive past the
    // next pool drain.
    static Dialog* create(bool handles) {
        auto* dialog = new Dialog();
        dialog->handles = handles;
        dialog->autorelease();
        return dialog;
    }
    // Counts refusals as well, so a test can tell a dialog that was asked and declined from one
    // that was not asked at all.
    bool backButtonPressed() override {
        ++asked;
        return handles;
    }
    bool handles = false;
    int asked = 0;
};

// Writes scene changes down in two ways: the journal can be shared by several listeners and so
// shows the order between them, while nodes belongs to one listener. The journal is borrowed and
// must outlive the listener. The nodes are kept without a retain, so they are good for comparing
// addresses but not for use after the scene has gone.
class RecordingListener : public SceneChangeListener {
public:
    explicit RecordingListener(std::vector<std::string>* journal, const std::string& name)
        : _journal(journal), _name(name) {}
    void onSceneChange(engine::Node* node) override {
        _journal->push_back(_name + ":" + (node ? node->getDescription() : std::string("null")));
        nodes.push_back(node);
    }
    std::vector<engine::Node*> nodes;

private:
    std::vector<std::string>* _journal;
    std::string _name;
};

// Shared set-up for the tests below. Its members are built before SetUp and destroyed after
// TearDown, so the temporary folders and the log capture still exist while the singletons are
// being destroyed.
class GameLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Singletons outlive a single test, so what an earlier one left behind goes first. Without
        // this, a stack or stored option from another test could change the results here.
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // Has to come before the logic is created: the history file path it builds is expected to
        // lie in this folder.
        files->setWritablePath(writable.path());
        // The account (and the session it registers with) announce their own start;
        // they are not what these tests look at.
        GamePlayer::getInstance();
        log.clear();
        // Rebuilt stacks start at the harbour, built on a package without its resources.
        PackageLines::expectNoHarbourResources();
        PackageLines::expectNoPackage();
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found []");
        // Without a package the harbour has no pictures, atlases, water, veil or building rows.
        expectedPatterns.emplace_back(
            R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::addSpriteFramesWithFile\(\)|Sprite::initWithFile\(\)|TextureCache::addImage\(\)) -> (frame|file|image) not found \[.*\])");
        expectedPatterns.emplace_back(R"(Zarezaduv::getBuildingData\(\) -> no rows for type \[\d\])");
        // The shipyard some stacks hold plays the dock's sound, not in the package either.
        PackageLines::expectNoShipyardResources();
        expectedPatterns.emplace_back(R"(preloadSound\(\) -> file 'sounds/dock/[A-Za-z0-9_]+\.ogg' not found)");
        expectedPatterns.emplace_back(
            R"((MenuLayerDark::init\(\) -> cannot read shader|WaterSprite::reloadShader\(\) -> ERROR! Cannot create shader|PureSQLite::open\(\) -> database not found|Zarezaduv::loadSailorTypeInfo\(\) -> file not found|createAndRunEffectCSB\(\) -> effect) \[.*)");
        resources.write("localizable/en/Localizable.strings", "\"LS_OK\" = \"OK\";\n");
        resources.write("name_filter.txt", "");
        // Buttons play it when pressed.
        resources.write("sounds/ui/light_typing.ogg", "OggS");
        resources.write("bad_filter.txt", "");
        // copy_file does not create missing parent folders, so the folder has to exist before the
        // copies below.
        std::filesystem::create_directories(resources.file("menu"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu/ui_shadow_gradient_64.png",
                                   resources.file("menu/ui_shadow_gradient_64.png"));
        // Every screen loads the shared button atlas.
        for (const char* file : {"menu/menu_buttons_def.plist", "menu/menu_buttons_def.png"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/" + file, resources.file(file));
        }
        files->setDefaultResourceRootPath(resources.path());
        files->setSearchPaths({});
        // The strings table is looked for in more than one place; misses are expected.
        files->setPopupNotify(false);
        // The clock stands still for the whole test, whatever the frames do. A stored time can
        // therefore be compared for equality with kNow, while movement depends on the steps passed
        // to frame().
        engine::Clock::setSource([] { return kNow * 1000000; });
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, kWidth, kHeight));
        // touch() fetches the view back from the director, so no touch can be sent before this
        // line.
        director()->setOpenGLView(view);
        logic = GameLogic::getInstance();
        scene = engine::Scene::create();
        logic->replaceScene(scene);
        // A scene change is carried out by the director on its next loop. This empty step installs
        // the scene, so tests start with it already running.
        frame(0.0f);
    }
    // The singletons are destroyed before the log is examined, so an error printed while they are
    // torn down counts too. The clock source and the popup setting are global and are put back for
    // whatever runs next.
    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        engine::Clock::setSource(nullptr);
        engine::FileUtils::getInstance()->setPopupNotify(true);
        // Error lines ("Class::method() -> detail") must all have been expected.
        for (const std::string& line : log.lines()) {
            // A line is treated as an error only if it contains the arrow. "Error:
            // GameLogic::pushSceneLayer nullptr" has none, so the null push test needs no entry in
            // the expected lists.
            if (line.find(" -> ") != std::string::npos) {
                // A plain string must equal the line, and a pattern must match the whole of it,
                // since regex_match does not accept a partial match. Entries are not used up, so
                // one covers any number of repeats.
                const bool expected =
                    std::find(expectedErrors.begin(), expectedErrors.end(), line) != expectedErrors.end() ||
                    std::any_of(expectedPatterns.begin(), expectedPatterns.end(),
                                [&line](const std::regex& pattern) { return std::regex_match(line, pattern); });
                EXPECT_TRUE(expected) << line;
            }
        }
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // A step of 0 still runs the loop, which lets deferred work such as attaching a layer happen
    // without moving any animation forward.
    static void frame(float dt) { director()->mainLoop(dt); }
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    // Touches in the frame's pixels: design y is counted from the bottom.
    static void touch(int phase, float x, float y) {
        // The same id serves all phases, so the calls describe one finger. A test has to end a
        // touch before it begins another.
        int id = 7;
        // The view counts y from the top. With a height of 500, a design y of 200 is sent as 300.
        float screenY = kHeight - y;
        engine::GLView* view = director()->getOpenGLView();
        switch (phase) {
        case 0:
            view->handleTouchesBegin(1, &id, &x, &screenY);
            break;
        case 1:
            view->handleTouchesMove(1, &id, &x, &screenY);
            break;
        case 2:
            view->handleTouchesEnd(1, &id, &x, &screenY);
            break;
        default:
            view->handleTouchesCancel(1, &id, &x, &screenY);
            break;
        }
    }

    // Sends the event straight to the dispatcher, so its effects can be checked at once without
    // running a frame.
    static void pressBack() {
        engine::EventKeyboard key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        director()->getEventDispatcher()->dispatchEvent(&key);
    }

    // Two screens stacked without animation and attached.
    void stackTwo() {
        bottom = CountingLayer::create(16);
        top = CountingLayer::create(3);
        // Both pushes are deferred and a single frame attaches them. The two false arguments mean
        // no slide and no notice to the screens.
        logic->pushSceneLayer(bottom, false, false);
        logic->pushSceneLayer(top, false, false);
        frame(0.0f);
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on.
        ASSERT_EQ(top->getParent(), scene);
    }

    // Looks at direct children only; a node of that name deeper in the tree is not counted.
    int childrenNamed(engine::Node* parent, const std::string& name) const {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) {
            count += child->getName() == name ? 1 : 0;
        }
        return count;
    }

    LogCapture log;
    // Both lists are read in TearDown, so a test may add to them at any point, even after the line
    // was logged.
    std::vector<std::string> expectedErrors;
    std::vector<std::regex> expectedPatterns;
    TempDir writable;
    TempDir resources;
    TestApplication application;
    GameLogic* logic = nullptr;
    engine::Scene* scene = nullptr;
    // Set by stackTwo() and not retained. A test that pops or destroys a layer and still wants to
    // look at it takes its own reference first.
    CountingLayer* bottom = nullptr;
    CountingLayer* top = nullptr;
};

TEST_F(GameLogicTest, ConstructionRegistersItsListenersAndRunsItsOwnJobs) {
    EXPECT_GE(log.indexOfPrefix("GameLogic::GameLogic Publisher ["), 0);
    EXPECT_TRUE(logic->isRunning());
    ASSERT_NE(GameLogicTestAccess::transitionTouchListener(logic), nullptr);
    EXPECT_EQ(GameLogicTestAccess::transitionTouchListener(logic)->getFixedPriority(), -1000);
    // The listener exists from the start but stays off while nothing moves. Slides and fades
    // switch it on and off again, as later tests check.
    EXPECT_FALSE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled());
    EXPECT_EQ(GameLogicTestAccess::swipeTouchListener(logic)->getFixedPriority(), -1);
    EXPECT_TRUE(GameLogicTestAccess::swipeTouchListener(logic)->isSwallowTouches());
    EXPECT_TRUE(logic->isScheduled("updatePlayer"));
    EXPECT_EQ(GameLogicTestAccess::historyFilePath(logic), writable.file("game_mode_history.plist"));
    const float before = logic->_time;
    // The logic's time grows by exactly the step, which shows it is updated once per frame and not
    // twice.
    frame(0.25f);
    EXPECT_FLOAT_EQ(logic->_time, before + 0.25f);
}

TEST_F(GameLogicTest, PushAttachesOnTheNextActionStepAndPushThenPopNeverAttaches) {
    MenuSceneLayer* kept = MenuSceneLayer::create(16);
    MenuSceneLayer* dropped = MenuSceneLayer::create(3);
    // Our own reference keeps the layer readable after the stack has let go, and makes the final
    // count of 1 meaningful.
    dropped->retain();
    logic->pushSceneLayer(kept, false, false);
    // A push puts the layer on the stack at once but gives it a parent on a later frame. That gap
    // is why a push followed directly by a pop leaves nothing on screen.
    EXPECT_EQ(kept->getParent(), nullptr);
    logic->pushSceneLayer(dropped, false, false);
    logic->popSceneLayer(false, false);
    frame(0.0f);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getPosition(), Vec2(0, 0));
    EXPECT_EQ(dropped->getParent(), nullptr);
    EXPECT_EQ(logic->_sceneLayers, std::vector<MenuSceneLayer*>{kept});
    // Only our reference is left: the stack and the deferred attach let go.
    EXPECT_EQ(dropped->getReferenceCount(), 1u);
    dropped->release();
}

TEST_F(GameLogicTest, NullPushIsLoggedAndChangesNothing) {
    logic->pushSceneLayer(nullptr, true, true);
    EXPECT_TRUE(log.contains("Error: GameLogic::pushSceneLayer nullptr"));
    EXPECT_TRUE(logic->_sceneLayers.empty());
    // Popping and clearing an empty stack with both flags set must do nothing as well. With no
    // layers, getTopmost() falls back to the scene itself.
    logic->popSceneLayer(true, true);
    logic->clearSceneLayers(true, true);
    EXPECT_EQ(logic->getTopmost(), scene);
}

// A screen that failed to build must not leave the player on an empty scene.
TEST_F(GameLogicTest, ATransitionToANullScreenIsLoggedAndStaysOnTheSceneShown) {
    expectedErrors.push_back("GameLogic::transitionToSceneLayer() -> null layer");
    // Covers both ways in: with a fade, and with a duration of 0 where no overlay is needed.
    for (float duration : {1.0f, 0.0f}) {
        logic->transitionToSceneLayer(nullptr, duration, engine::Color3B(255, 255, 255));
        EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), nullptr) << duration;
        EXPECT_FALSE(GameLogicTestAccess::inTransition(logic)) << duration;
        EXPECT_EQ(scene->getChildByTag(GameLogic::kTransitionOverlayTag), nullptr) << duration;
        frame(1.0f);
        EXPECT_EQ(logic->getTopmost(), scene) << duration;
    }
    logic->replaceSceneLayer(nullptr);
    EXPECT_EQ(logic->getTopmost(), scene);
    // Two from the loop and one from replaceSceneLayer(), which shows that it goes through the
    // same null check.
    EXPECT_EQ(log.count("GameLogic::transitionToSceneLayer() -> null layer"), 3u);
}

TEST_F(GameLogicTest, AnimatedPushSlidesInOverHalfASecondWithTouchesBlocked) {
    stackTwo();
    MenuSceneLayer* third = CountingLayer::create(8);
    logic->pushSceneLayer(third, true, false);
    // Touches are blocked from the push itself, before any frame has attached the layer, so a tap
    // cannot slip in between.
    EXPECT_TRUE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled());
    frame(0.0f); // attached at the right edge, starts sliding
    EXPECT_EQ(third->getPosition(), Vec2(kWidth, 0));
    frame(0.1f);
    EXPECT_EQ(third->getPosition(), Vec2(kWidth, 0)) << "the frame after a slide starts takes no time";
    // The screen below shows through while the new one moves in.
    EXPECT_TRUE(top->isVisible());
    // Only the screen directly below the moving one is shown; those further down stay hidden.
    EXPECT_FALSE(bottom->isVisible());
    // A pushed layer slides in without a shadow.
    EXPECT_EQ(GameLogicTestAccess::slideShadow(logic), nullptr);
    // Movement is linear: 0.25 s of 0.5 s covers half of 1000 and leaves x at 500. Had the earlier
    // 0.1 s counted, x would be 300 here.
    frame(0.25f);
    EXPECT_FLOAT_EQ(third->getPositionX(), kWidth / 2);
    frame(0.25f);
    EXPECT_EQ(third->getPosition(), Vec2(0, 0));
    EXPECT_EQ(logic->_animatingLayer, nullptr);
    EXPECT_FALSE(top->isVisible());
    EXPECT_TRUE(third->isVisible());
    EXPECT_FALSE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled());
}

TEST_F(GameLogicTest, AnimatedPopSlidesOutWithAShadowAndRemovesTheLayer) {
    stackTwo();
    // The layer is read after it leaves the stack, so the test holds a reference until the end.
    top->retain();
    logic->popSceneLayer(true, true);
    // A pop starts its slide at once, with no frame needed, since the layer is already attached.
    ASSERT_NE(GameLogicTestAccess::slideShadow(logic), nullptr);
    EXPECT_EQ(GameLogicTestAccess::slideShadow(logic)->getParent(), scene);
    EXPECT_EQ(GameLogicTestAccess::slideShadow(logic)->getLocalZOrder(), 1000);
    // Anchored at its lower right corner, the shadow ends exactly where the layer begins. That is
    // why both share the same x while sliding.
    EXPECT_EQ(GameLogicTestAccess::slideShadow(logic)->getAnchorPoint(), Vec2(1, 0));
    // The rectangle is as tall as the screen, and vertical repeat lets a shorter picture fill it.
    // Clamping sideways keeps the gradient from wrapping round at its edges.
    EXPECT_EQ(GameLogicTestAccess::slideShadow(logic)->getTextureRect(), engine::Rect(0, 0, 64, kHeight));
    const engine::TexParams& params = GameLogicTestAccess::slideShadow(logic)->getTexture()->getTexParams();
    EXPECT_EQ(params.wrapS, engine::TextureWrap::CLAMP_TO_EDGE);
    EXPECT_EQ(params.wrapT, engine::TextureWrap::REPEAT);
    EXPECT_EQ(params.minFilter, engine::TextureFilter::LINEAR);
    EXPECT_TRUE(bottom->isVisible());
    frame(0.0f); // the zero step after a slide starts
    // 0.2 s of 0.5 s is 40 % of the width, so x is 400. The 0.3 s that follow complete the slide.
    frame(0.2f);
    EXPECT_FLOAT_EQ(top->getPositionX(), 400.0f);
    EXPECT_FLOAT_EQ(GameLogicTestAccess::slideShadow(logic)->getPositionX(), top->getPositionX());
    frame(0.3f);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(GameLogicTestAccess::slideShadow(logic), nullptr);
    EXPECT_EQ(top->getReferenceCount(), 1u);
    top->release();
}

TEST_F(GameLogicTest, SwipeFromTheEdgeFollowsTheFingerAndSlidesBackWhenReleasedEarly) {
    stackTwo();
    touch(0, 20, 200);
    // A touch that began away from the edge stays refused for its whole life, even though it then
    // travels far enough to count as a swipe.
    touch(1, 200, 200);
    EXPECT_FALSE(GameLogicTestAccess::swipeActive(logic)) << "a touch at x 20 is not at the edge";
    EXPECT_EQ(top->getPosition(), Vec2(0, 0));
    touch(2, 200, 200);

    touch(0, 10, 200);
    EXPECT_TRUE(GameLogicTestAccess::swipeActive(logic));
    EXPECT_EQ(logic->_animatingLayer, top);
    EXPECT_FALSE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled())
        << "a swipe is not blocked by itself";
    ASSERT_NE(GameLogicTestAccess::slideShadow(logic), nullptr);
    // The layer moves by the distance from where the touch began, not to the finger: 160 - 10 =
    // 150.
    touch(1, 160, 200); // 15 % of the width
    EXPECT_EQ(top->getPosition(), Vec2(150, 0));
    EXPECT_TRUE(bottom->isVisible());
    // The finger is now 10 left of its start, which would give x -10, and the position is held at
    // 0.
    touch(1, 0, 200);
    EXPECT_EQ(top->getPosition(), Vec2(0, 0)) << "never left of the screen";
    touch(1, 160, 200);
    // Released at 15 %, short of the limit, so the layer slides back. This slide is an ordinary
    // animation and does block touches, unlike the drag before it.
    touch(2, 160, 200);
    EXPECT_FALSE(GameLogicTestAccess::swipeActive(logic));
    EXPECT_TRUE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled());
    // 150 / 1000 x 0.5 s = 0.075 s back to the left edge, after the zero step.
    frame(0.0f);
    // After 0.05 of the 0.075 s the layer is still on its way, and the next 0.025 s bring it home.
    frame(0.05f);
    EXPECT_GT(top->getPositionX(), 0.0f);
    frame(0.025f);
    EXPECT_EQ(top->getPosition(), Vec2(0, 0));
    EXPECT_EQ(logic->_sceneLayers.size(), 2u);
    EXPECT_EQ(logic->_animatingLayer, nullptr);
    EXPECT_FALSE(bottom->isVisible());
}

TEST_F(GameLogicTest, SwipePastAFifthPopsOnceAndDraggingBackNeverPops) {
    stackTwo();
    MenuSceneLayer* third = CountingLayer::create(8);
    // The swipe removes this layer from the stack and the scene, and its parent is read
    // afterwards.
    third->retain();
    logic->pushSceneLayer(third, false, false);
    frame(0.0f);
    touch(0, 5, 100);
    // The limit applies to the travel: 205 - 5 = 200 is exactly a fifth of 1000 and does not pop.
    touch(1, 205, 100); // exactly 20 %: not beyond
    EXPECT_EQ(logic->_sceneLayers.size(), 3u);
    touch(1, 150, 100);
    EXPECT_EQ(logic->_sceneLayers.size(), 3u);
    EXPECT_EQ(third->getPosition(), Vec2(145, 0));
    // 206 - 5 = 201 is past the limit. The layer leaves the stack during the move, before the
    // finger is lifted.
    touch(1, 206, 100);
    EXPECT_EQ(logic->_sceneLayers.size(), 2u);
    EXPECT_TRUE(GameLogicTestAccess::swipePopped(logic));
    // Both moves are far beyond the limit again. Without the popped mark each could take another
    // screen off the stack.
    touch(1, 600, 100);
    touch(1, 900, 100);
    EXPECT_EQ(logic->_sceneLayers.size(), 2u) << "one pop per swipe";
    touch(2, 900, 100);
    EXPECT_EQ(top->currentCount, 0) << "the logic does not run: screens are not told";
    frame(0.0f);
    // A slide over the full width takes 0.5 s, so this step is long enough wherever the finger let
    // go.
    frame(0.5f);
    EXPECT_EQ(third->getParent(), nullptr);
    EXPECT_TRUE(top->isVisible());
    third->release();
}

TEST_F(GameLogicTest, SwipeIsRefusedWithOneLayerAnOpenChatOrAMovingLayer) {
    // The last remaining screen cannot be swiped away, as there is nothing beneath it to show.
    logic->pushSceneLayer(MenuSceneLayer::create(16), false, false);
    frame(0.0f);
    touch(0, 5, 100);
    EXPECT_FALSE(GameLogicTestAccess::swipeActive(logic));
    touch(2, 5, 100);

    logic->pushSceneLayer(MenuSceneLayer::create(3), false, false);
    frame(0.0f);
    PackageLines::expectNoChatResources();
    expectedPatterns.emplace_back(R"(preloadSound\(\) -> file 'sounds/ui/button_scroll\.ogg' not found)");
    ChatView* chat = ChatView::create();
    scene->addChild(chat);
    chat->open();
    touch(0, 5, 100);
    EXPECT_FALSE(GameLogicTestAccess::swipeActive(logic));
    touch(2, 5, 100);
    // Hiding the chat is enough to allow swipes again. The view is still a child of the scene, so
    // it is being open that counts and not its presence.
    chat->show(false);
    touch(0, 5, 100);
    EXPECT_TRUE(GameLogicTestAccess::swipeActive(logic));
    touch(2, 5, 100);

    logic->popSceneLayer(true, false);
    // No frame is run between this push and the touch, so the new layer is on the stack but has no
    // parent yet.
    logic->pushSceneLayer(MenuSceneLayer::create(3), false, false);
    touch(0, 5, 100); // the pushed layer counts as moving until attached
    EXPECT_FALSE(GameLogicTestAccess::swipeActive(logic));
}

TEST_F(GameLogicTest, TransitionToTheSceneOnScreenOrPendingDoesNothing) {
    // The target is already on show, so no fade starts and no overlay is added.
    logic->transitionToScene(scene, 1.0f, engine::Color3B(0, 0, 0));
    EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), nullptr);
    EXPECT_FALSE(GameLogicTestAccess::inTransition(logic));
    EXPECT_EQ(scene->getChildByTag(GameLogic::kTransitionOverlayTag), nullptr);

    engine::Scene* next = engine::Scene::create();
    logic->transitionToScene(next, 1.0f, engine::Color3B(0, 0, 0));
    engine::Node* overlay = scene->getChildByTag(GameLogic::kTransitionOverlayTag);
    ASSERT_NE(overlay, nullptr);
    frame(0.2f);
    const uint8_t opacity = overlay->getOpacity();
    // The repeated request asks for white on purpose: a restarted fade would show in the overlay's
    // colour or opacity, and both must stay as they were.
    logic->transitionToScene(next, 1.0f, engine::Color3B(255, 255, 255));
    EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), next);
    EXPECT_EQ(overlay->getOpacity(), opacity);
    EXPECT_EQ(overlay->getColor(), engine::Color3B(0, 0, 0));
}

TEST_F(GameLogicTest, FadeDarkensTheOldSceneThenLightsTheNewOneWithTouchesBlocked) {
    engine::Scene* next = engine::Scene::create();
    logic->transitionToScene(next, 1.0f, engine::Color3B(255, 255, 255));
    EXPECT_TRUE(GameLogicTestAccess::inTransition(logic));
    EXPECT_TRUE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled());
    EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), next);
    auto* overlay = dynamic_cast<engine::LayerColor*>(scene->getChildByTag(GameLogic::kTransitionOverlayTag));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), 1000);
    EXPECT_EQ(overlay->getColor(), engine::Color3B(255, 255, 255));
    // A fade of 1 s spends half its time on each scene. After 0.25 of the first 0.5 s the opacity
    // is 127.5, cut to 127.
    frame(0.25f);
    EXPECT_EQ(overlay->getOpacity(), 127);
    frame(0.25f); // the middle
    EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), nullptr);
    // At the middle the logic already names the new scene as current and topmost, while the
    // director installs it a frame later. The new scene starts fully covered, so the exchange is
    // not seen.
    EXPECT_EQ(GameLogicTestAccess::currentScene(logic), next);
    EXPECT_EQ(logic->getTopmost(), next);
    engine::Node* incoming = next->getChildByTag(GameLogic::kTransitionOverlayTag);
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->getOpacity(), 255);
    frame(0.0f); // the director installs the scene
    EXPECT_EQ(director()->getRunningScene(), next);
    frame(0.25f);
    EXPECT_TRUE(GameLogicTestAccess::inTransition(logic));
    frame(0.25f);
    EXPECT_FALSE(GameLogicTestAccess::inTransition(logic));
    EXPECT_FALSE(GameLogicTestAccess::transitionTouchListener(logic)->isEnabled());
    EXPECT_EQ(next->getChildByTag(GameLogic::kTransitionOverlayTag), nullptr);
}

TEST_F(GameLogicTest, ASecondFadeReplacesThePendingSceneWhichIsNeverShown) {
    std::vector<std::string> journal;
    RecordingListener listener(&journal, "l");
    logic->addSceneChangeListener(&listener);
    engine::Scene* first = engine::Scene::create();
    // Held by the test so that its count can be read once the logic has dropped it. A count of 1
    // means that neither the logic nor the pool still refers to it.
    first->retain();
    logic->transitionToScene(first, 1.0f, engine::Color3B(0, 0, 0));
    frame(0.3f);
    engine::Scene* second = engine::Scene::create();
    logic->transitionToScene(second, 1.0f, engine::Color3B(0, 0, 0));
    EXPECT_EQ(GameLogicTestAccess::pendingScene(logic), second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    // 2.5 s in all, more than a whole fade even when it starts afresh.
    frames(10, 0.25f);
    EXPECT_EQ(GameLogicTestAccess::currentScene(logic), second);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(GameLogicTestAccess::inTransition(logic));
    // One entry only: the replaced scene is not reported to listeners either.
    EXPECT_EQ(listener.nodes, std::vector<engine::Node*>{second});
    EXPECT_FALSE(first->isRunning());
    first->release();
    // The logic was given the address of a local variable, so the listener has to be taken out
    // before the function returns.
    logic->deleteSceneChangeListener(&listener);
}

TEST_F(GameLogicTest, AParentChainGivesThreeLayersWithOnlyTheTopVisible) {
    PackageLines::expectNoShipStoreResources();
    MenuSceneLayer* shop = MenuSceneLayer::create(5); // below it: harbour 16, shipyard 3
    // The parents are created by the logic, not by the test, and stacked from the bottom up with
    // the requested screen last.
    logic->replaceSceneLayer(shop);
    frame(0.0f);
    ASSERT_EQ(logic->_sceneLayers.size(), 3u);
    EXPECT_EQ(logic->_sceneLayers[0]->getType(), 16);
    EXPECT_EQ(logic->_sceneLayers[1]->getType(), 3);
    EXPECT_EQ(logic->_sceneLayers[2], shop);
    EXPECT_TRUE(log.contains("MenuHarbour from MenuSceneLayer::create()"));
    engine::Scene* shown = GameLogicTestAccess::currentScene(logic);
    // The stack gets a scene of its own instead of reusing the fixture's, and one empty frame is
    // enough to show it, since no fade is involved.
    ASSERT_NE(shown, scene);
    EXPECT_EQ(director()->getRunningScene(), shown);
    for (MenuSceneLayer* layer : logic->_sceneLayers) {
        EXPECT_EQ(layer->getParent(), shown) << layer->getType();
        EXPECT_EQ(layer->isVisible(), layer == shop) << layer->getType();
    }
    EXPECT_EQ(GameLogicTestAccess::sceneLayerNext(logic), nullptr);
    EXPECT_EQ(logic->_animatingLayer, nullptr);
}

TEST_F(GameLogicTest, SceneChangesTellTheScreenStoreRestorableOnesAndTellListenersInOrder) {
    std::vector<std::string> journal;
    RecordingListener first(&journal, "first");
    RecordingListener second(&journal, "second");
    logic->addSceneChangeListener(&first);
    logic->addSceneChangeListener(&second);
    logic->addSceneChangeListener(&first); // moves to the end
    // Without this flag the screens are not told that they became current, as the swipe test shows
    // with its count of 0.
    logic->_isRunning = true;
    CountingLayer* mode = CountingLayer::create(8);
    logic->pushSceneLayer(mode, false, true);
    // The notice comes during the push itself, although the layer is attached on a later frame.
    EXPECT_EQ(mode->currentCount, 1);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CURR_MENU).asInt(), 8);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CURR_TIME).asInt(), kNow);
    CountingLayer* result = CountingLayer::create(9);
    logic->pushSceneLayer(result, false, true);
    EXPECT_EQ(result->currentCount, 1);
    EXPECT_EQ(Options::GetInstance()->GetOption(Options::STORE_CURR_MENU).asInt(), 8) << "9 is not restorable";
    // Two pushes with two listeners give four entries. Adding the first listener again moved it
    // behind the second and did not make it report twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"second:MenuSceneLayer", "first:MenuSceneLayer",
                                                 "second:MenuSceneLayer", "first:MenuSceneLayer"}));
    logic->popSceneLayer(false, true);
    // Uncovering a screen makes it current again, so it is told a second time.
    EXPECT_EQ(mode->currentCount, 2);
    logic->_isRunning = false;
    logic->deleteSceneChangeListener(&first);
    logic->deleteSceneChangeListener(&second);
}

TEST_F(GameLogicTest, BackKeyAsksOnlyTheNewestHandler) {
    stackTwo();
    Dialog* older = Dialog::create(true);
    Dialog* newer = Dialog::create(true);
    scene->addChild(older);
    scene->addChild(newer);
    pressBack();
    // Both dialogs would accept the key, so the older one's count of 0 proves that the asking
    // stops at the newest.
    EXPECT_EQ(newer->asked, 1);
    EXPECT_EQ(older->asked, 0);
    EXPECT_EQ(logic->_sceneLayers.size(), 2u);
    EXPECT_TRUE(log.contains("keyCode 6"));
}

TEST_F(GameLogicTest, BackKeyWithARefusingDialogAndNoBattleAsksToLeave) {
    Dialog* dialog = Dialog::create(false);
    scene->addChild(dialog);
    pressBack();
    EXPECT_EQ(dialog->asked, 1);
    MenuMessage* question = nullptr;
    // Keeps the first message box among the scene's children. It is found by type because this
    // question does not carry the "__message__" name used by showMenuMessage().
    for (engine::Node* child : scene->getChildren()) {
        question = question ? question : dynamic_cast<MenuMessage*>(child);
    }
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getLocalZOrder(), 15);
    EXPECT_EQ(question->getName(), "");
    EXPECT_TRUE(question->isKeptAcrossScenes());
    // Its button leaves the game once the box has slid in.
    frames(3, 0.25f);
    engine::Node* button = question->getButton();
    // The middle of the button in its own coordinates, turned into world coordinates, which is the
    // bottom-up system touch() expects.
    const Vec2 at =
        button->convertToWorldSpace(Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    touch(0, at.x, at.y);
    touch(2, at.x, at.y);
    EXPECT_TRUE(director()->isEnding());
}

TEST_F(GameLogicTest, BackKeyInBattlePressesTheNewestOptionsButton) {
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_options(_sel)?\.png\])"));
    for (const char* frame : {"menu_button_options.png", "menu_button_options_sel.png"}) {
        expectedErrors.push_back(std::string("Sprite::initWithSpriteFrameName() -> frame not found [") + frame + "]");
    }
    // The options menu is built from its layout.
    std::filesystem::create_directories(resources.file("menu_psd"));
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_options.xml",
                               resources.file("menu_psd/menu_options.xml"));
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu_psd/menu_options.plist]");
    ButtonOptions* older = ButtonOptions::create();
    ButtonOptions* newer = ButtonOptions::create();
    scene->addChild(older);
    scene->addChild(newer);
    // Any object stands in for the battle's controller: only its presence counts.
    static int controller;
    // The address is only compared with null in this test's use of it, and it must be cleared
    // again before teardown, since no real controller stands behind it.
    logic->_gameController = reinterpret_cast<GameController*>(&controller);
    pressBack();
    EXPECT_EQ(childrenNamed(scene, "ButtonOptions"), 2);
    EXPECT_EQ(childrenNamed(scene, ButtonOptions::kMenuName), 1) << "the options, not the exit question";
    EXPECT_EQ(ButtonOptions::_instances.back(), newer) << "the button pressed";

    // With the newest gone the older one is pressed, and its menu replaces the open one.
    newer->removeFromParent();
    // Removing the button drops the parent's reference, but the one from its creation waits in the
    // pool because no frame has run. Draining the pool destroys the button now and takes it out of
    // the instance list.
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(ButtonOptions::_instances.back(), older);
    pressBack();
    logic->_gameController = nullptr;
    EXPECT_EQ(childrenNamed(scene, ButtonOptions::kMenuName), 1);
}

TEST_F(GameLogicTest, OnlyOneMessageAtATimeWithItsCallbacks) {
    stackTwo();
    int results = 0;
    int cancels = 0;
    logic->showMenuMessage("LS_A", "LS_T", [&results](engine::Node*) { ++results; });
    // The second message takes the place of the first. Its flag and its cancel callback are the
    // ones found below, and the first one's result callback is not called.
    logic->showMenuMessage(
        "LS_B", "LS_T", [&results](engine::Node*) { ++results; }, [&cancels](engine::Node*) { ++cancels; }, true);
    EXPECT_EQ(childrenNamed(top, "__message__"), 1);
    auto* message = dynamic_cast<MenuMessage*>(top->getChildByName("__message__"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getLocalZOrder(), 15);
    EXPECT_TRUE(message->isKeptAcrossScenes());
    frame(0.0f);
    pressBack(); // the newest handler is the message: closed otherwise than by its button
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(results, 0);
    pressBack();
    EXPECT_EQ(cancels, 1) << "a closing message closes once";
    // Closing is animated: the box is still there after the first press, and this step lets it
    // finish and be removed.
    frame(0.6f);
    EXPECT_EQ(top->getChildByName("__message__"), nullptr);
}

TEST_F(GameLogicTest, MessageWithoutCancelCallbackReportsItsResultOnBack) {
    int results = 0;
    // With no cancel callback given, closing by the back key counts as the result, so the caller
    // still hears that the message has gone.
    logic->showMenuMessage("LS_A", "LS_T", [&results](engine::Node*) { ++results; });
    frame(0.0f);
    pressBack();
    EXPECT_EQ(results, 1);
}

TEST_F(GameLogicTest, KeptMessageFollowsTheNewScreen) {
    stackTwo();
    // The last argument marks the message as kept across scenes. Popping its screen then moves the
    // same node to the screen below instead of destroying it.
    logic->showMenuMessage("LS_A", "LS_T", {}, {}, true);
    engine::Node* message = top->getChildByName("__message__");
    ASSERT_NE(message, nullptr);
    logic->popSceneLayer(false, true);
    EXPECT_EQ(message->getParent(), bottom);
    EXPECT_EQ(message->getLocalZOrder(), 15);
}

TEST_F(GameLogicTest, LoadingBoxShowsOnceAndHides) {
    logic->showLoadingScreen(true, "", false);
    // A second request while a box is open leaves a single box, and the text and darkening of the
    // later call are the ones that hold.
    logic->showLoadingScreen(true, "Wait", true);
    EXPECT_EQ(childrenNamed(scene, "__loading__"), 1);
    auto* box = dynamic_cast<MenuSimple*>(scene->getChildByName("__loading__"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isBlockCancel());
    EXPECT_TRUE(box->isLayerDarkEnabled());
    auto* label = dynamic_cast<engine::Label*>(box->getContent());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Wait");
    EXPECT_EQ(label->getSystemFontName(), "Roboto-Bold");
    EXPECT_EQ(label->getSystemFontSize(), 28.0f);
    EXPECT_EQ(label->getContentSize().width, 500.0f);
    logic->showLoadingScreen(false);
    // The box goes at once, without an animation or a frame.
    EXPECT_EQ(scene->getChildByName("__loading__"), nullptr);
}

TEST_F(GameLogicTest, AtlasFramesStayWhileAnyUserHoldsThem) {
    // A minimal atlas with a single 4 by 4 frame. Its texture is named relative to the plist, so
    // the picture is copied into the same folder.
    resources.write("menu_psd/screen.plist",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                    "<key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>"
                    "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{4,4}</string></dict>"
                    "</dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
                    "<key>textureFileName</key><string>shadow.png</string></dict></dict></plist>");
    std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu/ui_shadow_gradient_64.png",
                               resources.file("menu_psd/shadow.png"));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const std::string atlas = "menu_psd/screen.plist";
    logic->retainAtlas(atlas);
    logic->retainAtlas(atlas);
    EXPECT_EQ(logic->getAtlasUserCount(atlas), 2);
    // The first user loads the frames; the second one only raises the count.
    ASSERT_NE(cache->findSpriteFrame("a.png"), nullptr);
    logic->releaseAtlas(atlas);
    EXPECT_EQ(logic->getAtlasUserCount(atlas), 1);
    EXPECT_NE(cache->findSpriteFrame("a.png"), nullptr);
    logic->releaseAtlas(atlas);
    EXPECT_EQ(logic->getAtlasUserCount(atlas), 0);
    // The frames leave the cache with the last user and not before. After the first release one
    // user remained and the frame was still found.
    EXPECT_EQ(cache->findSpriteFrame("a.png"), nullptr);
    logic->releaseAtlas(atlas); // more releases than users: nothing to drop
    EXPECT_EQ(logic->getAtlasUserCount(atlas), 0);
}

TEST_F(GameLogicTest, KeyboardNotificationsMoveTheChatInput) {
    PackageLines::expectNoChatResources();
    ChatInput* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    // The test adds the input nowhere: create() attaches it to the topmost node, which is the
    // scene while the stack is empty.
    EXPECT_EQ(input->getParent(), scene);
    engine::IMEKeyboardNotificationInfo info;
    info.end = engine::Rect(0, 0, kWidth, 240);
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillShow(info);
    // The announcement alone changes nothing. The input counts the keyboard as shown, and moves up
    // by its height of 240, once it has actually appeared.
    EXPECT_FALSE(input->isKeyboardShown());
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardDidShow(info);
    EXPECT_TRUE(input->isKeyboardShown());
    EXPECT_EQ(input->getPositionY(), 240.0f);
    // Hiding is handled the other way round: the input returns to the bottom on the announcement,
    // without waiting for the keyboard to be gone.
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardWillHide(info);
    EXPECT_FALSE(input->isKeyboardShown());
    EXPECT_EQ(input->getPositionY(), 0.0f);
    EXPECT_EQ(ChatInput::_instance, nullptr) << "a hidden keyboard puts the input away";
}

TEST_F(GameLogicTest, TeardownClearsTheStackAndLeavesNoInstance) {
    stackTwo();
    top->retain();
    // No frame runs after this, so the layers must be detached and released during the destruction
    // itself and not by deferred work.
    GameLogic::destroyInstance();
    EXPECT_EQ(GameLogic::getInstanceIfExists(), nullptr);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(top->getReferenceCount(), 1u);
    top->release();
    // The fixture's pointer would otherwise still refer to the destroyed instance. TearDown then
    // destroys this new one.
    logic = GameLogic::getInstance();
}

} // namespace
