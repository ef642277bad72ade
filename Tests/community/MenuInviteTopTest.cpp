// The top banners: the drop-in, the gestures (short and long upward swipes, a drag
// downwards that counts as a tap), the lifetimes and countdowns of the invitations,
// the battle kinds' looks and inviter cards, what a tap on a duel or fleet invitation
// sends, and the move to a new top layer.
#include "community/MenuInviteTop.h"

#include "BannerFixture.h"
#include "NodeTexts.h"
#include "community/MenuInviteTopBattle.h"
#include "community/MenuInviteTopBattleExpertRaid.h"
#include "community/MenuInviteTopBattleRaid.h"
#include "community/MenuInviteTopBattleRaidClan.h"
#include "community/MenuInviteTopBattleRoyal.h"
#include "community/MenuInviteTopDuel.h"
#include "community/MenuInviteTopFleet.h"
#include "community/MenuInviteTopGameEventJoinedToFleet.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "player/ClanManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A complete inviter: named, with a level and a valid nation slot. Where a battle banner made from
// it shows no card, the battle kind is the reason and not the data.
const VariantMap kInviter{{"ID", 8}, {"Name", "Cy"}, {"Icon", 0}, {"Paid", 0}, {"Slot", 1}, {"Level", 7}};

class MenuInviteTopTest : public BannerFixture {
protected:
    // Shown on the topmost node and slid in.
    template <typename Banner> Banner* show(Banner* banner) {
        EXPECT_NE(banner, nullptr);
        top()->addChild(banner, MenuInviteTop::kZ);
        // 0.6 s covers the drop-in of 0.5 s, so tests start from a banner at rest.
        frames(6, 0.1f);
        return banner;
    }

    // Confirming this invitation shows up as a waiting clanJoin request, which the gesture tests
    // use to tell a tap from a swipe.
    MenuInviteTopFleet* showFleetInvitation() {
        return show(MenuInviteTopFleet::create("k-7", 40, "Drake", 0, 1, 8, "Eighth", 0));
    }
};

TEST_F(MenuInviteTopTest, ItDropsInFromAboveUntilItsTopMeetsTheWindowsTop) {
    MenuInviteTopFleet* banner = MenuInviteTopFleet::create("k", 40, "Drake", 0, 1, 8, "Eighth", 0);
    ASSERT_NE(banner, nullptr);
    top()->addChild(banner, MenuInviteTop::kZ);
    const float height = banner->getContentSize().height;
    EXPECT_GE(banner->getContentSize().width, 300.0f);
    // The position is the banner's centre, so its lower edge starts on the window's top edge. With
    // a height of 100 it starts at 770 and comes to rest at 670, its upper edge at 720.
    EXPECT_EQ(banner->getPosition(), engine::Vec2(640.0f, 720.0f + height / 2));
    frames(5, 0.1f);
    EXPECT_NEAR(banner->getPositionY(), 720.0f - height / 2, 1e-3f) << "moved down by its height in 0.5 s";
    EXPECT_NEAR(banner->getPositionX(), 640.0f, 1e-3f);

    const engine::Size content = banner->getContent()->getContentSize();
    // The content has a margin of 10 on each side, and the width never falls below 300. Content
    // 250 wide gives a banner of 300, content 320 wide one of 340.
    EXPECT_EQ(banner->getContentSize(), engine::Size(std::max(300.0f, content.width + 20.0f), content.height + 20.0f));
    EXPECT_EQ(banner->getContent()->getPosition(),
              engine::Vec2(banner->getContentSize().width / 2, content.height / 2 + 10.0f));
}

TEST_F(MenuInviteTopTest, AShortUpwardSwipeSpringsBackALongOneClosesAndADownwardDragConfirms) {
    // The steps of a drag add up, with up as positive. The limit is strict: 20 + 20 = 40 springs
    // back, 20 + 21 = 41 closes. A drag that only goes down counts as a tap, as does a touch
    // without steps.
    const struct {
        const char* what;
        std::vector<float> steps;
        bool confirms;
        bool stays;
    } cases[] = {
        {"40 up springs back", {20.0f, 20.0f}, false, true},
        {"41 up closes", {20.0f, 21.0f}, false, false},
        {"down only is a tap", {-15.0f, -15.0f}, true, false},
        {"a tap", {}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh session, or a clanJoin left waiting by one case would be seen by
        // the next.
        restartSession();
        MenuInviteTopFleet* banner = showFleetInvitation();
        banner->retain();
        const engine::Vec2 home = banner->getPosition();
        drag(banner, c.steps);
        EXPECT_EQ(waitsFor("clanJoin"), c.confirms);
        // 0.9 s is longer than each possible ending: the spring back takes 0.8 s and the fade
        // after a tap 0.5 s.
        frames(9, 0.1f);
        EXPECT_EQ(onTop(banner), c.stays);
        if (c.stays) {
            EXPECT_NEAR(banner->getPositionY(), home.y, 1e-3f) << "back in 0.8 s";
            // If the 40 points were kept, the next swipe would start from them, and one more point
            // would close the banner.
            EXPECT_EQ(banner->getDrag(), 0.0f) << "the next touch starts afresh";
            EXPECT_TRUE(banner->isTouchEnabled());
            // Only the banner that stayed has to be taken away by hand; the others have already
            // left.
            banner->removeFromParent();
        }
        banner->release();
    }
}

TEST_F(MenuInviteTopTest, ALongSwipeMovesUpOutOfTheWindowInATenthOfASecond) {
    MenuInviteTopFleet* banner = showFleetInvitation();
    banner->retain();
    const float height = banner->getContentSize().height;
    const float y = banner->getPositionY();
    // 30 + 15 = 45 points, over the limit of 40, so lifting the finger closes the banner.
    drag(banner, {30.0f, 15.0f});
    EXPECT_FALSE(banner->isTouchEnabled());
    EXPECT_NEAR(banner->getPositionY(), y + 45.0f, 1e-3f) << "it followed the finger";
    frames(1, 0.1f);
    EXPECT_FALSE(onTop(banner));
    // The closing move starts where the finger let go, not at the resting place, so the 45 points
    // of the drag and the banner's height add up.
    EXPECT_NEAR(banner->getPositionY(), y + 45.0f + height, 1e-3f);
    banner->release();
}

TEST_F(MenuInviteTopTest, ATapOnAFleetInvitationJoinsWithItsKeyAndFadesItOut) {
    MenuInviteTopFleet* banner = showFleetInvitation();
    banner->retain();
    tap(banner);
    EXPECT_TRUE(waitsFor("clanJoin"));
    // 0.2 s into the fade the banner must be partly transparent. This tells a fade from a plain
    // removal at the end.
    frames(2, 0.1f);
    EXPECT_LT(banner->getOpacity(), 255);
    frames(3, 0.1f);
    EXPECT_FALSE(onTop(banner)) << "faded out in 0.5 s";
    banner->release();

    // The fleet model follows the reply: the player is in the fleet and told so.
    playReply(
        "clanJoin",
        VariantMap{{"result", 0}, {"clanRole", 1}, {"clan", VariantMap{{"ID", 8}, {"Name", "Eighth"}, {"Icon", 0}}}});
    // The ID comes from the reply just played, through the player's own clan model; the banner has
    // been released by then.
    EXPECT_EQ(player()->getClanManager()->getClanID(), 8);
    EXPECT_NE(topChild<MenuInviteTopGameEventJoinedToFleet>(), nullptr);
}

TEST_F(MenuInviteTopTest, ATapOnADuelInvitationConfirmsItForTheInviter) {
    MenuInviteTopDuel* banner = show(MenuInviteTopDuel::create("d-1", 8, "Cy", 0, 0, 900, "Gulls", 0));
    // Created before the tap, so that the line logged during the tap is captured.
    LogCapture log;
    tap(banner);
    EXPECT_TRUE(log.contains("Confirm join to duel with playerID[8]"));
    frames(5, 0.1f);
    // Looks for a banner by type instead of using the pointer, since nothing here keeps the banner
    // alive once it has left its parent.
    EXPECT_EQ(topChild<MenuInviteTopDuel>(), nullptr);
}

TEST_F(MenuInviteTopTest, WholeSecondsRoundForTheBattleAndCutForTheOtherInvitations) {
    // The two ways differ from half a second upwards: 11.5 rounds to 12 but cuts to 11, and 0.6
    // rounds to 1 but cuts to 0. Below the half they agree, as with 11.4, which gives 11 both
    // ways.
    const struct {
        float lifetime;
        int rounded;
        int truncated;
    } cases[] = {{12.0f, 12, 12}, {11.9f, 12, 11}, {11.5f, 12, 11}, {11.4f, 11, 11},
                 {1.0f, 1, 1},    {0.6f, 1, 0},    {0.4f, 0, 0},    {0.0f, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(MenuInviteTop::roundedSeconds(c.lifetime), c.rounded) << c.lifetime;
        EXPECT_EQ(MenuInviteTop::truncatedSeconds(c.lifetime), c.truncated) << c.lifetime;
    }
}

TEST_F(MenuInviteTopTest, ABattleBannerShowsTwelveCountsDownAndShowsZeroInItsLastHalfSecond) {
    MenuInviteTopBattle* banner = MenuInviteTopBattle::create(0, kInviter, MenuInviteTopBattle::kDefaultBackground);
    ASSERT_NE(banner, nullptr);
    top()->addChild(banner, MenuInviteTop::kZ);
    banner->retain();
    // Before the first frame the seconds unit stands outside the brackets. The text set by the
    // countdown has it inside, as the check for 0 below shows.
    EXPECT_EQ(banner->getCountdownLabel()->getString(),
              localized("LS_ONLINE_INVITE_JOIN") + " (12) " + localized("LS_TIME_SHORT_SECONDS"));
    std::vector<int> shown;
    // 119 frames make 11.9 s, so the banner is still up when the loop ends.
    for (int frame = 0; frame < 119; ++frame) {
        frames(1, 0.1f);
        // Notes a number only when it changes, so a long stay on one value counts once, while a
        // skipped or repeated number would break the expected list. With rounding, 12 stays until
        // about 11.5 s are left, and 0 appears once less than half a second remains.
        if (shown.empty() || shown.back() != banner->getSecondsShown()) {
            shown.push_back(banner->getSecondsShown());
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(banner->getCountdownLabel()->getString(), MenuInviteTopBattle::countdownText(0));
    EXPECT_EQ(MenuInviteTopBattle::countdownText(0),
              localized("LS_ONLINE_INVITE_JOIN") + " (0 " + localized("LS_TIME_SHORT_SECONDS") + ")");
    EXPECT_TRUE(onTop(banner));
    // 12.1 s in all: the lifetime and then a tenth of a second to move out.
    frames(2, 0.1f);
    EXPECT_FALSE(onTop(banner)) << "12 s, then up and out";
    banner->release();
}

TEST_F(MenuInviteTopTest, DuelAndFleetBannersShowElevenOnTheirFirstFrameAndZeroInTheirLastSecond) {
    // Functions and not finished banners, so each one is created just before it is shown and its
    // countdown starts with the loop's own frames.
    const std::function<MenuInviteTop*()> makers[] = {
        [] { return MenuInviteTopDuel::create("d", 8, "Cy", 0, 0, 0, "", 0); },
        [] { return MenuInviteTopFleet::create("f", 8, "Cy", 0, 0, 9, "Ninth", 0); },
    };
    for (const auto& make : makers) {
        MenuInviteTop* banner = make();
        ASSERT_NE(banner, nullptr);
        top()->addChild(banner, MenuInviteTop::kZ);
        // Exactly one of the two casts succeeds. The label is reached through the concrete type of
        // each banner.
        auto* duel = dynamic_cast<MenuInviteTopDuel*>(banner);
        auto* fleet = dynamic_cast<MenuInviteTopFleet*>(banner);
        engine::Label* label = duel ? duel->getCountdownLabel() : fleet->getCountdownLabel();
        // No number yet: the countdown enters the text with the first frame.
        EXPECT_EQ(label->getString(), localized("LS_ACCEPT"));
        frames(1, 0.1f);
        // The seconds are cut, not rounded: 12 - 0.1 = 11.9 shows 11.
        EXPECT_EQ(label->getString(), localized("LS_ACCEPT") + " (11 " + localized("LS_TIME_SHORT_SECONDS") + ")");
        // 111 frames leave about 0.9 s, which is cut to 0. A rounding countdown would still show
        // 1.
        frames(110, 0.1f);
        EXPECT_EQ(label->getString(), localized("LS_ACCEPT") + " (0 " + localized("LS_TIME_SHORT_SECONDS") + ")");
        banner->removeFromParent();
    }
}

TEST_F(MenuInviteTopTest, EachBattleKindHasItsBackgroundAndNameColour) {
    const engine::Color4B cream(253, 245, 193, 255);
    const engine::Color4B red(253, 64, 64, 255);
    const engine::Color4B white(255, 255, 255, 255);
    // The plain battle banner takes its type and background as arguments, whereas the four special
    // kinds set both themselves. The expected names are keys, localized before they are compared.
    const struct {
        std::function<MenuInviteTopBattle*()> make;
        int type;
        const char* background;
        engine::Color4B colour;
        const char* name;
    } cases[] = {
        {[] { return MenuInviteTopBattle::create(8, kInviter, MenuInviteTopBattle::kDefaultBackground); }, 8,
         "menu_panel_back_dark.png", cream, "LS_MENU_MODE_ONLINE_OFFENSE_DEFENSE"},
        {[] { return MenuInviteTopBattleRaid::create(kInviter); }, 5, "menu_panel_back_blue.png", red,
         "LS_MENU_MODE_ONLINE_RAID"},
        {[] { return MenuInviteTopBattleRaidClan::create(kInviter); }, 6, "menu_panel_back_blue.png", red,
         "LS_MENU_MODE_ONLINE_FLEET_RAID"},
        {[] { return MenuInviteTopBattleExpertRaid::create(kInviter); }, 7, "menu_panel_back_blue.png", red,
         "LS_MENU_MODE_ONLINE_EXPERT_RAID"},
        {[] { return MenuInviteTopBattleRoyal::create(kInviter); }, 9, "menu_panel_back_royal.png", white,
         "LS_MENU_MODE_ONLINE_ROYAL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MenuInviteTopBattle* banner = c.make();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->getBattleType(), c.type);
        EXPECT_EQ(banner->getBackground(), c.background);
        EXPECT_EQ(banner->getBattleNameLabel()->getTextColor(), c.colour);
        EXPECT_EQ(banner->getBattleNameLabel()->getString(), localized(c.name));
        // Each banner gets the same inviter, so the missing card of type 9 comes from the kind
        // itself.
        EXPECT_EQ(banner->getInviterSlot() != nullptr, c.type != 9) << "the royal battle never shows an inviter";
    }
}

TEST_F(MenuInviteTopTest, ABattleTypeWithoutANameShowsUnknown) {
    EXPECT_EQ(MenuInviteTopBattle::getBattleName(3), "UNKNOWN");
    EXPECT_EQ(MenuInviteTopBattle::getBattleName(-1), "UNKNOWN");
    // A known type gives the key and not the localized text.
    EXPECT_EQ(MenuInviteTopBattle::getBattleName(1), "LS_MENU_MODE_GREAT_BATTLE");
    MenuInviteTopBattle* banner = MenuInviteTopBattle::create(14, VariantMap(), "menu_panel_back_dark.png");
    ASSERT_NE(banner, nullptr);
    // The fallback goes on the label as it stands, so type 14 still gives a usable banner.
    EXPECT_EQ(banner->getBattleNameLabel()->getString(), "UNKNOWN");
}

TEST_F(MenuInviteTopTest, TheInviterCardShowsTheFlagOfAValidNationSlotOnly) {
    // The flag's number is the slot plus one, so slot 0 shows flag_button_1. Slots 0 and 1 have a
    // nation; -1 and 2 lie on either side of them. A bad slot costs only the flag, the card is
    // still made.
    const struct {
        const char* what;
        VariantMap inviter;
        bool slot;
        const char* flag;
    } cases[] = {
        {"no inviter", VariantMap(), false, nullptr},
        {"slot 0", VariantMap{{"Name", "Cy"}, {"Slot", 0}, {"Level", 7}}, true, "flag_button_1.png"},
        {"slot 1", VariantMap{{"Name", "Cy"}, {"Slot", 1}, {"Level", 7}}, true, "flag_button_2.png"},
        {"slot -1", VariantMap{{"Name", "Cy"}, {"Slot", -1}, {"Level", 7}}, true, nullptr},
        {"slot past the table", VariantMap{{"Name", "Cy"}, {"Slot", 2}, {"Level", 7}}, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int slot = Helper::getMapInt(c.inviter, "Slot");
        // Only a card without a nation logs this line. It has to be announced before create(),
        // which builds the card.
        if (c.slot && !c.flag) {
            LogCapture::expect("MenuInviteTopBattle::createInviterSlot() -> no nation for slot [" +
                               std::to_string(slot) + "]");
        }
        MenuInviteTopBattle* banner = MenuInviteTopBattle::create(0, c.inviter, "menu_panel_back_dark.png");
        ASSERT_NE(banner, nullptr);
        engine::Node* card = banner->getInviterSlot();
        ASSERT_EQ(card != nullptr, c.slot);
        // Ends the case without an inviter; the checks below need a card.
        if (!card) {
            continue;
        }
        EXPECT_TRUE(showsText(card, "Cy"));
        EXPECT_EQ(showsText(card, "7"), c.flag != nullptr) << "the level sits on the flag";
        std::vector<std::string> flags;
        // A std::function and not auto, because the lambda calls itself by name.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
                // rfind with position 0 can match only at the start, so this tests the prefix.
                if (sprite->getSpriteFrameName().rfind("flag_button_", 0) == 0) {
                    flags.push_back(sprite->getSpriteFrameName());
                }
            }
            for (engine::Node* child : node->getChildren()) {
                walk(child);
            }
        };
        walk(card);
        // Compares the whole list, so a second flag on the card would fail as well as a wrong one.
        EXPECT_EQ(flags, c.flag ? std::vector<std::string>{c.flag} : std::vector<std::string>{});
    }
}

TEST_F(MenuInviteTopTest, AnInviterWithoutANameIsShownAsUnknown) {
    // The map has no name but a valid slot, so the placeholder name is the only thing out of the
    // ordinary.
    MenuInviteTopBattle* banner =
        MenuInviteTopBattle::create(0, VariantMap{{"ID", 5}, {"Slot", 0}}, "menu_panel_back_dark.png");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->getInviterSlot(), nullptr);
    EXPECT_TRUE(showsText(banner->getInviterSlot(), "unknown name"));
}

TEST_F(MenuInviteTopTest, ItMovesToTheNewTopLayerButNotForNothing) {
    MenuInviteTopFleet* banner = showFleetInvitation();
    engine::Scene* next = engine::Scene::create();
    // Without a new layer the banner stays where it is.
    banner->onSceneChange(nullptr);
    EXPECT_EQ(banner->getParent(), top());
    banner->onSceneChange(next);
    EXPECT_EQ(banner->getParent(), next);
    EXPECT_EQ(banner->getLocalZOrder(), 15);
    // A move between parents must not end the banner's touch handling, or it could no longer be
    // tapped or swiped.
    EXPECT_TRUE(banner->isTouchEnabled());
    // Back on the fixture's scene, so that the frame below can run the lifetime down.
    banner->onSceneChange(scene);
    EXPECT_EQ(banner->getParent(), scene);
    const float lifetime = banner->getLifetime();
    frames(1, 0.1f);
    // The move neither restarts nor stops the countdown: one frame takes exactly its 0.1 s.
    EXPECT_NEAR(banner->getLifetime(), lifetime - 0.1f, 1e-4f) << "its lifetime runs on after the move";
}

} // namespace
