/*
 * Turns each milestone call into events for two services and hands them to the transport `_imp`,
 * which the instance owns and deletes. Tutorial stages go through a name table that the
 * constructor fills, and a stage missing from it sends nothing. The two custom purchase events
 * share one helper, so both services receive the same parameters. A store purchase goes to
 * AppsFlyer alone and gold spending to Firebase alone.
 */
#include "server/GameAnalytics.h"

#include "engine/SingletonRegistry.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"
#include "server/GameAnalyticsImp.h"

GameAnalytics* GameAnalytics::_instance = nullptr;

// The reset function is registered again on each creation, so an instance made after a reset is
// registered too.
GameAnalytics* GameAnalytics::getInstance() {
    if (!_instance) {
        _instance = new GameAnalytics();
        engine::SingletonRegistry::noteCreated(&GameAnalytics::resetInstance);
    }
    return _instance;
}

// Deleting null is harmless, so this may run without an instance. Pointers obtained from
// getInstance() earlier dangle afterwards.
void GameAnalytics::resetInstance() {
    delete _instance;
    _instance = nullptr;
}

GameAnalytics::GameAnalytics() : _imp(new GameAnalyticsImp()) {
    KVLog("GameAnalytics::GameAnalytics()");
    initProgressEventNames();
}

GameAnalytics::~GameAnalytics() { delete _imp; }

// Stages 0 to 18 each have a row. A stage added to the enum needs one here as well, or
// eventProgress() drops it.
void GameAnalytics::initProgressEventNames() {
    _progressEventNames = {
        {kProgressStarted, "t_started"},
        {kProgressCamera, "t_camera"},
        {kProgressMove, "t_move"},
        {kProgressTouch, "t_touch"},
        {kProgressSunk1, "t_sunk1"},
        {kProgressTorpedo, "t_torpedo"},
        {kProgressSunk2, "t_sunk2"},
        {kProgressSmoke, "t_smoke"},
        {kProgressSunk3, "t_sunk3"},
        {kProgressRepair, "t_repair"},
        {kProgressSunkDD, "t_sunkDD"},
        {kProgressFireworks, "t_fireworks"},
        {kProgressFirstBuy, "t_firstBuy"},
        {kProgressTutorialUpgrade, "t_tUpgrade"},
        {kProgressTutorialFinish, "t_tFinish"},
        {kProgressOperation1, "t_op1"},
        {kProgressOperation2, "t_op2"},
        {kProgressCampaign1, "t_cam1"},
        {kProgressCampaign2, "t_cam2"},
    };
}

// Uses find() because operator[] would insert an empty name and is not available in a const
// method. Stage 5 gives "t_torpedo"; 19 and -1 give "".
std::string GameAnalytics::getProgressEventName(int stage) const {
    auto it = _progressEventNames.find(static_cast<GameProgressStages>(stage));
    return it != _progressEventNames.end() ? it->second : std::string();
}

// Stage 6 sends "t_sunk2" to both services, but only Firebase also gets the number, as "value" =
// 6.
void GameAnalytics::eventProgress(int stage) {
    const std::string name = getProgressEventName(stage);
    if (name.empty()) {
        KVLog("GameAnalytics::eventProgress() -> stage without event [%d]", stage);
        return;
    }
    _imp->logAppsFlyerEvent(name, VariantMap());
    _imp->logFirebaseEvent(name, VariantMap{{"value", Variant(stage)}});
}

// AppsFlyer gets the same event name at the beginning and at completion; only "af_success" tells
// them apart. Firebase has a separate name for each.
void GameAnalytics::eventTutorialBegin(int id) {
    _imp->logAppsFlyerEvent("af_tutorial_completion",
                            VariantMap{{"af_success", Variant(false)}, {"af_tutorial_id", Variant(id)}});
    _imp->logFirebaseEvent("tutorial_begin", VariantMap{{"value", Variant(id)}});
}

void GameAnalytics::eventTutorialComplete(int id) {
    _imp->logAppsFlyerEvent("af_tutorial_completion",
                            VariantMap{{"af_success", Variant(true)}, {"af_tutorial_id", Variant(id)}});
    _imp->logFirebaseEvent("tutorial_complete", VariantMap{{"value", Variant(id)}});
}

// The player's slot travels with the level, as "af_score" for AppsFlyer and "character" for
// Firebase, so GamePlayer is asked for it on every call.
void GameAnalytics::eventLevel(int level) {
    const int slot = GamePlayer::getInstance()->getSlot();
    _imp->logAppsFlyerEvent("af_level_achieved", VariantMap{{"af_level", Variant(level)}, {"af_score", Variant(slot)}});
    _imp->logFirebaseEvent("level_up", VariantMap{{"level", Variant(level)}, {"character", Variant(slot)}});
}

void GameAnalytics::eventLogin() {
    KVLog("GameAnalytics::eventLogin()");
    _imp->logAppsFlyerEvent("af_login", VariantMap());
    _imp->logFirebaseEvent("login", VariantMap{{"method", Variant("login")}});
}

void GameAnalytics::eventRegistration() {
    KVLog("GameAnalytics::eventRegistration()");
    _imp->logAppsFlyerEvent("af_complete_registration", VariantMap());
    _imp->logFirebaseEvent("sign_up", VariantMap{{"method", Variant("sign_up")}});
}

// `event` is the only difference between the two callers. The map is built once, which keeps the
// two services' parameters identical.
void GameAnalytics::sendCustomPurchase(const char* event, const std::string& product, float price, float revenue,
                                       const std::string& currency) {
    const VariantMap parameters{{"p_id", Variant(product)},
                                {"price", Variant(price)},
                                {"revenue", Variant(revenue)},
                                {"currency", Variant(currency)}};
    _imp->logAppsFlyerEvent(event, parameters);
    _imp->logFirebaseEvent(event, parameters);
}

void GameAnalytics::eventCustomPurchase(const std::string& product, float price, float revenue,
                                        const std::string& currency) {
    sendCustomPurchase("p_custom", product, price, revenue, currency);
}

void GameAnalytics::eventCustomPurchaseFirst(const std::string& product, float price, float revenue,
                                             const std::string& currency) {
    sendCustomPurchase("p_first", product, price, revenue, currency);
}

void GameAnalytics::eventPurchase(const std::string& product, float price, float revenue, const std::string& currency) {
    _imp->logAppsFlyerPurchaseEvent(product, price, revenue, currency);
}

// Only 0 is filtered out; a negative amount would be sent as it is.
void GameAnalytics::logFirebaseEventGoldSpend(const std::string& item, int amount) {
    if (amount == 0) {
        return;
    }
    _imp->logFirebaseEvent("spend_virtual_currency", VariantMap{{"item_name", Variant(item)},
                                                                {"virtual_currency_name", Variant("Gold")},
                                                                {"value", Variant(amount)}});
}

void GameAnalytics::handleOpenURL(const std::string& url) { _imp->handleOpenURL(url); }
