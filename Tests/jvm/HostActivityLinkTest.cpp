// The host's way into the product, through the engine's Java activity and scene
// inspector: node lookups, the phone's touch, soft keyboard and key entries and
// pictures, against a scene the test runs in the product's engine.
#include "HostActivityLink.h"

#include "HostPictures.h"
#include "JvmEnvironment.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/UIEditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// 800 x 400 pixels showing a 400 x 200 design area: two pixels a point, the frame's
// y running down. A menu button, and a popup over it with a button of the same name.
class HostActivityLinkTest : public ::testing::Test {
protected:
    // Every step that yields something the tests depend on is asserted, since they use the
    // activity and the buttons without further checks. The old director is dropped before the new
    // view is set, so no scene or listener of an earlier test remains.
    void SetUp() override {
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        engine::Director::destroyInstance();
        engine::GLView* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 800, 400));
        view->setDesignResolutionSize(400, 200, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        engine::Scene* scene = engine::Scene::create();
        menuButton = button(scene, "#button_ok", Vec2(10, 10), 0);
        engine::Node* popup = engine::Node::create();
        // The name has to be set before the button is added, because button() reads its parent's
        // name to choose the journal label.
        popup->setName("popup");
        scene->addChild(popup, 15);
        popupButton = button(popup, "#button_ok", Vec2(200, 100), 0);
        director()->runWithScene(scene);
        // One frame is run so that the scene is up and drawn before a test looks for nodes or
        // touches them.
        director()->mainLoop(0.0f);
        _activity = JvmEnvironment::newObject(JvmEnvironment::kActivityClass);
        ASSERT_NE(_activity, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when an assertion in SetUp has failed, and then the activity may
        // never have been created.
        if (_activity != nullptr) {
            JvmEnvironment::env()->DeleteLocalRef(_activity);
        }
        engine::Director::destroyInstance();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // A 40 x 20 coloured box whose listener writes "<name> <phase> (x, y)" in design points.
    engine::Node* button(engine::Node* parent, const std::string& name, const Vec2& at, int z) {
        engine::LayerColor* box = engine::LayerColor::create(engine::Color4B(200, 40, 40, 255), 40, 20);
        box->setName(name);
        box->setPosition(at);
        parent->addChild(box, z);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        const std::string label = name + (parent->getName() == "popup" ? " popup" : " menu");
        // The label is captured by value and this helper is copied into all four callbacks, so
        // they remain usable after button() has returned. The fixture itself must outlive the
        // listener, as the journal belongs to it.
        auto note = [this, label](const char* phase, engine::Touch* touch) {
            const Vec2 where = touch->getLocation();
            journal.push_back(label + " " + phase + " (" + std::to_string(static_cast<int>(where.x)) + ", " +
                              std::to_string(static_cast<int>(where.y)) + ") finger " + std::to_string(touch->getID()));
        };
        // Returning true claims the touch and brings the later phases to this listener. The
        // position is not tested against the box, so a button claims a touch anywhere on the
        // screen.
        listener->onTouchBegan = [note](engine::Touch* touch, engine::Event*) {
            note("began", touch);
            return true;
        };
        listener->onTouchMoved = [note](engine::Touch* touch, engine::Event*) { note("moved", touch); };
        listener->onTouchEnded = [note](engine::Touch* touch, engine::Event*) { note("ended", touch); };
        listener->onTouchCancelled = [note](engine::Touch* touch, engine::Event*) { note("cancelled", touch); };
        // Swallowing keeps a claimed touch from the listeners behind. Since neither button checks
        // the position, the menu button would otherwise log the popup's touches too.
        listener->setSwallowTouches(true);
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, box);
        return box;
    }

    static HostInputTarget target(std::vector<std::string> path) {
        HostInputTarget t;
        t.path = std::move(path);
        return t;
    }

    // A point of the named node's own space, or of the running scene's without a name.
    static HostInputTarget pointOf(std::vector<std::string> path, float x, float y) {
        // The point is in design units with y running up, unlike the frame pixels that locate()
        // returns.
        HostInputTarget t = target(std::move(path));
        t.hasPoint = true;
        t.x = x;
        t.y = y;
        return t;
    }

    jobject _activity = nullptr;
    engine::Node* menuButton = nullptr;
    engine::Node* popupButton = nullptr;
    std::vector<std::string> journal;
};

TEST_F(HostActivityLinkTest, LocatesTheTopmostDrawnNodeInFramePixels) {
    HostActivityLink link(JvmEnvironment::jvm(), _activity);
    ASSERT_TRUE(link.isReady());
    float x = 0.0f;
    float y = 0.0f;
    // The popup's button: centre (220, 110) in design points.
    ASSERT_TRUE(link.locate(target({"#button_ok"}), x, y));
    EXPECT_FLOAT_EQ(x, 440.0f);
    // The design height is doubled and then turned over: 110 becomes 220 from the bottom, which is
    // 180 from the top of the 400 pixel frame.
    EXPECT_FLOAT_EQ(y, 400.0f - 220.0f);
    // An absent name under a named ancestor is not found; a hidden popup gives way.
    EXPECT_FALSE(link.locate(target({"popup", "#button_missing"}), x, y));
    // With the popup hidden, the same name resolves to the menu button. Its box starts at (10, 10)
    // and measures 40 x 20, so the centre is (30, 20), giving x 60 and y 360.
    popupButton->getParent()->setVisible(false);
    ASSERT_TRUE(link.locate(target({"#button_ok"}), x, y));
    EXPECT_FLOAT_EQ(x, 60.0f);
    EXPECT_FLOAT_EQ(y, 400.0f - 40.0f);

    // The point counts from the button's own corner, not from its centre: (5, 15) plus (10, 10) is
    // (15, 25) in the scene, or (30, 350) in the frame.
    ASSERT_TRUE(link.locate(pointOf({"#button_ok"}, 5.0f, 15.0f), x, y));
    EXPECT_FLOAT_EQ(x, 30.0f);
    EXPECT_FLOAT_EQ(y, 400.0f - 50.0f);

    // A point alone is a point of the running scene; nothing at all names nothing.
    ASSERT_TRUE(link.locate(pointOf({}, 100.0f, 50.0f), x, y));
    EXPECT_FLOAT_EQ(x, 200.0f);
    EXPECT_FLOAT_EQ(y, 400.0f - 100.0f);
    EXPECT_FALSE(link.locate(HostInputTarget(), x, y));
}

TEST_F(HostActivityLinkTest, TouchesGoInThroughTheActivitysEntriesAsThePhoneSendsThem) {
    HostActivityLink link(JvmEnvironment::jvm(), _activity);
    using Phase = HostSceneLink::TouchPhase;
    // Touches go in as frame pixels and the journal shows design points: (440, 180) arrives as 440
    // / 2 = 220 and (400 - 180) / 2 = 110. The move of 10 pixels right and up becomes 5 points
    // each way.
    EXPECT_TRUE(link.touch(Phase::BEGAN, 3, 440.0f, 180.0f));
    EXPECT_TRUE(link.touch(Phase::MOVED, 3, 450.0f, 170.0f));
    EXPECT_TRUE(link.touch(Phase::ENDED, 3, 450.0f, 170.0f));
    // A second finger starts a new gesture, because the first has ended and a cancel needs a touch
    // still in progress.
    EXPECT_TRUE(link.touch(Phase::BEGAN, 4, 440.0f, 180.0f));
    EXPECT_TRUE(link.touch(Phase::CANCELLED, 4, 440.0f, 180.0f));
    const std::vector<std::string> expected = {
        "#button_ok popup began (220, 110) finger 3",     "#button_ok popup moved (225, 115) finger 3",
        "#button_ok popup ended (225, 115) finger 3",     "#button_ok popup began (220, 110) finger 4",
        "#button_ok popup cancelled (220, 110) finger 4",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(HostActivityLinkTest, TextGoesToTheEditingBoxTheKeyboardHidesAndTheBackKeyGoesDownAndUp) {
    HostActivityLink link(JvmEnvironment::jvm(), _activity);
    EXPECT_FALSE(link.typeText("lost")) << "no entry has the keyboard";
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(200, 40));
    menuButton->getParent()->addChild(box);
    box->openKeyboard();
    // The last four bytes are one character in UTF-8. Java holds it as two chars, and JNI's
    // modified UTF-8 encodes it differently, so a plain byte copy across the border would damage
    // it.
    EXPECT_TRUE(link.typeText("ahoy \xf0\x9f\x9a\xa2"));
    EXPECT_EQ(box->getText(), "ahoy \xf0\x9f\x9a\xa2") << "characters beyond the BMP arrive whole";
    EXPECT_TRUE(link.hideKeyboard());
    EXPECT_FALSE(box->isEditing()) << "the hidden keyboard ends the editing";

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        journal.push_back("pressed " + std::to_string(static_cast<int>(code)));
    };
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event*) {
        journal.push_back("released " + std::to_string(static_cast<int>(code)));
    };
    // The listener is tied to a node of the running scene and is added only after the text part,
    // so the journal holds nothing but the back key.
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, menuButton);
    EXPECT_TRUE(link.backKey(true));
    EXPECT_TRUE(link.backKey(false));
    const int back = static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"pressed " + std::to_string(back), "released " + std::to_string(back)}));
}

TEST_F(HostActivityLinkTest, APictureOfTheRunningSceneIsAPngOfTheWindowsSize) {
    HostActivityLink link(JvmEnvironment::jvm(), _activity);
    TempDir folder;
    HostPictures pictures(folder.path() + "pictures", link);
    ASSERT_TRUE(pictures.prepare());
    HostInputStep step;
    step.node = target({"#button_ok"});
    ASSERT_TRUE(pictures.writeStep(4, step));
    // The file name is built from the step: the number padded to three digits, the action, and the
    // node's name without its leading sign.
    const std::string png = folder.read("pictures/step_004_tap_button_ok.png");
    // Width and height end at byte 24 of a PNG, so a longer file is required before the fixed
    // offsets below are read.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Reads four bytes with the highest first, as PNG stores numbers: 0, 0, 3, 32 gives 3 * 256 +
    // 32 = 800. The casts keep bytes above 127 from turning negative where char is signed.
    auto word = [&png](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(word(16), 800u);
    EXPECT_EQ(word(20), 400u);
    // Frame pictures use six digits where steps use three, so names sort in frame order up to
    // 999999.
    EXPECT_EQ(HostPictures::frameFileName(120), "frame_000120.png");
}

} // namespace
