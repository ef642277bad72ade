// The client's store service: the store products the game database lists, their
// prices and texts as the platform store reports them, purchases, and the hand-over of
// every reported purchase to the game server, whose verdict it applies to the account
// before the purchase is consumed. The server alone decides and credits; this only
// mirrors its answer. One instance, made on first use and replaced by restart(); the
// platform work is done by its bridge, GamePaymentImp. Engine thread only.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "server/GameServer.h"

#include <string>
#include <vector>

class GamePaymentImp;

class GamePayment : public GameServerDelegate {
public:
    // The PRODUCT row's "InAppID" of a product the platform store does not sell.
    static constexpr const char* kNotSold = "NO";

    // One store product as the platform store describes it.
    struct Product {
        std::string inAppID;
        // The store's title without its last parenthesised part.
        std::string title;
        std::string description;
        // Currency units.
        float price = 0.0f;
        std::string formattedPrice;
        std::string currencyCode;
    };

    static GamePayment* getInstance();
    static GamePayment* getInstanceIfExists() { return _instance; }
    // Drops the service with every open purchase state and makes a new one, which
    // reloads the products and sets billing up again.
    static void restart();
    // Test only: drops the instance; the next getInstance() makes a fresh one.
    static void destroyInstance();

    ~GamePayment() override;
    GamePayment(const GamePayment&) = delete;
    GamePayment& operator=(const GamePayment&) = delete;

    // Rows of the PRODUCT table; null when none matches.
    const VariantMap* getProductDataByID(int id) const;
    const VariantMap* getProductDataByInAppID(const std::string& inAppID) const;
    // Every row's "InAppID" in table order, those not sold by the store left out.
    std::vector<std::string> getProductInAppIDs() const;
    const Product* getProductByInAppID(const std::string& inAppID) const;

    // Asks the store for the products' details, unless they are loaded.
    void loadProducts();
    // The server's product list ("products" in the reply) goes to the caller.
    void requestProducts(GameServerDelegate* owner, GameServer::ResponseCallback callback);
    bool isProcessing() const;
    void purchaseProduct(const std::string& inAppID);
    void processPendingTransactions();
    // `token` is the purchase token the server finished.
    void finishTransaction(const std::string& token);
    void update(float dt);

    void verifyGoogleIAP(const std::string& packageName, const std::string& productID, const std::string& token);
    void verifyAppleIAP(const std::string& transactionID, const std::string& receipt);
    // The server's verdict on the purchases sent for verification.
    void handleVerifyIAP(const VariantMap& reply);

    GamePaymentImp* getImp() const { return _imp; }

    // The first characters of a purchase token, which is a bearer value: enough to tell
    // purchases apart in the log, not enough to use one.
    static std::string tokenForLog(const std::string& token);
    static constexpr size_t kTokenLogChars = 8;

    // Every PRODUCT row, loaded once.
    std::vector<VariantMap> productsData;
    // The products the store gave details for, in the order of its answer.
    std::vector<Product> products;

private:
    GamePayment();
    void sendVerification(const char* command, VariantMap params);

    static GamePayment* _instance;
    GamePaymentImp* _imp = nullptr;
};
