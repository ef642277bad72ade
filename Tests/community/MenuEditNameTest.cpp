/*
 * Puts the name-entry overlay on the topmost node and follows it from the slide-in of its panel to
 * its removal. The fixture writes two small filter lists before LocalizationSystem is rebuilt, so
 * the refusals depend on known words. open() wires both callbacks to vectors, and a test then
 * presses OK or cancel, uses the back key, or detaches the text field from the keyboard. Time
 * passes only through frames(count, seconds), so animation states are read at exact moments, while
 * acceptance and refusal can be read straight after a press.
 */
#include "community/MenuEditName.h"

#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "engine/FileUtils.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Event = engine::ui::TextField::EventType;

class MenuEditNameTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested again
        // before the package is used.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoNameEntryResources();
        package.write("lang/name_filter.txt", "admin\n");
        package.write("lang/bad_filter.txt", "bad(word|name)\n");
        // The filters are read again, from the files just written.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        // Destroyed only after the files are written and the cache purged, so that the instance
        // built next cannot keep older filters.
        LocalizationSystem::destroyInstance();
        addFrames({"menu_create_name_back.png", "menu_create_name_textfield.png", "menu_button_back.png",
                   "menu_button_back_sel.png"});
    }

    void TearDown() override {
        // Drops the instance holding these test filters, so they do not reach the next test.
        LocalizationSystem::destroyInstance();
        PriceFixture::TearDown();
    }

    // A new overlay on the topmost node at z 15, its results noted.
    MenuEditName* open(int maxLength = 18) {
        MenuEditName* overlay = MenuEditName::create(maxLength);
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. A null
        // goes back to the caller, which asserts on it.
        EXPECT_NE(overlay, nullptr);
        if (overlay) {
            overlay->setResultCallback([this](const std::string& name) { results.push_back(name); });
            overlay->setCancelCallback([this](MenuEditName* cancelled) { cancels.push_back(cancelled); });
            top()->addChild(overlay, 15);
        }
        return overlay;
    }

    // Null when no message is up, and also when the child of that name is of another type.
    static MenuMessage* message() {
        return dynamic_cast<MenuMessage*>(
            GameLogic::getInstance()->getTopmost()->getChildByName(GameLogic::kMessageName));
    }

    std::vector<std::string> results;
    // These pointers are only compared and keep nothing alive.
    std::vector<MenuEditName*> cancels;
};

TEST_F(MenuEditNameTest, ThePanelSlidesDownInASecondAndThenOpensTheKeyboard) {
    MenuEditName* overlay = open();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(MenuEditName::_instance, overlay);
    EXPECT_EQ(overlay->getContentSize(), engine::Size(1280, 720));
    EXPECT_EQ(overlay->getColor(), engine::Color3B(25, 25, 25));
    EXPECT_EQ(overlay->getOpacity(), 128);
    engine::LayerColor* panel = overlay->getPanel();
    // The panel waits one window height above its resting place: 1440 - 720 = 720.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(640, 1440));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(showsText(panel, "LS_CREATE_NAME_NOTES"));

    // A frame of no length is enough to make the panel visible; the slide itself has not advanced
    // yet.
    frames(1, 0.0f);
    EXPECT_TRUE(panel->isVisible());
    frames(1, 0.5f);
    EXPECT_FALSE(overlay->getTextField()->isAttachedWithIME()) << "not before the panel is down";
    frames(1, 0.5f);
    // The full second has passed by now. This extra frame of no length gives the step after the
    // slide a chance to run.
    frames(1, 0.0f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(640, 720)) << "its top edge at the window's";
    EXPECT_TRUE(overlay->getTextField()->isAttachedWithIME());
}

TEST_F(MenuEditNameTest, SpacesAreTrimmedBeforeTheChecksAndTheCallbackGetsTheTrimmedText) {
    MenuEditName* overlay = open();
    ASSERT_NE(overlay, nullptr);
    overlay->setText("  Nelson ");
    overlay->btnOKTapped();
    EXPECT_EQ(results, (std::vector<std::string>{"Nelson"}));
    EXPECT_EQ(overlay->getText(), "Nelson") << "the trimmed text is written back";
    EXPECT_TRUE(overlay->isClosing());
    EXPECT_EQ(message(), nullptr);
}

TEST_F(MenuEditNameTest, AnEmptyTextAfterTrimmingDoesNothing) {
    MenuEditName* overlay = open();
    ASSERT_NE(overlay, nullptr);
    // The second text shows that the trimmed result is written back even when nothing is accepted:
    // three spaces become an empty field.
    for (const char* text : {"", "   "}) {
        overlay->setText(text);
        overlay->btnOKTapped();
        EXPECT_EQ(overlay->getText(), "");
    }
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(overlay->isClosing());
    EXPECT_EQ(message(), nullptr);
}

TEST_F(MenuEditNameTest, ABadWordOrAReservedNameIsRefusedWithOneMessageAndTheKeyboardAgain) {
    // The first text matches only the bad-word pattern, the second only the reserved name, in
    // spite of its capital letter, and the third matches both. The third must still give a single
    // message.
    const char* refused[] = {"Thebadword", "Admin7", "badnameAdmin"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        MenuEditName* overlay = open();
        ASSERT_NE(overlay, nullptr);
        // Opened by hand, since no frames run here to finish the slide. Without it the check that
        // a refusal closes the keyboard would prove nothing.
        overlay->showKeyboard();
        overlay->setText(text);
        overlay->btnOKTapped();
        EXPECT_TRUE(results.empty());
        EXPECT_FALSE(overlay->isClosing());
        EXPECT_FALSE(overlay->getTextField()->isAttachedWithIME());
        MenuMessage* shown = message();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(showsText(shown, "LS_INVALID_CHARS_TEXT"));
        EXPECT_TRUE(showsText(shown, "LS_ATTENTION"));
        EXPECT_EQ(top()->getChildrenCount(), 2u) << "the overlay and one message";
        // Calls the button's callback directly, with the button as its sender, so no touch has to
        // be simulated.
        shown->getButton()->getClickCallback()(shown->getButton());
        EXPECT_TRUE(overlay->getTextField()->isAttachedWithIME()) << "the message's OK opens the keyboard";
        // Both the overlay and the message go before the next round, because the count of two
        // children holds only on an empty top node.
        overlay->removeFromParent();
        top()->removeChildByName(GameLogic::kMessageName);
    }
}

TEST_F(MenuEditNameTest, ASecondOKOrCancelDoesNothing) {
    MenuEditName* accepted = open();
    ASSERT_NE(accepted, nullptr);
    accepted->setText("Nelson");
    accepted->btnOKTapped();
    accepted->btnOKTapped();
    accepted->btnCancelTapped();
    // Goes past the button to the result itself, which must also be ignored once a name has been
    // accepted.
    accepted->resultOK("Drake");
    EXPECT_EQ(results, (std::vector<std::string>{"Nelson"}));
    EXPECT_TRUE(cancels.empty());

    MenuEditName* cancelled = open();
    ASSERT_NE(cancelled, nullptr);
    cancelled->setText("Drake");
    EXPECT_TRUE(cancelled->backButtonPressed()) << "the back key counts as handled";
    cancelled->btnCancelTapped();
    cancelled->btnOKTapped();
    EXPECT_EQ(cancels, (std::vector<MenuEditName*>{cancelled}));
    EXPECT_TRUE(cancelled->isCancelled());
    // Still the one name accepted by the first overlay; the cancelled one added nothing.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(MenuEditNameTest, TheOverlaySlidesOutAndLeavesItsParentASecondAfterTheResult) {
    MenuEditName* overlay = open();
    ASSERT_NE(overlay, nullptr);
    // The overlay removes itself from its parent, which could drop the last reference. This one
    // keeps it readable for the checks after that.
    overlay->retain();
    // Two seconds, so the slide-in of one second is over and the keyboard is open before OK is
    // pressed.
    frames(4, 0.5f);
    overlay->setText("Nelson");
    overlay->btnOKTapped();
    EXPECT_FALSE(overlay->getTextField()->isAttachedWithIME());
    frames(1, 0.5f);
    EXPECT_EQ(overlay->getParent(), top()) << "still sliding";
    // 1.5 s after the result, past the one-second slide-out.
    frames(2, 0.5f);
    EXPECT_EQ(overlay->getPanel()->getPosition(), engine::Vec2(640, 1440));
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(top()->getChildrenCount(), 0u);
    overlay->release();
    EXPECT_EQ(MenuEditName::_instance, nullptr) << "destroyed";
}

TEST_F(MenuEditNameTest, ThePlayerClosingTheKeyboardConfirmsAndAnEmptyTextOpensItAgain) {
    MenuEditName* overlay = open();
    ASSERT_NE(overlay, nullptr);
    engine::ui::TextField* field = overlay->getTextField();
    overlay->showKeyboard();
    field->insertText("  ");
    // Detaching the field stands for the player closing the keyboard. Two spaces trim to nothing,
    // so the field is attached again and no result is sent.
    field->detachWithIME();
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_TRUE(results.empty());

    field->insertText("Kirov ");
    field->detachWithIME();
    EXPECT_EQ(results, (std::vector<std::string>{"Kirov"}));
    EXPECT_FALSE(field->isAttachedWithIME());

    MenuEditName* cancelled = open();
    ASSERT_NE(cancelled, nullptr);
    cancelled->showKeyboard();
    cancelled->getTextField()->insertText("Drake");
    // The cancel has to count before the keyboard closes. Otherwise the detach would be taken as a
    // confirmation and would send the text just typed.
    cancelled->btnCancelTapped();
    frames(1, 0.0f);
    EXPECT_FALSE(cancelled->getTextField()->isAttachedWithIME());
    EXPECT_EQ(results.size(), 1u) << "closing the keyboard after a cancel accepts nothing";
}

TEST_F(MenuEditNameTest, TheFieldTakesAtMostTheMaximumLength) {
    // Of the 26 letters inserted, the first 18 end at r and the first 24 at x; the rest are
    // dropped.
    const struct {
        int maxLength;
        const char* kept;
    } cases[] = {{18, "abcdefghijklmnopqr"}, {24, "abcdefghijklmnopqrstuvwx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxLength);
        MenuEditName* overlay = open(c.maxLength);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->getMaxLength(), c.maxLength);
        overlay->showKeyboard();
        overlay->getTextField()->insertText("abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(overlay->getText(), c.kept);
        overlay->removeFromParent();
    }
}

} // namespace
