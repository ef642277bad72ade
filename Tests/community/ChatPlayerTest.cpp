/*
 * Pins down what a ChatPlayer holds after each way of making it: empty, from a map, from separate
 * values and by copying. The tests describe the expected player as a Card and pass both to
 * expectCard, which compares them member by member. The defaults deserve care, since the empty
 * player and the empty map differ in the clan icon.
 */
#include "community/ChatPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Every member, in declaration order, so a row reads like the card it describes.
struct Card {
    int id;
    std::string name;
    int icon;
    int paid;
    std::string clanName;
    int clanIcon;
    int clanRole;
    int clanJoinUnlockTime;
};

// Uses EXPECT and not ASSERT, so one run reports all members that differ.
void expectCard(const ChatPlayer& player, const Card& card) {
    EXPECT_EQ(player.getID(), card.id);
    EXPECT_EQ(player.getName(), card.name);
    EXPECT_EQ(player.getIcon(), card.icon);
    EXPECT_EQ(player.getPaid(), card.paid);
    EXPECT_EQ(player.getClanName(), card.clanName);
    EXPECT_EQ(player.getClanIcon(), card.clanIcon);
    EXPECT_EQ(player.getClanRole(), card.clanRole);
    EXPECT_EQ(player.getClanJoinUnlockTime(), card.clanJoinUnlockTime);
}

TEST(ChatPlayerTest, TheEmptyPlayerIsNobodyWithoutAFleetIcon) {
    expectCard(ChatPlayer(), Card{0, "", 0, 0, "", -1, 0, 0});
}

TEST(ChatPlayerTest, TheMapConstructorReadsEachKeyAndDefaultsMissingOnesToZero) {
    const VariantMap full{{"ID", 41},
                          {"Name", "Ada"},
                          {"Icon", 7},
                          {"Paid", 1},
                          {"ClanName", "Reef"},
                          {"ClanIcon", 12},
                          {"ClanRole", 3},
                          {"ClanJoinUnlockTime", 1700003600},
                          // Read by the callers, never by the card.
                          {"ClanID", 900},
                          {"Status", 2}};
    // Keys are independent: a missing one gives 0 or an empty string without affecting the rest.
    // In the last row "77x" becomes 77, the number 12 becomes the name "12", and 4.9 is cut to 4.
    const struct {
        const char* what;
        VariantMap map;
        Card card;
    } cases[] = {
        {"every key", full, Card{41, "Ada", 7, 1, "Reef", 12, 3, 1700003600}},
        // A missing fleet icon is 0 here, unlike the empty player's -1.
        {"no keys", VariantMap(), Card{0, "", 0, 0, "", 0, 0, 0}},
        {"id and name only", VariantMap{{"ID", 5}, {"Name", "Bo"}}, Card{5, "Bo", 0, 0, "", 0, 0, 0}},
        // Other kinds convert: text numbers give their leading integer, a bool paid is 1.
        {"converted kinds", VariantMap{{"ID", "77x"}, {"Name", 12}, {"Paid", true}, {"ClanIcon", 4.9}},
         Card{77, "12", 0, 1, "", 4, 0, 0}},
    };
    for (const auto& row : cases) {
        // A failure is reported at a line inside expectCard, so the trace adds which row it came
        // from.
        SCOPED_TRACE(row.what);
        expectCard(ChatPlayer(row.map), row.card);
    }
}

TEST(ChatPlayerTest, TheMemberConstructorTakesTheMembersInOrder) {
    expectCard(ChatPlayer(9, "Cy", 2, 1, "Gulls", 6, 2, 1234), Card{9, "Cy", 2, 1, "Gulls", 6, 2, 1234});
}

TEST(ChatPlayerTest, ACopyOutlivesTheOriginal) {
    auto original = std::make_unique<ChatPlayer>(VariantMap{{"ID", 3}, {"Name", "Dee"}, {"ClanName", "Tide"}});
    const ChatPlayer copy = *original;
    // The original is destroyed before the comparison, so the copy must own its strings and not
    // refer to those of the source.
    original.reset();
    expectCard(copy, Card{3, "Dee", 0, 0, "Tide", 0, 0, 0});
}

} // namespace
