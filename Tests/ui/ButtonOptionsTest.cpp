// The options button: its place in the work area and the single options menu.
#include "ui/ButtonOptions.h"

#include "PriceFixture.h"
#include "screens/start/MenuOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Presses the options button through simulatePress and looks for the resulting MenuOptions among
// the children of the topmost node. The menu is built from an XML layout, so SetUp copies that
// layout into the test's package before a press can ask for it. The static list of live buttons is
// checked separately.
class ButtonOptionsTest : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        addFrames({ButtonOptions::kImage, ButtonOptions::kSelectedImage});
        // The menu it opens is built from its layout.
        std::filesystem::create_directories(package.file("menu_psd"));
        // copy_file does not create missing folders, so menu_psd must exist by now.
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/menu_options.xml",
                                   package.file("menu_psd/menu_options.xml"));
    }

    // Counts a child only if both name and type match, so another node that happens to carry the
    // menu's name does not pass for the menu.
    int optionMenus() const {
        int count = 0;
        for (engine::Node* child : top()->getChildren()) {
            count += child->getName() == ButtonOptions::kMenuName && dynamic_cast<MenuOptions*>(child) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ButtonOptionsTest, TwoPressesLeaveOneOptionsMenuOnTheTopmostNode) {
    ButtonOptions* button = ButtonOptions::create();
    ASSERT_NE(button, nullptr);
    scene->addChild(button);
    EXPECT_EQ(button->getName(), "ButtonOptions");
    const engine::Rect work = GameLogic::getScreenWorkArea();
    EXPECT_EQ(button->getPosition(), engine::Vec2(work.getMaxX() - 20.0f, work.getMaxY() - 40.0f));

    button->simulatePress();
    button->simulatePress();
    // A second press may not stack another menu on the first.
    EXPECT_EQ(optionMenus(), 1);
    EXPECT_EQ(top()->getChildByName(ButtonOptions::kMenuName)->getLocalZOrder(), ButtonOptions::kMenuZ);
}

TEST_F(ButtonOptionsTest, LiveButtonsAreListedOldestFirst) {
    ButtonOptions* first = ButtonOptions::create();
    ButtonOptions* second = ButtonOptions::create();
    // Neither button is in a scene, so creation is what lists them; a total of 2 also needs the
    // list to be empty when the test starts.
    ASSERT_EQ(ButtonOptions::_instances.size(), 2u);
    EXPECT_EQ(ButtonOptions::_instances.front(), first);
    EXPECT_EQ(ButtonOptions::_instances.back(), second);
}

} // namespace
