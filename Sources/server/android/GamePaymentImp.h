// The Android bridge of the store service to the app's Java BillingSystem, which wraps
// the platform's billing library: the calls out through JNI, the five exported
// callbacks, the purchases sent to the server and the tokens still to consume. One per
// GamePayment, which owns it. Engine thread only: the exported callbacks convert their
// Java arguments on the Java thread and queue the handler to the engine thread.
// Without a Java VM, an activity or the Java object, every Java call is logged and
// skipped while the flags and records change as they would.
#pragma once

#include <jni.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class GamePayment;

class GamePaymentImp {
public:
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";
    static constexpr const char* kBillingSystemClass = "ru/dremolin/kvr/BillingSystem";

    // The billing library's response code; 0 is OK, nothing else is told apart.
    using BillingResponseCode = int;
    static constexpr BillingResponseCode kBillingOK = 0;

    // A store product as the billing library's ProductDetails describes it.
    struct ProductDetails {
        struct OneTimePurchaseOfferDetails {
            std::string formattedPrice;
            int64_t priceAmountMicros = 0;
            std::string priceCurrencyCode;
        };
        std::string description;
        std::string name;
        std::string productId;
        std::string productType;
        std::string title;
        // Empty texts and 0 when the product has no one-time offer.
        OneTimePurchaseOfferDetails oneTimePurchaseOfferDetails;
    };

    // A purchase as the billing library's Purchase reports it.
    struct Purchase {
        std::string developerPayload;
        std::string orderId;
        std::string packageName;
        std::vector<std::string> products;
        int purchaseState = 0;
        int64_t purchaseTime = 0; // milliseconds
        std::string purchaseToken;
        int quantity = 0;
        std::string signature;
        bool acknowledged = false;
        bool autoRenewing = false;
    };

    explicit GamePaymentImp(GamePayment* owner);
    ~GamePaymentImp();
    GamePaymentImp(const GamePaymentImp&) = delete;
    GamePaymentImp& operator=(const GamePaymentImp&) = delete;

    void loadProducts();
    void purchaseProduct(const std::string& inAppID);
    void processPendingTransactions();
    void finishTransaction(const std::string& token);
    void consumePurchases();
    void update(float dt);

    // ---- The Java object's answers, on the engine thread.
    void onBillingSetupFinished(BillingResponseCode code, const std::string& message);
    void onProductDetailsResponse(BillingResponseCode code, const std::string& message,
                                  const std::vector<ProductDetails>& details);
    void onQueryPurchases(BillingResponseCode code, const std::string& message, const std::vector<Purchase>& reported);
    void onPurchasesUpdated(BillingResponseCode code, const std::string& message,
                            const std::vector<Purchase>& reported);
    void onConsumeResponse(BillingResponseCode code, const std::string& message, const std::string& purchaseToken);

    // The title without its last parenthesised part (the store appends the app's name
    // there); nothing else is trimmed.
    static std::string cleanTitle(const std::string& title);
    // Micro-units to currency units, in 64 bits until the end.
    static float priceFromMicros(int64_t micros);

    // ---- Conversions of the Java objects, on the calling Java thread.
    static ProductDetails readProductDetails(JNIEnv* env, jobject details);
    static Purchase readPurchase(JNIEnv* env, jobject purchase);
    static std::vector<ProductDetails> readProductDetailsArray(JNIEnv* env, jobjectArray array);
    static std::vector<Purchase> readPurchaseArray(JNIEnv* env, jobjectArray array);

    GamePayment* payment = nullptr;
    bool enabled = false;
    bool processing = false;
    jobject billingSystem = nullptr;
    std::map<std::string, Purchase> purchases;
    std::set<std::string> tokensToConsume;

private:
    // Each purchase is kept under its token and sent to the server for verification.
    void verifyPurchases(const std::vector<Purchase>& reported);
    void callVoid(const char* name, const char* caller);
    void callWithString(const char* name, const std::string& argument, const char* caller);
};
