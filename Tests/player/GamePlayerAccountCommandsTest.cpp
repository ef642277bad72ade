/*
 * Sends the account's commands for names, languages, rewards, boxes, purchases, transfers and
 * bookmarks, and then plays the server's answers. A command first checks what it can locally, such
 * as gold or nation, and returns false with a log line when it refuses. Otherwise it waits under
 * its name until reply() delivers the answer, which updates the profile, then any open screens,
 * and then reaches the caller's callback. Nations are told apart by slot: captain 0 is the active
 * one here and captain 3 the other, and several replies apply only to the active slot.
 */
#include "player/GamePlayer.h"

#include "LogCapture.h"
#include "LoggedInPlayerFixture.h"
#include "PackageLines.h"
#include "ProfileLayouts.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/MenuChangeName.h"
#include "community/MenuProfile.h"
#include "community/MenuRatingReward.h"
#include "community/MenuRatingRewardRoyal.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"
#include "screens/harbour/MenuRandomBox.h"
#include "server/GameServer.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuShowReceivedGold.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// A steel depot of level 1 holds 5000 in the fixture database.
constexpr int kSteelDepot = 5000;

// Adds to the logged-in account the clean-up of screens and scenes, and a stricter way to play
// replies. A reply counts as a test failure when no command of that name is waiting, so a command
// that was silently not sent is noticed.
class GamePlayerAccountCommandsTest : public LoggedInPlayerFixture {
protected:
    // The screens opened by a test go first, while what the base fixture set up is still in place.
    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LoggedInPlayerFixture::TearDown();
    }

    // Delivers the server's reply to a command that waits for one.
    static void reply(const std::string& command, const VariantMap& params) {
        // A failed ASSERT leaves just this helper: the reply is not delivered, and the test itself
        // goes on to its next line.
        ASSERT_GT(waiting(command), 0u) << command;
        deliverReply(command, params);
    }
};

// An owner for the caller's side of a command.
class Caller : public GameServerDelegate {};

// ---- Names.

TEST_F(GamePlayerAccountCommandsTest, DefaultPlayerNamesArePFollowedOnlyByDigits) {
    // The whole name has to match: one lower-case p, then digits to the end or nothing at all. A
    // check of the beginning would accept p123a, and a search inside the name would accept xp1.
    const struct {
        const char* name;
        bool isDefault;
    } cases[] = {
        {"p", true}, {"p123", true}, {"p123a", false}, {"P123", false}, {"", false}, {"pa1", false}, {"xp1", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamePlayer::isDefaultPlayerName(c.name), c.isDefault) << "\"" << c.name << "\"";
    }
}

TEST_F(GamePlayerAccountCommandsTest, AnAcceptedNameClosesTheNameScreenAndRefillsTheOwnProfile) {
    PackageLines::expectNoNameScreenResources();
    // The same ID is used for the profile screen below, which makes it the player's own profile
    // and so one that a new name has to refresh.
    player()->getProfile()["ID"] = 77;
    GameLogic* logic = GameLogic::getInstance();
    // Opens the name screen by hand, so that the accepted name has something to close.
    logic->pushSceneLayer(MenuChangeName::createWith("p1", {}), false, false);
    installProfileLayouts(package.path());
    MenuProfile* profile = MenuProfile::create(77);
    ASSERT_NE(profile, nullptr);
    // Held by the test: no scene runs here.
    profile->retain();
    player()->changePlayerName("Nelson", nullptr, {});
    reply("changePlayerName",
          VariantMap{{"name", "Nelson"}, {"renamed", true}, {"nameVariants", VariantVector()}, {"gold", 90}});
    EXPECT_EQ(player()->getName(), "Nelson");
    EXPECT_TRUE(Helper::getMapBool(player()->getProfile(), "Renamed"));
    EXPECT_EQ(player()->getGold(), 90);
    // The screen is gone from the layers even though nobody pressed anything on it; the reply
    // alone closed it.
    EXPECT_EQ(logic->getTopSceneLayer(), nullptr);
    EXPECT_TRUE(profile->isPresented()) << "filled from the account before its own reply";
    auto* name = dynamic_cast<engine::Label*>(profile->getPsdScene()->getChildByNameRecursive("PLAYERNAME"));
    ASSERT_NE(name, nullptr);
    // The label itself is read, because a new name in the account would not show that the screen
    // was filled again.
    EXPECT_EQ(name->getString(), "Nelson");
    // Gives back the reference taken by retain() above.
    profile->release();
}

TEST_F(GamePlayerAccountCommandsTest, ARefusedNameOffersTheSuggestionsReplacingAnOpenNameScreen) {
    PackageLines::expectNoNameScreenResources();
    // The suggestion buttons' face and cover.
    LogCapture::expect(
        std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_box(_cover)?\.png\])"));
    GameLogic* logic = GameLogic::getInstance();
    // A refusal carries the suggestions and keeps renamed false. The same map serves for both
    // attempts.
    const VariantMap refused{{"name", "Nelson"},
                             {"renamed", false},
                             {"nameVariants", VariantVector{Variant("Nelson1"), Variant("Nelson2")}},
                             {"gold", 100}};
    player()->changePlayerName("Nelson", nullptr, {});
    reply("changePlayerName", refused);
    auto* first = dynamic_cast<MenuChangeName*>(logic->getTopSceneLayer());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "Nelson");
    // The suggestions keep the server's order.
    EXPECT_EQ(first->getVariants(), (std::vector<std::string>{"Nelson1", "Nelson2"}));

    player()->changePlayerName("Nelson", nullptr, {});
    reply("changePlayerName", refused);
    auto* second = dynamic_cast<MenuChangeName*>(logic->getTopSceneLayer());
    EXPECT_NE(second, first);
    // One layer after two refusals: the second screen took the place of the first and was not
    // stacked on top of it.
    EXPECT_EQ(logic->_sceneLayers.size(), 1u);
}

// ---- Reply patterns.

TEST_F(GamePlayerAccountCommandsTest, TheCallersCallbackRunsAfterTheAccountsHandlerUnderTheSameName) {
    Caller caller;
    int iconSeen = -1;
    // The callback reads the icon out of the account, not out of the reply. It sees 5 only if the
    // account's handler has already run, and -1 would mean it never ran.
    player()->changePlayerIcon(5, &caller, [&iconSeen](const VariantMap&) { iconSeen = player()->getIcon(); });
    ASSERT_EQ(waiting("changePlayerIcon"), 2u);
    reply("changePlayerIcon", VariantMap{{"icon", 5}, {"gold", 40}});
    EXPECT_EQ(iconSeen, 5);
    EXPECT_EQ(player()->getGold(), 40);

    // A caller without owner or callback adds nothing; not logged in, nothing waits at all.
    player()->changePlayerIcon(6, nullptr, [](const VariantMap&) {});
    player()->changePlayerIcon(6, &caller, {});
    // Two commands were sent and a single wait is counted. A callback without an owner is dropped,
    // so is an owner without a callback, and sending again does not pile up the account's own
    // handler.
    EXPECT_EQ(waiting("changePlayerIcon"), 1u);
    // Ends the session. The command after it finds nobody logged in and must not leave a wait
    // behind.
    GameServer::end();
    player()->changePlayerIcon(7, &caller, [](const VariantMap&) {});
    EXPECT_EQ(waiting("changePlayerIcon"), 0u);
}

TEST_F(GamePlayerAccountCommandsTest, AReplyWithoutARequiredKeyIsLoggedAndChangesNothing) {
    player()->setGoldLocal(50);
    player()->changePlayerIcon(5, nullptr, {});
    LogCapture log;
    // The icon is there and the gold is missing. The reply has to be dropped as a whole, so
    // neither value changes, not even the one that was sent.
    reply("changePlayerIcon", VariantMap{{"icon", 5}});
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [changePlayerIcon] ignored, missing key [gold]"));
    EXPECT_EQ(player()->getIcon(), 0);
    EXPECT_EQ(player()->getGold(), 50);

    // Read as 0, a lost amount would count as confirmed and never be offered again.
    player()->setShowGoldLocal(25);
    player()->confirmShowGold(25);
    // An empty reply must keep the 25: the amount is stored as what is still to be shown, and 0
    // would mean that the player has seen it.
    reply("confirmShowGold", VariantMap());
    EXPECT_TRUE(log.contains("ServerReply::hasKeys() -> [confirmShowGold] ignored, missing key [showGold]"));
    EXPECT_EQ(player()->getShowGold(), 25);
}

// ---- Languages.

ChatMessageData* chatMessage(ChatChannel channel, int id) {
    // Channel and ID are the two values the tests look at; the rest is fixed filler, with the same
    // sender and text for each message.
    return ChatMessageData::createRegular(channel, channel, id, "text", false, ChatPlayer(5, "P", 0, 0, "", -1, 0, 0),
                                          ChatPlayer(), 0, 0);
}

TEST_F(GamePlayerAccountCommandsTest, TheChatLanguageIsFixedToTheInterfaceLanguageAtTheFirstQuestion) {
    // The language is switched to ru below without a string table for it, which logs this line.
    LogCapture::expect("engine::FileUtils -> file not found [localizable/ru/Localizable.strings]");
    LocalizationSystem::getInstance()->setLanguage("en");
    EXPECT_EQ(player()->getChatLang(), "en");
    // Asking for the language also writes it into the profile. That is why the switch to ru
    // afterwards no longer changes the answer.
    EXPECT_EQ(Helper::getMapString(player()->getProfile(), "ChatLang"), "en");
    LocalizationSystem::getInstance()->setLanguage("ru");
    EXPECT_EQ(player()->getChatLang(), "en");
    // The translation language has no such memory.
    EXPECT_EQ(player()->getTranslateLang(), LocalizationSystem::getInstance()->getLanguage());
}

TEST_F(GamePlayerAccountCommandsTest, LanguageRepliesStoreTheCodeMergeThePatchAndResetTheChat) {
    ChatMessageCache* chat = ChatMessageCache::getInstance();
    chat->pushMessage(chatMessage(CHAT_CHANNEL_GLOBAL, 3));
    // A value the patch is going to overwrite: 3 becomes 9, which shows that the patch was merged
    // into the profile.
    player()->getProfile()["Icon"] = 3;
    player()->setTranslateLang("de", nullptr, {});
    reply("setTranslateLang", VariantMap{{"langCode", "de"}, {"profilePatch", VariantMap{{"Icon", 9}}}});
    EXPECT_EQ(player()->getTranslateLang(), "de");
    EXPECT_EQ(player()->getIcon(), 9);
    EXPECT_TRUE(chat->getMessages(CHAT_CHANNEL_GLOBAL).empty()) << "the chat is read again in the new language";

    chat->pushMessage(chatMessage(CHAT_CHANNEL_LANGUAGE, 4));
    player()->setChatLang("fr", nullptr, {});
    // The language counts as soon as the command is sent, before any reply.
    EXPECT_EQ(player()->getChatLang(), "fr");
    // A reply without a code stores an empty one, replacing the fr set a moment ago.
    reply("setChatLang", VariantMap());
    // Read under its raw key on purpose: getChatLang() may fill in the interface language itself,
    // as the test before shows, and would hide the empty value.
    EXPECT_EQ(Helper::getMapString(player()->getProfile(), "ChatLang"), "");
    EXPECT_TRUE(chat->getMessages(CHAT_CHANNEL_LANGUAGE).empty());
}

TEST_F(GamePlayerAccountCommandsTest, AFleetTranslationIsKeptWithTheFirstMatchingMessage) {
    player()->getProfile()["TranslateLang"] = "de";
    // The ID 7 occurs twice, so that the test can tell the first match from all matches.
    player()->getProfile()["ClanChatMessages"] =
        VariantVector{Variant(VariantMap{{"ID", 4}}), Variant(VariantMap{{"ID", 7}}), Variant(VariantMap{{"ID", 7}})};
    ChatMessageCache* chat = ChatMessageCache::getInstance();
    // The same message is in the chat cache too. The translation has to reach both places, the
    // stored message under its language key and the cached one as its translated text.
    chat->pushMessage(chatMessage(CHAT_CHANNEL_CLAN, 7));
    chat->pushMessage(chatMessage(CHAT_CHANNEL_LANGUAGE, 8));
    player()->translateClanMessage(7);
    reply("translateClanMessage", VariantMap{{"msgID", 7}, {"langKey", "Lang_de"}, {"langValue", "Hallo"}});
    const VariantVector& messages = Helper::getMapVector(player()->getProfile(), "ClanChatMessages");
    // Index 1 is the first message with ID 7. The one at index 2 stays without a translation.
    EXPECT_EQ(Helper::getMapString(messages[1].asValueMap(), "Lang_de"), "Hallo");
    EXPECT_EQ(messages[2].asValueMap().count("Lang_de"), 0u);
    EXPECT_EQ(chat->getMessages(CHAT_CHANNEL_CLAN)[0]->getTranslatedText(), "Hallo");

    // An empty key is no translation.
    player()->translateChatMessage(1, 8);
    reply("translateChatMessage", VariantMap{{"msgID", 8}, {"langKey", ""}, {"langValue", "x"}});
    // The value x came with an empty key and must not be shown as a translation.
    EXPECT_EQ(chat->getMessages(CHAT_CHANNEL_LANGUAGE)[0]->getTranslatedText(), "");
    // reply() insists on a waiting command, so the command is sent again before the second answer.
    player()->translateChatMessage(1, 8);
    reply("translateChatMessage", VariantMap{{"msgID", 8}, {"langKey", "Lang_de"}, {"langValue", "Gruss"}});
    EXPECT_EQ(chat->getMessages(CHAT_CHANNEL_LANGUAGE)[0]->getTranslatedText(), "Gruss");
}

// ---- Bonuses, rating rewards and received gold.

TEST_F(GamePlayerAccountCommandsTest, BonusRepliesClearTheirBonusAndSetTheGold) {
    VariantMap& profile = player()->getProfile();
    profile["DailyBonusDays"] = 3;
    profile["DailyBonusGold"] = 20;
    profile["DailyBonusRandomBox"] = 1;
    profile["ReturnBonusGold"] = 30;
    profile["LastBeginnerBonusValue"] = 40;
    // The sending is kept as a function, so that one loop can cover three methods with the same
    // pattern: send, receive the gold, clear the bonus.
    const struct {
        std::function<void()> send;
        const char* command;
        std::vector<const char*> cleared;
    } cases[] = {
        {[] { player()->pickupDailyBonus(); },
         "pickupDailyBonus",
         {"DailyBonusDays", "DailyBonusGold", "DailyBonusRandomBox"}},
        {[] { player()->pickupReturnBonus(); }, "pickupReturnBonus", {"ReturnBonusGold"}},
        {[] { player()->pickupBeginnerBonus(); }, "pickupBeginnerBonus", {"LastBeginnerBonusValue"}},
    };
    int gold = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        c.send();
        // The gold rises by one per row, to 101, 102 and 103, so a handler that does not store it
        // is caught by the value of the row before.
        reply(c.command, VariantMap{{"gold", ++gold}});
        EXPECT_EQ(player()->getGold(), gold);
        for (const char* key : c.cleared) {
            // The fallback of -1 separates a key that was set to 0 from one that is missing or was
            // erased; the bonus has to remain as a 0.
            EXPECT_EQ(Helper::getMapInt(profile, key, -1), 0) << key;
        }
    }
    // The daily bonus also sets the box count, 0 when the reply has none.
    player()->setRandomBoxLocal(5);
    player()->pickupDailyBonus();
    reply("pickupDailyBonus", VariantMap{{"gold", 1}, {"randomBox", 2}});
    EXPECT_EQ(player()->getRandomBox(), 2);
    player()->pickupDailyBonus();
    // The count of 2 from the previous reply has to go down to 0 here, so a missing box count is
    // not treated as unchanged.
    reply("pickupDailyBonus", VariantMap{{"gold", 1}});
    EXPECT_EQ(player()->getRandomBox(), 0);
}

TEST_F(GamePlayerAccountCommandsTest, BothRatingRewardsAreOfferedOneAfterTheOtherOrdinaryFirst) {
    PackageLines::expectNoRatingRewardResources();
    engine::Scene* scene = runScene();
    VariantMap& profile = player()->getProfile();
    // Place and gold differ between the two rewards, so a dialog that read the other reward's
    // fields would show it.
    profile["LastRatingPlace"] = 3;
    profile["LastRatingGold"] = 500;
    profile["RoyalLastRatingPlace"] = 9;
    profile["RoyalLastRatingGold"] = 200;

    ASSERT_TRUE(player()->checkRatingRewards());
    auto dialogs = childrenOf<MenuRatingReward>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    // The royal dialog is a kind of MenuRatingReward, so the search by type finds both. This cast
    // is what tells them apart.
    EXPECT_EQ(dynamic_cast<MenuRatingRewardRoyal*>(dialogs[0]), nullptr);
    EXPECT_EQ(dialogs[0]->getPlace(), 3);
    EXPECT_EQ(dialogs[0]->getGold(), 500);
    EXPECT_EQ(dialogs[0]->getLocalZOrder(), 15);
    dialogs[0]->collect();
    // The gold of a reward is set to 0 by the reply, not by the button. That 0 is what keeps the
    // same reward from being offered again.
    reply("pickupLastRatingGold", VariantMap{{"gold", 600}});
    EXPECT_EQ(player()->getGold(), 600);
    EXPECT_EQ(player()->getLastRatingGold(), 0);

    // Nobody calls checkRatingRewards() again in between: the reply to the first reward brings up
    // the second. The size of 1 also shows that the first dialog has gone.
    dialogs = childrenOf<MenuRatingReward>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    ASSERT_NE(dynamic_cast<MenuRatingRewardRoyal*>(dialogs[0]), nullptr);
    EXPECT_EQ(dialogs[0]->getPlace(), 9);
    EXPECT_EQ(dialogs[0]->getGold(), 200);
    dialogs[0]->collect();
    reply("pickupRoyalLastRatingGold", VariantMap{{"gold", 800}});
    EXPECT_EQ(player()->getRoyalLastRatingGold(), 0);
    EXPECT_TRUE(childrenOf<MenuRatingReward>(scene).empty());
    EXPECT_FALSE(player()->checkRatingRewards());
}

TEST_F(GamePlayerAccountCommandsTest, ReceivedGoldIsShownWhenThereIsSomeAndItsConfirmationStoresTheRest) {
    PackageLines::expectNoPriceFrames();
    engine::Scene* scene = runScene();
    // No gold is waiting yet, so this call must not open an empty dialog.
    player()->handleShowGold();
    EXPECT_TRUE(childrenOf<MenuShowReceivedGold>(scene).empty());
    player()->setShowGoldLocal(25);
    player()->handleShowGold();
    auto dialogs = childrenOf<MenuShowReceivedGold>(scene);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->getGold(), 25);
    dialogs[0]->confirm();
    // The amount left comes from the server's reply, so gold that arrived in the meantime could
    // still be shown later.
    reply("confirmShowGold", VariantMap{{"showGold", 0}});
    EXPECT_EQ(player()->getShowGold(), 0);
}

// ---- Random boxes.

TEST_F(GamePlayerAccountCommandsTest, AnOpenedBoxCountsForTheAccountButItsResourcesOnlyForTheActiveNation) {
    PackageLines::expectNoRandomBoxResources();
    PackageLines::expectNoShipyardResources();
    engine::Scene* scene = runScene();
    MenuRandomBox* boxScreen = MenuRandomBox::create();
    ASSERT_NE(boxScreen, nullptr);
    scene->addChild(boxScreen);
    // The shipyard is open next to the box screen, because the number on its box button has to
    // follow the reply too.
    MenuShipyard* shipyard = MenuShipyard::create();
    ASSERT_NE(shipyard, nullptr);
    player()->setGoldLocal(10);
    const VariantMap resources{{"gold", 7}, {"steel", 1200}, {"oil", 300},   {"debris", 5},
                               {"xp", 150}, {"level", 2},    {"crewXP", 40}, {"crewPoints", 60}};
    const VariantVector items{VariantMap{{"Type", "Gold"}, {"Value", 7}, {"Quantity", 1}}};

    // The first answer is for slot 3, which is not active. The box count of 4 belongs to the
    // account and is stored, while gold stays at 10 and the box screen stays closed.
    player()->openRandomBox();
    reply("openRandomBox",
          VariantMap{{"randomBox", 4}, {"slot", 3}, {"resources", resources}, {"items", Variant(items)}});
    EXPECT_EQ(player()->getRandomBox(), 4);
    EXPECT_EQ(player()->getGold(), 10);
    EXPECT_FALSE(boxScreen->isOpened());

    player()->openRandomBox();
    reply("openRandomBox",
          VariantMap{{"randomBox", 3}, {"slot", 0}, {"resources", resources}, {"items", Variant(items)}});
    // The same resources now arrive for the active slot. They are new totals and not additions: 10
    // becomes 7, not 17.
    EXPECT_EQ(player()->getGold(), 7);
    EXPECT_EQ(player()->getSteel(), 1200);
    EXPECT_EQ(player()->getFuel(), 300);
    // Debris is clamped to the research centre's room, none in the fixture database.
    EXPECT_EQ(player()->getDebris(), std::min(5, player()->getDebrisCapacity(0)));
    EXPECT_EQ(player()->getXP(), 150);
    EXPECT_EQ(player()->getLevel(), 2);
    EXPECT_EQ(player()->getCrewXP(), 40);
    EXPECT_EQ(player()->getCrewPoints(), 60);
    EXPECT_TRUE(boxScreen->isOpened());
    // Three boxes are left according to the reply, so the screen has to offer another one.
    EXPECT_TRUE(boxScreen->hasMoreBoxes());
    EXPECT_NE(boxScreen->getItemBoxes().front()->getChildByName("count"), nullptr);
    ASSERT_NE(shipyard->getRandomBoxButton(), nullptr);
    EXPECT_EQ(shipyard->getRandomBoxButton()->getLabelNumber(), 3);
}

// ---- Resources for gold.

TEST_F(GamePlayerAccountCommandsTest, EachPurchaseSendsWithExactlyTheGoldAndRefusesOneMore) {
    // Fuel is bought by buyFuel() but sent as buyOil, so method, command and log line are listed
    // separately in each row.
    const struct {
        std::function<bool(int)> buy;
        const char* command;
        const char* refusal;
    } cases[] = {
        {[](int gold) { return player()->buySteel(gold); }, "buySteel", "GamePlayer::buySteel() -> insufficient gold"},
        {[](int gold) { return player()->buyFuel(gold); }, "buyOil", "GamePlayer::buyFuel() -> insufficient gold"},
        {[](int gold) { return player()->buyCrewPoints(gold); }, "buyCrewPoints",
         "GamePlayer::buyCrewPoints() -> insufficient gold"},
        {[](int gold) { return player()->buyDebris(gold); }, "buyDebris",
         "GamePlayer::buyDebris() -> insufficient gold"},
    };
    // Set once for the four rows. Sending does not take the gold, so the last purchase still finds
    // the 10 that the first one was checked against.
    player()->setGoldLocal(10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        LogCapture log;
        EXPECT_FALSE(c.buy(11));
        EXPECT_TRUE(log.contains(c.refusal));
        // A refused purchase must leave nothing waiting; otherwise a later reply would be taken
        // for its answer.
        EXPECT_EQ(waiting(c.command), 0u);
        EXPECT_TRUE(c.buy(10));
        EXPECT_EQ(waiting(c.command), 1u);
    }
}

TEST_F(GamePlayerAccountCommandsTest, APurchaseReplyForTheActiveNationSetsTheClampedStockAndTheGold) {
    PackageLines::expectNoDefenceWeaponScreenResources();
    MenuDefenceWeaponDetail* detail = MenuDefenceWeaponDetail::create(DEFENCE_WEAPON_FIRST);
    ASSERT_NE(detail, nullptr);
    player()->setGoldLocal(10);
    ASSERT_TRUE(player()->buySteel(10));
    // The slot in the reply is 3 and the active one is 0. Steel and gold are both left alone, so
    // the account keeps its 10.
    reply("buySteel", VariantMap{{"slot", 3}, {"steel", 100}, {"gold", 0}});
    EXPECT_EQ(player()->getGold(), 10);
    // The weapon moves on in the account alone: only a refresh of the bar shows it.
    captain(0)["Defenders"].asValueMap()["Weapons"].asValueVector()[0].asValueMap()["Level"] = 1;
    // The level in the account is already 1 here, but the button still shows the price it was
    // built with. That makes an unwanted refresh visible.
    EXPECT_EQ(detail->getUpgradeButton()->getPrice(), 100) << "the other nation's reply leaves the bar";
    ASSERT_TRUE(player()->buySteel(10));
    // The server's 5700 is more than the depot holds and is cut to 5000. Gold has no such limit
    // and is taken as it is.
    reply("buySteel", VariantMap{{"slot", 0}, {"steel", kSteelDepot + 700}, {"gold", 0}});
    EXPECT_EQ(player()->getSteel(), kSteelDepot);
    EXPECT_EQ(player()->getGold(), 0);
    EXPECT_EQ(detail->getUpgradeButton()->getPrice(), 200) << "refreshed to level 2's cost";
}

TEST_F(GamePlayerAccountCommandsTest, BuyingResourcesNeedsSomeGoldOfferedAndThatMuchInTheAccount) {
    player()->setGoldLocal(9);
    {
        LogCapture log;
        // Offering nothing is refused without a log line, unlike offering too much; the inner
        // block keeps this empty log apart from the next one.
        EXPECT_FALSE(player()->buyResources(0, 0, 0, 0));
        EXPECT_TRUE(log.lines().empty());
    }
    LogCapture log;
    EXPECT_FALSE(player()->buyResources(10, 0, 0, 0));
    EXPECT_TRUE(log.contains("buyResources() -> insufficient gold"));
    EXPECT_EQ(waiting("buyResources"), 0u);
    // The four amounts are added up before the check: 3 + 3 + 2 + 1 is exactly the 9 in the
    // account, while the single 10 above was one too many.
    ASSERT_TRUE(player()->buyResources(3, 3, 2, 1));
    reply("buyResources",
          VariantMap{{"slot", 0}, {"steel", 10}, {"oil", 20}, {"debris", 30}, {"crewPoints", 40}, {"gold", 0}});
    EXPECT_EQ(player()->getSteel(), 10);
    EXPECT_EQ(player()->getFuel(), 20);
    // Debris goes through the capacity of its own store, so the expected value is the smaller of
    // 30 and the room for it.
    EXPECT_EQ(player()->getDebris(), std::min(30, player()->getDebrisCapacity(0)));
    EXPECT_EQ(player()->getCrewPoints(), 40);
    EXPECT_EQ(player()->getGold(), 0);
}

// ---- Transfers.

TEST_F(GamePlayerAccountCommandsTest, ATransferBetweenTheSameOrAMissingNationIsRefused) {
    // The account has nations in slots 0 and 3. The rows try equal slots, a missing destination, a
    // missing source and a negative one.
    const struct {
        int src;
        int dst;
    } cases[] = {{0, 0}, {0, 5}, {5, 0}, {-1, 3}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(player()->transferResources(1, 0, 0, c.src, c.dst, nullptr, {})) << c.src << "->" << c.dst;
        EXPECT_TRUE(log.contains("transferResources() -> invalid params (srcSlot[" + std::to_string(c.src) +
                                 "] dstSlot[" + std::to_string(c.dst) + "])"));
    }
    EXPECT_EQ(waiting("transferResources"), 0u);
}

// The fee follows the amount that is really moved, so it shows the cut.
TEST_F(GamePlayerAccountCommandsTest, ATransferIsCutToTheRoomLeftAtTheDestinationAndItsFeeFollows) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int feeOfRoom = data->getResouceTransferGold(2, 1000);
    // Guards the test itself. If moving 1000 cost as much as moving 3000, the gold check below
    // could not tell whether the amount had been cut.
    ASSERT_LT(feeOfRoom, data->getResouceTransferGold(2, 3000));
    captain(0)["Steel"] = 3000;
    captain(3)["Steel"] = kSteelDepot - 1000;
    // The request is 5000, the source holds 3000 and the destination has room for 1000. With just
    // the fee for 1000 in the account, the transfer passes only if it is cut to the room before
    // the fee is worked out.
    player()->setGoldLocal(feeOfRoom);
    EXPECT_TRUE(player()->transferResources(5000, 0, 0, 0, 3, nullptr, {}));

    // A destination the server filled above its capacity has no room, not a negative one:
    // nothing is moved and nothing is charged.
    captain(3)["Steel"] = kSteelDepot + 800;
    // With no gold at all the transfer still passes, because an amount of 0 costs nothing. A
    // negative room must not turn into a negative amount.
    player()->setGoldLocal(0);
    EXPECT_TRUE(player()->transferResources(2000, 0, 0, 0, 3, nullptr, {}));
    // The counterpart: the destination is emptied, so the full 1000 fits and costs the same fee as
    // before, and one gold less than that is refused.
    player()->setGoldLocal(feeOfRoom - 1);
    captain(3)["Steel"] = 0;
    LogCapture log;
    EXPECT_FALSE(player()->transferResources(1000, 0, 0, 0, 3, nullptr, {}));
    EXPECT_TRUE(log.contains("transferResources() -> insufficient gold"));
}

TEST_F(GamePlayerAccountCommandsTest, TheTransferReplySetsBothNationsWhateverTheActiveOneAndThenTellsTheCaller) {
    Caller caller;
    int callerSawDst = -1;
    captain(0)["Steel"] = 3000;
    player()->setGoldLocal(100);
    ASSERT_TRUE(player()->transferResources(
        1000, 0, 0, 0, 3, &caller, [&callerSawDst](const VariantMap&) { callerSawDst = player()->getSteel(3); }));
    // Each stock in the reply has its own number, so a source and destination that were swapped,
    // or fuel taken for debris, would show up in the checks.
    reply("transferResources", VariantMap{{"gold", 98},
                                          {"srcSlot", 0},
                                          {"dstSlot", 3},
                                          {"srcSteel", 2000},
                                          {"dstSteel", 1000},
                                          {"srcFuel", 1},
                                          {"dstFuel", 2},
                                          {"srcDebris", 3},
                                          {"dstDebris", 4}});
    EXPECT_EQ(player()->getGold(), 98);
    EXPECT_EQ(player()->getSteel(0), 2000);
    // Slot 3 is written although it is not active, unlike with purchases and boxes: a transfer
    // reply names both of its slots.
    EXPECT_EQ(player()->getSteel(3), 1000);
    EXPECT_EQ(player()->getFuel(0), 1);
    EXPECT_EQ(player()->getFuel(3), 2);
    EXPECT_EQ(player()->getDebris(0), std::min(3, player()->getDebrisCapacity(0)));
    EXPECT_EQ(player()->getDebris(3), std::min(4, player()->getDebrisCapacity(3)));
    // The callback read the destination's steel while it ran, and 1000 shows that the account had
    // been updated before.
    EXPECT_EQ(callerSawDst, 1000);
}

// ---- Bookmarks.

TEST_F(GamePlayerAccountCommandsTest, ARefusedBookmarkTakesBackOnlyWhatItAdded) {
    player()->getProfile()["FavoritePlayers"] = VariantVector{Variant(12)};
    player()->addFavoritePlayer(12);
    EXPECT_EQ(player()->getFavoritePlayerIDs(), (std::vector<int>{12}));
    // 12 was a favourite before the command, so the refusal has nothing to undo. For 30 below,
    // which the command did add, the same reply removes it.
    reply("addFavoritePlayer", VariantMap{{"succeeded", false}});
    EXPECT_EQ(player()->getFavoritePlayerIDs(), (std::vector<int>{12}));

    player()->addFavoritePlayer(30);
    EXPECT_EQ(player()->getFavoritePlayerIDs(), (std::vector<int>{12, 30}));
    reply("addFavoritePlayer", VariantMap{{"succeeded", false}});
    EXPECT_EQ(player()->getFavoritePlayerIDs(), (std::vector<int>{12}));

    // A second way to add a favourite. It sends the same command, so the same reply settles it,
    // and this time the accepted entry stays.
    player()->addPlayerToFavorites(30);
    reply("addFavoritePlayer", VariantMap{{"succeeded", true}});
    EXPECT_EQ(player()->getFavoritePlayerIDs(), (std::vector<int>{12, 30}));
}

TEST_F(GamePlayerAccountCommandsTest, DeletingABookmarkRemovesEveryCopyAndWaitsForNoReply) {
    player()->getProfile()["FavoritePlayers"] = VariantVector{Variant(5), Variant(8), Variant(5)};
    player()->removePlayerFromFavorites(5);
    EXPECT_EQ(player()->getFavoritePlayerIDs(), (std::vector<int>{8}));
    // The deletion is final on the client: with no reply awaited, there is nothing that could
    // bring the entry back.
    EXPECT_EQ(waiting("deleteFavoritePlayer"), 0u);
}

} // namespace
