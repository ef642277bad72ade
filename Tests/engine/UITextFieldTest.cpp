/*
 * Drives a text field through a director, view and scene: touches go in at the view, and the
 * results are read from the field's events, text and label. Text arrives in two ways:
 * insertText(), which reaches only an attached field and reports an event when it changes
 * something, and setString(), which needs no attachment and reports none. The fixture's listener
 * gathers the event types in order, so a test can compare the whole sequence at its end.
 */
#include "engine/UITextField.h"

#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::TextField;
using Event = TextField::EventType;

class UITextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 400, 300)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
        field = TextField::create("name", "Roboto-Bold", 20);
        ASSERT_NE(field, nullptr);
        // The sender is compared with `field` when an event fires, so `field` must still point to
        // this object then.
        field->addEventListener([this](engine::Ref* sender, Event type) {
            EXPECT_EQ(sender, field);
            events.push_back(type);
        });
        scene->addChild(field);
    }
    void TearDown() override {
        // The director goes first, so lines logged while it is destroyed are checked too. front()
        // is evaluated only if the check fails, so it is not called on an empty log.
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // Design points (the view is 1:1); the view wants y from the top.
    static void tap(float x, float y) {
        // The view takes arrays of ids and coordinates; with a count of 1, the addresses of single
        // variables serve. Begin and end share the id, which makes them one touch.
        int id = 1;
        float screenY = 300 - y;
        engine::GLView* view = director()->getOpenGLView();
        view->handleTouchesBegin(1, &id, &x, &screenY);
        view->handleTouchesEnd(1, &id, &x, &screenY);
    }

    LogCapture log;
    engine::Scene* scene = nullptr;
    TextField* field = nullptr;
    std::vector<Event> events;
};

TEST_F(UITextFieldTest, ATapAttachesTheKeyboardAndClosingItDetachesOnce) {
    field->ignoreContentAdaptWithSize(false);
    field->setContentSize(engine::Size(100, 40));
    field->setPosition(100, 100);
    tap(10, 10);
    EXPECT_FALSE(field->isAttachedWithIME()) << "a tap outside the field";
    tap(150, 120);
    EXPECT_TRUE(field->isAttachedWithIME());
    // Neither a second tap on the attached field nor a second detach may add an event.
    tap(150, 120);
    field->detachWithIME();
    field->detachWithIME();
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_EQ(events, (std::vector<Event>{Event::ATTACH_WITH_IME, Event::DETACH_WITH_IME}));
}

TEST_F(UITextFieldTest, TypingKeepsAtMostTheMaximumNumberOfCharactersWhileTheLimitIsOn) {
    field->setMaxLength(3);
    field->insertText("ab");
    EXPECT_EQ(field->getString(), "") << "typing reaches only an attached field";

    field->attachWithIME();
    field->insertText("Ад");
    field->insertText("ам");
    EXPECT_EQ(field->getString(), "Адам") << "the limit is off";
    // Each Cyrillic letter takes two bytes in UTF-8, so the text is 4 characters but 8 bytes; a
    // limit of 3 bytes would cut the second letter in half.
    field->setMaxLengthEnabled(true);
    EXPECT_EQ(field->getString(), "Ада") << "switching the limit on cuts by characters, not bytes";
    EXPECT_EQ(field->getStringLength(), 3);
    field->insertText("x");
    EXPECT_EQ(field->getString(), "Ада");
    field->deleteBackward();
    EXPECT_EQ(field->getString(), "Ад");
    // The limit holds for setString() too: six characters become three, and the event list below
    // gains no entry.
    field->setString("abcdef");
    EXPECT_EQ(field->getString(), "abc");
    EXPECT_EQ(events, (std::vector<Event>{Event::ATTACH_WITH_IME, Event::INSERT_TEXT, Event::INSERT_TEXT,
                                          Event::DELETE_BACKWARD}))
        << "a character the limit drops changes nothing and tells nothing";
}

TEST_F(UITextFieldTest, TheLabelShowsThePlaceholderInItsColourWhileTheTextIsEmpty) {
    field->setTextColor(engine::Color4B(0, 0, 0, 255));
    field->setPlaceHolderColor(engine::Color4B(9, 9, 9, 255));
    // "name" is the placeholder given to create() in SetUp. One label shows either it or the text,
    // so both string and colour must switch together.
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "name");
    EXPECT_EQ(field->getVirtualRenderer()->getTextColor(), engine::Color4B(9, 9, 9, 255));
    field->setString("Kirov");
    EXPECT_EQ(field->getVirtualRenderer()->getString(), "Kirov");
    EXPECT_EQ(field->getVirtualRenderer()->getTextColor(), engine::Color4B(0, 0, 0, 255));
    EXPECT_EQ(field->getContentSize(), field->getVirtualRenderer()->getContentSize())
        << "the size follows the label until one is set";
}

} // namespace
