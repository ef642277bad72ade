// The account popup with the app's Java activity: the support id reaches the system
// clipboard without the separators its label shows.
#include "screens/start/MenuAccount.h"

#include "AccountPopupLayout.h"
#include "SocialJvmFixture.h"

#include "engine/Label.h"
#include "player/GamePlayer.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MenuAccountTest : public SocialJvmFixture {};

// The profile holds the ten characters AB12CD34EF and the label groups them as AB-12CD-34EF; the
// clipboard must get the stored form, not the label's text.
TEST_F(MenuAccountTest, TheSupportIdIsCopiedWithoutItsSeparators) {
    GamePlayer::getInstance()->getProfile()["SupportID"] = "AB12CD34EF";
    installAccountPopupLayout(writable.path());
    MenuAccount* popup = MenuAccount::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    auto* label = dynamic_cast<engine::Label*>(popup->getPsdScene()->getChildByNameRecursive("SUPPORTID"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "AB-12CD-34EF");
    auto* copy = dynamic_cast<engine::ui::Widget*>(popup->getPsdScene()->getChildByNameRecursive("#button_supportid"));
    ASSERT_NE(copy, nullptr);
    // Drops the calls recorded while the popup was built, so that a match below can only come from
    // the tap.
    JvmEnvironment::clearRecordedCalls();
    // Runs the button's click handler directly, with the button itself as the sender.
    copy->getClickCallback()(copy);
    const std::vector<std::string> calls = JvmEnvironment::recordedCalls();
    // Searches the list instead of comparing it whole, so other calls to the activity do not
    // matter. The popup must also stay open after copying.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setClipboardText:AB12CD34EF"), calls.end());
    EXPECT_FALSE(popup->isClosing());
}

} // namespace
