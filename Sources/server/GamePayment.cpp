/*
 * Joins three parties: the product rows of the game database, the platform store behind `_imp`,
 * and the game server that judges purchases. A purchase starts only for a product the store has
 * described. Its token is then sent to the server through a verify method, and the reply comes
 * back to handleVerifyIAP(). That method finishes the transactions marked done, reports the
 * successful ones, and then copies the account values to the player and tells an open store menu.
 */
#include "server/GamePayment.h"

#include "engine/SingletonRegistry.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuStore.h"
#include "server/GameAnalytics.h"
#include "server/ServerReply.h"
#include "server/android/GamePaymentImp.h"

GamePayment* GamePayment::_instance = nullptr;

GamePayment* GamePayment::getInstance() {
    if (_instance == nullptr) {
        _instance = new GamePayment();
        engine::SingletonRegistry::noteCreated(&GamePayment::destroyInstance);
    }
    return _instance;
}

// Pointers to the old service, its products or its rows are invalid after this, so callers must
// fetch the instance again.
void GamePayment::restart() {
    destroyInstance();
    getInstance();
}

void GamePayment::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

// `_instance` is still null while this runs, since getInstance() assigns it afterwards. The bridge
// is therefore given `this`, and only after the product rows are in place.
GamePayment::GamePayment() {
    productsData = Zarezaduv::getInstance()->getProductsDataTable();
    _imp = new GamePaymentImp(this);
}

GamePayment::~GamePayment() { delete _imp; }

// A token shorter than the limit comes back whole: "abcdefghijkl" gives "abcdefgh", while "abc"
// stays "abc".
std::string GamePayment::tokenForLog(const std::string& token) { return token.substr(0, kTokenLogChars); }

// ---- Products

const VariantMap* GamePayment::getProductDataByID(int id) const {
    // A linear search that returns the first match. The pointer refers into `productsData` and is
    // valid only while that vector is unchanged.
    for (const VariantMap& row : productsData) {
        if (Helper::getMapInt(row, "ID") == id) {
            return &row;
        }
    }
    return nullptr;
}

const VariantMap* GamePayment::getProductDataByInAppID(const std::string& inAppID) const {
    for (const VariantMap& row : productsData) {
        if (Helper::getMapString(row, "InAppID") == inAppID) {
            return &row;
        }
    }
    return nullptr;
}

// Only the exact text "NO" is left out. Ids that occur in several rows are returned as often as
// they occur.
std::vector<std::string> GamePayment::getProductInAppIDs() const {
    std::vector<std::string> ids;
    for (const VariantMap& row : productsData) {
        std::string id = Helper::getMapString(row, "InAppID");
        if (id != kNotSold) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}

// Searches what the store reported, not the database rows, so it gives null for every id until the
// details have arrived. The pointer is valid only while `products` is unchanged.
const GamePayment::Product* GamePayment::getProductByInAppID(const std::string& inAppID) const {
    for (const Product& product : products) {
        if (product.inAppID == inAppID) {
            return &product;
        }
    }
    return nullptr;
}

// The test is on the stored result, not on a request under way, so calling this again before
// `products` is filled asks the bridge again.
void GamePayment::loadProducts() {
    if (products.empty()) {
        _imp->loadProducts();
    }
}

void GamePayment::requestProducts(GameServerDelegate* owner, GameServer::ResponseCallback callback) {
    GameServer::getInstance()->sendProfileCommand("requestProducts", VariantMap(), owner, std::move(callback));
}

// ---- Purchases

bool GamePayment::isProcessing() const { return _imp->processing; }

// The lookup is the gate for buying: an id listed in the database but not described by the store
// is logged and refused.
void GamePayment::purchaseProduct(const std::string& inAppID) {
    if (getProductByInAppID(inAppID) == nullptr) {
        KVLog("purchaseProduct() -> product with inAppID[%s] not found or not selling", inAppID.c_str());
        return;
    }
    _imp->purchaseProduct(inAppID);
}

void GamePayment::processPendingTransactions() { _imp->processPendingTransactions(); }

void GamePayment::finishTransaction(const std::string& token) { _imp->finishTransaction(token); }

void GamePayment::update(float dt) { _imp->update(dt); }

// ---- Verification

// Several purchases can wait for their verification at once, and the session keeps one
// handler per owner and name: a one-shot handler per request would be taken by the first
// reply, leaving the next purchase uncredited and unconsumed until the following login.
// One standing handler takes every reply instead.
void GamePayment::sendVerification(const char* command, VariantMap params) {
    // The handler is registered before the command goes out, so a reply always finds it. Replies
    // to both verify commands end in the same method.
    GameServer* server = GameServer::getInstance();
    server->addResponseHandler(
        command, this, [this](const VariantMap& reply) { handleVerifyIAP(reply); }, true);
    server->sendProfileCommand(command, std::move(params));
}

void GamePayment::verifyGoogleIAP(const std::string& packageName, const std::string& productID,
                                  const std::string& token) {
    VariantMap params;
    params["token"] = token;
    params["productID"] = productID;
    params["packageName"] = packageName;
    sendVerification("verifyGoogleIAP", std::move(params));
}

void GamePayment::verifyAppleIAP(const std::string& transactionID, const std::string& receipt) {
    VariantMap params;
    params["transactionID"] = transactionID;
    params["receipt"] = receipt;
    sendVerification("verifyAppleIAP", std::move(params));
}

// The reply is checked before anything is changed, so a malformed one leaves both the account and
// the transactions untouched.
void GamePayment::handleVerifyIAP(const VariantMap& reply) {
    if (!ServerReply::hasKeys(
            "verifyIAP", reply,
            {"transactions", "gold", "purchasedGold", "showGold", "paid", "modifierBits", "modifiersTimeLeft"}) ||
        !ServerReply::hasNumbers(
            "GamePayment::handleVerifyIAP()", reply,
            {"gold", "purchasedGold", "showGold", "paid", "modifierBits", "premiumDays", "extraBoostDays"})) {
        // Nothing is finished either: the purchases stay pending and are verified again.
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    // Every transaction of one reply counts as the first purchase while the account had
    // never paid before it.
    const bool paidBefore = player->getPaid() != 0;
    const VariantVector transactions = Helper::getMapVector(reply, "transactions");
    for (const Variant& item : transactions) {
        // An entry that is not a map is read as the shared empty map, so asValueMap() is called on
        // maps only.
        const VariantMap& transaction = item.getType() == Variant::Type::MAP ? item.asValueMap() : engine::ValueMapNull;
        const std::string id = Helper::getMapString(transaction, "id");
        const std::string productID = Helper::getMapString(transaction, "productID");
        const std::string reason = Helper::getMapString(transaction, "reason");
        // "done" and "reason" are independent. Finishing comes before the reason check, so a
        // refused purchase that the server marks as done is finished too, and one not marked stays
        // open.
        if (Helper::getMapBool(transaction, "done")) {
            finishTransaction(id);
        }
        if (!reason.empty()) {
            KVLog("handleVerifyIAP() -> transactionID:%s productInAppID:%s failed. Reason:%s", tokenForLog(id).c_str(),
                  productID.c_str(), reason.c_str());
            continue;
        }
        KVLog("handleVerifyIAP() -> transactionID:%s productID:%s succeeded", tokenForLog(id).c_str(),
              productID.c_str());
        // Both lookups must succeed: the row shows that the game knows the product, while the
        // price, currency and title used below come from the store's entry.
        const VariantMap* data = getProductDataByInAppID(productID);
        const Product* product = getProductByInAppID(productID);
        if (data == nullptr || product == nullptr) {
            // The server has credited the purchase all the same: only the local report
            // of this one is skipped, the account values below are still applied.
            KVLog("handleVerifyIAP() -> productData or product not found");
            continue;
        }
        GameAnalytics* analytics = GameAnalytics::getInstance();
        if (!paidBefore) {
            // The store price serves as both price and revenue. With "paid" at 0 before a reply of
            // two good transactions, both are reported through this branch.
            analytics->eventCustomPurchaseFirst(product->inAppID, product->price, product->price,
                                                product->currencyCode);
        } else {
            analytics->eventCustomPurchase(product->inAppID, product->price, product->price, product->currencyCode);
        }
        // Sent in addition to the custom event above, so one purchase gives AppsFlyer two events
        // and Firebase one.
        analytics->eventPurchase(product->inAppID, product->price, product->price, product->currencyCode);
        GameLogic::getInstance()->showMenuMessage(
            product->title, LocalizationSystem::getInstance()->getLocalizedString("LS_PURCHASE_COMPLETED"), {}, {},
            true);
    }

    // From here on everything runs once per reply, even when every transaction failed or the list
    // was empty. The values are passed on as the server sent them; nothing is added up locally.
    player->setGoldLocal(Helper::getMapInt(reply, "gold"));
    player->setPurchasedGoldLocal(Helper::getMapInt(reply, "purchasedGold"));
    player->setShowGoldLocal(Helper::getMapInt(reply, "showGold"));
    // `paidBefore` has to be read before this line, which replaces the player's old value.
    player->setPaidLocal(Helper::getMapInt(reply, "paid"));
    player->handleShowGold();
    player->applyAchievementsFromParams(reply);

    player->setModifierBits(Helper::getMapInt(reply, "modifierBits"));
    player->setModifiersTimeLeftLocal(Helper::getMapMap(reply, "modifiersTimeLeft"));
    player->setPremiumDaysLocal(Helper::getMapInt(reply, "premiumDays"));
    player->setExtraBoostDaysLocal(Helper::getMapInt(reply, "extraBoostDays"));

    // Null when no store menu exists. The player is updated either way; only the notices to the
    // menu depend on it.
    MenuStore* store = MenuStore::_instance;
    const VariantMap& product = Helper::getMapMap(reply, "product");
    // "product" and "ship" are optional parts of the reply, and an empty map means there is
    // nothing to apply. The player is updated first, so the menu is told when the new state is
    // already in place.
    if (!product.empty()) {
        player->setProductLocal(product);
        if (store != nullptr) {
            store->productPurchased(product);
        }
    }
    const VariantMap& ship = Helper::getMapMap(reply, "ship");
    if (!ship.empty()) {
        player->handlePurchaseShip(ship);
        if (store != nullptr) {
            store->shipPurchased();
        }
    }
    KVLog("handleVerifyIAP() -> gold:%i showGold:%i purchasedGold:%i", Helper::getMapInt(reply, "gold"),
          Helper::getMapInt(reply, "showGold"), Helper::getMapInt(reply, "purchasedGold"));
}
