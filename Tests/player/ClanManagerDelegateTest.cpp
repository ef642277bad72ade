/*
 * Feeds the fleet manager server replies by command name, and direct calls to its observer
 * registry, then checks what each leaves behind. A reply first has to carry its required keys;
 * after that it may change the stored fleet, tell the registered observers, or show the player
 * something such as a message box, a banner or a chat notice. Observers register themselves when
 * constructed and leave the registry when destroyed, so an observer's scope decides which calls it
 * records. Tests therefore join a fleet first and create the observer afterwards, which keeps its
 * record to what the reply caused. The fleet chat lives in a cache shared by all tests, so the
 * fixture empties it on both sides of each one.
 */
#include "player/ClanManagerDelegate.h"

#include "ClanManagerFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/MenuInviteTopFleet.h"
#include "fleets/ConquerManager.h"
#include "foundation/Helper.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every call as one line of text; `onChanged` runs inside clanChanged.
class Observer : public ClanManagerDelegate {
public:
    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) override {
        calls.push_back("changed " + std::to_string(clanID) + " " + reason + " " + std::to_string(senderID));
        // A copy, taken before the hook runs: the hook may replace the stored fleet, and the test
        // still needs to see the map this observer was given.
        lastClan = clan;
        // The hook comes last, so the call is already on record whatever the hook does to the
        // registry. It may remove this observer from the registry but must not destroy it, since
        // the function object being run is its member.
        if (onChanged) {
            onChanged();
        }
    }
    void clanJoinedToLeague(int clanID, int senderID, EClanLeague league) override {
        // The league is written as its number: "league 7 3 2" is fleet 7, sender 3, league 2.
        calls.push_back("league " + std::to_string(clanID) + " " + std::to_string(senderID) + " " +
                        std::to_string(league));
    }
    void clanMemberRoleChanged(int clanID, int senderID, int memberPlayerID, EClanRole role) override {
        // Four numbers in the order fleet, sender, member, role, so "role 7 3 501 4" gives member
        // 501 the role 4.
        calls.push_back("role " + std::to_string(clanID) + " " + std::to_string(senderID) + " " +
                        std::to_string(memberPlayerID) + " " + std::to_string(role));
    }

    std::vector<std::string> calls;
    VariantMap lastClan;
    // Empty unless a test sets it, hence the check before the call.
    std::function<void()> onChanged;
};

class ClanManagerDelegateTest : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        // A skip inside the base SetUp returns from that function only, so this one has to ask for
        // itself before it touches the singletons. TearDown asks the same question but calls the
        // base in either case.
        if (IsSkipped()) {
            return;
        }
        ChatMessageCache::getInstance()->clearMessages(CHAT_CHANNEL_CLAN);
    }

    void TearDown() override {
        if (!IsSkipped()) {
            ChatMessageCache::getInstance()->clearMessages(CHAT_CHANNEL_CLAN);
        }
        ClanManagerFixture::TearDown();
    }

    static const std::vector<ChatMessageData*>& clanMessages() {
        return ChatMessageCache::getInstance()->getMessages(CHAT_CHANNEL_CLAN);
    }
};

using Calls = std::vector<std::string>;

// ---- The registry.

TEST_F(ClanManagerDelegateTest, ADelegateRegisteredTwiceIsCalledOnceAndLeavesWithItsDestruction) {
    {
        Observer observer;
        // The constructor has already registered the observer, so this is the second registration.
        // The count must stay at 1 and the broadcast must arrive once.
        clans()->registerDelegate(&observer);
        EXPECT_EQ(clans()->getDelegateCount(), 1u);
        clans()->broadcastClanChanged(7, VariantMap(), "test", 1);
        EXPECT_EQ(observer.calls, Calls{"changed 7 test 1"});
    }
    // The closing brace above destroyed the observer, and nothing unregistered it by hand, so its
    // destructor must have done so. A pointer left behind would be called by the next broadcast.
    EXPECT_EQ(clans()->getDelegateCount(), 0u);
}

TEST_F(ClanManagerDelegateTest, ObserversAreCalledInRegistrationOrderAndARegistrationAgainMovesToTheEnd) {
    std::vector<std::string> order;
    Observer first;
    Observer second;
    first.onChanged = [&order] { order.push_back("first"); };
    second.onChanged = [&order] { order.push_back("second"); };
    // The observers stand in the order of their construction, so this adds "first", "second".
    // Registering `first` again moves it behind `second`, and the next broadcast adds "second",
    // "first".
    clans()->broadcastClanChanged(7, VariantMap(), "test", 1);
    clans()->registerDelegate(&first);
    clans()->broadcastClanChanged(7, VariantMap(), "test", 1);
    EXPECT_EQ(order, (Calls{"first", "second", "second", "first"}));
}

TEST_F(ClanManagerDelegateTest, AnObserverMayLeaveOrDestroyOthersDuringABroadcast) {
    auto doomed = std::make_unique<Observer>();
    Observer self;
    Observer last;
    // A plain pointer for the checks further down; `added` owns the observer, which must outlive
    // the hook that creates it.
    Observer* late = nullptr;
    std::unique_ptr<Observer> added;
    // `self` leaves, registers a new observer and destroys `doomed` (registered after it).
    self.onChanged = [&] {
        clans()->unregisterDelegate(&self);
        added = std::make_unique<Observer>();
        late = added.get();
        doomed.reset();
    };
    // Re-registering `last` from the first call must not call it twice.
    Observer before;
    before.onChanged = [&] { clans()->registerDelegate(&last); };
    // Construction registered the four as doomed, self, last, before. They are all taken out and
    // put back as before, self, doomed, last, so that the hooks act ahead of the observers they
    // affect.
    clans()->unregisterDelegate(&before);
    clans()->unregisterDelegate(&self);
    clans()->unregisterDelegate(doomed.get());
    clans()->unregisterDelegate(&last);
    clans()->registerDelegate(&before);
    clans()->registerDelegate(&self);
    clans()->registerDelegate(doomed.get());
    clans()->registerDelegate(&last);

    // `before` runs first and registers `last` again. `self` then leaves, adds `late` and destroys
    // `doomed`, whose turn would have been next. The broadcast has to pass over the destroyed
    // observer, reach `last` exactly once and leave out `late`, which was not registered when it
    // began.
    clans()->broadcastClanChanged(7, VariantMap(), "test", 1);
    EXPECT_EQ(before.calls.size(), 1u);
    EXPECT_EQ(self.calls.size(), 1u);
    EXPECT_EQ(last.calls.size(), 1u);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->calls.empty()) << "registered during the broadcast";

    // With the hooks gone, the second broadcast simply shows the registry as the first one left
    // it: `self` is out and gets nothing more, while `late` is in and receives its first call.
    self.onChanged = nullptr;
    before.onChanged = nullptr;
    clans()->broadcastClanChanged(7, VariantMap(), "again", 1);
    EXPECT_EQ(self.calls.size(), 1u);
    EXPECT_EQ(late->calls, Calls{"changed 7 again 1"});
}

TEST_F(ClanManagerDelegateTest, AnObserverMayReplaceTheStoredFleetWhileItIsBeingTold) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    // This replaces the very fleet whose map was handed to updateClan(), in the middle of the
    // broadcast about it.
    observer.onChanged = [] { clans()->setClanLocal(VariantMap{{"ID", 7}, {"Name", "Renamed"}}); };
    clans()->updateClan(clans()->getClan(), "upgradeClan", 3);
    EXPECT_EQ(Helper::getMapString(observer.lastClan, "Name"), "Fleet 7");
    // The observer was told of "Fleet 7", yet the new name stands afterwards. So updateClan() must
    // store before it tells the observers; storing afterwards would overwrite what an observer had
    // set.
    EXPECT_EQ(clans()->getClanName(), "Renamed");
}

// ---- Fleet pushes.

TEST_F(ClanManagerDelegateTest, LeavingClearsTheFleetOnlyWhenThePlayerLeftSuccessfully) {
    // A result of 0 is success. The fleet is cleared only when that comes together with the
    // player's own ID, and each of the first two cases breaks one half of the condition.
    const struct {
        const char* name;
        int result;
        int playerID;
        int clanAfter;
    } cases[] = {
        {"another member removed", 0, 77, 7},
        {"the player refused", 1, kPlayerID, 7},
        {"the player left", 0, kPlayerID, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Joined anew in each round, so every case starts from fleet 7 whatever the one before
        // did.
        joinFleet(7, CLAN_ROLE_HEAD);
        Observer observer;
        reply("clanLeave", VariantMap{{"result", c.result}, {"playerID", c.playerID}});
        EXPECT_EQ(clans()->getClanID(), c.clanAfter);
        // Observers hear of all three replies, the refusal included. The fleet ID they get is the
        // one after handling, so it is 0 once the player has left: the store changes first and the
        // broadcast follows.
        EXPECT_EQ(observer.calls,
                  Calls{"changed " + std::to_string(c.clanAfter) + " clanLeave " + std::to_string(c.playerID)});
        EXPECT_EQ(observer.lastClan, clans()->getClan());
    }
}

TEST_F(ClanManagerDelegateTest, APushWithoutARequiredKeyChangesNothingAndTellsNobody) {
    LogCapture::expect("ServerReply::hasKeys() -> [setClanMemberRole] ignored, missing key [memberClanRole]");
    joinFleet(7, CLAN_ROLE_HEAD);
    Observer observer;
    LogCapture log;
    // Each of the three replies lacks one required key: the result, the new role and the sender.
    // The rest of each map is valid, so the missing key is the sole reason to ignore it.
    reply("clanLeave", VariantMap{{"playerID", kPlayerID}});
    reply("setClanMemberRole", VariantMap{{"senderID", 1}, {"clanID", 7}, {"memberPlayerID", 2}});
    reply("upgradeClan", VariantMap{{"clan", VariantMap{{"ID", 7}, {"Level", 2}}}});
    EXPECT_EQ(clans()->getClanID(), 7);
    // The upgrade carried level 2 for the player's own fleet, so a level still at 0 shows that
    // nothing was stored before the key check.
    EXPECT_EQ(clans()->getClanLevel(), 0);
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [clanLeave] ignored, missing key [result]"));
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [upgradeClan] ignored, missing key [senderID]"));
}

TEST_F(ClanManagerDelegateTest, FleetUpdatesStoreOnlyThePlayersFleetButReachTheConquestWarAndTheObservers) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    // Fleet 8 is not the player's, so the stored fleet keeps its level while the conquest war and
    // the observers still receive the map.
    reply("upgradeClan", VariantMap{{"senderID", 3}, {"clan", VariantMap{{"ID", 8}, {"Level", 4}}}});
    EXPECT_EQ(clans()->getClanLevel(), 0);
    ASSERT_NE(ConquerManager::getInstance()->getClan(8), nullptr);
    EXPECT_EQ(Helper::getMapInt(*ConquerManager::getInstance()->getClan(8), "Level"), 4);

    // This stores 10 gold for fleet 7. The battle hour reply after it has a map without gold, and
    // since maps are not merged the amount then reads as 0.
    reply("distributeClanResources", VariantMap{{"senderID", 4}, {"clan", VariantMap{{"ID", 7}, {"Gold", 10}}}});
    reply("setClanBattleHour", VariantMap{{"senderID", 5}, {"clan", VariantMap{{"ID", 7}, {"BattleHour", 20}}}});
    EXPECT_EQ(Helper::getMapInt(clans()->getClan(), "BattleHour"), 20);
    EXPECT_EQ(clans()->getClanGold(), 0) << "the map replaces the stored fleet whole";
    // A message without a fleet map changes nothing and tells nobody.
    reply("upgradeClan", VariantMap{{"senderID", 3}});
    EXPECT_EQ(observer.calls, (Calls{"changed 8 upgradeClan 3", "changed 7 distributeClanResources 4",
                                     "changed 7 setClanBattleHour 5"}));
}

TEST_F(ClanManagerDelegateTest, ALeagueEntryOfThePlayersFleetStoresItsLeagueAndTellsTheObservers) {
    joinFleet(7, CLAN_ROLE_HEAD);
    Observer observer;
    reply("clanJoinToLeague", VariantMap{{"senderID", 3}, {"clanID", 8}, {"league", 1}});
    // The entry was for fleet 8. Observers are told of it, as the first record below shows, but
    // the league of the player's own fleet stays as it was.
    EXPECT_EQ(clans()->getClanLeague(), CLAN_LEAGUE_NONE);
    reply("clanJoinToLeague", VariantMap{{"senderID", 3}, {"clanID", 7}, {"league", 2}, {"reason", ""}});
    EXPECT_EQ(clans()->getClanLeague(), CLAN_LEAGUE_MASTER);
    EXPECT_EQ(observer.calls, (Calls{"league 8 3 1", "league 7 3 2"}));
}

TEST_F(ClanManagerDelegateTest, ALeagueRefusalIsShownToThePlayerWhoAskedAndToNobodyElse) {
    engine::Scene* scene = runScene();
    joinFleet(7, CLAN_ROLE_HEAD);
    Observer observer;
    // A null text means that no box may appear. A box needs both a reason the manager knows and
    // the player's own ID as sender, so one case has a foreign sender and one an unknown reason.
    const struct {
        const char* reason;
        int senderID;
        const char* text;
    } cases[] = {
        {"noPlace", kPlayerID, "LS_MASTER_ALREADY_STARTED"},
        {"insufficientRating", kPlayerID, "LS_INSUFFICIENT_EXPERT_RATING"},
        {"noPlace", 77, nullptr},
        {"somethingElse", kPlayerID, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reason) + " from " + std::to_string(c.senderID));
        // A box from the round before would still hang on the scene and be counted, so it is
        // removed by its node name before the next reply.
        scene->removeChildByName("__message__");
        reply("clanJoinToLeague",
              VariantMap{{"senderID", c.senderID}, {"clanID", 7}, {"league", 2}, {"reason", c.reason}});
        EXPECT_EQ(childrenOf<MenuMessage>(scene).size(), c.text ? 1u : 0u);
        if (c.text) {
            const std::vector<std::string> texts = textsUnder(childrenOf<MenuMessage>(scene)[0]);
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), "LS_ATTENTION"), texts.end());
        }
    }
    // All four replies named the player's fleet and league 2, but each carried a reason for
    // refusal. Even the unknown reason must not pass for an entry, so no observer hears of it and
    // no league is stored.
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_EQ(clans()->getClanLeague(), CLAN_LEAGUE_NONE);
}

TEST_F(ClanManagerDelegateTest, ARoleChangeReachesTheObserversButNotTheAccountsOwnRole) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    reply("setClanMemberRole",
          VariantMap{{"senderID", 3}, {"clanID", 7}, {"memberPlayerID", kPlayerID}, {"memberClanRole", 4}});
    EXPECT_EQ(observer.calls, Calls{"role 7 3 501 4"});
    // The reply named the player as the member with the new role, and the observers were told so.
    // The account's role still reads as a plain member, so code that needs the new role cannot
    // count on this reply to have set it.
    EXPECT_EQ(player()->getClanRole(), CLAN_ROLE_MEMBER);
}

TEST_F(ClanManagerDelegateTest, AnInvitationShowsTheFleetBannerOnTheTopmostNode) {
    PackageLines::expectNoBannerResources();
    engine::Scene* scene = runScene();
    reply("clanInvite", VariantMap{{"inviteKey", "k1"},
                                   {"inviter", VariantMap{{"ID", 40}, {"Name", "Drake"}, {"Icon", 2}, {"Paid", 1}}},
                                   {"clan", VariantMap{{"ID", 8}, {"Name", "Eighth"}, {"Icon", 5}}}});
    const auto banners = childrenOf<MenuInviteTopFleet>(scene);
    ASSERT_EQ(banners.size(), 1u);
    const MenuInviteTopFleet& banner = *banners[0];
    // Inviter and fleet both have an ID, a name and an icon, and the values differ (40 and 8, 2
    // and 5), so a field read from the wrong nested map shows up here.
    EXPECT_EQ(banner.getInviteKey(), "k1");
    EXPECT_EQ(banner.getInviterID(), 40);
    EXPECT_EQ(banner.getInviterName(), "Drake");
    EXPECT_EQ(banner.getInviterIcon(), 2);
    EXPECT_EQ(banner.getInviterPaid(), 1);
    EXPECT_EQ(banner.getClanID(), 8);
    EXPECT_EQ(banner.getClanName(), "Eighth");
    EXPECT_EQ(banner.getClanIcon(), 5);
    EXPECT_EQ(banner.getLocalZOrder(), 15);
}

TEST_F(ClanManagerDelegateTest, NewInventoryItemsReplaceTheStoredList) {
    // Written straight into the profile, the list that the lookup by ID reads. The reply brings
    // items 2 and 3; item 1 must then be gone, since the new list takes the place of the old one
    // and is not added to it.
    player()->getProfile()["ClanInventoryItems"] = VariantVector{Variant(VariantMap{{"ID", 1}})};
    reply("addClanInventoryItems", VariantMap{{"inventoryItems", VariantVector{Variant(VariantMap{{"ID", 2}}),
                                                                               Variant(VariantMap{{"ID", 3}})}}});
    EXPECT_EQ(clans()->getClanInventoryItemByID(1), nullptr);
    EXPECT_NE(clans()->getClanInventoryItemByID(3), nullptr);
}

// ---- Fleet chat.

TEST_F(ClanManagerDelegateTest, AFleetMessageGoesToTheFleetChannelWithItsSenderAndQuote) {
    // No fleet has been joined in this test, so the fleet ID 8 expected on the message can come
    // only from the sender's map.
    const VariantMap sender{{"ID", 40}, {"Name", "Drake"}, {"ClanID", 8}, {"ClanIcon", 5}};
    reply("clanMessage",
          VariantMap{{"Sender", sender},
                     {"ID", 900},
                     {"Text", "Ahoy"},
                     {"Quote", VariantMap{{"PlayerID", 41}, {"ID", 899}, {"Message", "Hi"}, {"Channel", 2}}}});
    ASSERT_EQ(clanMessages().size(), 1u);
    const ChatMessageData& message = *clanMessages()[0];
    EXPECT_EQ(message.getChannel(), CHAT_CHANNEL_CLAN);
    EXPECT_EQ(message.getChannelCode(), 2);
    EXPECT_EQ(message.getMessageID(), 900);
    EXPECT_EQ(message.getText(), "Ahoy");
    EXPECT_FALSE(message.isLocalized());
    EXPECT_EQ(message.getSender().getID(), 40);
    EXPECT_EQ(message.getSender().getClanIcon(), 5);
    // A fleet message is addressed to no single player, so the recipient keeps the ID 0.
    EXPECT_EQ(message.getRecipient().getID(), 0);
    EXPECT_EQ(message.getClanID(), 8);
    ASSERT_NE(message.getQuote(), nullptr);
    EXPECT_EQ(message.getQuote()->getMessageID(), 899);
    // The quote names its author by a bare PlayerID, with no nested sender map, and that ID must
    // still end up in the quote's own sender.
    EXPECT_EQ(message.getQuote()->getSender().getID(), 41);
}

TEST_F(ClanManagerDelegateTest, AFleetMessageWithoutItsSendersFleetIsDropped) {
    LogCapture log;
    // The required keys are checked on two levels: this reply has a sender who lacks a fleet ID,
    // the next has no sender at all. The log names the key missing in each, and neither message
    // reaches the cache.
    reply("clanMessage", VariantMap{{"Sender", VariantMap{{"ID", 40}}}, {"ID", 900}, {"Text", "Ahoy"}});
    reply("clanMessage", VariantMap{{"ID", 901}, {"Text", "Ahoy"}});
    EXPECT_TRUE(clanMessages().empty());
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [clanMessage] ignored, missing key [ClanID]"));
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [clanMessage] ignored, missing key [Sender]"));
}

TEST_F(ClanManagerDelegateTest, FleetEventsBecomeNoticesByTheirKindAndSender) {
    const VariantMap me{{"ID", kPlayerID}, {"ClanID", 7}};
    const VariantMap other{{"ID", 40}, {"ClanID", 7}};
    const VariantMap clan{{"ID", 7}, {"Name", "Seventh"}};
    const VariantMap invited{{"ID", 41}, {"Name", "Hood"}};
    // The text depends on the event type together with whether the sender is the player. Type 1
    // from the player adds the fleet's name and type 3 the invited player's, whereas type 3 from
    // somebody else gives no notice. Type 4 has no text and must pass quietly.
    const struct {
        int type;
        VariantMap player;
        const char* text;
    } cases[] = {
        {1, me, "LS_YOU_JOINED_CLAN Seventh"},
        {1, other, "LS_JOINED_CLAN"},
        {2, other, "LS_PLAYER_LEFT_OUR_CLAN"},
        {3, me, "LS_YOU_SENT_INVITE_TO_PLAYER Hood"},
        {3, other, nullptr},
        {4, me, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " from " + std::to_string(Helper::getMapInt(c.player, "ID")));
        // All cases write to the same channel, so it is emptied each round; otherwise the notice
        // of an earlier case would be counted where none is expected.
        ChatMessageCache::getInstance()->clearMessages(CHAT_CHANNEL_CLAN);
        LogCapture log;
        // Every reply carries the fleet and the invited player whether its type uses them or not,
        // so the differences between the cases come from type and sender alone.
        reply("clanEvent",
              VariantMap{{"eventType", c.type}, {"clan", clan}, {"player", c.player}, {"invitePlayer", invited}});
        EXPECT_TRUE(log.contains("handleClanEvent"));
        ASSERT_EQ(clanMessages().size(), c.text ? 1u : 0u);
        if (c.text) {
            const ChatMessageData& notice = *clanMessages()[0];
            EXPECT_EQ(notice.getText(), c.text);
            // A notice is made on the client from an event that carries no message ID, so it has 0
            // where a real fleet message has its own number.
            EXPECT_EQ(notice.getMessageID(), 0);
            EXPECT_EQ(notice.getChannelCode(), 2);
            EXPECT_EQ(notice.getSender().getID(), Helper::getMapInt(c.player, "ID"));
            EXPECT_EQ(notice.getClanID(), 7);
        }
    }
}

} // namespace
