/*
 * Runs the node-tree side of Helper against a live engine: lookups by name, path and type, text
 * and button changes, opacity, geometry, scroll content, effects and audio components. The fixture
 * gives each test a fresh director with an 800 by 600 view and a running scene, backed by
 * temporary resource and writable folders. Engine time moves only when a test calls mainLoop with
 * a step, so fades and timelines are checked at exact moments. The captured log ties the tests
 * together: tear-down fails a test that leaves a line in it, so a test that causes logging checks
 * its lines and then clears them.
 */
#include "foundation/Helper.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "engine/ActionTimeline.h"
#include "engine/Component.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UIButton.h"
#include "engine/UIScrollView.h"
#include "engine/UIText.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// The log capture is the first member, so it is constructed before the temporary folders and
// destroyed after them.
class HelperNodesTest : public ::testing::Test {
protected:
    // The order matters: old singletons go first, then the resource files are written, then
    // FileUtils is pointed at them, and only then do the view and scene come up. Starting the
    // director earlier would let it look for resources in the previous test's folders.
    void SetUp() override {
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        resources.write("localizable/en/Localizable.strings", "\"LS_TITLE\" = \"Title\";\n");
        resources.write("name_filter.txt", "");
        resources.write("bad_filter.txt", "");
        // copy_file does not create parent folders, so the target folder has to exist before the
        // loop below.
        std::filesystem::create_directories(resources.file("engine"));
        for (const char* file : {"engine/effect.csb", "engine/picture.png"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/" + file, resources.file(file));
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(resources.path());
        files->setSearchPaths({});
        files->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", Rect(0, 0, 800, 600)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        // A frame of zero length lets the director take up the scene without advancing any time.
        director()->mainLoop(0.0f);
        AudioManager::getInstance()->setEffectsEnabled(false);
        log.clear(); // the set-up's own lines (options, audio)
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        AudioManager::getInstance()->setEffectsEnabled(true);
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setPopupNotify(true);
        // The streamed front() is evaluated only when the expectation fails, that is when there is
        // at least one line, so an empty log never reaches it.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Builds a tree in one expression, since it returns the new node: named(named(root, "a"), "b")
    // hangs b under a. A null parent gives a detached node to serve as a root.
    static Node* named(Node* parent, const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        if (parent) {
            parent->addChild(node);
        }
        return node;
    }

    LogCapture log;
    TempDir writable;
    TempDir resources;
    // A plain pointer without a reference of its own; it is of use only until TearDown destroys
    // the director.
    engine::Scene* scene = nullptr;
};

// Two nodes share the name "target": one three levels down inside the first subtree, one directly
// under the root. A breadth-first search would return the shallow one, so the expected deep node
// pins the visiting order. The root itself takes part in the search, and a null root gives null.
TEST_F(HelperNodesTest, FindNodeByNameWalksDepthFirstFromTheRoot) {
    Node* root = named(nullptr, "x");
    EXPECT_EQ(Helper::findNodeByName(root, "x"), root);
    root->setName("root");
    Node* first = named(root, "a");
    Node* deep = named(named(first, "b"), "target");
    named(root, "target");
    EXPECT_EQ(Helper::findNodeByName(root, "target"), deep) << "pre-order: the first subtree first";
    EXPECT_EQ(Helper::getChildByNameRecursive(root, "target"), deep);
    EXPECT_EQ(Helper::findNodeByName(root, "none"), nullptr);
    EXPECT_EQ(Helper::findNodeByName(nullptr, "x"), nullptr);
}

// The name is matched first and the type is checked afterwards. The plain node called "title"
// comes before the label of the same name, so the label lookup ends with null and does not go on
// to the second match.
TEST_F(HelperNodesTest, TypedLookupsMissWhenTheFirstMatchIsOfAnotherKind) {
    Node* root = named(nullptr, "root");
    named(root, "title");
    engine::Label* label = engine::Label::createWithSystemFont("", "Roboto-Regular", 10);
    label->setName("title");
    root->addChild(label);
    EXPECT_EQ(Helper::findNodeByName<engine::Label>(root, "title"), nullptr);
    ButtonToggle* toggle = ButtonToggle::create();
    toggle->setName("button");
    root->addChild(toggle);
    EXPECT_EQ(Helper::findNodeByName<ButtonSimple>(root, "button"), toggle) << "a derived kind counts";
    EXPECT_EQ(Helper::findNodeByName<engine::ui::Button>(root, "button"), toggle);
    EXPECT_EQ(Helper::findNodeByName<MenuLayoutBox>(root, "button"), nullptr);
}

// Each name in the path selects among the direct children of the node reached so far. Empty names
// are passed over, so "/a//b/" is the same as "a/b", and an empty path stays at the root.
TEST_F(HelperNodesTest, ChildByPathSkipsEmptyNames) {
    Node* root = named(nullptr, "root");
    Node* a = named(root, "a");
    Node* b = named(a, "b");
    // A second "b" under another parent, so that a search by the last name alone would have two
    // candidates.
    named(named(root, "c"), "b");
    EXPECT_EQ(Helper::getChildByPath(root, "a/b"), b);
    EXPECT_EQ(Helper::getChildByPath(root, "/a//b/"), b);
    EXPECT_EQ(Helper::getChildByPath(root, ""), root);
    EXPECT_EQ(Helper::getChildByPath(root, "a/x"), nullptr);
    EXPECT_EQ(Helper::getChildByPath(root, "b"), nullptr) << "direct children only";
    EXPECT_EQ(Helper::getChildByPath(nullptr, "a"), nullptr);
    // The path leads to an existing node, but it is no Sprite, so the typed form gives null.
    EXPECT_EQ(Helper::getChildByPath<engine::Sprite>(root, "a/b"), nullptr);
}

// The search starts at the parent. Asked from the inner view it therefore answers with the outer
// one, and from the outer view, which has no parent, it answers null.
TEST_F(HelperNodesTest, ParentOfAKindIsTheNearestAncestorNotTheNodeItself) {
    engine::ui::ScrollView* outer = engine::ui::ScrollView::create();
    engine::ui::ScrollView* inner = engine::ui::ScrollView::create();
    outer->addChild(inner);
    Node* leaf = named(inner, "leaf");
    EXPECT_EQ(Helper::findParentNodeWithType<engine::ui::ScrollView>(leaf), inner);
    EXPECT_EQ(Helper::findParentNodeWithType<engine::ui::ScrollView>(inner), outer);
    EXPECT_EQ(Helper::findParentNodeWithType<engine::ui::ScrollView>(outer), nullptr);
}

// The box places its children one after another with a gap of 10, so a wider label must push the
// icon to the right. Changing the string alone would leave the icon at its old place, under the
// longer text.
TEST_F(HelperNodesTest, SettingTextInALayoutBoxLaysTheBoxOutAgain) {
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(10);
    engine::Label* label = engine::Label::createWithSystemFont("a", "Roboto-Regular", 20);
    label->setName("price");
    Node* icon = Node::create();
    icon->setContentSize(Size(20, 20));
    icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->addChild(label);
    box->addChild(icon);
    const float before = icon->getPositionX();
    Helper::findNodeByNameSetText(box, "price", "a much longer price");
    EXPECT_EQ(label->getString(), "a much longer price");
    // The margin of 50 is far less than the added text needs, so the check does not depend on
    // exact font metrics.
    EXPECT_GT(icon->getPositionX(), before + 50.0f);
    // Label width, the gap of 10 and the icon's 20 make up the full width, which shows that the
    // box resized itself too.
    EXPECT_FLOAT_EQ(box->getContentSize().width, label->getContentSize().width + 10 + 20);
    Helper::findNodeByNameSetVisible(box, "price", false);
    EXPECT_FALSE(label->isVisible());
}

// The same helper that sets a Label must also set a ui::Text, which is another class. A name that
// is not found changes nothing and logs nothing, as the empty log at tear-down confirms.
TEST_F(HelperNodesTest, SettingTextReachesTheTextWidgetsOfEffectFiles) {
    Node* root = named(nullptr, "root");
    engine::ui::Text* text = engine::ui::Text::create("LS_TITLE", "Roboto-Regular", 20);
    text->setName("title");
    root->addChild(text);
    Helper::findNodeByNameSetText(root, "title", "A new ship");
    EXPECT_EQ(text->getString(), "A new ship");
    Helper::findNodeByNameSetText(root, "missing", "nothing");
    EXPECT_EQ(text->getString(), "A new ship");
}

// The by-name helpers act only on ButtonSimple and the kinds derived from it, so the plain engine
// button keeps its state. disableButtonRecursive is wider: it turns off both kinds.
TEST_F(HelperNodesTest, ButtonHelpersReachOnlyTheProgramsButtons) {
    Node* root = named(nullptr, "root");
    ButtonSimple* button = ButtonSimple::create();
    button->setName("ok");
    root->addChild(button);
    int taps = 0;
    Helper::findButtonByNameSetTouchFunction(root, "ok", [&taps](engine::Ref*) { ++taps; });
    Helper::findButtonByNameSetEnabled(root, "ok", false);
    EXPECT_FALSE(button->isEnabled());
    Helper::findButtonByNameSetEnabled(root, "ok", true);
    EXPECT_TRUE(button->isEnabled());
    engine::ui::Button* plain = engine::ui::Button::create();
    plain->setName("plain");
    root->addChild(plain);
    Helper::findButtonByNameSetEnabled(root, "plain", false);
    EXPECT_TRUE(plain->isEnabled()) << "not a ButtonSimple";
    Helper::disableButtonRecursive(root);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(plain->isEnabled());
}

// An opacity passes down only through nodes whose cascade flag is set, so one node left out would
// cut off everything below it. The grandchild shows 0 while the flags are on; once they are off it
// shows its own 255, although the root is at 100.
TEST_F(HelperNodesTest, CascadingOpacityIsSetDownTheWholeTree) {
    Node* root = named(nullptr, "root");
    Node* grandchild = named(named(root, "child"), "grandchild");
    Helper::setCascadeOpacityEnabledRecursive(root, true);
    root->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0) << "the fade reaches the leaves";
    Helper::setCascadeOpacityEnabledRecursive(root, false);
    root->setOpacity(100);
    EXPECT_FALSE(grandchild->getParent()->isCascadeOpacityEnabled());
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);
    // A null root is accepted and does nothing.
    Helper::setCascadeOpacityEnabledRecursive(nullptr, true);
}

// All earlier children of the slot are removed, not just one. The new child lands in the middle of
// the slot's content size, so 100 by 40 gives (50, 20), and its opacity cascade is switched on.
TEST_F(HelperNodesTest, ReplaceChildLeavesOnlyTheNewChildCentred) {
    Node* root = named(nullptr, "root");
    Node* slot = named(root, "slot");
    slot->setContentSize(Size(100, 40));
    named(slot, "old");
    named(slot, "older");
    Node* fresh = Node::create();
    Helper::fineNodeByNameReplaceChild(root, "slot", fresh);
    ASSERT_EQ(slot->getChildrenCount(), 1u);
    EXPECT_EQ(slot->getChildren()[0], fresh);
    EXPECT_EQ(fresh->getPosition(), Vec2(50, 20));
    EXPECT_TRUE(fresh->isCascadeOpacityEnabled());
    Helper::fineNodeByNameReplaceChild(root, "none", Node::create());
    // A null replacement leaves the slot as it was: the old child is not removed when there is
    // nothing to put in its place.
    Helper::fineNodeByNameReplaceChild(root, "slot", nullptr);
    EXPECT_EQ(slot->getChildrenCount(), 1u);
}

// The widget's text serves as the key into the strings table written by SetUp, which turns
// LS_TITLE into "Title". The widget sits inside a group to show that the walk goes below direct
// children, while the label with the same key keeps it.
TEST_F(HelperNodesTest, TextWidgetsGetTheBoldFontAndTheirLocalisedText) {
    Node* root = named(nullptr, "root");
    engine::ui::Text* text = engine::ui::Text::create("LS_TITLE", "Roboto-Regular", 20);
    named(root, "group")->addChild(text);
    engine::Label* label = engine::Label::createWithSystemFont("LS_TITLE", "Roboto-Regular", 20);
    root->addChild(label);
    Helper::findAndChangeLabelTextToLocalized(root);
    EXPECT_EQ(text->getString(), "Title");
    EXPECT_EQ(text->getFontName(), "Roboto-Bold");
    EXPECT_EQ(label->getString(), "LS_TITLE") << "labels are not text widgets";
}

TEST_F(HelperNodesTest, SubtreeOperationsVisitEveryNode) {
    Node* root = named(nullptr, "root");
    named(named(root, "a"), "b");
    named(root, "c");
    std::vector<std::string> visited;
    Helper::traverseNodeTree(root, [&visited](Node* node) { visited.push_back(node->getName()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "a", "b", "c"}));
    // Added after the order check, because the button would otherwise appear in the expected list
    // of names. The second walk then covers it together with any nodes it brings along.
    ButtonSimple* button = ButtonSimple::create();
    root->addChild(button);
    Helper::setNodeGlobalZOrderRecursive(root, 3.0f);
    Helper::traverseNodeTree(root, [](Node* node) { EXPECT_EQ(node->getGlobalZOrder(), 3.0f) << node->getName(); });
}

// Registering again must replace the old listener and not add one beside it, hence the equal
// listener counts before and after. The swallow flag has to survive the reset, and a button with
// touch switched off must not be switched on by it.
TEST_F(HelperNodesTest, ResetTouchEventsRegistersTheListenerAgainKeepingSwallow) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->setSwallowTouches(false);
    engine::ui::Button* off = engine::ui::Button::create();
    off->setTouchEnabled(false);
    Node* root = named(nullptr, "root");
    root->addChild(button);
    root->addChild(off);
    const size_t listeners =
        director()->getEventDispatcher()->getListenerCount(engine::EventListenerTouchOneByOne::kListenerID);
    Helper::resetTouchEventsRecursively(root);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_FALSE(button->isSwallowTouches());
    EXPECT_FALSE(off->isTouchEnabled());
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(engine::EventListenerTouchOneByOne::kListenerID),
              listeners);
}

TEST_F(HelperNodesTest, PrintNodeTreeLogsOneIndentedLinePerNode) {
    Node* root = named(nullptr, "root");
    Node* child = named(root, "child");
    child->setPosition(1.5f, 2);
    child->setContentSize(Size(10, 20));
    Helper::printNodeTree(root, 0);
    // The indent is the level in spaces, then a space before the level.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{" 00 : [root] (Node) pos[0.0 0.0] size[0.0 0.0]",
                                                     "  01 : [child] (Node) pos[1.5 2.0] size[10.0 20.0]"}));
    // The lines have been checked; TearDown would count them as unexpected if they stayed.
    log.clear();
}

TEST_F(HelperNodesTest, PositionsOnTheWorldAndOnTheScreen) {
    PackageLines::expectNoScreenResources();
    // The harbour is built on no package at all.
    PackageLines::expectNoPackage();
    PackageLines::expectNoHarbourResources();
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found []");
    MenuSceneLayer* screen = MenuSceneLayer::create(16);
    log.clear(); // the harbour's creation line
    screen->setPosition(100, 0);
    scene->addChild(screen);
    Node* panel = Node::create();
    panel->setPosition(50, 50);
    panel->setScale(2);
    screen->addChild(panel);
    Node* widget = Node::create();
    widget->setPosition(10, 5);
    panel->addChild(widget);
    // The widget's (10, 5) doubles to (20, 10) under the panel's scale, the panel's position makes
    // it (70, 60), and the screen's offset of 100 makes it (170, 60). The scene position leaves
    // out that last step, as it is measured inside the MenuSceneLayer.
    EXPECT_EQ(Helper::getNodeWorldPos(widget), Vec2(170, 60));
    EXPECT_EQ(Helper::getNodePosOnScene(widget), Vec2(70, 60)) << "in the screen's space";
    // A node without a parent has nothing to convert through, so both functions give back its own
    // position.
    Node* loose = Node::create();
    loose->setPosition(3, 4);
    EXPECT_EQ(Helper::getNodePosOnScene(loose), Vec2(3, 4));
    EXPECT_EQ(Helper::getNodeWorldPos(loose), Vec2(3, 4));
}

// The position is the rectangle's origin plus the anchor's share of the size: 10 + 0.5 * 100 = 60
// and 20 + 0.5 * 50 = 45. Using the origin directly would shift a centred node by half its size.
TEST_F(HelperNodesTest, SetNodeBoundsCoversTheRectangleWhateverTheAnchor) {
    Node* node = Node::create();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    Helper::setNodeBounds(node, Rect(10, 20, 100, 50));
    EXPECT_EQ(node->getPosition(), Vec2(60, 45));
    EXPECT_EQ(node->getContentSize(), Size(100, 50));
    EXPECT_EQ(node->getBoundingBox(), Rect(10, 20, 100, 50));
}

TEST_F(HelperNodesTest, ContentSizeGrowsWithScaledChildren) {
    Node* root = Node::create();
    root->setContentSize(Size(50, 50));
    Node* child = Node::create();
    child->setContentSize(Size(40, 10));
    child->setScale(2, 1);
    root->addChild(child);
    Node* grandchild = Node::create();
    grandchild->setContentSize(Size(10, 80));
    child->addChild(grandchild);
    // The width comes from the child, 40 * 2 = 80. The height comes from the grandchild, 80 * 1,
    // since its size goes through its parent's scale as well. Both exceed the root's own 50 by 50.
    EXPECT_EQ(Helper::calculateContentSize(root), Size(80, 80));
}

// The visible items reach up to 300, below the requested 400, so the inner height falls from 500
// to 400. Each child moves by the returned delta of -100 and so keeps its distance from the top:
// the first item's upper edge was at 100 of 500 and is now at 0 of 400.
TEST_F(HelperNodesTest, ScrollContentShrinksToItsChildrenWhoMoveWithTheTop) {
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setContentSize(Size(100, 300));
    view->setInnerContainerSize(Size(100, 500));
    std::vector<Node*> items;
    for (float y : {0.0f, 100.0f, 200.0f}) {
        Node* item = Node::create();
        item->setContentSize(Size(100, 100));
        item->setPosition(0, y);
        view->addChild(item);
        items.push_back(item);
    }
    // Its upper edge lies at 1100, so counting it would have forced the inner height well above
    // 400.
    Node* hidden = Node::create();
    hidden->setContentSize(Size(100, 100));
    hidden->setPosition(0, 1000);
    hidden->setVisible(false);
    view->addChild(hidden);
    const Size delta = Helper::updateScrollViewInnerContentSize(view, Size(100, 400));
    EXPECT_EQ(view->getInnerContainerSize(), Size(100, 400));
    EXPECT_EQ(delta, Size(0, -100));
    EXPECT_EQ(items[0]->getPosition(), Vec2(0, -100));
    EXPECT_EQ(items[2]->getPosition(), Vec2(0, 100));
    EXPECT_EQ(hidden->getPosition(), Vec2(0, 900)) << "hidden children move too, but do not count";
}

// The helper finds its two frames by name in the sprite frame cache, so they are registered first,
// both cut from one picture. The midpoint at x = 0 holds the left edge still, and a change rate of
// (1, 0) lets only the width follow the percentage.
TEST_F(HelperNodesTest, Progress128IsABarFillingFromTheLeft) {
    engine::Texture2D* texture = director()->getTextureCache()->addImage("engine/picture.png");
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, Rect(0, 0, 40, 10)), "menu_progress_bar_128.png");
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, Rect(0, 10, 40, 10)), "menu_progress_colb_128.png");
    engine::ProgressTimer* progress = Helper::createProgress128(42, engine::Color3B(255, 0, 0));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(progress->getPercentage(), 42.0f);
    EXPECT_EQ(progress->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(progress->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(progress->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(progress->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(progress->getChildrenCount(), 1u);
    // The single child sits in the middle of the 40 by 10 bar.
    EXPECT_EQ(progress->getChildren()[0]->getPosition(), Vec2(20, 5));
}

TEST_F(HelperNodesTest, EffectRunsItsTimelineFiresItsEventsAndLeavesAtTheEnd) {
    Node* effect = Helper::createAndRunEffectCSB("engine/effect.csb", false, true);
    ASSERT_NE(effect, nullptr);
    // The effect removes itself from the scene when it ends. This extra reference keeps the node
    // alive for the checks after that, and the release at the end gives it back.
    effect->retain();
    scene->addChild(effect);
    EXPECT_EQ(effect->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(effect->getPosition(), Vec2(400, 300));
    auto* sparks = dynamic_cast<engine::ParticleSystem*>(effect->getChildByName("Sparks"));
    ASSERT_NE(sparks, nullptr);
    director()->mainLoop(0.1f);
    EXPECT_EQ(sparks->getResetCount(), 1) << "its event at frame 0 restarts it";
    EXPECT_EQ(sparks->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
    EXPECT_TRUE(sparks->isCascadeOpacityEnabled());
    director()->mainLoop(0.4f); // frame 30, the last: the fade-out starts
    // A step of zero lets the fade begin without using up any of its time, so the two quarter
    // seconds that follow measure the fade alone.
    director()->mainLoop(0.0f);
    director()->mainLoop(0.25f);
    EXPECT_LT(effect->getOpacity(), 255);
    // Halfway through, the effect is already fading but still attached; it leaves only once the
    // fade is complete.
    EXPECT_EQ(effect->getParent(), scene);
    director()->mainLoop(0.25f);
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();
}

// The full-screen variant passes through the same creation step, which is why the same line
// appears twice, and it also returns null without building a container.
TEST_F(HelperNodesTest, MissingEffectLogsAndCreatesNothing) {
    LogCapture::expect("createAndRunEffectCSB() -> effect [QVBattle/none.csb] not found");
    EXPECT_EQ(Helper::createAndRunEffectCSB("QVBattle/none.csb", true, true), nullptr);
    EXPECT_EQ(Helper::createAndRunEffectCSBFullScreenWithDarkLayer("QVBattle/none.csb"), nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"createAndRunEffectCSB() -> effect [QVBattle/none.csb] not found",
                                        "createAndRunEffectCSB() -> effect [QVBattle/none.csb] not found"}));
    log.clear();
}

TEST_F(HelperNodesTest, FullScreenEffectSitsOnADarkLayerThatATapFadesAway) {
    Node* container = Helper::createAndRunEffectCSBFullScreenWithDarkLayer("engine/effect.csb");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(log.contains("end 30 duration 30 timespeed 1.000000"));
    // The timeline line has been checked, and from here on the effect is expected to log nothing
    // more.
    log.clear();
    container->retain();
    scene->addChild(container, 200);
    EXPECT_EQ(container->getContentSize(), Size(800, 600));
    ASSERT_EQ(container->getChildrenCount(), 3u);
    // The first child is the dark layer, so the effect is drawn above it. It has to cover the
    // whole view of 800 by 600.
    auto* dark = dynamic_cast<engine::LayerColor*>(container->getChildren()[0]);
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getOpacity(), 150);
    EXPECT_EQ(dark->getBoundingBox(), Rect(0, 0, 800, 600));
    int id = 1;
    float x = 10;
    float y = 10;
    // The touch functions take arrays with a count; one touch is passed as the addresses of three
    // single variables. A begin and an end at the same point make up the tap.
    director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
    director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    director()->mainLoop(0.25f);
    EXPECT_LT(container->getOpacity(), 255);
    director()->mainLoop(0.25f);
    EXPECT_EQ(container->getParent(), nullptr);
    container->release();
}

// Both the node's name and its components count. The component named "playable_extension" wins
// over the default one although it was added later, and after the rename nothing is found even
// though both components are still attached.
TEST_F(HelperNodesTest, AudioComponentsAreFoundOnNodesNamedAudio) {
    Node* node = named(nullptr, "Audio");
    EXPECT_EQ(Helper::getAudioComponent(node), nullptr);
    engine::AudioComponent* fallback = engine::AudioComponent::create();
    node->addComponent(fallback);
    EXPECT_EQ(Helper::getAudioComponent(node), fallback);
    engine::AudioComponent* preferred = engine::AudioComponent::create("playable_extension");
    node->addComponent(preferred);
    EXPECT_EQ(Helper::getAudioComponent(node), preferred);
    node->setName("Sound");
    EXPECT_EQ(Helper::getAudioComponent(node), nullptr);
    EXPECT_EQ(Helper::getAudioComponent(nullptr), nullptr);
}

} // namespace
