// The store bridge against the Java BillingSystem stand-in: each call reaches Java with
// its arguments, and each answer, made on a billing thread of its own, is converted
// there and handled on the engine thread at the next frame.
#include "PackageLines.h"
#include "server/android/GamePaymentImp.h"

#include "JvmEnvironment.h"
#include "LogCapture.h"

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"
#include "server/GamePayment.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// JNI class lookups take the name with slashes instead of dots.
constexpr const char* kBilling = "ru/dremolin/kvr/BillingSystem";

using Lines = std::vector<std::string>;

class GamePaymentImpTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        JvmEnvironment::resetJniHelper();
        jobject activity = JvmEnvironment::newObject(JvmEnvironment::kActivityClass);
        ASSERT_NE(activity, nullptr);
        engine::JniHelper::setActivity(activity);
        // The helper has been given the activity, so the local reference is dropped here. Native
        // test code has no returning Java frame that would free it.
        JvmEnvironment::env()->DeleteLocalRef(activity);
        JvmEnvironment::callStaticVoid(kBilling, "reset", "()V");
        JvmEnvironment::clearRecordedCalls();
        GamePlayer::destroyInstance();
        GameAnalytics::resetInstance();
        GamePayment::destroyInstance();
        engine::Director::getInstance();
        // Creating the service already calls Java, and a test checks for that "initialize" record.
        // The records must therefore be cleared before this line and not after it.
        payment = GamePayment::getInstance();
        // Three products of the game, of which the second has "NO" as its store ID. Such an entry
        // must not be asked for in the store, which leaves two IDs in the query.
        payment->productsData = {VariantMap{{"ID", Variant(1)}, {"InAppID", Variant("gold_pack_1")}},
                                 VariantMap{{"ID", Variant(2)}, {"InAppID", Variant("NO")}},
                                 VariantMap{{"ID", Variant(3)}, {"InAppID", Variant("premium_30")}}};
        imp = payment->getImp();
    }
    void TearDown() override {
        EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck()) << "a Java exception was left";
        GamePayment::destroyInstance();
        GameAnalytics::resetInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Director::destroyInstance();
        JvmEnvironment::callStaticVoid(kBilling, "reset", "()V");
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::clearRecordedCalls();
    }

    static void frame() { engine::Director::getInstance()->mainLoop(0.016f); }

    // Returns a local reference that the caller has to delete, as the helpers below do.
    static jstring text(const std::string& value) { return JvmEnvironment::env()->NewStringUTF(value.c_str()); }

    // Static BillingSystem scripting calls taking (int code, String message).
    static void answer(const char* method, int code, const std::string& message = "") {
        jstring m = text(message);
        JvmEnvironment::callStaticVoid(kBilling, method, "(ILjava/lang/String;)V", code, m);
        JvmEnvironment::env()->DeleteLocalRef(m);
    }

    // The price is given in millionths of the currency unit, so 4990000 stands for 4.99. It is a
    // jlong because larger prices do not fit into 32 bits. The arguments must follow the order of
    // the signature, with the price in fourth place.
    static void addProduct(const std::string& id, const std::string& title, jlong micros) {
        jstring i = text(id), t = text(title), d = text("about " + id), f = text("formatted"), c = text("EUR");
        JvmEnvironment::callStaticVoid(kBilling, "addProduct",
                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;"
                                       "Ljava/lang/String;)V",
                                       i, t, d, micros, f, c);
        for (jstring s : {i, t, d, f, c}) {
            JvmEnvironment::env()->DeleteLocalRef(s);
        }
    }

    static void answerPurchase(int code, const std::string& token, const char* productId) {
        jstring m = text(""), t = text(token);
        // A null product reaches Java as a null string and not as an empty one, which lets a test
        // script a purchase without a product.
        jstring p = productId != nullptr ? text(productId) : nullptr;
        JvmEnvironment::callStaticVoid(kBilling, "answerPurchase",
                                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", code, m, t, p);
        JvmEnvironment::env()->DeleteLocalRef(m);
        JvmEnvironment::env()->DeleteLocalRef(t);
        if (p != nullptr) {
            JvmEnvironment::env()->DeleteLocalRef(p);
        }
    }

    // Looks for an exact line anywhere in the records. It says nothing about order, so tests that
    // depend on order read the list themselves.
    static bool recorded(const std::string& call) {
        const Lines calls = JvmEnvironment::recordedCalls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Billing set up and the store's products loaded.
    void ready() {
        addProduct("gold_pack_1", "100 Gold (Kelvarra)", 4990000);
        addProduct("premium_30", "Premium", 129990000000LL);
        answer("answerSetup", 0, "OK");
        frame();
        answer("answerProductDetails", 0);
        frame();
    }

    GamePayment* payment = nullptr;
    GamePaymentImp* imp = nullptr;
};

TEST_F(GamePaymentImpTest, SetUpThenDetailsFillTheProductList) {
    EXPECT_TRUE(recorded("BillingSystem.initialize"));
    addProduct("gold_pack_1", "100 Gold (Kelvarra)", 4990000);
    addProduct("premium_30", "Premium", 129990000000LL);
    // The store also knows a product that the game does not list. It must appear neither in the
    // query nor among the two products at the end.
    addProduct("other_game", "Other", 1000000);

    answer("answerSetup", 0, "OK");
    EXPECT_FALSE(imp->enabled) << "handled on the engine thread, at the next frame";
    frame();
    EXPECT_TRUE(imp->enabled);
    EXPECT_TRUE(recorded("BillingSystem.queryProductDetails:gold_pack_1,premium_30"));
    // The service stays busy from the query until its answer is handled, which is why the flag is
    // checked on both sides of the next frame.
    EXPECT_TRUE(payment->isProcessing());

    answer("answerProductDetails", 0);
    frame();
    EXPECT_FALSE(payment->isProcessing());
    ASSERT_EQ(payment->products.size(), 2u);
    EXPECT_EQ(payment->products[0].inAppID, "gold_pack_1");
    // The title is cut at the opening bracket, which removes the application name the store
    // appends. The space before the bracket remains.
    EXPECT_EQ(payment->products[0].title, "100 Gold ");
    EXPECT_EQ(payment->products[0].description, "about gold_pack_1");
    EXPECT_FLOAT_EQ(payment->products[0].price, 4.99f);
    EXPECT_EQ(payment->products[0].formattedPrice, "formatted");
    EXPECT_EQ(payment->products[0].currencyCode, "EUR");
    // 129990000000 millionths make 129990. Squeezed into 32 bits on the way, the amount would wrap
    // round and give a different price.
    EXPECT_FLOAT_EQ(payment->products[1].price, 129990.0f) << "a price beyond 32 bits of micro-units";
}

TEST_F(GamePaymentImpTest, PurchaseIsVerifiedCreditedAndConsumed) {
    LogCapture::expect("applyAchievements() -> achievements not found");
    ready();
    payment->purchaseProduct("gold_pack_1");
    EXPECT_TRUE(recorded("BillingSystem.launchBillingFlow:gold_pack_1"));

    answerPurchase(0, "purchase-token-1", "gold_pack_1");
    frame();
    EXPECT_FALSE(payment->isProcessing());
    ASSERT_EQ(imp->purchases.count("purchase-token-1"), 1u);
    // A reference into the map of unfinished purchases. It must not be used once the reply below
    // has been handled, because finished purchases are removed from that map.
    const GamePaymentImp::Purchase& bought = imp->purchases.at("purchase-token-1");
    EXPECT_EQ(bought.packageName, "ru.dremolin.kvr");
    EXPECT_EQ(bought.products, std::vector<std::string>{"gold_pack_1"});
    EXPECT_EQ(bought.orderId, "GPA.purchase-token-1");
    EXPECT_EQ(bought.purchaseState, 1);
    EXPECT_EQ(bought.quantity, 1);
    EXPECT_EQ(bought.signature, "signature");
    // The time differs from run to run, so only a lower bound is checked. The bound itself is
    // beyond 32 bits, so a shortened value would fail.
    EXPECT_GT(bought.purchaseTime, 1600000000000LL);

    JvmEnvironment::clearRecordedCalls();
    // The server's reply is passed in directly, so no connection is needed. The transaction is
    // matched to the purchase by its token, sent as "id".
    payment->handleVerifyIAP(VariantMap{
        {"transactions",
         Variant(VariantVector{Variant(VariantMap{
             {"id", Variant("purchase-token-1")}, {"productID", Variant("gold_pack_1")}, {"done", Variant(true)}})})},
        {"gold", Variant(600)},
        {"purchasedGold", Variant(100)},
        {"showGold", Variant(0)},
        {"paid", Variant(1)},
        {"modifierBits", Variant(0)},
        {"modifiersTimeLeft", Variant(VariantMap())}});
    // The finished purchase is consumed first, then the first-purchase events go out.
    const Lines calls = JvmEnvironment::recordedCalls();
    ASSERT_GE(calls.size(), 4u); // the achievements of the reply may add their own
    EXPECT_EQ(calls[0], "BillingSystem.consumePurchase:purchase-token-1");
    // rfind with position 0 tests whether the line begins with this prefix, so the parameters are
    // left to the next check.
    EXPECT_EQ(calls[1].rfind("logAppsFlyerEvent:p_first|", 0), 0u) << calls[1];
    // The float closest to 4.99 is slightly smaller, and seven digits show it as 4.9899998. The
    // purchase event below gets the same price and shows it as 4.99.
    EXPECT_EQ(calls[2], "logFirebaseEvent:p_first|Bundle{currency=EUR, p_id=gold_pack_1, price=4.9899998, "
                        "revenue=4.9899998}");
    EXPECT_EQ(calls[3], "logAppsFlyerPurchaseEvent:gold_pack_1|4.99|4.99|EUR");
    // The consumption has been requested but not answered, so the service is busy again until the
    // answer is handled.
    EXPECT_TRUE(payment->isProcessing());
    EXPECT_EQ(GamePlayer::getInstance()->getGold(), 600);

    answer("answerConsume", 0);
    frame();
    EXPECT_FALSE(payment->isProcessing());
}

TEST_F(GamePaymentImpTest, OneReplyOnANeverPaidAccountReportsEveryPurchaseAsTheFirst) {
    LogCapture::expect(
        "handleVerifyIAP() -> transactionID:token-fi productInAppID:gold_pack_1 failed. Reason:already done");
    LogCapture::expect("applyAchievements() -> achievements not found");
    ready();
    answerPurchase(0, "purchase-token-1", "gold_pack_1");
    frame();
    answerPurchase(0, "purchase-token-2", "premium_30");
    frame();
    ASSERT_EQ(imp->purchases.size(), 2u);
    // This is the precondition for the first-purchase events: the account has not paid for
    // anything before the reply.
    ASSERT_EQ(GamePlayer::getInstance()->getPaid(), 0);

    // Each entry says "done", and the reason decides: with a text such as "already done" the
    // transaction counts as failed, with the default it is accepted.
    auto transaction = [](const char* id, const char* productID, const char* reason = "") {
        return Variant(VariantMap{{"id", Variant(id)},
                                  {"productID", Variant(productID)},
                                  {"done", Variant(true)},
                                  {"reason", Variant(reason)}});
    };
    JvmEnvironment::clearRecordedCalls();
    payment->handleVerifyIAP(VariantMap{
        // The server refuses a purchase it finished before, whose token the bridge dropped.
        {"transactions", Variant(VariantVector{transaction("token-finished-before", "gold_pack_1", "already done"),
                                               transaction("purchase-token-1", "gold_pack_1"),
                                               transaction("purchase-token-2", "premium_30")})},
        {"gold", Variant(600)},
        {"purchasedGold", Variant(100)},
        {"showGold", Variant(0)},
        {"paid", Variant(2)},
        {"modifierBits", Variant(0)},
        {"modifiersTimeLeft", Variant(VariantMap())}});

    const Lines calls = JvmEnvironment::recordedCalls();
    auto count = [&calls](const std::string& prefix) {
        return std::count_if(calls.begin(), calls.end(),
                             [&prefix](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    };
    // Both accepted purchases are reported as the first, because the "paid" value of the reply
    // reaches the account only after the transactions are handled.
    EXPECT_EQ(count("logAppsFlyerEvent:p_first|"), 2) << "the paid test uses the account from before the reply";
    EXPECT_EQ(count("logAppsFlyerEvent:p_custom|"), 0);
    EXPECT_EQ(count("logAppsFlyerPurchaseEvent:gold_pack_1|"), 1);
    EXPECT_EQ(count("logAppsFlyerPurchaseEvent:premium_30|"), 1);
    // The token the bridge no longer holds is not consumed; the first known one starts
    // the consumption pass and the second waits for its answer.
    EXPECT_EQ(count("BillingSystem.consumePurchase:token-finished-before"), 0);
    EXPECT_EQ(count("BillingSystem.consumePurchase:purchase-token-1"), 1);
    // Consumption runs one token at a time. The first was taken out and sent to the store, so only
    // the second is left in the set.
    EXPECT_EQ(imp->tokensToConsume, (std::set<std::string>{"purchase-token-2"}));
    EXPECT_TRUE(imp->purchases.empty());
    EXPECT_EQ(GamePlayer::getInstance()->getPaid(), 2);

    answer("answerConsume", 0);
    frame();
    // Handling the answer ends the first consumption, and the following update of the service
    // starts the one still waiting.
    payment->update(0.016f);
    EXPECT_TRUE(recorded("BillingSystem.consumePurchase:purchase-token-2"));
}

TEST_F(GamePaymentImpTest, PendingQueryReportsOwnedPurchasesEvenWithoutAProduct) {
    // A code other than 0 leaves billing disabled. The query for pending purchases is still sent
    // afterwards, so it does not depend on a successful setup.
    answer("answerSetup", 3, "unavailable");
    frame();
    EXPECT_FALSE(imp->enabled);
    jstring token = text("owned-token");
    JvmEnvironment::callStaticVoid(kBilling, "ownPurchase", "(Ljava/lang/String;Ljava/lang/String;)V", token,
                                   static_cast<jstring>(nullptr));
    JvmEnvironment::env()->DeleteLocalRef(token);

    payment->processPendingTransactions();
    EXPECT_TRUE(recorded("BillingSystem.queryPurchases"));
    LogCapture log;
    answer("answerQueryPurchases", 0);
    frame();
    EXPECT_TRUE(log.contains("onQueryPurchases() -> code:0 msg: count:1"));
    ASSERT_EQ(imp->purchases.count("owned-token"), 1u);
    // A missing product becomes an empty list and not a list with an empty name. The purchase is
    // still kept under its token.
    EXPECT_TRUE(imp->purchases.at("owned-token").products.empty());
}

TEST_F(GamePaymentImpTest, AnswerArrivingAfterARestartGoesToTheNewService) {
    GamePayment::restart();
    // The restart replaces the service, so the pointers taken in SetUp are out of date and both
    // must be fetched again.
    payment = GamePayment::getInstance();
    imp = payment->getImp();
    answer("answerSetup", 0, "OK");
    frame();
    EXPECT_TRUE(imp->enabled);

    answer("answerSetup", 0, "OK");
    // The answer is already on its way when the service is destroyed. Its handler has to look up
    // the current service when it runs, since a pointer kept from earlier would be dangling by
    // then.
    GamePayment::destroyInstance();
    frame(); // no service: the answer is dropped
    // This check has to use the call that does not create a service, because getInstance() would
    // make a new one.
    EXPECT_EQ(GamePayment::getInstanceIfExists(), nullptr);
}

} // namespace
