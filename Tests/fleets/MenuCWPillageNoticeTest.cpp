/*
 * Drives the pillage declaration popup from its price button to the screen that follows the
 * server's answer. One test taps the button against a locked city and reads the refusal from the
 * captured log. The other feeds the popup ready-made answers through reply() and looks at which
 * scene ends on top.
 */
#include "fleets/MenuCWPillageNotice.h"

#include "CWNoticeFixture.h"
#include "fleets/MenuFleetSelectMembersCWPillage.h"
#include "foundation/Config.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuCWPillageNoticeTest : public CWNoticeFixture<MenuCWPillageNotice> {
protected:
    static VariantMap declaration(int senderID, int clanID, int pillageID) {
        VariantMap push{{"senderID", senderID},
                        {"clanID", clanID},
                        {"clanTimeToUnlockPillage", 3600},
                        {"pillage", VariantMap{{"ID", pillageID},
                                               {"AttackerClanID", clanID},
                                               {"DefenderCityID", 13},
                                               {"State", 0},
                                               {"BattleTime", now() + 600}}},
                        {"clans", VariantMap()}};
        // Gold is part of the push only when the player is the sender, so the case of another
        // fleet runs without that key.
        if (senderID == kPlayerID) {
            push["gold"] = 50;
        }
        return push;
    }
};

TEST_F(MenuCWPillageNoticeTest, ThePriceIsThePillagesGoldAndATapDeclaresOnceAndCloses) {
    // Fleet 7 pillages nothing else; city 13's own pillage lock refuses.
    enterWorld(CLAN_ROLE_HEAD, [](VariantMap& state) {
        state["pillages"] = VariantVector{attack(3, 9, 12, 100)};
        // The refusal reports the seconds left until this stamp: now() + 70 gives the "70 seconds"
        // expected in the log below, so both numbers change together.
        cityIn(state, 0, 13)["UnlockTimePillage"] = now() + 70;
    });
    MenuCWPillageNotice* notice = open(1, 13);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getPriceButton(), nullptr);
    EXPECT_EQ(notice->getPriceButton()->getPrice(), Config::get("PillageBattleCostGold"));

    LogCapture log;
    tap(notice->getPriceButton());
    EXPECT_TRUE(log.contains("btnPillageTapped()"));
    EXPECT_TRUE(log.contains("declarePillage() -> defender city (id:13) cannot be pillaged for 70 seconds"));
    // A refusal does not bring the button back. It stays disabled while the popup closes, so a
    // second tap cannot declare again.
    EXPECT_FALSE(notice->getPriceButton()->isEnabled());
    EXPECT_TRUE(notice->isClosing());
}

TEST_F(MenuCWPillageNoticeTest, ThePlayersOwnDeclarationOpensTheMemberAssignmentOfTheNewPillage) {
    enterWorld(CLAN_ROLE_HEAD);
    const struct {
        const char* what;
        VariantMap push;
        bool opens;
    } cases[] = {
        {"another fleet's", declaration(kMemberID, 9, 5), false},
        {"the player's own", declaration(kPlayerID, 7, 6), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuCWPillageNotice* notice = open(1, 13);
        ASSERT_NE(notice, nullptr);
        reply("declarePillage", c.push);
        auto* screen = topScreen<MenuFleetSelectMembersCWPillage>();
        EXPECT_EQ(screen != nullptr, c.opens);
        if (screen) {
            GameLogic::getInstance()->popSceneLayer(false, false);
        }
        // No tap has closed this popup, so it is taken away by hand. Otherwise it could still be
        // there to answer the next case's push.
        notice->removeFromParent();
    }
}

} // namespace
