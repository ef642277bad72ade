/*
 * Drives the dialog that offers captains' names for choice, using simulated taps and frames on a
 * scene. The set-up seats two captains, in slots 0 and 3, so the tests work with a gap between
 * slots. Each test shows a new dialog and reads its buttons through the list fixture, then checks
 * the order and tags, the refusal to be dismissed, or the single request that a choice sends.
 */
#include "screens/start/MenuSelectCapName.h"

#include "ListDialogFixture.h"
#include "engine/Label.h"
#include "player/GamePlayer.h"
#include "ui/ButtonTextWhite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuSelectCapNameTest : public ListDialogFixture {
protected:
    void SetUp() override {
        ListDialogFixture::SetUp();
        // A skip raised in the base set-up does not end this function, so it has to return by
        // hand.
        if (IsSkipped()) {
            return;
        }
        giveCaptains({0, 3});
        captain(0)["Name"] = "Old Salt";
        captain(3)["Name"] = "Sea Wolf";
    }

    static std::vector<int> tagsOf(const std::vector<ButtonSimple*>& buttons) {
        std::vector<int> tags;
        for (ButtonSimple* button : buttons) {
            tags.push_back(button->getTag());
        }
        return tags;
    }
};

TEST_F(MenuSelectCapNameTest, EachSeatedCaptainIsAButtonTaggedWithItsSlotTheFirstOnTop) {
    MenuSelectCapName* dialog = shown(MenuSelectCapName::create());
    ASSERT_NE(dialog, nullptr);
    const std::vector<ButtonSimple*> buttons = listButtons(dialog);
    // Tags 0 and 3, not 0 and 1, prove that a tag is the captain's slot and not the place in the
    // list.
    ASSERT_EQ(tagsOf(buttons), (std::vector<int>{0, 3}));
    EXPECT_EQ(buttons[0]->getTitleLabel()->getString(), "Old Salt");
    EXPECT_EQ(buttons[1]->getTitleLabel()->getString(), "Sea Wolf");
    for (ButtonSimple* button : buttons) {
        EXPECT_NE(dynamic_cast<ButtonTextWhite*>(button), nullptr);
        EXPECT_EQ(button->getContentSize(), engine::Size(360, 60));
    }
    EXPECT_GT(placeOf(buttons[0]).y, placeOf(buttons[1]).y);
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "LS_SELECT_CAPTAIN_NAME");
}

TEST_F(MenuSelectCapNameTest, NeitherTheBackKeyNorATapOutsideDismissesIt) {
    MenuSelectCapName* dialog = shown(MenuSelectCapName::create());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isBlockCancel());
    EXPECT_FALSE(dialog->getCloseButton()->isVisible());
    EXPECT_TRUE(dialog->backButtonPressed()) << "the key stays with the dialog";
    tapAt(engine::Vec2(5, 5));
    // Gives a closing that had begun 0.6 seconds to run, so a dialog still on the scene shows that
    // the tap started none.
    frames(6, 0.1f);
    EXPECT_FALSE(dialog->isClosing());
    EXPECT_EQ(dialog->getParent(), scene);
    EXPECT_EQ(waiting("upgradeProfile"), 0u);
}

TEST_F(MenuSelectCapNameTest, ChoosingANameConvertsTheAccountOnceAndCloses) {
    MenuSelectCapName* dialog = shown(MenuSelectCapName::create());
    ASSERT_NE(dialog, nullptr);
    ButtonSimple* second = listButtons(dialog)[1];
    tap(second);
    tap(second);
    EXPECT_EQ(waiting("upgradeProfile"), 1u) << "a closing dialog sends nothing more";
    EXPECT_TRUE(closedAndRemoved(dialog));
}

} // namespace
