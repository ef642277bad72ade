/*
 * Opens the rename screen in its two forms and follows each to a rename request or a cancel.
 * Without suggestions the screen goes straight to a name entry and replaces it with a new one when
 * it is cancelled. With suggestions it shows a panel of buttons, whose last one leads to the
 * entry, and a cancel there brings the panel back. Tests call open() first, since the screen
 * pointer is null until then and the helpers read from it.
 */
#include "community/MenuChangeName.h"

#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "community/MenuEditName.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuChangeNameTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoNameScreenResources();
        addFrames({"menu_button_box.png", "menu_button_box_cover.png", "menu_create_name_back.png",
                   "menu_create_name_textfield.png", "menu_button_back.png", "menu_button_back_sel.png"});
    }

    void TearDown() override {
        // Null when a test was skipped or never opened the screen; otherwise this returns the
        // reference that open() took.
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        PriceFixture::TearDown();
    }

    // The screen on top of the controller's stack, held by the test as well.
    MenuChangeName* open(const std::string& name, const std::vector<std::string>& variants) {
        screen = MenuChangeName::createWith(name, variants);
        EXPECT_NE(screen, nullptr);
        if (screen) {
            screen->retain();
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(2, 0.0f);
        }
        return screen;
    }

    // The suggestion buttons, top to bottom.
    std::vector<ButtonSimple*> buttons() const {
        // Needs a screen opened with suggestions: without them the panel is null, and collect()
        // does not check for that.
        std::vector<ButtonSimple*> found;
        collect(screen->getVariantsPanel(), found);
        return found;
    }

    static void collect(engine::Node* node, std::vector<ButtonSimple*>& found) {
        // The walk takes a button before the next sibling and does not look inside it, so the
        // result keeps the order of the panel's children.
        if (auto* button = dynamic_cast<ButtonSimple*>(node)) {
            found.push_back(button);
            return;
        }
        for (engine::Node* child : node->getChildren()) {
            collect(child, found);
        }
    }

    MenuChangeName* screen = nullptr;
};

TEST_F(MenuChangeNameTest, WithoutSuggestionsTheNameEntryOpensAndACancelOpensAFreshOne) {
    ASSERT_NE(open("p1", {}), nullptr);
    EXPECT_EQ(screen->getType(), 1);
    EXPECT_EQ(screen->getVariantsPanel(), nullptr);
    MenuEditName* first = screen->getEditName();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), screen);
    EXPECT_EQ(first->getLocalZOrder(), MenuChangeName::kEditNameZ);
    EXPECT_EQ(first->getMaxLength(), 18);

    // Held so that its parent can still be read after the cancel. No frame runs in between, so the
    // removal has to happen within the tap itself.
    first->retain();
    first->btnCancelTapped();
    EXPECT_EQ(first->getParent(), nullptr) << "the cancelled entry is taken away at once";
    first->release();
    MenuEditName* second = screen->getEditName();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getParent(), screen);
    // The shared pointer must name the new entry even after the old one has been released.
    EXPECT_EQ(MenuEditName::_instance, second);
    EXPECT_FALSE(second->isClosing());
    EXPECT_FALSE(waitsFor("changePlayerName"));
}

TEST_F(MenuChangeNameTest, AnEnteredNameIsSentAsARename) {
    ASSERT_NE(open("p1", {}), nullptr);
    // The spaces are part of the input as typed. The check looks at the name of the request and
    // not at the text it sends.
    screen->getEditName()->setText(" Nelson ");
    screen->getEditName()->btnOKTapped();
    EXPECT_TRUE(waitsFor("changePlayerName"));
}

TEST_F(MenuChangeNameTest, SuggestionsAreOfferedInOrderWithAWayToTypeAnother) {
    ASSERT_NE(open("Nelson", {"Nelson1", "Nelson2"}), nullptr);
    EXPECT_EQ(screen->getEditName(), nullptr);
    engine::Node* panel = screen->getVariantsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(showsText(panel, "LS_CHANGE_NAME_PLEASE_SELECT"));
    std::vector<std::string> names;
    for (ButtonSimple* button : buttons()) {
        names.push_back(button->getName());
        EXPECT_EQ(button->getContentSize().width, MenuChangeName::kVariantButtonWidth);
    }
    // The button for typing another name follows the suggestions and carries a text key as its
    // name, which is how it differs from them here.
    EXPECT_EQ(names, (std::vector<std::string>{"Nelson1", "Nelson2", "LS_CHANGE_NAME_BUTTON_ENTER_NEW"}));
    frames(2, 0.5f);
    EXPECT_TRUE(panel->isVisible());
    // One second is enough for the panel to arrive; 720 / 2 - 40 puts it at y 320.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 720 / 2 - 40));

    // Index 1 is "Nelson2". Choosing a suggestion sends the rename directly, with no name entry in
    // between.
    ButtonSimple* second = buttons()[1];
    second->getClickCallback()(second);
    EXPECT_TRUE(waitsFor("changePlayerName"));
}

TEST_F(MenuChangeNameTest, TypingAnotherNameAndCancellingItBringsTheSuggestionsBack) {
    ASSERT_NE(open("Nelson", {"Nelson1"}), nullptr);
    frames(2, 0.5f);
    engine::Node* panel = screen->getVariantsPanel();
    ButtonSimple* enterNew = buttons().back();
    enterNew->getClickCallback()(enterNew);
    MenuEditName* entry = screen->getEditName();
    ASSERT_NE(entry, nullptr);
    frames(3, 0.5f);
    // At y -360 the panel is half a screen below the origin. It is moved and not destroyed, so the
    // same pointer serves for its return.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, -720 / 2)) << "the suggestions slid away";

    entry->btnCancelTapped();
    // Read straight after the cancel: the old entry is still the current one, and it loses its
    // parent during the frames that follow, while the panel slides back to 320.
    EXPECT_EQ(screen->getEditName(), entry) << "no fresh entry while there are suggestions";
    frames(3, 0.5f);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 720 / 2 - 40));
    EXPECT_EQ(entry->getParent(), nullptr);
    EXPECT_FALSE(waitsFor("changePlayerName"));
}

} // namespace
