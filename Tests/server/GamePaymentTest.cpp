// The store service and its bridge without a Java side: the bridge's flags and records
// change as they do on the phone while its Java calls are logged and skipped, and the
// billing answers are handed to the bridge's handlers as the queued exports do.
#include "server/GamePayment.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuStore.h"
#include "server/GameServer.h"
#include "server/android/GamePaymentImp.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuShowReceivedGold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Details = GamePaymentImp::ProductDetails;
using Purchase = GamePaymentImp::Purchase;

// Only the two columns by which the tests look up products are filled in.
VariantMap productRow(int id, const std::string& inAppID) {
    return VariantMap{{"ID", Variant(id)}, {"InAppID", Variant(inAppID)}};
}

// The price is given in millionths of the currency unit, as the billing answer carries it: 990000
// stands for 0.99.
Details details(const std::string& id, const std::string& title, int64_t micros, const std::string& currency = "EUR") {
    Details item;
    item.productId = id;
    item.title = title;
    item.description = "about " + id;
    item.oneTimePurchaseOfferDetails.priceAmountMicros = micros;
    item.oneTimePurchaseOfferDetails.formattedPrice = "formatted " + id;
    item.oneTimePurchaseOfferDetails.priceCurrencyCode = currency;
    return item;
}

// The token is what identifies a purchase in the bridge's records, so tests that need several
// purchases must give different tokens. The product list may be empty.
Purchase purchase(const std::string& token, std::vector<std::string> products = {"gold_pack_1"}) {
    Purchase item;
    item.packageName = "ru.dremolin.kvr";
    item.products = std::move(products);
    item.purchaseToken = token;
    return item;
}

// The reason key is left out when empty, because its presence is what tells a refused transaction
// from a successful one. The done flag is separate: it says whether the purchase may be finished.
VariantMap transaction(const std::string& id, const std::string& productID, bool done, const std::string& reason = "") {
    VariantMap map{{"id", Variant(id)}, {"productID", Variant(productID)}, {"done", Variant(done)}};
    if (!reason.empty()) {
        map["reason"] = reason;
    }
    return map;
}

// A verification reply with every required key.
VariantMap verifyReply(VariantVector transactions) {
    // The transactions come from the caller; the other values are fixed so that the tests can look
    // for them in the account. Zero showGold keeps the received-gold display away unless a test
    // raises it.
    return VariantMap{{"transactions", Variant(std::move(transactions))},
                      {"gold", Variant(1500)},
                      {"purchasedGold", Variant(1000)},
                      {"showGold", Variant(0)},
                      {"paid", Variant(1)},
                      {"modifierBits", Variant(5)},
                      {"modifiersTimeLeft", Variant(VariantMap{{"2", Variant(3600)}})},
                      {"premiumDays", Variant(30)}};
}

// The service and its bridge are reached through borrowed pointers: both are valid only until
// TearDown() destroys the service.
class GamePaymentTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        // The instances outlive a single test. They are dropped first, so that getInstance() makes
        // a service whose billing set-up is still unanswered and a player without values from an
        // earlier test.
        GamePayment::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        payment = GamePayment::getInstance();
        // The rows are set directly in place of the game data. "NO" in the second row marks a
        // product that the store does not sell.
        payment->productsData = {productRow(1, "gold_pack_1"), productRow(2, "NO"), productRow(3, "premium_30")};
        imp = payment->getImp();
    }
    void TearDown() override {
        GamePayment::destroyInstance();
        // Tests raise this flag by hand without a real login, so it is lowered again before the
        // server is ended.
        GameServer::getInstance()->_loggedIn = false;
        GameServer::end();
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        engine::Director::destroyInstance();
        Zarezaduv::destroyInstance();
    }

    // Billing set up and both products of the game loaded.
    void ready() {
        // The order matters: the set-up answer enables purchases and leaves billing busy with the
        // request for details, and the details answer then fills the product list and makes it
        // idle. Without the second call, purchases would be refused as already processing.
        imp->onBillingSetupFinished(0, "");
        imp->onProductDetailsResponse(
            0, "", {details("gold_pack_1", "Gold (Kelvarra)", 990000), details("premium_30", "Premium", 4990000)});
    }

    static engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // One frame makes the scene the running one. Dialogs and the gold display are added to it,
        // so tests call this before they hand over a reply.
        engine::Director::getInstance()->mainLoop(0.0f);
        return scene;
    }

    GamePayment* payment = nullptr;
    GamePaymentImp* imp = nullptr;
};

// ---- Products

TEST_F(GamePaymentTest, StoreTitlesLoseOnlyTheirLastParenthesisedPart) {
    const struct {
        const char* title;
        const char* cleaned;
    } cases[] = {
        {"100 Gold (Kelvarra)", "100 Gold "},           // the space before stays
        {"Gold (x) pack (Kelvarra)", "Gold (x) pack "}, // only the last part goes
        {"Odd ) order (", "Odd ) order ("},             // last ")" before last "(": kept
        {"No brackets", "No brackets"},
        {"Open (only", "Open (only"},
        {"(All)", ""},
    };
    // The cut starts at the last opening bracket and needs a closing one after it. "Gold (x) pack
    // (Kelvarra)" therefore keeps "(x)", and a title that is nothing but brackets becomes empty.
    for (const auto& c : cases) {
        EXPECT_EQ(GamePaymentImp::cleanTitle(c.title), c.cleaned) << c.title;
    }
}

TEST_F(GamePaymentTest, PricesAreMicroUnitsOverAMillion) {
    EXPECT_FLOAT_EQ(GamePaymentImp::priceFromMicros(4990000), 4.99f);
    EXPECT_FLOAT_EQ(GamePaymentImp::priceFromMicros(0), 0.0f);
    // Beyond 32 bits of micro-units the price keeps its value.
    EXPECT_FLOAT_EQ(GamePaymentImp::priceFromMicros(3000000000LL), 3000.0f);
    // Both this amount and the one before exceed 2147483647, the largest signed 32-bit number;
    // narrowed to 32 bits on the way, they would give a wrong price.
    EXPECT_FLOAT_EQ(GamePaymentImp::priceFromMicros(129990000000LL), 129990.0f);
}

TEST_F(GamePaymentTest, ProductRowsAreFoundByIdAndStoreId) {
    // An unknown ID gives null, so the result is asserted before at() is called on it.
    ASSERT_NE(payment->getProductDataByID(3), nullptr);
    EXPECT_EQ(payment->getProductDataByID(3)->at("InAppID").asString(), "premium_30");
    EXPECT_EQ(payment->getProductDataByID(9), nullptr);
    ASSERT_NE(payment->getProductDataByInAppID("gold_pack_1"), nullptr);
    EXPECT_EQ(payment->getProductDataByInAppID("gold_pack_1")->at("ID").asInt(), 1);
    EXPECT_EQ(payment->getProductDataByInAppID("missing"), nullptr);
    EXPECT_EQ(payment->getProductInAppIDs(), (std::vector<std::string>{"gold_pack_1", "premium_30"}))
        << "rows not sold by the store are left out";
}

TEST_F(GamePaymentTest, DetailsAnswerBuildsTheProductsTheGameUses) {
    LogCapture log;
    Details withoutOffer;
    // Only the ID and the title are set, so the offer keeps its defaults and the product must come
    // out with price 0 and empty price texts instead of being dropped.
    withoutOffer.productId = "premium_30";
    withoutOffer.title = "Premium (Kelvarra)";
    imp->onProductDetailsResponse(0, "",
                                  {details("gold_pack_1", "Gold (Kelvarra)", 990000, "USD"),
                                   details("other_game_item", "Other", 100), withoutOffer});
    // Three details go in and two products come out, in the order of the answer: the ID without a
    // row in productsData is logged and left out.
    ASSERT_EQ(payment->products.size(), 2u);
    const GamePayment::Product& gold = payment->products[0];
    EXPECT_EQ(gold.inAppID, "gold_pack_1");
    EXPECT_EQ(gold.title, "Gold ");
    EXPECT_EQ(gold.description, "about gold_pack_1");
    EXPECT_FLOAT_EQ(gold.price, 0.99f);
    EXPECT_EQ(gold.formattedPrice, "formatted gold_pack_1");
    EXPECT_EQ(gold.currencyCode, "USD");
    const GamePayment::Product& premium = payment->products[1];
    EXPECT_EQ(premium.inAppID, "premium_30");
    EXPECT_FLOAT_EQ(premium.price, 0.0f);
    EXPECT_EQ(premium.formattedPrice, "");
    EXPECT_EQ(premium.currencyCode, "");
    EXPECT_TRUE(log.contains("onProductDetailsResponse() -> product with ID:other_game_item not used in game"));
    // The lookup returns the address of an element inside the list. Such a pointer, like the two
    // references above, must not be used after the next details answer, which rebuilds the list.
    EXPECT_EQ(payment->getProductByInAppID("premium_30"), &payment->products[1]);

    // An error answer carries no details and leaves the list empty.
    imp->onProductDetailsResponse(3, "unavailable", {});
    EXPECT_TRUE(payment->products.empty());
}

// ---- Set-up and purchases

TEST_F(GamePaymentTest, BillingIsBusyUntilItsSetUpAnswers) {
    // A new service counts as busy from the start, because its billing set-up has not been
    // answered.
    EXPECT_TRUE(payment->isProcessing());
    EXPECT_FALSE(imp->enabled);

    LogCapture log;
    imp->onBillingSetupFinished(3, "billing unavailable");
    EXPECT_FALSE(payment->isProcessing()) << "no details are asked for";
    EXPECT_FALSE(imp->enabled);
    EXPECT_TRUE(log.contains("onBillingSetupFinished() -> code:3 msg:billing unavailable"));
    // The product is put into the list by hand, so that the refusal can only come from the
    // disabled purchases and not from a missing product.
    payment->products.push_back(GamePayment::Product{"gold_pack_1", "Gold", "", 0.99f, "", "EUR"});
    payment->purchaseProduct("gold_pack_1");
    EXPECT_TRUE(log.contains("purchaseProduct() -> purchases disabled"));
    EXPECT_FALSE(payment->isProcessing());

    // A failed set-up is not final: a later answer with code 0 still enables purchases and goes on
    // to ask for the details.
    imp->onBillingSetupFinished(0, "");
    EXPECT_TRUE(imp->enabled);
    EXPECT_TRUE(payment->isProcessing()) << "the details are asked for";
}

TEST_F(GamePaymentTest, PurchaseStartsOnlyForALoadedProductWhileIdle) {
    ready();
    LogCapture log;
    // An unknown product must leave no trace. If the service became busy or the session flag were
    // set here, nothing would come back from billing to undo it.
    payment->purchaseProduct("premium_90");
    EXPECT_TRUE(log.contains("purchaseProduct() -> product with inAppID[premium_90] not found or not selling"));
    EXPECT_FALSE(payment->isProcessing());
    EXPECT_FALSE(GameLogic::getInstance()->_keepSessionOnResume);

    payment->purchaseProduct("premium_30");
    EXPECT_TRUE(payment->isProcessing());
    EXPECT_TRUE(GameLogic::getInstance()->_keepSessionOnResume) << "the billing screen must not end the session";

    // This product is loaded and could be bought, so only the purchase still open for "premium_30"
    // can be the reason for the refusal.
    payment->purchaseProduct("gold_pack_1");
    EXPECT_TRUE(log.contains("purchaseProduct() -> already processing!!!!!"));
}

TEST_F(GamePaymentTest, ReportedPurchasesAreKeptAndSentForVerification) {
    LogCapture::expect("onQueryPurchases() -> code:6 msg:error count:1");
    ready();
    GameServer::getInstance()->_loggedIn = true;
    // The answer ends the busy state. Purchases are recorded by token, so the one without products
    // is kept just like the other.
    imp->onPurchasesUpdated(0, "", {purchase("token-a"), purchase("token-b", {})});
    EXPECT_FALSE(payment->isProcessing());
    ASSERT_EQ(imp->purchases.size(), 2u);
    EXPECT_EQ(imp->purchases.at("token-b").products.size(), 0u);
    // One standing handler takes the replies of both verifications.
    const std::vector<GameServer::Response> handlers = GameServer::getInstance()->getResponses("verifyGoogleIAP");
    // The handler is registered once and stays after a reply. If each purchase added its own, a
    // single reply would be handled several times.
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_TRUE(handlers[0].persistent);

    // A failed or cancelled purchase sends nothing.
    imp->onPurchasesUpdated(1, "cancelled", {purchase("token-c")});
    EXPECT_EQ(imp->purchases.count("token-c"), 0u);

    // The pending query starts the list afresh, whatever its code.
    imp->onQueryPurchases(6, "error", {purchase("token-d")});
    // The tokens a and b from before are gone and only the purchase in this answer remains,
    // although its code is an error. For updated purchases, by contrast, a code other than 0 adds
    // nothing.
    EXPECT_EQ(imp->purchases.size(), 1u);
    EXPECT_EQ(imp->purchases.count("token-d"), 1u);
}

// ---- Finishing and consuming

TEST_F(GamePaymentTest, FinishedPurchasesAreConsumedOnceBillingIsIdle) {
    ready();
    imp->onPurchasesUpdated(0, "", {purchase("token-b"), purchase("token-a")});
    payment->processPendingTransactions(); // billing busy from now on
    ASSERT_TRUE(payment->isProcessing());

    LogCapture log;
    // Finishing takes the purchase out of the records and queues its token at once. The
    // consumption itself cannot start while the query is open, which is what the logged line says.
    payment->finishTransaction("token-b");
    payment->finishTransaction("token-a");
    EXPECT_TRUE(log.contains("consumePurchases() -> already processing!!!!!"));
    // The queue is an ordered set: the tokens come in alphabetical order whatever the order of
    // finishing, and a token finished twice would be held once.
    EXPECT_EQ(imp->tokensToConsume, (std::set<std::string>{"token-a", "token-b"}));
    EXPECT_TRUE(imp->purchases.empty());

    payment->update(0.016f);
    EXPECT_EQ(imp->tokensToConsume.size(), 2u) << "kept while billing is busy";
    // The answer to the query makes billing idle, but consumption starts only with the next
    // update(). The queue is emptied when that pass starts, not when its answer arrives.
    imp->onQueryPurchases(0, "", {});
    payment->update(0.016f);
    EXPECT_TRUE(imp->tokensToConsume.empty());
    EXPECT_TRUE(payment->isProcessing()) << "the consumption pass is under way";
    imp->onConsumeResponse(0, "", "token-a");
    EXPECT_FALSE(payment->isProcessing());
}

TEST_F(GamePaymentTest, FinishingAnUnknownTokenDoesNothingAndLogsOnlyItsStart) {
    ready();
    LogCapture log;
    // A purchase token is a secret, so a log line may show only its first eight characters, here
    // "01234567".
    payment->finishTransaction("0123456789abcdef-secret-part");
    EXPECT_TRUE(imp->tokensToConsume.empty());
    EXPECT_FALSE(payment->isProcessing());
    EXPECT_TRUE(log.contains("finishTransaction() -> token:01234567"));
    // All captured lines are searched, so a line added elsewhere on this path that prints the
    // whole token fails the test as well.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

// ---- Verification replies

TEST_F(GamePaymentTest, TwoSuccessfulTransactionsShowOneDialogAtATimeAndCreditTheAccount) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    ready();
    engine::Scene* scene = runScene();
    imp->onPurchasesUpdated(0, "", {purchase("token-1"), purchase("token-2", {"premium_30"})});
    LogCapture log;
    // The tokens match the two recorded purchases and both products are loaded, so each
    // transaction can be reported, credited and finished.
    payment->handleVerifyIAP(verifyReply(
        {Variant(transaction("token-1", "gold_pack_1", true)), Variant(transaction("token-2", "premium_30", true))}));
    EXPECT_TRUE(log.contains("handleVerifyIAP() -> transactionID:token-1 productID:gold_pack_1 succeeded"));
    EXPECT_TRUE(log.contains("handleVerifyIAP() -> transactionID:token-2 productID:premium_30 succeeded"));
    // The dialogs are counted by name because a lookup by name would find the first one and could
    // not tell one dialog from two.
    int dialogs = 0;
    for (engine::Node* child : scene->getChildren()) {
        dialogs += child->getName() == "__message__" ? 1 : 0;
    }
    EXPECT_EQ(dialogs, 1) << "the second dialog replaces the first";
    EXPECT_TRUE(imp->purchases.empty());
    // The account takes the gold figure of the reply once, however many transactions the reply
    // holds.
    EXPECT_EQ(GamePlayer::getInstance()->getGold(), 1500);
    EXPECT_EQ(GamePlayer::getInstance()->getPaid(), 1);
    EXPECT_TRUE(log.contains("handleVerifyIAP() -> gold:1500 showGold:0 purchasedGold:1000"));
}

TEST_F(GamePaymentTest, MissingLocalProductSkipsOnlyItsReportAndTheReplyIsStillApplied) {
    PackageLines::expectNoPriceFrames();
    LogCapture::expect("applyAchievements() -> achievements not found");
    // Details never loaded: the store screen was not opened since start-up.
    imp->onBillingSetupFinished(1, "");
    // The purchases are recorded although the billing set-up failed, so there is something to
    // finish when the reply comes.
    imp->onPurchasesUpdated(0, "", {purchase("token-1"), purchase("token-2")});
    engine::Scene* scene = runScene();
    LogCapture log;
    // Both transactions are for a product that has a row in productsData but no loaded details.
    // Two are needed to show that the first one's missing report does not end the loop before the
    // second is finished.
    VariantMap reply = verifyReply(
        {Variant(transaction("token-1", "gold_pack_1", true)), Variant(transaction("token-2", "gold_pack_1", true))});
    // A showGold above zero is what brings up the received-gold display; with the usual 0 it would
    // not appear.
    reply["showGold"] = 1000;
    payment->handleVerifyIAP(reply);
    EXPECT_TRUE(log.contains("handleVerifyIAP() -> productData or product not found"));
    EXPECT_EQ(scene->getChildByName("__message__"), nullptr);
    EXPECT_TRUE(imp->purchases.empty()) << "the later transaction was finished too";
    EXPECT_EQ(GamePlayer::getInstance()->getGold(), 1500);
    EXPECT_EQ(GamePlayer::getInstance()->getShowGold(), 1000);
    bool goldShown = false;
    // The display is recognised by its type, so the test does not depend on a node name.
    for (engine::Node* child : scene->getChildren()) {
        goldShown = goldShown || dynamic_cast<MenuShowReceivedGold*>(child) != nullptr;
    }
    EXPECT_TRUE(goldShown) << "the received gold is shown";
}

TEST_F(GamePaymentTest, RefusedTransactionIsLoggedAndFinishedOnlyWhenDone) {
    LogCapture::expect("handleVerifyIAP() -> transactionID:token-re productInAppID:gold_pack_1 failed. Reason:retry");
    LogCapture::expect("applyAchievements() -> achievements not found");
    ready();
    // The tokens differ only after their first eight characters, so both log lines show "token-re"
    // and can be told apart only by the reason.
    imp->onPurchasesUpdated(0, "", {purchase("token-refused-1"), purchase("token-refused-2")});
    engine::Scene* scene = runScene();
    LogCapture log;
    payment->handleVerifyIAP(verifyReply({Variant(transaction("token-refused-1", "gold_pack_1", true, "invalid")),
                                          Variant(transaction("token-refused-2", "gold_pack_1", false, "retry"))}));
    EXPECT_TRUE(
        log.contains("handleVerifyIAP() -> transactionID:token-re productInAppID:gold_pack_1 failed. Reason:invalid"));
    EXPECT_EQ(scene->getChildByName("__message__"), nullptr);
    // Both transactions failed, so the reason does not decide here. The first is marked done and
    // leaves the records; the second is not, and stays for another verification.
    EXPECT_EQ(imp->purchases.count("token-refused-1"), 0u) << "done: consumed";
    EXPECT_EQ(imp->purchases.count("token-refused-2"), 1u) << "not done: kept";
}

TEST_F(GamePaymentTest, ReplyLackingARequiredKeyChangesNothing) {
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [transactions]");
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [gold]");
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [purchasedGold]");
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [showGold]");
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [paid]");
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [modifierBits]");
    LogCapture::expect("ServerReply::hasKeys() -> [verifyIAP] ignored, missing key [modifiersTimeLeft]");
    ready();
    imp->onPurchasesUpdated(0, "", {purchase("token-1")});
    // 7 differs from the 1500 in the reply, so even a partly applied reply would show in the
    // account.
    GamePlayer::getInstance()->setGoldLocal(7);
    const char* keys[] = {"transactions", "gold",         "purchasedGold",    "showGold",
                          "paid",         "modifierBits", "modifiersTimeLeft"};
    for (const char* key : keys) {
        // The reply is built anew for each key, so that exactly one key is missing each time. The
        // keys have to be checked before the first transaction is handled: otherwise the purchase
        // would be finished and lost although the gold was not credited.
        VariantMap reply = verifyReply({Variant(transaction("token-1", "gold_pack_1", true))});
        reply.erase(key);
        payment->handleVerifyIAP(reply);
        EXPECT_EQ(GamePlayer::getInstance()->getGold(), 7) << key;
        EXPECT_EQ(imp->purchases.size(), 1u) << key;
    }
}

// The purchase stays pending rather than being finished with days or gold the account
// could not take: the next verification credits it.
TEST_F(GamePaymentTest, ReplyWithAValueOfTheWrongKindChangesNothingAndFinishesNothing) {
    LogCapture::expect("GamePayment::handleVerifyIAP() -> ignored, wrong kind [extraBoostDays]");
    LogCapture::expect("GamePayment::handleVerifyIAP() -> ignored, wrong kind [gold]");
    LogCapture::expect("GamePayment::handleVerifyIAP() -> ignored, wrong kind [premiumDays]");
    ready();
    imp->onPurchasesUpdated(0, "", {purchase("token-1")});
    GamePlayer* player = GamePlayer::getInstance();
    player->setGoldLocal(7);
    player->setPremiumDaysLocal(4);
    // The three cases are a text in place of a number, a null value and a list. "extraBoostDays"
    // is not in the usual reply and may be absent, but once present it must be of the right kind.
    const std::pair<const char*, Variant> cases[] = {
        {"premiumDays", Variant("thirty")}, {"extraBoostDays", Variant()}, {"gold", Variant(VariantVector())}};
    for (const auto& c : cases) {
        VariantMap reply = verifyReply({Variant(transaction("token-1", "gold_pack_1", true))});
        reply[c.first] = c.second;
        // The capture is made inside the loop so that it holds the lines of this reply only.
        // Comparing the whole list shows that the refusal is logged once and that nothing else is
        // logged after it.
        LogCapture log;
        payment->handleVerifyIAP(reply);
        EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("GamePayment::handleVerifyIAP() -> ignored, "
                                                                    "wrong kind [") +
                                                        c.first + "]"});
        EXPECT_EQ(player->getGold(), 7) << c.first;
        EXPECT_EQ(player->getPremiumDays(), 4) << c.first;
        EXPECT_EQ(imp->purchases.size(), 1u) << c.first;
    }
}

TEST_F(GamePaymentTest, ABoughtProductReachesTheOpenStoresHistory) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    PackageLines::expectNoCornerButtonFaces();
    PackageLines::expectNoPriceFrames();
    ready();
    // The view, the running scene and the search path to the layouts are set up before the store
    // is created, because the store is built from its layout file.
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
    runScene();
    engine::FileUtils::getInstance()->setSearchPaths({std::string(KVR_FIXTURES_DIR) + "/ui/"});
    GameServer::getInstance()->_loggedIn = true;
    MenuStore* store = MenuStore::create(MenuStore::CATEGORY_PREMIUM);
    ASSERT_NE(store, nullptr);
    // The store is not added to the scene, so the test holds a reference of its own until the
    // release at the end; the history box belongs to the store and is valid only that long.
    store->retain();
    auto* history = Helper::findNodeByName<MenuLayoutBox>(store, "#layoutV");
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getChildrenCount(), 0u);
    // The reply has no transactions at all: the new history entry comes from the "product" map
    // alone.
    VariantMap reply = verifyReply({});
    reply["product"] = VariantMap{{"ID", Variant(9)},
                                  {"ProductID", Variant(1)},
                                  {"Type", Variant("gold")},
                                  {"Amount", Variant(100)},
                                  {"Time", Variant(1700000000)}};
    payment->handleVerifyIAP(reply);
    EXPECT_EQ(history->getChildrenCount(), 1u) << "the credited purchase is listed";
    EXPECT_EQ(GamePlayer::getInstance()->getProfile().count("PremiumDays"), 1u);
    store->release();
}

// ---- Pending purchases at login

TEST_F(GamePaymentTest, PendingPurchasesAreQueriedOncePerLoginOnceBillingIsIdle) {
    GameLogic* logic = GameLogic::getInstance();
    GameServer::getInstance()->_loggedIn = true;
    LogCapture log;
    // Billing set-up is still unanswered, so the check is put off and not marked as made. Marked
    // too early, it would be skipped for the rest of this login.
    logic->update(0.1f);
    EXPECT_FALSE(logic->_pendingPurchasesChecked) << "set-up still open";

    // A failed set-up ends the busy state too, and that is enough for the next update to send the
    // query.
    imp->onBillingSetupFinished(1, "");
    logic->update(0.1f);
    EXPECT_TRUE(logic->_pendingPurchasesChecked);
    EXPECT_TRUE(payment->isProcessing()) << "the query is open";

    imp->onQueryPurchases(0, "", {});
    // Billing is idle again, so a second query could start now. Only the flag set above prevents
    // one on each further update.
    logic->update(0.1f);
    logic->update(0.1f);
    EXPECT_FALSE(payment->isProcessing()) << "asked once only";
    // A negative index means that no such line was logged. The capture began before the first
    // update, so this also shows that the query was not even tried while billing was busy.
    EXPECT_LT(log.indexOfPrefix("processPendingTransactions() -> already processing"), 0);
}

} // namespace
