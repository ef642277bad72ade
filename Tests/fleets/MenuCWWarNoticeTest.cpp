/*
 * Drives the war declaration popup from its price button to the member assignment screen. A tap is
 * checked through the manager's refusal in the log, and answers are then fed in by command name to
 * see which of them opens the screen. Opening it takes both the declareWar command and the player
 * as sender.
 */
#include "fleets/MenuCWWarNotice.h"

#include "CWNoticeFixture.h"
#include "fleets/MenuFleetSelectMembersCWWar.h"
#include "foundation/Config.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuCWWarNoticeTest : public CWNoticeFixture<MenuCWWarNotice> {
protected:
    static VariantMap declaration(int senderID, int warID) {
        VariantMap push{{"senderID", senderID},
                        {"war", VariantMap{{"ID", warID},
                                           {"AttackerClanID", 7},
                                           {"DefenderCityID", 14},
                                           {"State", 0},
                                           {"BattleTime", now() + 600}}},
                        {"clans", VariantMap()}};
        // The gold balance comes only with the player's own declaration, so the other sender's
        // push lacks the key.
        if (senderID == kPlayerID) {
            push["gold"] = 50;
        }
        return push;
    }
};

TEST_F(MenuCWWarNoticeTest, ThePriceIsTheWarsGoldAndATapDeclaresOnceAndCloses) {
    enterWorld(CLAN_ROLE_HEAD);
    MenuCWWarNotice* notice = open(1, 14);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->getPriceButton(), nullptr);
    EXPECT_EQ(notice->getPriceButton()->getPrice(), Config::get("CWBattleCostGold"));
    EXPECT_EQ(notice->getCityID(), 14);

    // Fleet 7 may not attack city 14 for 50 s: the manager's refusal names the city.
    LogCapture log;
    // The log capture already exists at this point, so it holds both the popup's own line and the
    // refusal written during the tap.
    tap(notice->getPriceButton());
    EXPECT_TRUE(log.contains("btnWarTapped()"));
    EXPECT_TRUE(log.contains("declareWar() -> defender city (id:14) cannot be attacked by attacker clan (id:7) for 50 "
                             "seconds"));
    EXPECT_FALSE(notice->getPriceButton()->isEnabled());
    EXPECT_TRUE(notice->isClosing());
}

TEST_F(MenuCWWarNoticeTest, ThePlayersOwnDeclarationOpensTheMemberAssignmentOfTheNewWar) {
    // Set before the world and the pushes are built, since declaration() takes its BattleTime from
    // now() + 600.
    atOneInTheMorning();
    enterWorld(CLAN_ROLE_HEAD);
    // The table is built after enterWorld() because one row dereferences war 1, which must exist
    // by then. That row has the player as sender but another command, so it shows that the sender
    // alone does not open the screen.
    const struct {
        const char* what;
        const char* command;
        VariantMap push;
        bool opens;
    } cases[] = {
        {"another player's", "declareWar", declaration(kMemberID, 5), false},
        {"a member change", "setWarMember", VariantMap{{"senderID", kPlayerID}, {"war", *conquer()->getWar(1)}}, false},
        {"the player's own", "declareWar", declaration(kPlayerID, 6), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MenuCWWarNotice* notice = open(1, 14);
        ASSERT_NE(notice, nullptr);
        reply(c.command, c.push);
        auto* screen = topScreen<MenuFleetSelectMembersCWWar>();
        EXPECT_EQ(screen != nullptr, c.opens);
        if (screen) {
            // The opened screen is popped so that a later search of the top scene cannot find it
            // again.
            GameLogic::getInstance()->popSceneLayer(false, false);
        }
        notice->removeFromParent();
    }
}

} // namespace
