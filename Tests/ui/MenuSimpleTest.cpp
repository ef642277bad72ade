/*
 * Checks the geometry, closing rules and buttons of a dialog, and of the message box that shares
 * its panel. Layout tests create a dialog, add header, content and bottom parts and read the sizes
 * back without a scene. Interaction tests add it to the scene, step frames until it has slid in
 * and then send taps to screen points. Closing starts from an outside tap, a button or a timer,
 * and counters captured by the callbacks show how often each closing reports. The expected numbers
 * rest on a 1280 x 720 screen.
 */
#include "ui/MenuSimple.h"

#include "DialogTestFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerGradient.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonPriceWhite.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

class MenuSimpleTest : public DialogTestFixture {
protected:
    // The resource files are written before the base SetUp runs, so that whatever it loads at the
    // start can find them.
    void SetUp() override {
        // The shared button atlas with the dialog's frames.
        std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui", resources.path(),
                              std::filesystem::copy_options::recursive);
        // A tap on a button plays its press sound.
        resources.write("sounds/ui/light_typing.ogg", "OggS");
        // 600 times five characters gives 3000 characters, far more than one screen holds; the
        // test of the too long message depends on that.
        std::string longText;
        for (int i = 0; i < 600; ++i) {
            longText += "word ";
        }
        resources.write("localizable/en/Localizable.strings",
                        "\"LS_OK\" = \"OK\";\n\"LS_HELLO\" = \"Hello\";\n\"LS_LONG\" = \"" + longText + "\";\n");
        resources.write("name_filter.txt", "");
        resources.write("bad_filter.txt", "");
        DialogTestFixture::SetUp();
    }

    // A node with a size and nothing else, so the expected panel sizes follow from the numbers in
    // the test and not from fonts or pictures.
    static engine::Node* box(float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(Size(width, height));
        return node;
    }

    // Shown and slid in, so that taps reach it.
    MenuSimple* shownDialog() {
        MenuSimple* menu = MenuSimple::create(Size(300, 100));
        menu->createHeaderWithText("LS_HELLO");
        menu->addContent(box(200, 100), false);
        scene->addChild(menu);
        // Six steps of 0.1 s outlast the slide-in; a tap sent earlier would aim at a dialog that
        // is still moving.
        frames(6, 0.1f);
        return menu;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test, the fixture's own setup included.
    LogCapture log;
};

// In each direction the panel takes the larger of its minimum and its parts plus 20 points of
// margin per side. A 500 x 200 content over a 300 x 100 minimum gives 540 x 240; the bottom row
// then adds 90 to the height and the header 60, for 330 and 390.
TEST_F(MenuSimpleTest, ThePanelGrowsAroundItsPartsButNeverBelowItsMinimum) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    engine::Node* content = engine::Node::create();
    content->setContentSize(Size(500, 200));
    menu->addContent(content, false);
    EXPECT_EQ(menu->getPanel()->getContentSize(), Size(540, 240));
    engine::Node* bottom = engine::Node::create();
    bottom->setContentSize(Size(100, 50));
    menu->addBottom(bottom, 1);
    // A 50-high bottom row reserves 90 points: 80 + 10; its centre 50 above the edge.
    EXPECT_EQ(menu->getPanel()->getContentSize(), Size(540, 330));
    // The plain 1 passed as alignment centres the row: 270 is half of the 540 width.
    EXPECT_EQ(bottom->getPosition(), Vec2(270, 50));
    menu->createHeaderWithText("LS_HELLO");
    EXPECT_EQ(dynamic_cast<engine::Label*>(menu->getHeader())->getString(), "Hello");
    EXPECT_EQ(menu->getPanel()->getContentSize().height, 390.0f);
    MenuMessage* message = MenuMessage::create("LS_HELLO", "LS_HELLO", "LS_OK", {});
    EXPECT_EQ(message->getPanel()->getContentSize().width, 800.0f) << "a short text keeps the 800 x 200 minimum";
    EXPECT_GE(message->getPanel()->getContentSize().height, 200.0f);
}

// The height of 390 is 40 of margins, 200 of content, 60 of header and 90 of bottom. From the top
// down, the header's centre lies 30 below the edge at 360, its band ends at 330 with the line just
// above that at 332, and the content's top is at 390 - 60 - 20 = 310.
TEST_F(MenuSimpleTest, ThePartsSitInTheirBandsOnAPanelSizedBackground) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->createHeaderWithText("LS_HELLO");
    menu->addContent(box(500, 200), false);
    menu->addBottom(box(100, 50), MenuHAlignment::HLeft);
    const Size panel(540, 390);
    ASSERT_EQ(menu->getPanel()->getContentSize(), panel);
    EXPECT_EQ(menu->getBackground()->getContentSize(), panel);
    EXPECT_EQ(menu->getBackground()->getCapInsets(), engine::Rect(25, 74, 50, 22)) << "a 100 x 120 picture";
    EXPECT_EQ(menu->getBackground()->getLocalZOrder(), -1);
    EXPECT_EQ(menu->getHeader()->getPosition(), Vec2(270, 360));
    ASSERT_NE(menu->getHeaderLine(), nullptr);
    // The line is 8 points shorter than the panel: 540 - 8 = 532.
    EXPECT_EQ(menu->getHeaderLine()->getContentSize(), Size(532, 2));
    EXPECT_EQ(menu->getHeaderLine()->getPosition(), Vec2(270, 332));
    EXPECT_EQ(menu->getContent()->getPosition(), Vec2(270, 310)) << "its top 20 below the header band";
    EXPECT_EQ(menu->getContent()->getAnchorPoint(), Vec2(0.5f, 1.0f));
    EXPECT_EQ(menu->getBottom()->getPosition(), Vec2(60, 50)) << "left: its half width plus 10";
    // The right alignment mirrors the left one: 540 less the half width 50 and the gap 10 gives
    // 480. The new row has the same height as the old one, so the header row stays at 360.
    menu->addBottom(box(100, 50), MenuHAlignment::HRight);
    EXPECT_EQ(menu->getBottom()->getPosition(), Vec2(480, 50));
    EXPECT_EQ(menu->getCloseButton()->getPosition(), Vec2(510, 360));
    EXPECT_EQ(menu->getBackButton()->getPosition(), Vec2(30, 360));
    // The strip is set before the wider header arrives. The checks below therefore show that it is
    // laid out again when the panel grows from 540 to 600 + 40 = 640.
    menu->setBlick("menu_button_blick.png");
    menu->addHeader(box(600, 40));
    EXPECT_EQ(menu->getPanel()->getContentSize().width, 640.0f) << "a wide header widens the panel";
    EXPECT_EQ(menu->getBlick()->getContentSize(), Size(640, 10));
    EXPECT_EQ(menu->getBlick()->getPosition(), Vec2(320, 390));
    EXPECT_EQ(menu->getBlick()->getLocalZOrder(), MenuSimple::kBlickZ);
    // An exact count catches replaced parts that stay attached: a leftover header or line would
    // push it above 9.
    EXPECT_EQ(menu->getPanel()->getChildrenCount(), 9u) << "the old header and its line went";
}

// Content is measured against the work area, which is the screen less margins and bands; across,
// that is 1280 - 40 = 1240. A height of exactly 530 still fits, so the limit itself is allowed. In
// the wide case the panel's height is 100 + 40 + 60 + 90 = 290.
TEST_F(MenuSimpleTest, ContentTooLargeForTheWorkAreaScrolls) {
    struct Case {
        const char* what;
        Size content;
        engine::ui::ScrollView::Direction direction;
        Size view;
        Size panel;
    };
    // 720 high: 40 of margins, a 60 header band and a 90 bottom band leave 530.
    const Case cases[] = {
        {"fits", Size(500, 530), engine::ui::ScrollView::Direction::NONE, Size(500, 530), Size(540, 720)},
        {"too tall", Size(500, 1500), engine::ui::ScrollView::Direction::VERTICAL, Size(500, 530), Size(540, 720)},
        {"too wide", Size(1500, 100), engine::ui::ScrollView::Direction::HORIZONTAL, Size(1240, 100), Size(1280, 290)},
    };
    for (const Case& c : cases) {
        MenuSimple* menu = MenuSimple::create(Size(300, 100));
        menu->createHeaderWithText("LS_HELLO");
        menu->addBottom(box(100, 50), MenuHAlignment::HCentre);
        engine::Node* node = box(c.content.width, c.content.height);
        menu->addContent(node, false);
        // Null in the "fits" case, where the node itself is the content; the pointer is used just
        // in the branch that expects scrolling.
        auto* view = dynamic_cast<engine::ui::ScrollView*>(menu->getContent());
        if (c.direction == engine::ui::ScrollView::Direction::NONE) {
            EXPECT_EQ(menu->getContent(), node) << c.what;
        } else {
            ASSERT_NE(view, nullptr) << c.what;
            EXPECT_EQ(view->getDirection(), c.direction) << c.what;
            EXPECT_TRUE(view->isBounceEnabled()) << c.what;
            EXPECT_EQ(view->getInnerContainerSize(), c.content) << c.what;
            // The caller's node is moved into the scroll container, so getContent() returns the
            // wrapper here and the node's parent is no longer the panel.
            EXPECT_EQ(node->getParent(), view->getInnerContainer()) << c.what;
        }
        EXPECT_EQ(menu->getContent()->getContentSize(), c.view) << c.what;
        EXPECT_EQ(menu->getPanel()->getContentSize(), c.panel) << c.what;
    }
}

TEST_F(MenuSimpleTest, AMessageTooLongForTheScreenScrollsInTheRoomLeft) {
    MenuMessage* message = MenuMessage::create("LS_HELLO", "LS_LONG", "LS_OK", {});
    auto* view = dynamic_cast<engine::ui::ScrollView*>(message->getContent());
    ASSERT_NE(view, nullptr);
    // The exact height depends on font metrics, so a lower bound is checked; 1500 is already more
    // than twice the screen height.
    EXPECT_GT(view->getInnerContainerSize().height, 1500.0f);
    EXPECT_EQ(view->getDirection(), engine::ui::ScrollView::Direction::VERTICAL);
    // A bottom part lower than 80 reserves 90, a taller one its own height plus 10. With a 50-high
    // button the room is 720 - 40 - 60 - 90 = 530, with a 100-high one it is 510.
    const float room =
        720 - 40 - 60 -
        (message->getBottom()->getContentSize().height < 80 ? 90 : message->getBottom()->getContentSize().height + 10);
    EXPECT_EQ(view->getContentSize().height, room);
    EXPECT_EQ(message->getPanel()->getContentSize().height, 720.0f) << "the panel follows the view";
}

TEST_F(MenuSimpleTest, ABorderedContentSitsOnARoundedPanelWithItsMargin) {
    MenuSimple* menu = MenuSimple::create(Size(600, 100));
    // With no header or bottom yet, just the margins come off the screen: 1280 - 40 by 720 - 40.
    EXPECT_EQ(menu->getFullScreenContentSize(true), Size(1240, 680));
    menu->addContentWithBorder(box(300, 200), Size(20, 30));
    ASSERT_NE(menu->getContentBorder(), nullptr);
    EXPECT_EQ(menu->getFullScreenContentSize(true), Size(1200, 620)) << "less twice the margin";
    // The margin enters the panel once per direction: 200 + 30 + 40 = 270 high. The width would be
    // 300 + 20 + 40 = 360, so the minimum of 600 wins.
    EXPECT_EQ(menu->getPanel()->getContentSize(), Size(600, 270));
    // The border hangs from 270 - 20 = 250 and the content 15 lower, which splits the 30 points of
    // margin evenly above and below it.
    EXPECT_EQ(menu->getContent()->getPosition(), Vec2(300, 235)) << "lowered by half the margin's height";
    EXPECT_EQ(menu->getContentBorder()->getPosition(), Vec2(300, 250));
    EXPECT_EQ(menu->getContentBorder()->getContentSize(), Size(580, 230)) << "a narrow content: the panel less 20";
    // Now the content sets the widths: 700 + 20 = 720 for the border and 720 + 40 = 760 for the
    // panel, past the 600 minimum.
    menu->addContentWithBorder(box(700, 200), Size(20, 30));
    EXPECT_EQ(menu->getContentBorder()->getContentSize(), Size(720, 230));
    EXPECT_EQ(menu->getPanel()->getContentSize().width, 760.0f);
    menu->addContent(box(300, 200), false);
    EXPECT_EQ(menu->getContentBorder(), nullptr) << "a plain content drops the border";
}

// Two conditions must hold together, a header and no block on cancelling. Each is tried without
// the other, and both are tried missing, before the button may appear and be tapped.
TEST_F(MenuSimpleTest, TheCloseButtonShowsOnlyWithAHeaderWhileCancellingIsAllowed) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->addContent(box(100, 100), false);
    EXPECT_FALSE(menu->getCloseButton()->isVisible()) << "no header";
    menu->setBlockCancel(true);
    EXPECT_FALSE(menu->getCloseButton()->isVisible());
    menu->createHeaderWithText("LS_HELLO");
    EXPECT_FALSE(menu->getCloseButton()->isVisible()) << "cancelling blocked";
    menu->setBlockCancel(false);
    EXPECT_TRUE(menu->getCloseButton()->isVisible());
    int results = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    scene->addChild(menu);
    frames(6, 0.1f);
    tapAt(centreOf(menu->getCloseButton()));
    EXPECT_EQ(results, 1);
}

// Visibility and the enabled state follow the stored action in both directions, so passing an
// empty callback is the way to take the button away again.
TEST_F(MenuSimpleTest, TheBackButtonShowsWhileItHasAnAction) {
    MenuSimple* menu = shownDialog();
    ButtonSimple* back = menu->getBackButton();
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(back->isEnabled());
    int taps = 0;
    menu->addBackButton([&taps](engine::Node*) { ++taps; });
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(back->isEnabled());
    // Enabling starts the button's fade and bounce; these frames let it reach full size before the
    // tap.
    frames(6, 0.1f);
    tapAt(centreOf(back));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(menu->isClosing()) << "going back is the caller's business";
    menu->addBackButton({});
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(back->isEnabled());
}

// The outside tap starts the closing, and 0.2 s later the root is in mid-slide, where its position
// is saved. The key press must then neither report a second result or close nor restart the
// movement.
TEST_F(MenuSimpleTest, TheBackKeyDuringTheSlideOutChangesNothing) {
    MenuSimple* menu = shownDialog();
    int results = 0;
    int closes = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    menu->_closeCallback = [&closes](engine::Node*) { ++closes; };
    ASSERT_EQ(BackButtonHandler::getNewest(), menu);
    tapAt(Vec2(10, 10));
    ASSERT_EQ(results, 1);
    frames(2, 0.1f);
    const Vec2 sliding = menu->getRoot()->getPosition();
    EXPECT_TRUE(menu->backButtonPressed()) << "the key stays with the dialog";
    EXPECT_EQ(results, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(menu->getRoot()->getPosition(), sliding);
    // The finished slide-out takes the dialog off its parent, which may drop the last reference.
    // The extra one keeps the pointer valid for the checks below, and release() gives it back.
    menu->retain();
    frames(4, 0.1f);
    EXPECT_EQ(menu->getParent(), nullptr);
    // The root ends one screen height above its centred place: 360 + 720 = 1080.
    EXPECT_EQ(menu->getRoot()->getPosition(), Vec2(640, 1080)) << "one slide-out, to above the screen";
    menu->release();
}

// A bottom button reports through its own callback. Once it has been tapped, neither the back key
// nor the timer may report a result on top of that.
TEST_F(MenuSimpleTest, AfterABottomButtonTheBackKeyAndTheTimerCallNoResult) {
    MenuSimple* menu = shownDialog();
    int results = 0;
    int taps = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    menu->_autoCloseTime = 0.3f;
    engine::ui::Button* button = menu->createBottomWithButton(
        "LS_OK", [&taps](engine::Node*) { ++taps; }, true);
    ASSERT_NE(dynamic_cast<ButtonTextWhite*>(button), nullptr);
    EXPECT_GE(button->getContentSize().width, MenuSimple::kBottomButtonMinWidth);
    tapAt(centreOf(button));
    EXPECT_EQ(taps, 1);
    menu->backButtonPressed();
    // 0.5 s of frames outlasts the 0.3 s set for the timer, so a late result would show up in the
    // counter.
    frames(5, 0.1f);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(taps, 1);
}

// The callback receives the price button and not the dialog, so a caller can read the type and
// price from its argument. The last argument decides whether the tap also closes the dialog.
TEST_F(MenuSimpleTest, APriceBottomClosesAndHandsOverTheButton) {
    PackageLines::expectNoPriceFrames();
    // A price of nothing, which the player can always pay, so a tap reaches the callback.
    MenuSimple* menu = shownDialog();
    engine::Node* paid = nullptr;
    ButtonPriceWhite* price = menu->createBottomWithPrice(
        "LS_OK", 2, 0, [&paid](engine::Node* sender) { paid = sender; }, true);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getContentSize().width, MenuSimple::kBottomPriceWidth);
    EXPECT_EQ(price->getResourceType(), 2);
    EXPECT_EQ(price->getPrice(), 0);
    // The content needs just 200 + 40 = 240 and the minimum is 300, so it is the price button that
    // widens the panel to 440.
    EXPECT_EQ(menu->getPanel()->getContentSize().width, 440.0f);
    tapAt(centreOf(price));
    EXPECT_EQ(paid, price);
    EXPECT_TRUE(menu->isClosing());

    MenuSimple* open = shownDialog();
    int taps = 0;
    ButtonPriceWhite* stays = open->createBottomWithPrice(
        "LS_OK", 2, 0, [&taps](engine::Node*) { ++taps; }, false);
    frames(6, 0.1f);
    tapAt(centreOf(stays));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(open->isClosing()) << "a price that does not close leaves the dialog open";
}

// A bottom text wraps at the panel's width less 20: 400 - 20 = 380. The two variants differ in
// font, and the checks on the red one also pin its colour and shadow offset.
TEST_F(MenuSimpleTest, BottomTextsSpanThePanel) {
    MenuSimple* menu = MenuSimple::create(Size(400, 100));
    menu->addContent(box(100, 100), false);
    menu->createBottomWithText("LS_HELLO");
    auto* text = dynamic_cast<engine::Label*>(menu->getBottom());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getDimensions().width, 380.0f);
    EXPECT_EQ(text->getSystemFontName(), "Roboto-Regular");
    EXPECT_EQ(text->getShadowColor(), engine::Color4B(255, 255, 255, 255));
    menu->createBottomWithTextRed("LS_HELLO");
    // The second call has replaced the bottom part, so the label is fetched again and the old
    // pointer is no longer used.
    text = dynamic_cast<engine::Label*>(menu->getBottom());
    EXPECT_EQ(text->getSystemFontName(), "Roboto-Bold");
    EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 30, 30, 255));
    EXPECT_EQ(text->getShadowOffset(), Size(1, -1));
}

// The 760 is a limit for the line width and not a fixed width, which is why a five-letter text
// gives a panel under 200. The height adds 40 to the label's, and the centred label splits that
// into 20 above and 20 below.
TEST_F(MenuSimpleTest, TextContentLiesOnACreamPanelHuggingItsLines) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->createContentWithText("LS_HELLO", Size(760, 0));
    auto* panel = dynamic_cast<engine::LayerColor*>(menu->getContent());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getDisplayedColor4B(), engine::Color4B(230, 227, 219, 255));
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    auto* label = dynamic_cast<engine::Label*>(panel->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_LT(panel->getContentSize().width, 200.0f) << "short text, narrow panel";
    EXPECT_EQ(panel->getContentSize().height, label->getContentSize().height + 40.0f);
    EXPECT_EQ(label->getPosition(), Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
}

// A bar is 2 points thick, and in the horizontal one a child 1 point high covers the lower half,
// which yields the second shade.
TEST_F(MenuSimpleTest, DelimitersAreThinBarsOfTwoShades) {
    engine::Node* horizontal = MenuSimple::createDelimiterLineHorizontal(100);
    EXPECT_EQ(horizontal->getContentSize(), Size(100, 2));
    EXPECT_EQ(horizontal->getAnchorPoint(), Vec2(0.5f, 0.5f));
    ASSERT_EQ(horizontal->getChildrenCount(), 1u);
    EXPECT_EQ(horizontal->getChildren().front()->getContentSize(), Size(100, 1));
    EXPECT_EQ(horizontal->getChildren().front()->getPosition(), Vec2(0, 0)) << "along the bottom";
    engine::Node* vertical = MenuSimple::createDelimiterLineVertical(80);
    EXPECT_EQ(vertical->getContentSize(), Size(2, 80));
    EXPECT_EQ(dynamic_cast<engine::LayerColor*>(vertical)->getDisplayedColor4B(), engine::Color4B(255, 255, 255, 255));
    // The variants with a content size wrap the bar in a larger holder and centre it there: a 20 x
    // 100 holder puts it at (10, 50), a 120 x 10 one at (60, 5).
    engine::Node* held = MenuSimple::createDelimiterLineVerticalWithContentSize(80, Size(20, 100));
    EXPECT_EQ(held->getContentSize(), Size(20, 100));
    EXPECT_EQ(held->getChildren().front()->getPosition(), Vec2(10, 50));
    held = MenuSimple::createDelimiterLineHorizontalWithContentSize(100, Size(120, 10));
    EXPECT_EQ(held->getChildren().front()->getPosition(), Vec2(60, 5));

    // Two gradient halves meet in the middle: a length of 200 gives two of 100, the second
    // starting at x = 100. Alpha climbs from 120 to 210 and falls back to 120, and the equal
    // values at the join keep a step from showing there.
    engine::Node* black = MenuSimple::createDelimiterLineHorizontalBlack(200);
    EXPECT_EQ(black->getContentSize(), Size(200, 2));
    ASSERT_EQ(black->getChildrenCount(), 2u);
    auto* left = dynamic_cast<engine::LayerGradient*>(black->getChildren()[0]);
    auto* right = dynamic_cast<engine::LayerGradient*>(black->getChildren()[1]);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getContentSize(), Size(100, 1));
    EXPECT_EQ(right->getPosition(), Vec2(100, 0));
    EXPECT_EQ(left->getColorAt(Vec2(0, 0)).a, 120) << "dim at the left end";
    EXPECT_EQ(left->getColorAt(Vec2(100, 0)).a, 210) << "bright at the middle";
    EXPECT_EQ(right->getColorAt(Vec2(0, 0)).a, 210);
    EXPECT_EQ(right->getColorAt(Vec2(100, 0)).a, 120) << "dim at the right end";
}

TEST_F(MenuSimpleTest, AutoCloseClosesOnceAndCallsTheResultOnce) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->addContent(engine::Node::create(), false);
    int results = 0;
    int closes = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    menu->_closeCallback = [&closes](engine::Node*) { ++closes; };
    menu->_autoCloseTime = 3.0f;
    scene->addChild(menu);
    // 29 steps reach 2.9 s, just short of the 3.0 s limit. Two more follow instead of one, because
    // thirty float additions of 0.1 need not sum to exactly 3.0.
    frames(29, 0.1f);
    EXPECT_EQ(results, 0);
    frames(2, 0.1f);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(menu->isClosing());
    menu->retain();
    // Another second covers the slide-out and would also expose a timer that fires again; the
    // reference taken above keeps the dialog readable afterwards.
    frames(10, 0.1f);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(menu->getParent(), nullptr) << "it slides out and removes itself";
    menu->release();
}

TEST_F(MenuSimpleTest, TapsOutsideCloseUnlessBlocked) {
    MenuSimple* menu = MenuSimple::create(Size(300, 100));
    menu->addContent(engine::Node::create(), false);
    int results = 0;
    menu->_resultCallback = [&results](engine::Node*) { ++results; };
    scene->addChild(menu);
    frames(6, 0.1f);
    // Blocking starts after the slide-in, so the next tap is refused because of the block and not
    // because the dialog is still moving.
    menu->setBlockCancel(true);
    tapAt(Vec2(10, 10));
    EXPECT_EQ(results, 0);
    tapAt(Vec2(640, 360)); // on the panel
    menu->setBlockCancel(false);
    tapAt(Vec2(640, 360));
    // One check covers both taps on the panel, the first with cancelling blocked and the second
    // with it allowed.
    EXPECT_EQ(results, 0) << "the panel is not outside";
    tapAt(Vec2(10, 10));
    EXPECT_EQ(results, 1);
}

// Here the callback gets the message box itself, unlike the price button's callback, which gets
// the button. The box is already closing when the checks run, so its button must refuse further
// taps.
TEST_F(MenuSimpleTest, TheMessageButtonClosesThenCallsWithTheBox) {
    engine::Node* seen = nullptr;
    MenuMessage* message = MenuMessage::create("LS_HELLO", "LS_HELLO", "LS_OK", [&seen](engine::Node* n) { seen = n; });
    scene->addChild(message, 15);
    frames(6, 0.1f);
    auto* button = dynamic_cast<ButtonSimple*>(message->getButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), "OK");
    tapAt(centreOf(button));
    EXPECT_EQ(seen, message);
    EXPECT_TRUE(message->isClosing());
    EXPECT_FALSE(button->isEnabled()) << "closing disables the dialog's buttons";
}

TEST_F(MenuSimpleTest, AKeptMessageMovesToTheNewSceneAndStaysTappable) {
    int results = 0;
    MenuMessage* message =
        MenuMessage::create("LS_HELLO", "LS_HELLO", "LS_OK", [&results](engine::Node*) { ++results; });
    ASSERT_NE(message->getBlick(), nullptr);
    message->setKeepAcrossScenes(true);
    scene->addChild(message, 3);
    frames(6, 0.1f);
    engine::Scene* next = engine::Scene::create();
    director()->replaceScene(next);
    // Kept boxes follow this notification: afterwards the parent is the new scene and the z-order
    // is kSceneZOrder instead of the 3 it was added with.
    GameLogic::getInstance()->currSceneChanged(next);
    frames(1, 0.1f);
    EXPECT_EQ(message->getParent(), next);
    EXPECT_EQ(message->getLocalZOrder(), MenuMessage::kSceneZOrder);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->getRoot()->getPosition(), Vec2(640, 360)) << "its slide finished, not cut";
    tapAt(centreOf(message->getButton()));
    EXPECT_EQ(results, 1);
    // With the flag cleared, the same notification must leave the box where it is, even though a
    // different scene is announced.
    message->setKeepAcrossScenes(false);
    engine::Scene* third = engine::Scene::create();
    GameLogic::getInstance()->currSceneChanged(third);
    EXPECT_EQ(message->getParent(), next) << "no longer kept";
}

TEST_F(MenuSimpleTest, EnablingAButtonFadesAndBouncesItIn) {
    ButtonSimple* button = ButtonSimple::create();
    scene->addChild(button);
    frames(30, 0.05f); // the appear bounce is over
    button->setEnabled(true);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u) << "no change, no animation";
    // Off and on again is a real change, so the button starts from opacity 0 and half scale. The 5
    // x 0.05 = 0.25 s of frames below are enough to bring both to their full values.
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->getOpacity(), 0);
    EXPECT_EQ(button->getScale(), 0.5f);
    frames(5, 0.05f);
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_EQ(button->getScale(), 1.0f);
    // With scale animations off, a scale set by the caller survives re-enabling; otherwise the
    // bounce would overwrite the 0.8 with its starting 0.5.
    button->setScaleAnimationsDisabled(true);
    button->setScale(0.8f);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_EQ(button->getScale(), 0.8f) << "a button that keeps its scale does not bounce";
}

} // namespace
