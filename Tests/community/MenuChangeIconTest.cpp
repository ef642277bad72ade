/*
 * Runs the avatar screen on top of a second screen in the controller's stack and works it through
 * its button callbacks. Three copied pictures stand in for the avatars, and the lists are reached
 * through the object attached to each tab button. A tap on an avatar sets the choice, the preview
 * and the visibility of the change button; pressing that button sends the request and leaves for
 * the screen below. The set-up order matters: pictures, frames and gold have to be there before
 * the screen is created.
 */
#include "community/MenuChangeIcon.h"

#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutTabs.h"
#include "ui/MenuLeather.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class MenuChangeIconTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // If the base skipped the test, there is nothing to build on, and screen stays null for
        // TearDown.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoIconScreenResources();
        // The number in a file name is the avatar's number, which the tests meet again as a button
        // tag. The three files hold the same picture, so tests tell avatars apart by tag and not
        // by image.
        for (const char* file : {"avatar_2.png", "avatar_21.png", "avatar_22.png"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                       package.file(std::string("info/") + file));
        }
        addFrames({"menu_avatar_back.png", "menu_button_box_white_50h.png", "menu_button_box_gold_50h.png"});
        // Enough for the price of 100, so the change is not held up by missing gold.
        player()->setGoldLocal(500);
        // The screen leaves to the one below it.
        below = MenuLeather::create(0, "LS_HINT");
        ASSERT_NE(below, nullptr);
        GameLogic::getInstance()->pushSceneLayer(below, false, false);
        screen = MenuChangeIcon::create();
        ASSERT_NE(screen, nullptr);
        // The test's own reference keeps the screen valid after it has left the stack. TearDown
        // gives it back.
        screen->retain();
        GameLogic::getInstance()->pushSceneLayer(screen, false, false);
        frames(2, 0.0f);
    }

    void TearDown() override {
        // The pointer is null when the set-up was skipped or ended early. The screen is let go
        // before the base tears down what it stands on.
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        PriceFixture::TearDown();
    }

    // The avatar buttons of the list behind tab `index` (0 female, 1 male), by tag.
    std::vector<int> tags(int index) const {
        std::vector<int> found;
        // The tab button holds its list as a user object. Without one the cast gives null,
        // collect() returns at once and the result is an empty vector.
        auto* list = dynamic_cast<engine::Node*>(screen->getTabs()->getTabButton(index)->getUserObject());
        collect(list, found);
        return found;
    }

    // Gives null when the list has no avatar with this tag, so callers check before using the
    // callback.
    ButtonSimple* avatarButton(int index, int tag) const {
        auto* list = dynamic_cast<engine::Node*>(screen->getTabs()->getTabButton(index)->getUserObject());
        return dynamic_cast<ButtonSimple*>(findTag(list, tag));
    }

    static void collect(engine::Node* node, std::vector<int>& found) {
        if (!node) {
            return;
        }
        // A button ends the descent, so nothing nested inside it is counted as a further avatar.
        if (dynamic_cast<ButtonSimple*>(node)) {
            found.push_back(node->getTag());
            return;
        }
        for (engine::Node* child : node->getChildren()) {
            collect(child, found);
        }
    }

    static engine::Node* findTag(engine::Node* node, int tag) {
        if (!node) {
            return nullptr;
        }
        // The type is tested along with the tag, because other nodes in the list may carry the
        // same number.
        if (dynamic_cast<ButtonSimple*>(node) && node->getTag() == tag) {
            return node;
        }
        for (engine::Node* child : node->getChildren()) {
            if (engine::Node* found = findTag(child, tag)) {
                return found;
            }
        }
        return nullptr;
    }

    MenuSceneLayer* below = nullptr;
    MenuChangeIcon* screen = nullptr;
};

TEST_F(MenuChangeIconTest, ThePublicAvatarsOfEachGenderAreListedWithTheMaleListShown) {
    EXPECT_EQ(screen->getType(), 2);
    MenuLayoutTabs* tabs = screen->getTabs();
    ASSERT_EQ(tabs->getTabCount(), 2u);
    // Tab 1 is selected from the start, so the male list is visible and the female one exists but
    // is hidden.
    EXPECT_EQ(tabs->getSelectedTabButton(), tabs->getTabButton(1));
    EXPECT_EQ(tags(1), (std::vector<int>{2})) << "male";
    EXPECT_EQ(tags(0), (std::vector<int>{21, 22})) << "female";
    auto* male = dynamic_cast<engine::ui::ScrollView*>(tabs->getTabButton(1)->getUserObject());
    auto* female = dynamic_cast<engine::ui::ScrollView*>(tabs->getTabButton(0)->getUserObject());
    ASSERT_NE(male, nullptr);
    ASSERT_NE(female, nullptr);
    EXPECT_TRUE(male->isVisible());
    EXPECT_FALSE(female->isVisible());
    EXPECT_TRUE(showsText(screen->getPreview(), "?"));
}

TEST_F(MenuChangeIconTest, TheChangeButtonStaysHiddenUntilATapAndThePreviewFollowsTheLastTap) {
    ButtonPriceBlue* change = screen->getChangeButton();
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->isVisible());
    EXPECT_EQ(change->getPrice(), 100);
    // Zero stands for no choice yet; the hidden button and the "?" in the preview go with it.
    EXPECT_EQ(screen->getChosenIcon(), 0);

    // Two taps in a row show that the second choice replaces the first: 22 is left as the choice,
    // and the preview holds one child instead of two.
    for (int tag : {21, 22}) {
        ButtonSimple* button = avatarButton(0, tag);
        ASSERT_NE(button, nullptr) << tag;
        button->getClickCallback()(button);
    }
    EXPECT_EQ(screen->getChosenIcon(), 22);
    EXPECT_TRUE(change->isVisible());
    EXPECT_FALSE(showsText(screen->getPreview(), "?"));
    ASSERT_EQ(screen->getPreview()->getChildrenCount(), 1u) << "one picture, the last one";
}

TEST_F(MenuChangeIconTest, TheChangeSendsTheChosenAvatarAndLeaves) {
    // Leaving slides the screens with their edge shadow, which the package lacks.
    LogCapture::expect("TextureCache::addImage() -> file not found [menu/ui_shadow_gradient_64.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [menu/ui_shadow_gradient_64.png]");
    ButtonSimple* button = avatarButton(1, 2);
    ASSERT_NE(button, nullptr);
    button->getClickCallback()(button);
    screen->getChangeButton()->btnTouched();
    EXPECT_TRUE(waitsFor("changePlayerIcon"));
    // The request has been checked by now; 1.5 s let the slide finish before the top of the stack
    // is read.
    frames(3, 0.5f);
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), below);
}

} // namespace
