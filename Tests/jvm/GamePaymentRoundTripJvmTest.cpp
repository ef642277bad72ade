// Store purchases on the wire and back: the Java billing stand-in reports the purchases
// the player owns, the store service sends each one to the scripted game server for
// verification, and every verdict the server returns is applied to the logged-in
// account and consumes its purchase.
#include "AccountRoundTripFixture.h"

#include "LogCapture.h"
#include "engine/Director.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"
#include "server/GamePayment.h"
#include "server/android/GamePaymentImp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kBilling = "ru/dremolin/kvr/BillingSystem";
constexpr const char* kPack = "gold_pack_1";

class GamePaymentRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so without this check
        // the rest would run on a half-built environment.
        if (HasFatalFailure()) {
            return;
        }
        // Billing state is reached through static Java methods and does not go away with the C++
        // singletons, so it is emptied before a new store service is created.
        JvmEnvironment::callStaticVoid(kBilling, "reset", "()V");
        GameAnalytics::resetInstance();
        GamePayment::destroyInstance();
        payment = GamePayment::getInstance();
        addProduct(kPack, "100 Gold (Kelvarra)", 4990000);
        // The two answers follow the order of the calls: the connection is confirmed first, and
        // the frame inside billingAnswers lets the service go on before the details are answered.
        billingAnswers("answerSetup", 0, "OK");
        billingAnswers("answerProductDetails", 0);
        ASSERT_NE(payment->getProductByInAppID(kPack), nullptr);
        // Drops the calls made during set-up, so that recordedCount in a test counts from zero.
        JvmEnvironment::clearRecordedCalls();
    }

    // Undoes the set-up before the base fixture takes its own part down, so the store service is
    // gone while the environment it used still stands.
    void TearDown() override {
        GamePayment::destroyInstance();
        GameAnalytics::resetInstance();
        JvmEnvironment::callStaticVoid(kBilling, "reset", "()V");
        JvmEnvironment::clearRecordedCalls();
        AccountRoundTripFixture::TearDown();
    }

    // A whole frame: the server and the session, then the engine, which hands the
    // billing answers to the store service and runs the controller's update.
    void tick() {
        frame();
        engine::Director::getInstance()->mainLoop(kFrame);
    }

    static jstring text(const std::string& value) { return JvmEnvironment::env()->NewStringUTF(value.c_str()); }

    // The displayed price is written with a comma, while the purchase event expected below reads
    // 4.99, the form that follows from the micros. The JNI signature fixes the argument order as
    // id, title, description, micros, price text, currency.
    static void addProduct(const std::string& id, const std::string& title, jlong micros) {
        jstring i = text(id), t = text(title), d = text("about " + id), f = text("4,99 EUR"), c = text("EUR");
        JvmEnvironment::callStaticVoid(kBilling, "addProduct",
                                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;"
                                       "Ljava/lang/String;)V",
                                       i, t, d, micros, f, c);
        // These calls come from native code that does not return to a Java caller, so local
        // references would pile up unless each is deleted by hand.
        for (jstring s : {i, t, d, f, c}) {
            JvmEnvironment::env()->DeleteLocalRef(s);
        }
    }

    static void ownPurchase(const std::string& token, const std::string& productId) {
        jstring t = text(token), p = text(productId);
        JvmEnvironment::callStaticVoid(kBilling, "ownPurchase", "(Ljava/lang/String;Ljava/lang/String;)V", t, p);
        JvmEnvironment::env()->DeleteLocalRef(t);
        JvmEnvironment::env()->DeleteLocalRef(p);
    }

    // The store answers its oldest open call of that kind, and the engine takes the answer.
    void billingAnswers(const char* method, int code, const std::string& message = "") {
        jstring m = text(message);
        JvmEnvironment::callStaticVoid(kBilling, method, "(ILjava/lang/String;)V", code, m);
        JvmEnvironment::env()->DeleteLocalRef(m);
        tick();
    }

    // A null array is reported as a failure as well as giving an empty list; otherwise a check
    // that nothing is owned any more would pass on it.
    static std::vector<std::string> ownedTokens() {
        JNIEnv* env = JvmEnvironment::env();
        auto array = static_cast<jobjectArray>(
            JvmEnvironment::callStaticObject(kBilling, "ownedTokens", "()[Ljava/lang/String;"));
        std::vector<std::string> tokens;
        if (array == nullptr) {
            ADD_FAILURE() << "no owned tokens";
            return tokens;
        }
        for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
            auto token = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            tokens.push_back(JvmEnvironment::toString(token));
            env->DeleteLocalRef(token);
        }
        env->DeleteLocalRef(array);
        return tokens;
    }

    // Matches the whole recorded line, arguments included, so a consumption of token-a is not
    // counted for token-b. The calls are held in one local list so that both iterators belong to
    // the same container.
    static size_t recordedCount(const std::string& call) {
        const Lines calls = JvmEnvironment::recordedCalls();
        return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
    }

    // The server's verdict on one purchase: finished, with the account's new totals.
    static VariantMap verdict(const std::string& token, int gold, int purchasedGold, int paid) {
        // The figures are totals and not increments. The test goes from 100 gold to 200 and then
        // 300 by sending 200 and 300.
        return VariantMap{
            {"transactions", VariantVector{VariantMap{{"id", token}, {"productID", kPack}, {"done", true}}}},
            {"gold", gold},
            {"purchasedGold", purchasedGold},
            {"showGold", 0},
            {"paid", paid},
            {"modifierBits", 0},
            {"modifiersTimeLeft", VariantMap()}};
    }

    // The complete request text with its types, parameters in alphabetical order. The product id
    // is spelled out here, so a change of kPack has to be repeated in this string.
    static std::string verification(const std::string& token) {
        return "cmd_profile room=none {cmd: UTF_STRING \"verifyGoogleIAP\", packageName: UTF_STRING "
               "\"ru.dremolin.kvr\", productID: UTF_STRING \"gold_pack_1\", token: UTF_STRING \"" +
               token + "\"}";
    }

    // Borrowed from the singleton; valid from SetUp until destroyInstance in TearDown.
    GamePayment* payment = nullptr;
};

TEST_F(GamePaymentRoundTripTest, TwoPurchasesReportedTogetherAreEachVerifiedCreditedAndConsumed) {
    LogCapture::expect("GameServiceSettings::settings() -> cannot read [game_service.plist]");
    LogCapture::expect("applyAchievements() -> achievements not found");
    // Both purchases are owned before the login, so a single store query finds them together.
    ownPurchase("token-a", kPack);
    ownPurchase("token-b", kPack);
    logIn();
    ASSERT_EQ(player->getGold(), 100);

    // The controller's first frame with a session asks the store for what is owned.
    tick();
    EXPECT_EQ(recordedCount("BillingSystem.queryPurchases"), 1u);
    billingAnswers("answerQueryPurchases", 0);
    EXPECT_EQ(sent(), (Lines{verification("token-a"), verification("token-b")}));
    // A purchase stays listed as pending after its request has gone out; it leaves the list with
    // the verdict.
    EXPECT_EQ(payment->getImp()->purchases.size(), 2u);

    // The server answers each request in turn, with the account's totals after it.
    ScriptedGameServer::pushAt(ScriptedGameServer::getTime(), "verifyGoogleIAP", verdict("token-a", 200, 100, 1));
    // Due one second after the first, so the single frame below applies only token-a, and the two
    // credits can be told apart.
    ScriptedGameServer::pushAt(ScriptedGameServer::getTime() + 1.0, "verifyGoogleIAP", verdict("token-b", 300, 200, 2));
    tick();
    EXPECT_EQ(player->getGold(), 200);
    EXPECT_EQ(player->getPurchasedGold(), 100);
    EXPECT_EQ(player->getPaid(), 1);
    EXPECT_EQ(recordedCount("BillingSystem.consumePurchase:token-a"), 1u);

    // Enough frames to reach the second verdict. The billing side stays silent meanwhile, which
    // leaves the first consumption open.
    for (int i = 0; i < 10; ++i) {
        tick();
    }
    EXPECT_EQ(player->getGold(), 300) << "the second verdict is applied as well";
    EXPECT_EQ(player->getPurchasedGold(), 200);
    EXPECT_EQ(player->getPaid(), 2);
    EXPECT_TRUE(payment->getImp()->purchases.empty());
    EXPECT_EQ(recordedCount("BillingSystem.consumePurchase:token-b"), 0u)
        << "the second consumption waits for the store to answer the first";
    // Both events are already there although token-b is not yet being consumed: reporting follows
    // the verdict, not the consumption.
    EXPECT_EQ(recordedCount("logAppsFlyerPurchaseEvent:gold_pack_1|4.99|4.99|EUR"), 2u) << "each purchase reported";

    // Closing the first consumption is what lets the second one start.
    billingAnswers("answerConsume", 0);
    tick();
    EXPECT_EQ(recordedCount("BillingSystem.consumePurchase:token-b"), 1u);
    billingAnswers("answerConsume", 0);
    EXPECT_TRUE(ownedTokens().empty()) << "both purchases consumed";
    EXPECT_FALSE(payment->isProcessing());
    EXPECT_TRUE(sent().empty()) << "nothing is verified twice";
}

} // namespace
