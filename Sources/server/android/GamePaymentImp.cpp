/*
 * Drives the Java BillingSystem object and turns its answers into GamePayment's product list and
 * purchase checks. Set-up leads to the product query. Purchases reported by Java are recorded by
 * token and sent for verification, and finishTransaction() later passes a token on to be consumed.
 * These steps share the processing flag: a request sets it, an answer clears it, and purchase,
 * pending-purchase and consume requests are held off while it is set. Answers arrive on a Java
 * thread, are copied into C++ records there, and are handled on the engine thread.
 */
#include "server/android/GamePaymentImp.h"

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/Scheduler.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"
#include "server/GamePayment.h"

#include <functional>
#include <utility>

namespace {

// A JNI signature writes a nested class with $, here OneTimePurchaseOfferDetails inside
// ProductDetails. It has to match the Java return type exactly for the method to be found.
constexpr const char* kOfferSignature = "()Lcom/android/billingclient/api/ProductDetails$OneTimePurchaseOfferDetails;";

// The ids of a Purchase's "getProducts" list.
std::vector<std::string> productIdsOf(JNIEnv* env, jobject purchase, const char* caller) {
    // The Java list is not walked through an iterator: toArray() turns it into an object array in
    // one call, which is then read as strings. Both local references are released at once because
    // this runs for each purchase of an answer.
    jobject list = JniUtils::callObjectMethod(env, purchase, "getProducts", "()Ljava/util/List;", caller);
    if (list == nullptr) {
        return {};
    }
    auto array =
        static_cast<jobjectArray>(JniUtils::callObjectMethod(env, list, "toArray", "()[Ljava/lang/Object;", caller));
    std::vector<std::string> products = JniUtils::stringArrayToVector(env, array);
    JniUtils::deleteLocalRef(env, array);
    JniUtils::deleteLocalRef(env, list);
    return products;
}

// Java calls arrive on a Java thread: the work runs on the engine thread, on the bridge
// of the store service that exists then.
void performWithImp(std::function<void(GamePaymentImp*)> work) {
    // Uses the lookup that does not create a director, so an answer arriving without an engine is
    // logged and dropped.
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (director == nullptr) {
        KVLog("GamePaymentImp -> no engine to hand the billing answer to");
        return;
    }
    director->getScheduler()->performFunctionInEngineThread([work = std::move(work)]() {
        // Looked up when the work runs, not when it is queued: the store service may have gone in
        // between, and then the answer is dropped.
        GamePayment* payment = GamePayment::getInstanceIfExists();
        if (payment != nullptr) {
            work(payment->getImp());
        }
    });
}

using PurchasesHandler = void (GamePaymentImp::*)(GamePaymentImp::BillingResponseCode, const std::string&,
                                                  const std::vector<GamePaymentImp::Purchase>&);

// The purchase answers differ only in the handler they are given to.
void performWithPurchases(JNIEnv* env, jint code, jstring message, jobjectArray purchases, PurchasesHandler handler) {
    // The message and the purchases are copied out before queuing, since their Java references end
    // with the native call that brought them and do not hold on another thread.
    std::string text = JniUtils::toStdString(message);
    auto records = GamePaymentImp::readPurchaseArray(env, purchases);
    performWithImp([handler, code, text = std::move(text), records = std::move(records)](GamePaymentImp* imp) {
        (imp->*handler)(code, text, records);
    });
}

} // namespace

// Gets the BillingSystem from the activity and starts its set-up, whose result comes later in
// onBillingSetupFinished(). The early returns leave billingSystem null, and callVoid() and
// callWithString() then log and return.
GamePaymentImp::GamePaymentImp(GamePayment* owner) : payment(owner) {
    const char* caller = "GamePaymentImp()";
    KVLog("GamePaymentImp() -> getting billing system");
    // Busy until billing answers its set-up.
    processing = true;
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) {
        KVLog("%s -> no Java VM", caller);
        return;
    }
    jobject activity = engine::JniHelper::getActivity();
    jclass activityClass = JniUtils::loadClass(kActivityClass);
    // The class check comes before the call because a method id looked up in kActivityClass may be
    // used only on an object of that class or a subclass.
    if (activity == nullptr || activityClass == nullptr || !env->IsInstanceOf(activity, activityClass)) {
        KVLog("%s -> no activity of class [%s]", caller, kActivityClass);
        JniUtils::deleteLocalRef(env, activityClass);
        return;
    }
    jmethodID getBillingSystem =
        env->GetMethodID(activityClass, "getBillingSystem", "()Lru/dremolin/kvr/BillingSystem;");
    // The method id stays good after this release: the activity is an instance of the class and
    // keeps it loaded.
    JniUtils::deleteLocalRef(env, activityClass);
    // A failed lookup returns null and also leaves a Java exception pending, which must be cleared
    // before more JNI calls are made.
    if (JniUtils::clearException(env, caller) || getBillingSystem == nullptr) {
        KVLog("%s -> cannot get java method info", caller);
        return;
    }
    jobject object = env->CallObjectMethod(activity, getBillingSystem);
    if (JniUtils::clearException(env, caller) || object == nullptr) {
        KVLog("%s -> no billing system", caller);
        JniUtils::deleteLocalRef(env, object);
        return;
    }
    // The local reference does not last beyond the current native call, while the billing object
    // is needed until the destructor.
    billingSystem = env->NewGlobalRef(object);
    JniUtils::deleteLocalRef(env, object);
    // Has to follow the assignment of billingSystem, which callVoid() tests and calls.
    callVoid("initialize", caller);
    KVLog("GamePaymentImp() -> initialized");
}

GamePaymentImp::~GamePaymentImp() {
    if (billingSystem != nullptr) {
        JniUtils::deleteGlobalRef(engine::JniHelper::getEnv(), billingSystem);
        billingSystem = nullptr;
    }
}

// ---- Calls to Java

void GamePaymentImp::callVoid(const char* name, const char* caller) {
    JNIEnv* env = billingSystem != nullptr ? engine::JniHelper::getEnv() : nullptr;
    if (env == nullptr) {
        KVLog("%s -> no Java BillingSystem object", caller);
        return;
    }
    JniUtils::callVoidMethod(env, billingSystem, name, caller);
}

// Calls a Java method that takes one String and returns nothing. An exception it throws is cleared
// here, so it is not left pending for the next JNI call, and the caller is not told of it.
void GamePaymentImp::callWithString(const char* name, const std::string& argument, const char* caller) {
    JNIEnv* env = billingSystem != nullptr ? engine::JniHelper::getEnv() : nullptr;
    if (env == nullptr) {
        KVLog("%s -> no Java BillingSystem object", caller);
        return;
    }
    // Found before the Java string is made, so that a missing method returns with nothing to
    // release.
    jmethodID id = JniUtils::getMethod(env, billingSystem, name, "(Ljava/lang/String;)V", caller);
    if (id == nullptr) {
        return;
    }
    jstring text = JniUtils::safeCreateJavaUTFString(argument);
    env->CallVoidMethod(billingSystem, id, text);
    JniUtils::clearException(env, caller);
    JniUtils::deleteLocalRef(env, text);
}

// Does nothing until set-up has succeeded. Otherwise it sends the game's in-app ids to Java, and
// the answer refills the product list in onProductDetailsResponse().
void GamePaymentImp::loadProducts() {
    const char* caller = "GamePaymentImp::loadProducts()";
    if (!enabled) {
        return;
    }
    processing = true;
    JNIEnv* env = billingSystem != nullptr ? engine::JniHelper::getEnv() : nullptr;
    if (env == nullptr) {
        KVLog("%s -> no Java BillingSystem object", caller);
        return;
    }
    jmethodID id = JniUtils::getMethod(env, billingSystem, "queryProductDetails", "([Ljava/lang/String;)V", caller);
    if (id == nullptr) {
        return;
    }
    // The ids come from GamePayment, so Java is asked only about products the game itself lists.
    jobjectArray array = JniUtils::newStringArray(env, payment->getProductInAppIDs(), caller);
    if (array == nullptr) {
        KVLog("%s -> cannot make the product id array", caller);
        return;
    }
    env->CallVoidMethod(billingSystem, id, array);
    JniUtils::clearException(env, caller);
    JniUtils::deleteLocalRef(env, array);
}

// A request made while billing is disabled or busy is dropped, not queued, so the caller has to
// ask again. The outcome of one that was sent arrives in onPurchasesUpdated().
void GamePaymentImp::purchaseProduct(const std::string& inAppID) {
    if (!enabled) {
        KVLog("purchaseProduct() -> purchases disabled");
        return;
    }
    if (processing) {
        KVLog("purchaseProduct() -> already processing!!!!!");
        return;
    }
    processing = true;
    // The billing screen sends the app to the background; coming back must keep the session.
    GameLogic::getInstance()->_keepSessionOnResume = true;
    callWithString("launchBillingFlow", inAppID, "GamePaymentImp::purchaseProduct()");
}

// Asks Java for the purchases it still holds. The answer goes to onQueryPurchases(), which records
// them again and sends each for verification, so a purchase that was not finished earlier gets
// another chance.
void GamePaymentImp::processPendingTransactions() {
    if (processing) {
        KVLog("processPendingTransactions() -> already processing!!!!!");
        return;
    }
    processing = true;
    callVoid("queryPurchases", "GamePaymentImp::processPendingTransactions()");
}

void GamePaymentImp::finishTransaction(const std::string& token) {
    KVLog("finishTransaction() -> token:%s", GamePayment::tokenForLog(token).c_str());
    // Only a token recorded by verifyPurchases() is accepted. A second call with the same token
    // finds no record and ends here, so it is not consumed twice through this path.
    auto found = purchases.find(token);
    if (found == purchases.end()) {
        return;
    }
    // The token changes hands here: it leaves the purchase records and waits in tokensToConsume
    // until billing is free.
    tokensToConsume.insert(token);
    purchases.erase(found);
    consumePurchases();
}

void GamePaymentImp::consumePurchases() {
    if (tokensToConsume.empty()) {
        return;
    }
    // Returning here loses nothing: the tokens stay in tokensToConsume, and update() tries again
    // once the flag is clear.
    if (processing) {
        KVLog("consumePurchases() -> already processing!!!!!");
        return;
    }
    processing = true;
    for (const std::string& token : tokensToConsume) {
        callWithString("consumePurchase", token, "GamePaymentImp::consumePurchases()");
    }
    // Emptied after the loop, which walks this same container. Tokens finished later start a new
    // batch.
    tokensToConsume.clear();
}

// Picks up tokens whose consumption was put off because another request was running. Both
// conditions are tested first, so a busy spell does not write a log line on each update.
void GamePaymentImp::update(float /*dt*/) {
    if (!processing && !tokensToConsume.empty()) {
        consumePurchases();
    }
}

// ---- Answers of Java, on the engine thread

void GamePaymentImp::onBillingSetupFinished(BillingResponseCode code, const std::string& message) {
    // The flag set in the constructor is released first; when set-up succeeded, loadProducts()
    // takes it again for the product query. On another code `enabled` is false and loadProducts()
    // returns at once.
    processing = false;
    KVLog("onBillingSetupFinished() -> code:%i msg:%s", code, message.c_str());
    enabled = code == kBillingOK;
    loadProducts();
}

// Cuts out the last bracketed part, the place where Google Play puts the app's name. For "Gold
// (Game)" open is 5 and close is 10, so 6 characters go and "Gold " remains, with its space. In
// "Pack (x2) (Game)" only "(Game)" goes.
std::string GamePaymentImp::cleanTitle(const std::string& title) {
    const size_t open = title.rfind('(');
    const size_t close = title.rfind(')');
    // A title without a full pair, or one such as "a) (b" where the last opening bracket follows
    // the last closing one, is returned unchanged; the length computed below needs open to come
    // before close.
    if (open == std::string::npos || close == std::string::npos || open > close) {
        return title;
    }
    std::string cleaned = title;
    cleaned.erase(open, close - open + 1);
    return cleaned;
}

// The store gives prices in millionths of the currency unit: 1990000 becomes 1.99. The division is
// done in double because a float holds whole numbers exactly only up to 16777216, less than 17
// units in micros.
float GamePaymentImp::priceFromMicros(int64_t micros) {
    return static_cast<float>(static_cast<double>(micros) / 1000000.0);
}

void GamePaymentImp::onProductDetailsResponse(BillingResponseCode code, const std::string& message,
                                              const std::vector<ProductDetails>& details) {
    processing = false;
    KVLog("onProductDetailsResponse() -> code:%i msg:%s", code, message.c_str());
    // The list is rebuilt from each answer, so products of an earlier one do not stay or appear
    // twice.
    payment->products.clear();
    for (const ProductDetails& item : details) {
        // A product the game has no data for is logged and left out, so the list holds only items
        // that GamePayment can look up.
        if (payment->getProductDataByInAppID(item.productId) == nullptr) {
            KVLog("onProductDetailsResponse() -> product with ID:%s not used in game", item.productId.c_str());
            continue;
        }
        GamePayment::Product product;
        product.inAppID = item.productId;
        product.title = cleanTitle(item.title);
        product.description = item.description;
        product.price = priceFromMicros(item.oneTimePurchaseOfferDetails.priceAmountMicros);
        product.formattedPrice = item.oneTimePurchaseOfferDetails.formattedPrice;
        product.currencyCode = item.oneTimePurchaseOfferDetails.priceCurrencyCode;
        payment->products.push_back(std::move(product));
    }
}

void GamePaymentImp::verifyPurchases(const std::vector<Purchase>& reported) {
    for (const Purchase& purchase : reported) {
        // Recorded before the check is sent, because finishTransaction() accepts only tokens found
        // here. A token reported again replaces its record and does not add a second one.
        purchases[purchase.purchaseToken] = purchase;
        // The check names one product: the first in the purchase's list, or an empty id when the
        // list is empty.
        payment->verifyGoogleIAP(purchase.packageName, purchase.products.empty() ? std::string() : purchase.products[0],
                                 purchase.purchaseToken);
    }
}

void GamePaymentImp::onQueryPurchases(BillingResponseCode code, const std::string& message,
                                      const std::vector<Purchase>& reported) {
    processing = false;
    KVLog("onQueryPurchases() -> code:%i msg:%s count:%zi", code, message.c_str(), reported.size());
    // This answer is a full list, so the old records are dropped before the reported purchases are
    // entered. onPurchasesUpdated() brings only news and keeps them.
    purchases.clear();
    verifyPurchases(reported);
}

void GamePaymentImp::onPurchasesUpdated(BillingResponseCode code, const std::string& message,
                                        const std::vector<Purchase>& reported) {
    processing = false;
    KVLog("onPurchasesUpdated() -> code:%i msg:%s", code, message.c_str());
    // On a code other than kBillingOK, such as a purchase the user cancelled, the recorded
    // purchases stay as they are and nothing is sent for verification.
    if (code != kBillingOK) {
        return;
    }
    verifyPurchases(reported);
}

void GamePaymentImp::onConsumeResponse(BillingResponseCode code, const std::string& message,
                                       const std::string& /*purchaseToken*/) {
    // Clearing the flag also lets update() send tokens that were finished in the meantime.
    processing = false;
    KVLog("onConsumeResponse() -> code:%i msg:%s", code, message.c_str());
}

// ---- Conversions, on the Java thread

GamePaymentImp::ProductDetails GamePaymentImp::readProductDetails(JNIEnv* env, jobject details) {
    const char* caller = "GamePaymentImp::readProductDetails()";
    ProductDetails result;
    if (details == nullptr) {
        return result;
    }
    // Takes the object as a parameter because it reads both the product and, further down, its
    // offer.
    auto text = [env, caller](jobject object, const char* name) {
        return JniUtils::callStringMethod(env, object, name, caller);
    };
    result.description = text(details, "getDescription");
    result.name = text(details, "getName");
    result.productId = text(details, "getProductId");
    result.productType = text(details, "getProductType");
    result.title = text(details, "getTitle");
    jobject offer = JniUtils::callObjectMethod(env, details, "getOneTimePurchaseOfferDetails", kOfferSignature, caller);
    // Billing returns no one-time offer for a product of another kind, such as a subscription; the
    // offer fields then keep their initial values.
    if (offer != nullptr) {
        ProductDetails::OneTimePurchaseOfferDetails& offerDetails = result.oneTimePurchaseOfferDetails;
        offerDetails.formattedPrice = text(offer, "getFormattedPrice");
        offerDetails.priceAmountMicros = JniUtils::callLongMethod(env, offer, "getPriceAmountMicros", caller);
        offerDetails.priceCurrencyCode = text(offer, "getPriceCurrencyCode");
        JniUtils::deleteLocalRef(env, offer);
    }
    return result;
}

// Copies a Java Purchase field by field, so that the record can be used on the engine thread after
// the Java reference has ended. A null purchase gives a record with its initial values.
GamePaymentImp::Purchase GamePaymentImp::readPurchase(JNIEnv* env, jobject purchase) {
    const char* caller = "GamePaymentImp::readPurchase()";
    Purchase result;
    if (purchase == nullptr) {
        return result;
    }
    auto text = [&](const char* name) { return JniUtils::callStringMethod(env, purchase, name, caller); };
    auto number = [&](const char* name) { return JniUtils::callIntMethod(env, purchase, name, caller); };
    auto flag = [&](const char* name) { return JniUtils::callBooleanMethod(env, purchase, name, caller); };
    result.developerPayload = text("getDeveloperPayload");
    result.orderId = text("getOrderId");
    result.packageName = text("getPackageName");
    result.products = productIdsOf(env, purchase, caller);
    result.purchaseState = number("getPurchaseState");
    result.purchaseTime = JniUtils::callLongMethod(env, purchase, "getPurchaseTime", caller);
    result.purchaseToken = text("getPurchaseToken");
    result.quantity = number("getQuantity");
    result.signature = text("getSignature");
    result.acknowledged = flag("isAcknowledged");
    result.autoRenewing = flag("isAutoRenewing");
    return result;
}

std::vector<GamePaymentImp::ProductDetails> GamePaymentImp::readProductDetailsArray(JNIEnv* env, jobjectArray array) {
    // readProductDetails() serves as the converter for the elements of the array.
    return JniUtils::objectArrayToVector(env, array, readProductDetails);
}

std::vector<GamePaymentImp::Purchase> GamePaymentImp::readPurchaseArray(JNIEnv* env, jobjectArray array) {
    return JniUtils::objectArrayToVector(env, array, readPurchase);
}

// ---- The callbacks of the Java BillingSystem object.

extern "C" {

// The Java VM finds these functions by name, built from package, class and method, so renaming one
// side alone breaks the link.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_BillingSystem_onBillingSetupFinishedJNI(JNIEnv*, jobject, jint code,
                                                                                    jstring message) {
    std::string text = JniUtils::toStdString(message);
    performWithImp([code, text = std::move(text)](GamePaymentImp* imp) { imp->onBillingSetupFinished(code, text); });
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_BillingSystem_onProductDetailsResponseJNI(JNIEnv* env, jobject, jint code,
                                                                                      jstring message,
                                                                                      jobjectArray details) {
    std::string text = JniUtils::toStdString(message);
    // Read before queuing, while the array reference is still good; the queued function owns the
    // finished records.
    auto records = GamePaymentImp::readProductDetailsArray(env, details);
    performWithImp([code, text = std::move(text), records = std::move(records)](GamePaymentImp* imp) {
        imp->onProductDetailsResponse(code, text, records);
    });
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_BillingSystem_onQueryPurchasesJNI(JNIEnv* env, jobject, jint code,
                                                                              jstring message, jobjectArray purchases) {
    performWithPurchases(env, code, message, purchases, &GamePaymentImp::onQueryPurchases);
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_BillingSystem_onPurchasesUpdatedJNI(JNIEnv* env, jobject, jint code,
                                                                                jstring message,
                                                                                jobjectArray purchases) {
    // Differs from the query answer above only in its handler, which keeps the purchases already
    // recorded.
    performWithPurchases(env, code, message, purchases, &GamePaymentImp::onPurchasesUpdated);
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_BillingSystem_onConsumeResponseJNI(JNIEnv*, jobject, jint code,
                                                                               jstring message, jstring token) {
    std::string text = JniUtils::toStdString(message);
    // Both strings are copied on the Java thread, as their references may not be used once this
    // function has returned.
    std::string purchaseToken = JniUtils::toStdString(token);
    performWithImp([code, text = std::move(text), purchaseToken = std::move(purchaseToken)](GamePaymentImp* imp) {
        imp->onConsumeResponse(code, text, purchaseToken);
    });
}

} // extern "C"
