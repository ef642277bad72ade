// A member's avatar: the picture or "?", the paid marks and tint, the scale to a
// given size, and taps only once a function is given.
#include "ui/MenuMemberIcon.h"

#include "AccountWidgetFixture.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberClanRole.h"

#include <gtest/gtest.h>

namespace {

using MenuMemberIconTest = AccountWidgetFixture;

const engine::Color3B kGrey(166, 166, 166);
const engine::Color3B kWhite(255, 255, 255);

// Returns an empty name both when there is no mark and when the mark is not a sprite, so a table
// row can use "" for no mark.
std::string markFrame(MenuMemberIcon* icon) {
    auto* mark = dynamic_cast<engine::Sprite*>(icon->getPaidMark());
    return mark ? mark->getSpriteFrameName() : "";
}

TEST_F(MenuMemberIconTest, NoPictureShowsAQuestionMarkOnGreyAtItsOwnSize) {
    // The arguments are the avatar, the paid value and the wanted size. A size of 0 means no
    // scaling, so the icon stays at its background's 80 x 80.
    MenuMemberIcon* icon = MenuMemberIcon::create(0, 0, 0);
    ASSERT_NE(icon, nullptr);
    auto* unknown = dynamic_cast<engine::Label*>(icon->getIconNode());
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getString(), "?");
    EXPECT_EQ(unknown->getParent(), icon->getBackground());
    EXPECT_EQ(icon->getBackground()->getRendererNormal()->getColor(), kGrey);
    EXPECT_EQ(icon->getPaidMark(), nullptr);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_EQ(icon->getContentSize(), engine::Size(80, 80));
    // Without a touch function the background stays disabled and does not take touches meant for
    // what lies around it.
    EXPECT_FALSE(icon->getBackground()->isTouchEnabled());
}

TEST_F(MenuMemberIconTest, PaidValuesChooseTheMarkAndTheTint) {
    struct Case {
        int paid;
        const char* mark;
        engine::Color3B tint;
    } cases[] = {{0, "", kGrey},
                 {-1, "", kWhite},
                 {1, "menu_star_gold.png", kWhite},
                 {2, "menu_vip_mark.png", kWhite},
                 {7, "menu_vip_mark.png", kWhite}};
    for (const Case& c : cases) {
        MenuMemberIcon* icon = MenuMemberIcon::create(5, c.paid, 48);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(markFrame(icon), c.mark) << "paid " << c.paid;
        EXPECT_EQ(icon->getBackground()->getRendererNormal()->getColor(), c.tint) << "paid " << c.paid;
        // The scale is the wanted size over the background's width: 48 / 80 = 0.6.
        EXPECT_FLOAT_EQ(icon->getScale(), 0.6f) << "48 of an 80-wide background";
    }
}

TEST_F(MenuMemberIconTest, AKnownAvatarIsAPictureAndChangesReplaceOnlyWhatChanged) {
    MenuMemberIcon* icon = MenuMemberIcon::create(1, 1, 0);
    engine::Node* picture = icon->getIconNode();
    EXPECT_NE(dynamic_cast<engine::Sprite*>(picture), nullptr);
    icon->setIcon(1);
    // Comparing the node's address shows that setting the same avatar again does not rebuild the
    // picture.
    EXPECT_EQ(icon->getIconNode(), picture) << "unchanged";
    icon->setIcon(0);
    EXPECT_NE(dynamic_cast<engine::Label*>(icon->getIconNode()), nullptr);
    // The two children are the new question mark and the star for paid value 1. A third would mean
    // that the replaced picture was still attached.
    EXPECT_EQ(icon->getBackground()->getChildren().size(), 2u) << "the old picture left";

    icon->setPaid(0);
    EXPECT_EQ(icon->getPaidMark(), nullptr);
    EXPECT_EQ(icon->getBackground()->getRendererNormal()->getColor(), kGrey);
}

TEST_F(MenuMemberIconTest, ATouchFunctionEnablesTheBackgroundAndGetsTheTaps) {
    MenuMemberIcon* icon = MenuMemberIcon::create(1, 0, 0);
    engine::Ref* tapped = nullptr;
    icon->addTouchFunction([&tapped](engine::Ref* sender) { tapped = sender; });
    EXPECT_TRUE(icon->getBackground()->isTouchEnabled());
    // The callback is called directly, which skips hit testing and the enabled flag; that is why
    // the flag is checked on its own above. The sender is the background button, not the icon.
    icon->getBackground()->getClickCallback()(icon->getBackground());
    EXPECT_EQ(tapped, icon->getBackground());
}

TEST_F(MenuMemberIconTest, FleetEmblemsAreHalfSizeAndRoleBadgesTakeTheirWidth) {
    MenuMemberClanIcon* emblem = MenuMemberClanIcon::create(1, 0);
    ASSERT_NE(emblem, nullptr);
    // The inner emblem is scaled by 2 to offset the outer 0.5, so it appears at 0.5 * 2 = 1 times
    // its own size.
    EXPECT_FLOAT_EQ(emblem->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(emblem->getEmblemNode()->getScale(), 2.0f);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(emblem->getEmblemNode()), nullptr);
    MenuMemberClanIcon* unknown = MenuMemberClanIcon::create(0, 32);
    // An emblem of 0 falls back to a label, as the avatar does. A wanted size of 32 gives 0.4,
    // which corresponds to a width of 80.
    EXPECT_FLOAT_EQ(unknown->getScale(), 0.4f);
    EXPECT_NE(dynamic_cast<engine::Label*>(unknown->getEmblemNode()), nullptr);

    MenuMemberClanRole* badge = MenuMemberClanRole::create(CLAN_ROLE_OFFICER, 20);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getSpriteFrameName(), "menu_fleet_rank_officer.png");
    // The badge is scaled by its picture's width: 20 points at 0.5 means a picture 40 wide. A size
    // of 0 leaves it at scale 1.
    EXPECT_FLOAT_EQ(badge->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(MenuMemberClanRole::create(CLAN_ROLE_HEAD, 0)->getScale(), 1.0f);
}

} // namespace
