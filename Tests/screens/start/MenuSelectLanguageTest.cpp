/*
 * Checks the language dialog against the localization system, whose list of codes gives the
 * expected buttons and their order. Buttons are identified by name, which holds the language code,
 * while their tint depends on position alone. Taps go through the list fixture, and the callback,
 * when one is set, receives the chosen code before the test confirms that the dialog has gone.
 */
#include "screens/start/MenuSelectLanguage.h"

#include "../../foundation/LocalizationSystemTestAccess.h"
#include "ListDialogFixture.h"
#include "engine/Label.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

class MenuSelectLanguageTest : public ListDialogFixture {
protected:
    static LocalizationSystem* localization() { return LocalizationSystem::getInstance(); }

    // The tint lies on the button's face.
    static engine::Color3B faceColour(ButtonSimple* button) {
        // Black stands for a button without a face, so the helper never reads through a null
        // renderer.
        return button->getRendererNormal() ? button->getRendererNormal()->getColor() : engine::Color3B(0, 0, 0);
    }

    static engine::Color3B tintOf(int position) {
        // Positions count from 0: buttons 0, 2 and 4 carry kTintEven, while 1 and 3 stay white.
        return position % 2 == 0 ? MenuSelectLanguage::kTintEven : engine::Color3B(255, 255, 255);
    }
};

TEST_F(MenuSelectLanguageTest, EveryLanguageInTheListsOrderUnderItsOwnNameOnlyTheCurrentOneGreen) {
    MenuSelectLanguage* dialog = shown(MenuSelectLanguage::create("fr"));
    ASSERT_NE(dialog, nullptr);
    const std::vector<ButtonSimple*> buttons = listButtons(dialog);
    ASSERT_EQ(namesOf(buttons), localization()->getLanguageCodes());
    for (size_t i = 0; i < buttons.size(); ++i) {
        const std::string& code = buttons[i]->getName();
        EXPECT_EQ(buttons[i]->getTitleLabel()->getString(), localization()->getLanguageDisplayName(code));
        // Comparing the two conditions checks both directions: "fr" has to be green and no other
        // code may be.
        EXPECT_EQ(dynamic_cast<ButtonTextGreen*>(buttons[i]) != nullptr, code == "fr") << code;
        EXPECT_TRUE(dynamic_cast<ButtonTextGreen*>(buttons[i]) || dynamic_cast<ButtonTextWhite*>(buttons[i]));
        EXPECT_EQ(buttons[i]->getContentSize().width, 240.0f) << code;
        EXPECT_EQ(faceColour(buttons[i]), tintOf(static_cast<int>(i))) << code;
    }
    // Three 240-point buttons fit in a 760-point row, a fourth would not.
    auto* table = dynamic_cast<MenuLayoutTable*>(dialog->getContent());
    ASSERT_NE(table, nullptr);
    // Adding 2 before the division rounds up to whole rows: 6 buttons give 8 / 3 = 2, and 7 give 9
    // / 3 = 3.
    EXPECT_EQ(table->getLineCount(), (buttons.size() + 2) / 3);
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "LS_LANGUAGE");
    ASSERT_NE(dynamic_cast<engine::Label*>(dialog->getBottom()), nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getBottom())->getString(), "LS_SELECT_YOUR_LANGUAGE");
}

TEST_F(MenuSelectLanguageTest, ALanguageWithoutANameIsLeftOutAndTheTintSkipsIt) {
    // Emptied before the dialog is created, so that its list is built with the name already
    // missing.
    LocalizationSystemTestAccess::languageNames(localization())["de"] = "";
    MenuSelectLanguage* dialog = shown(MenuSelectLanguage::create("en"));
    ASSERT_NE(dialog, nullptr);
    Names expected;
    for (const std::string& code : localization()->getLanguageCodes()) {
        if (code != "de") {
            expected.push_back(code);
        }
    }
    const std::vector<ButtonSimple*> buttons = listButtons(dialog);
    ASSERT_EQ(namesOf(buttons), expected);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The index counts the buttons shown, not the language codes, so the colours still
        // alternate across the gap.
        EXPECT_EQ(faceColour(buttons[i]), tintOf(static_cast<int>(i))) << buttons[i]->getName();
    }
}

TEST_F(MenuSelectLanguageTest, ATapHandsTheCodeToTheCallbackEvenForTheCurrentOneAndCloses) {
    // The dialog opens on "en", so "ja" is a change of language and "en" picks the current one
    // again.
    for (const char* code : {"ja", "en"}) {
        MenuSelectLanguage* dialog = shown(MenuSelectLanguage::create("en"));
        ASSERT_NE(dialog, nullptr);
        Names chosen;
        // The lambda holds a reference to a local of this loop round, so the dialog must be done
        // with its callback before the round ends.
        dialog->_callback = [&chosen](const std::string& picked) { chosen.push_back(picked); };
        for (ButtonSimple* button : listButtons(dialog)) {
            if (button->getName() == code) {
                tap(button);
                tap(button);
            }
        }
        EXPECT_EQ(chosen, Names{code}) << "a closing dialog hands nothing more";
        EXPECT_TRUE(closedAndRemoved(dialog));
    }
}

TEST_F(MenuSelectLanguageTest, WithoutACallbackATapOnlyCloses) {
    MenuSelectLanguage* dialog = shown(MenuSelectLanguage::create("en"));
    ASSERT_NE(dialog, nullptr);
    // _callback is left as the dialog created it, and the tap still has to close the dialog.
    tap(listButtons(dialog).front());
    EXPECT_TRUE(closedAndRemoved(dialog));
}

} // namespace
