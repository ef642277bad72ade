// The local player's avatar: taken from the account, a tap opens the own profile,
// a new picture follows on the timer while the paid mark stays.
#include "ui/MenuPlayerIcon.h"

#include "AccountWidgetFixture.h"
#include "ProfileLayouts.h"
#include "community/MenuProfile.h"
#include "engine/Sprite.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

namespace {

using MenuPlayerIconTest = AccountWidgetFixture;

TEST_F(MenuPlayerIconTest, ATapOpensTheOwnProfileOnTheTopmostLayer) {
    player()->getProfile()["ID"] = 4242;
    player()->setIcon(1);
    installProfileLayouts(package.path());
    MenuPlayerIcon* icon = show(MenuPlayerIcon::create(64));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
    ASSERT_TRUE(icon->getBackground()->isTouchEnabled());
    // The callback is called directly with the background as its sender, so no touch is
    // dispatched. That is why the touch flag is checked separately just before.
    icon->getBackground()->getClickCallback()(icon->getBackground());
    auto* profile = topChild<MenuProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getLocalZOrder(), MenuPlayerIcon::kProfileZ);
    EXPECT_EQ(profile->getPlayerID(), 4242);
    EXPECT_TRUE(profile->isLocal());
}

TEST_F(MenuPlayerIconTest, ANewPictureFollowsWithinASecondAndThePaidMarkIsKept) {
    // Picture 0 is drawn as a Label and picture 1 as a Sprite, so the type of the icon node tells
    // which of the two is on show.
    player()->setIcon(0);
    player()->setPaidLocal(2);
    MenuPlayerIcon* icon = show(MenuPlayerIcon::create(0));
    EXPECT_NE(dynamic_cast<engine::Label*>(icon->getIconNode()), nullptr);
    ASSERT_NE(icon->getPaidMark(), nullptr);

    player()->setIcon(1);
    player()->setPaidLocal(0);
    // Eleven steps of 0.1 make 1.1 seconds, just past one tick of the timer. The tick picks up the
    // new picture but does not take the paid mark away, although the paid value is 0 by now.
    frames(11, 0.1f);
    EXPECT_EQ(icon->getIconID(), 1);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(icon->getIconNode()), nullptr);
    EXPECT_NE(icon->getPaidMark(), nullptr) << "set once";
}

} // namespace
