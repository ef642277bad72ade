// The social picker: one icon button per client the social manager owns, and a tap
// that hands the client's type to the callback and closes.
#include "screens/start/MenuSelectSocial.h"

#include "../../ui/PriceFixture.h"
#include "server/SocialManager.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The helpers below look only at the picker's content tree, so each test judges what the dialog
// built, not the manager's own list.
class MenuSelectSocialTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        // A skip inside the base SetUp() only returns from that function, so it has to be asked
        // about here before going on.
        if (IsSkipped()) {
            return;
        }
        addFrames({"icon-facebook.png", "icon-google.png"});
    }

    void TearDown() override {
        SocialManager::destroyInstance();
        PriceFixture::TearDown();
    }

    MenuSelectSocial* shown(const MenuSelectSocial::Callback& callback) {
        MenuSelectSocial* picker = MenuSelectSocial::create("LS_SELECT", callback);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed create()
        // is recorded here and null goes back to the caller, which asserts on it.
        EXPECT_NE(picker, nullptr);
        if (picker) {
            scene->addChild(picker);
            frames(6, 0.1f);
        }
        return picker;
    }

    // Gives the first layout box met in the walk. The walk is not stopped, so the `!found` guard
    // keeps later boxes from replacing it; null means there was none.
    static MenuLayoutBox* row(MenuSelectSocial* picker) {
        MenuLayoutBox* found = nullptr;
        Helper::traverseNodeTree(picker->getContent(), [&found](engine::Node* node) {
            if (!found) {
                found = dynamic_cast<MenuLayoutBox*>(node);
            }
        });
        return found;
    }

    // Takes the row's direct children in their order and skips those that are no buttons. Without
    // a row the result is empty.
    static std::vector<ButtonSimple*> buttons(MenuSelectSocial* picker) {
        std::vector<ButtonSimple*> found;
        if (MenuLayoutBox* box = row(picker)) {
            for (engine::Node* child : box->getChildren()) {
                if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
                    found.push_back(button);
                }
            }
        }
        return found;
    }
};

TEST_F(MenuSelectSocialTest, ItOffersOneButtonPerClientTheManagerOwnsOnAWideEnoughRow) {
    MenuSelectSocial* picker = shown({});
    ASSERT_NE(picker, nullptr);
    std::vector<int> tags;
    for (ButtonSimple* button : buttons(picker)) {
        tags.push_back(button->getTag());
    }
    // Comparing whole vectors checks the count, the order and the tags at once.
    EXPECT_EQ(tags, (std::vector<int>{1, 2}));
    ASSERT_NE(row(picker), nullptr);
    EXPECT_GE(row(picker)->getContentSize().width, MenuSelectSocial::kMinRowWidth);
}

TEST_F(MenuSelectSocialTest, ATapHandsItsTypeToTheCallbackAndCloses) {
    std::vector<int> chosen;
    MenuSelectSocial* picker = shown([&chosen](int type) { chosen.push_back(type); });
    ASSERT_NE(picker, nullptr);
    // at() throws when the second button is missing, so the test fails there instead of reading
    // past the end.
    ButtonSimple* google = buttons(picker).at(1);
    google->getClickCallback()(google);
    // The exact list {2} also shows that the callback ran once.
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_TRUE(picker->isClosing());
}

TEST_F(MenuSelectSocialTest, WithoutACallbackATapOnlyCloses) {
    MenuSelectSocial* picker = shown({});
    ASSERT_NE(picker, nullptr);
    ButtonSimple* facebook = buttons(picker).at(0);
    facebook->getClickCallback()(facebook);
    EXPECT_TRUE(picker->isClosing());
}

} // namespace
