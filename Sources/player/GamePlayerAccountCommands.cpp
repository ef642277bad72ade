// The account's own commands: identity and languages, moderation and search, bonuses,
// rating rewards and received gold, random boxes, resources bought with gold or moved
// between nations, and bookmarks of other players; each with its reply.
#include "player/GamePlayer.h"

#include "community/ChatMessageCache.h"
#include "community/MenuChangeName.h"
#include "community/MenuProfile.h"
#include "community/MenuRatingReward.h"
#include "community/MenuRatingRewardRoyal.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/VoiceManager.h"
#include "foundation/Zarezaduv.h"
#include "screens/fleet_development/MenuShipyard.h"
#include "screens/harbour/MenuDefenceWeaponDetail.h"
#include "screens/harbour/MenuRandomBox.h"
#include "server/GameServer.h"
#include "server/ServerReply.h"
#include "ui/MenuShowReceivedGold.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

GameServer* server() { return GameServer::getInstance(); }

int mapInt(const VariantMap& map, const char* key) { return Helper::getMapInt(map, key); }

// A resource bought for gold: the stock the server now holds and the gold left; false
// for a reply of another nation or without both.
template <typename SetStock>
bool applyBoughtResource(GamePlayer& player, const VariantMap& reply, const char* command, const char* handler,
                         const char* key, SetStock setStock) {
    // The check covers both values before either is written, so a reply that lacks one of them
    // changes neither the stock nor the gold.
    if (!player.checkCurrSlot(reply) || !ServerReply::hasNumberKeys(command, handler, reply, {key, "gold"})) {
        return false;
    }
    // The caller supplies the setter, so one body serves steel, oil, debris and crew points. The
    // number is the new total, not an amount to add.
    setStock(mapInt(reply, key));
    player.setGoldLocal(mapInt(reply, "gold"));
    return true;
}

// Every occurrence when `all`, else the last one only.
void eraseFavorite(VariantVector& favorites, int playerID, bool all) {
    if (all) {
        // remove_if moves the kept ids to the front in their old order and returns the new end;
        // erase then cuts off the leftover tail.
        favorites.erase(std::remove_if(favorites.begin(), favorites.end(),
                                       [playerID](const Variant& id) { return id.asInt() == playerID; }),
                        favorites.end());
        return;
    }
    for (auto it = favorites.rbegin(); it != favorites.rend(); ++it) {
        if (it->asInt() == playerID) {
            // A reverse iterator's base() lies one element past the one it denotes, hence the step
            // before the conversion. In {5, 7, 5, 9} with id 5, the match is index 2, it.base()
            // would be index 3 and std::next(it).base() is index 2. The loop must end here, since
            // erase invalidates its iterators.
            favorites.erase(std::next(it).base());
            return;
        }
    }
}

// The room a nation has left for a resource: never below 0, since a stock the server
// set above its depot's capacity leaves no room rather than a negative one.
int roomLeft(int capacity, int stock) { return std::max(0, capacity - stock); }

// The smallest of the three limits wins: 500 requested with 300 in stock and room for 120 gives
// 120. The outer max turns a negative request into 0, so a transfer cannot run backwards.
int transferable(int requested, int stock, int room) { return std::max(0, std::min({requested, stock, room})); }

} // namespace

// ---- Sending.

void GamePlayer::sendAccountCommand(const std::string& command, VariantMap params,
                                    void (GamePlayer::*handler)(const VariantMap& reply), GameServerDelegate* owner,
                                    const ServiceCallback& callback) {
    // The member pointer is bound to this object, so the account's own handler goes out with the
    // command itself, apart from any callback a screen passes in.
    server()->sendProfileCommand(command, std::move(params), this,
                                 [this, handler](const VariantMap& reply) { (this->*handler)(reply); });
    // A command dropped while the session is not logged in has no reply to wait for.
    if (server()->_loggedIn && owner != nullptr && callback) {
        // The callback is registered under the command's name, not tied to this one request.
        // Callers without an owner or a callback get only the account's handler.
        server()->addResponseHandler(command, owner, callback, false);
    }
}

// ---- Identity.

void GamePlayer::upgradeProfile(const std::string& name) {
    sendAccountCommand("upgradeProfile", VariantMap{{"name", Variant(name)}}, &GamePlayer::handleUpgradeProfile);
}

void GamePlayer::handleUpgradeProfile(const VariantMap& reply) {
    KVLog("handleUpgradeProfile()");
    if (!ServerReply::hasKeys("upgradeProfile", reply, {"profile"})) {
        return;
    }
    // The profile is loaded before the scene layer is created, so whatever that layer reads from
    // the account is already the new state.
    loadProfile(Helper::getMapMap(reply, "profile"));
    // Without a layer there is no transition and the current scene stays, though the new profile
    // is already in place.
    if (MenuSceneLayer* layer = GameLogic::createSelectOrStartNationSceneLayer()) {
        GameLogic::getInstance()->transitionToSceneLayer(layer, 1.0f, engine::Color3B(255, 255, 255));
    }
}

void GamePlayer::requestPlayerProfile(int playerID, GameServerDelegate* owner, const ReplyCallback& callback) {
    // The reply goes straight to the caller's callback; no handler of this account runs, so
    // nothing in the local profile changes.
    server()->sendProfileCommand("requestPlayerProfile", VariantMap{{"playerID", Variant(playerID)}}, owner, callback);
}

void GamePlayer::changePlayerName(const std::string& name, GameServerDelegate* owner, const ReplyCallback& callback) {
    sendAccountCommand("changePlayerName", VariantMap{{"name", Variant(name)}}, &GamePlayer::handleChangePlayerName,
                       owner, callback);
}

void GamePlayer::handleChangePlayerName(const VariantMap& reply) {
    // Presence is checked for all four keys, the numeric type only for the gold, because the
    // others are read as a string, a flag and a list.
    if (!ServerReply::hasKeys("changePlayerName", reply, {"name", "renamed", "nameVariants", "gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handleChangePlayerName()", reply, {"gold"})) {
        return;
    }
    const std::string name = Helper::getMapString(reply, "name");
    const bool renamed = Helper::getMapBool(reply, "renamed");
    // Name, flag and gold are stored for both outcomes. The flag then decides whether the name
    // screen is closed or offered again with the server's variants.
    _profile["Name"] = Variant(name);
    _profile["Renamed"] = Variant(renamed);
    setGoldLocal(mapInt(reply, "gold"));
    GameLogic* logic = GameLogic::getInstance();
    // Taken before anything is popped, because a pop changes which layer is on top and both
    // branches below need the earlier answer.
    const bool nameScreenOnTop = dynamic_cast<MenuChangeName*>(logic->getTopSceneLayer()) != nullptr;
    if (renamed) {
        if (nameScreenOnTop) {
            logic->popSceneLayer(true, true);
        }
        // The profile screen may be showing another player, and that one must not be filled with
        // this account's data.
        if (MenuProfile::_instance && MenuProfile::_instance->isLocal()) {
            MenuProfile::_instance->updateProfile(_profile);
        }
        return;
    }
    MenuChangeName* screen =
        MenuChangeName::createWith(name, Helper::toStringVector(Helper::getMapVector(reply, "nameVariants")));
    // The new screen is tested before the old one is popped, so a failed creation leaves the
    // player's open screen where it was.
    if (!screen) {
        return;
    }
    // An open name screen is replaced rather than covered, so repeated refusals do not stack up
    // name screens.
    if (nameScreenOnTop) {
        logic->popSceneLayer(false, false);
        logic->pushSceneLayer(screen, false, true);
    } else {
        logic->pushSceneLayer(screen, true, true);
    }
}

void GamePlayer::changePlayerIcon(int icon, GameServerDelegate* owner, const ReplyCallback& callback) {
    sendAccountCommand("changePlayerIcon", VariantMap{{"icon", Variant(icon)}}, &GamePlayer::handleChangePlayerIcon,
                       owner, callback);
}

void GamePlayer::handleChangePlayerIcon(const VariantMap& reply) {
    if (!ServerReply::hasNumberKeys("changePlayerIcon", "GamePlayer::handleChangePlayerIcon()", reply,
                                    {"icon", "gold"})) {
        return;
    }
    // The icon is taken from the reply and not from the request, so the profile keeps the old one
    // until the server answers.
    setIcon(mapInt(reply, "icon"));
    setGoldLocal(mapInt(reply, "gold"));
}

bool GamePlayer::isDefaultPlayerName(const std::string& name) {
    if (name.empty() || name[0] != 'p') {
        return false;
    }
    // Everything after the leading p must be a digit: "p1024" passes, "p12a" does not, and a lone
    // "p" passes because all_of is true for an empty range. The cast is needed because isdigit is
    // undefined for negative values, which bytes of a non-ASCII name can be where char is signed.
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// ---- Languages and translation.

void GamePlayer::setInterfaceLang(const std::string& langCode, GameServerDelegate* owner,
                                  const ReplyCallback& callback) {
    // The stored option, the texts and the voices switch at once, without waiting for the server.
    // The reply only brings profile changes that follow from the new language.
    Options::GetInstance()->SetOption(Options::STORE_LANGUAGE, langCode);
    LocalizationSystem::getInstance()->setLanguage(langCode);
    VoiceManager::getInstance()->setNationByLangCode(langCode);
    sendAccountCommand("setInterfaceLang", VariantMap{{"langCode", Variant(langCode)}},
                       &GamePlayer::handleSetInterfaceLang, owner, callback);
}

void GamePlayer::handleSetInterfaceLang(const VariantMap& reply) {
    KVLog("setInterfaceLang()");
    // The patch is merged key by key: entries it names are overwritten or added, the rest of the
    // profile stays.
    for (const auto& entry : Helper::getMapMap(reply, "profilePatch")) {
        _profile[entry.first] = entry.second;
    }
    // Validation runs after the merge so that it sees the patched values, and the message cache is
    // told last, when the profile is settled.
    validateProfile();
    ChatMessageCache::getInstance()->translateLangChanged();
}

void GamePlayer::setTranslateLang(const std::string& langCode, GameServerDelegate* owner,
                                  const ReplyCallback& callback) {
    // Nothing is stored yet: until the reply arrives, getTranslateLang() still returns the
    // previous choice.
    sendAccountCommand("setTranslateLang", VariantMap{{"langCode", Variant(langCode)}},
                       &GamePlayer::handleSetTranslateLang, owner, callback);
}

void GamePlayer::handleSetTranslateLang(const VariantMap& reply) {
    KVLog("setTranslateLang()");
    // Written before the patch is merged, so a TranslateLang entry in the patch would win over the
    // plain langCode.
    _profile["TranslateLang"] = Variant(Helper::getMapString(reply, "langCode"));
    for (const auto& entry : Helper::getMapMap(reply, "profilePatch")) {
        _profile[entry.first] = entry.second;
    }
    validateProfile();
    ChatMessageCache::getInstance()->translateLangChanged();
}

void GamePlayer::setChatLang(const std::string& langCode, GameServerDelegate* owner, const ReplyCallback& callback) {
    // Stored before sending, so getChatLang() returns the new language even while the reply is
    // pending.
    _profile["ChatLang"] = Variant(langCode);
    sendAccountCommand("setChatLang", VariantMap{{"chatLang", Variant(langCode)}}, &GamePlayer::handleSetChatLang,
                       owner, callback);
}

void GamePlayer::handleSetChatLang(const VariantMap& reply) {
    KVLog("setChatLang()");
    // The server's answer replaces the value set when the command was sent. If it is empty, the
    // next getChatLang() falls back to the interface language and stores that.
    _profile["ChatLang"] = Variant(Helper::getMapString(reply, "chatLang"));
    ChatMessageCache::getInstance()->chatLangChanged();
}

std::string GamePlayer::getTranslateLang() const {
    std::string lang = Helper::getMapString(_profile, "TranslateLang");
    if (lang.empty()) {
        // The fallback is not stored, so a player without a translation language follows each
        // later change of the interface language.
        return LocalizationSystem::getInstance()->getLanguage();
    }
    return lang;
}

// The first question fixes the chat language to the interface language of that moment.
std::string GamePlayer::getChatLang() const {
    std::string lang = Helper::getMapString(_profile, "ChatLang");
    if (!lang.empty()) {
        return lang;
    }
    std::string current = LocalizationSystem::getInstance()->getLanguage();
    // Because the value is stored, a later change of the interface language does not move the chat
    // language. The cast is needed since the method is const, yet a first read writes to the
    // profile. No command is sent, so this is a local change only.
    const_cast<GamePlayer*>(this)->_profile["ChatLang"] = Variant(current);
    return current;
}

void GamePlayer::translateChatMessage(int channel, int msgID) {
    // The channel is neither sent nor read back; the lambda carries it, so the translation reaches
    // the right channel of the cache.
    server()->sendChatCommand("translateChatMessage", VariantMap{{"msgID", Variant(msgID)}}, this,
                              [this, channel](const VariantMap& reply) { handleTranslateChatMessage(channel, reply); });
}

void GamePlayer::handleTranslateChatMessage(int channel, const VariantMap& reply) {
    if (!ServerReply::hasKeys("translateChatMessage", reply, {"msgID", "langKey", "langValue"})) {
        return;
    }
    const std::string key = Helper::getMapString(reply, "langKey");
    // An empty key gives no field to store the text under, so such a reply is dropped.
    if (!key.empty()) {
        ChatMessageCache::getInstance()->handleTranslateChatMessage(channel, mapInt(reply, "msgID"), key,
                                                                    Helper::getMapString(reply, "langValue"));
    }
}

void GamePlayer::translateClanMessage(int msgID) {
    server()->sendChatCommand("translateClanMessage", VariantMap{{"msgID", Variant(msgID)}}, this,
                              [this](const VariantMap& reply) { handleTranslateClanMessage(reply); });
}

void GamePlayer::handleTranslateClanMessage(const VariantMap& reply) {
    if (!ServerReply::hasKeys("translateClanMessage", reply, {"msgID", "langKey", "langValue"})) {
        return;
    }
    const std::string key = Helper::getMapString(reply, "langKey");
    if (key.empty()) {
        return;
    }
    const int msgID = mapInt(reply, "msgID");
    const std::string text = Helper::getMapString(reply, "langValue");
    // A clan message may be held in the profile's list as well as in the cache, so the translation
    // goes to both. The type checks here and in the loop skip a missing list or a malformed entry
    // instead of reading it as something else.
    auto messages = _profile.find("ClanChatMessages");
    if (messages != _profile.end() && messages->second.getType() == Variant::Type::VECTOR) {
        for (Variant& message : messages->second.asValueVector()) {
            if (message.getType() == Variant::Type::MAP && mapInt(message.asValueMap(), "ID") == msgID) {
                // The server names the field, and the text is added beside the message's other
                // fields. The loop variable is a reference, so this changes the stored message and
                // not a copy.
                message.asValueMap()[key] = Variant(text);
                break;
            }
        }
    }
    // Reached even when the profile's list has no message with this id, because the cache is
    // updated independently of it.
    ChatMessageCache::getInstance()->handleTranslateClanMessage(msgID, key, text);
}

// ---- Moderation and search: the caller reads the replies.

void GamePlayer::resetPlayerName(int playerID, GameServerDelegate* owner, const ReplyCallback& callback) {
    KVLog("resetPlayerName(%d)", playerID);
    server()->sendProfileCommand("resetPlayerName", VariantMap{{"playerID", Variant(playerID)}}, owner, callback);
}

void GamePlayer::resetShipName(int shipID, GameServerDelegate* owner, const ReplyCallback& callback) {
    KVLog("resetShipName(%d)", shipID);
    server()->sendProfileCommand("resetShipName", VariantMap{{"shipID", Variant(shipID)}}, owner, callback);
}

void GamePlayer::blackList(int playerID, int days, const std::string& reason, GameServerDelegate* owner,
                           const ReplyCallback& callback) {
    KVLog("blackList() -> playerID[%d] days[%d]", playerID, days);
    server()->sendProfileCommand(
        "blackList", VariantMap{{"playerID", Variant(playerID)}, {"days", Variant(days)}, {"reason", Variant(reason)}},
        owner, callback);
}

void GamePlayer::requestPlayersByNameFilter(const std::string& filter, GameServerDelegate* owner,
                                            const ReplyCallback& callback) {
    server()->sendProfileCommand("requestPlayersByNameFilter", VariantMap{{"nameFilter", Variant(filter)}}, owner,
                                 callback);
}

void GamePlayer::requestPlayersByIDs(const std::vector<int>& ids, GameServerDelegate* owner,
                                     const ReplyCallback& callback) {
    // The ids travel as one list in a single command, so a lookup of many players costs one
    // request.
    server()->sendProfileCommand("requestPlayersByIDs", VariantMap{{"playerIDs", Variant(Helper::toValueVector(ids))}},
                                 owner, callback);
}

// ---- Bonuses, rating rewards and received gold.

void GamePlayer::pickupDailyBonus() {
    sendAccountCommand("pickupDailyBonus", VariantMap(), &GamePlayer::handlePickupDailyBonus);
}

void GamePlayer::handlePickupDailyBonus(const VariantMap& reply) {
    if (!ServerReply::hasKeys("pickupDailyBonus", reply, {"gold"}) ||
        !ServerReply::hasNumbers("GamePlayer::handlePickupDailyBonus()", reply, {"gold", "randomBox"})) {
        return;
    }
    // The bonus fields are cleared only after the reply has passed its checks, so a bad reply
    // leaves the bonus on record. The gold and box numbers below are new totals; the bonus is not
    // added locally.
    for (const char* key : {"DailyBonusDays", "DailyBonusGold", "DailyBonusRandomBox"}) {
        _profile[key] = Variant(0);
    }
    setGoldLocal(mapInt(reply, "gold"));
    setRandomBoxLocal(mapInt(reply, "randomBox"));
}

void GamePlayer::pickupReturnBonus() {
    sendAccountCommand("pickupReturnBonus", VariantMap(), &GamePlayer::handlePickupReturnBonus);
}

void GamePlayer::handlePickupReturnBonus(const VariantMap& reply) {
    if (!ServerReply::hasNumberKeys("pickupReturnBonus", "GamePlayer::handlePickupReturnBonus()", reply, {"gold"})) {
        return;
    }
    // Cleared only after a valid reply, so a failed pickup still leaves a bonus to collect.
    _profile["ReturnBonusGold"] = Variant(0);
    setGoldLocal(mapInt(reply, "gold"));
}

void GamePlayer::pickupBeginnerBonus() {
    sendAccountCommand("pickupBeginnerBonus", VariantMap(), &GamePlayer::handlePickupBeginnerBonus);
}

void GamePlayer::handlePickupBeginnerBonus(const VariantMap& reply) {
    if (!ServerReply::hasNumberKeys("pickupBeginnerBonus", "GamePlayer::handlePickupBeginnerBonus()", reply,
                                    {"gold"})) {
        return;
    }
    // As with the other bonuses, the pending amount goes to 0 and the gold is set to the server's
    // total, so handling the same reply twice would not count the bonus twice.
    _profile["LastBeginnerBonusValue"] = Variant(0);
    setGoldLocal(mapInt(reply, "gold"));
}

void GamePlayer::pickupLastRatingGold() {
    sendAccountCommand("pickupLastRatingGold", VariantMap(), &GamePlayer::handlePickupLastRatingGold);
}

void GamePlayer::handlePickupLastRatingGold(const VariantMap& reply) {
    if (!ServerReply::hasNumberKeys("pickupLastRatingGold", "GamePlayer::handlePickupLastRatingGold()", reply,
                                    {"gold"})) {
        return;
    }
    setGoldLocal(mapInt(reply, "gold"));
    // This must come before checkRatingRewards(). With the old amount still set, that method would
    // show the ordinary dialog again and never get to the royal reward.
    setLastRatingGold(0);
    checkRatingRewards();
}

void GamePlayer::pickupRoyalLastRatingGold() {
    sendAccountCommand("pickupRoyalLastRatingGold", VariantMap(), &GamePlayer::handlePickupRoyalLastRatingGold);
}

void GamePlayer::handlePickupRoyalLastRatingGold(const VariantMap& reply) {
    if (!ServerReply::hasNumberKeys("pickupRoyalLastRatingGold", "GamePlayer::handlePickupRoyalLastRatingGold()", reply,
                                    {"gold"})) {
        return;
    }
    setGoldLocal(mapInt(reply, "gold"));
    // With both amounts at 0 the next check returns false and the chain of dialogs ends. A new
    // ordinary amount that arrived in the meantime would be shown by it.
    setRoyalLastRatingGold(0);
    checkRatingRewards();
}

// The ordinary reward first; its collect reply asks again, which brings the royal one.
bool GamePlayer::checkRatingRewards() {
    MenuRatingReward* dialog = nullptr;
    // With 50 ordinary and 20 royal gold pending, the first call shows 50. Collecting it sets that
    // amount to 0, and the check made from the reply then takes the second branch and shows 20.
    if (getLastRatingGold() != 0) {
        dialog = MenuRatingReward::create(getLastRatingPlace(), getLastRatingGold());
        if (dialog) {
            // The button only sends the pickup command; the amount stays pending until its handler
            // runs.
            dialog->setCollectCallback([this](engine::Node*) { pickupLastRatingGold(); });
        }
    } else if (getRoyalLastRatingGold() != 0) {
        dialog = MenuRatingRewardRoyal::create(getRoyalLastRatingPlace(), getRoyalLastRatingGold());
        if (dialog) {
            dialog->setCollectCallback([this](engine::Node*) { pickupRoyalLastRatingGold(); });
        }
    } else {
        return false;
    }
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    // Neither amount is cleared here, so a reward whose dialog could not be shown is offered again
    // at the next call. The result is true only when a dialog was added to the scene.
    if (!dialog || !top) {
        KVLog("checkRatingRewards() -> reward dialog not shown");
        return false;
    }
    top->addChild(dialog, GameLogic::kOverlayZ);
    return true;
}

void GamePlayer::handleShowGold() {
    const int gold = getShowGold();
    if (gold < 1) {
        return;
    }
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (!top) {
        return;
    }
    // The amount is captured by value, so the confirmation reports the gold the player saw even if
    // the pending amount changes while the dialog is open.
    if (MenuShowReceivedGold* dialog =
            MenuShowReceivedGold::create(gold, [this, gold](engine::Node*) { confirmShowGold(gold); })) {
        top->addChild(dialog, GameLogic::kOverlayZ);
    }
}

void GamePlayer::confirmShowGold(int gold) {
    sendAccountCommand("confirmShowGold", VariantMap{{"gold", Variant(gold)}}, &GamePlayer::handleConfirmShowGold);
}

void GamePlayer::handleConfirmShowGold(const VariantMap& reply) {
    if (ServerReply::hasNumberKeys("confirmShowGold", "GamePlayer::handleConfirmShowGold()", reply, {"showGold"})) {
        // The server says what is still to be shown instead of the client assuming 0, so a
        // remainder stays pending for a later handleShowGold().
        setShowGoldLocal(mapInt(reply, "showGold"));
    }
}

// ---- Random boxes.

void GamePlayer::openRandomBox() {
    sendAccountCommand("openRandomBox", VariantMap(), &GamePlayer::handleOpenRandomBox);
}

// The box count is the account's, whichever nation opened the box.
void GamePlayer::handleOpenRandomBox(const VariantMap& reply) {
    if (!ServerReply::hasNumberKeys("openRandomBox", "GamePlayer::handleOpenRandomBox()", reply, {"randomBox"})) {
        return;
    }
    setRandomBoxLocal(mapInt(reply, "randomBox"));
    // From here on the values belong to one nation. A reply for another one stops after the box
    // count, and its gold is not applied either.
    if (!checkCurrSlot(reply) || !ServerReply::hasKeys("openRandomBox", reply, {"resources"})) {
        return;
    }
    const VariantMap& resources = Helper::getMapMap(reply, "resources");
    // All eight numbers are checked before the first setter runs, so a faulty reply cannot leave
    // the resources half updated.
    if (!ServerReply::hasNumberKeys("openRandomBox", "GamePlayer::handleOpenRandomBox()", resources,
                                    {"gold", "steel", "oil", "debris", "xp", "level", "crewXP", "crewPoints"})) {
        return;
    }
    setGoldLocal(mapInt(resources, "gold"));
    setSteelLocal(mapInt(resources, "steel"));
    setFuelLocal(mapInt(resources, "oil"));
    setDebrisLocal(mapInt(resources, "debris"));
    setXPAndLevelLocal(mapInt(resources, "xp"), mapInt(resources, "level"));
    setCrewXPLocal(mapInt(resources, "crewXP"));
    setCrewPointsLocal(mapInt(resources, "crewPoints"));
    // Saving and refreshing come after all the setters, so the saved profile and the menus both
    // see the complete result.
    saveProfile();
    updateMenusWithResources();
    if (MenuRandomBox::_instance) {
        // The box screen gets the whole reply, not just the resource totals applied above.
        MenuRandomBox::_instance->handleOpenRandomBox(reply);
    }
    if (MenuShipyard::_instance) {
        MenuShipyard::_instance->setRandomBoxCount(getRandomBox());
    }
}

// ---- Resources for gold.

bool GamePlayer::buyResourceForGold(const char* command, const char* caller, int gold,
                                    void (GamePlayer::*handler)(const VariantMap& reply)) {
    // Having exactly the price is enough: 100 gold buys for 100. A result of true means only that
    // the command was handed on; gold and stock change in the handler when the reply comes.
    if (getGold() < gold) {
        // The caller's name is passed separately because it can differ from the command, as for
        // buyFuel, which sends "buyOil".
        KVLog("GamePlayer::%s() -> insufficient gold", caller);
        return false;
    }
    // The slot goes along because the purchase belongs to one nation, and the handlers compare the
    // reply with the current slot before they touch a stock.
    sendAccountCommand(command, VariantMap{{"slot", Variant(getSlot())}, {"gold", Variant(gold)}}, handler);
    return true;
}

bool GamePlayer::buySteel(int gold) {
    return buyResourceForGold("buySteel", "buySteel", gold, &GamePlayer::handleBuySteel);
}

void GamePlayer::handleBuySteel(const VariantMap& reply) {
    const bool applied = applyBoughtResource(*this, reply, "buySteel", "GamePlayer::handleBuySteel()", "steel",
                                             [this](int steel) { setSteelLocal(steel); });
    // The bar is redrawn only when the steel and gold were really applied, and only if that screen
    // exists.
    if (applied && MenuDefenceWeaponDetail::_instance) {
        MenuDefenceWeaponDetail::_instance->updateBottomBar();
    }
}

// The server's word for this resource is oil, in the command and in the reply key, while the
// client's methods say fuel. Both spellings must stay as they are for the reply to be understood.
bool GamePlayer::buyFuel(int gold) { return buyResourceForGold("buyOil", "buyFuel", gold, &GamePlayer::handleBuyFuel); }

void GamePlayer::handleBuyFuel(const VariantMap& reply) {
    applyBoughtResource(*this, reply, "buyOil", "GamePlayer::handleBuyFuel()", "oil",
                        [this](int oil) { setFuelLocal(oil); });
}

bool GamePlayer::buyCrewPoints(int gold) {
    return buyResourceForGold("buyCrewPoints", "buyCrewPoints", gold, &GamePlayer::handleBuyCrewPoints);
}

void GamePlayer::handleBuyCrewPoints(const VariantMap& reply) {
    applyBoughtResource(*this, reply, "buyCrewPoints", "GamePlayer::handleBuyCrewPoints()", "crewPoints",
                        [this](int points) { setCrewPointsLocal(points); });
}

bool GamePlayer::buyDebris(int gold) {
    return buyResourceForGold("buyDebris", "buyDebris", gold, &GamePlayer::handleBuyDebris);
}

void GamePlayer::handleBuyDebris(const VariantMap& reply) {
    applyBoughtResource(*this, reply, "buyDebris", "GamePlayer::handleBuyDebris()", "debris",
                        [this](int debris) { setDebrisLocal(debris); });
}

bool GamePlayer::buyResources(int goldSteel, int goldOil, int goldDebris, int goldCrewPoints) {
    // The first term is widened, so the whole chain is added in 64 bits. Four amounts of
    // 1,000,000,000 make 4,000,000,000, which would overflow a 32-bit int and could slip past the
    // gold check below.
    const int64_t sum = int64_t{goldSteel} + goldOil + goldDebris + goldCrewPoints;
    // A total of 0 means nothing was chosen, so no command is sent.
    if (sum <= 0) {
        return false;
    }
    if (getGold() < sum) {
        KVLog("buyResources() -> insufficient gold");
        return false;
    }
    sendAccountCommand("buyResources",
                       VariantMap{{"slot", Variant(getSlot())},
                                  {"goldSteel", Variant(goldSteel)},
                                  {"goldOil", Variant(goldOil)},
                                  {"goldDebris", Variant(goldDebris)},
                                  {"goldCrewPoints", Variant(goldCrewPoints)}},
                       &GamePlayer::handleBuyResources);
    return true;
}

void GamePlayer::handleBuyResources(const VariantMap& reply) {
    // One reply carries four stocks and the gold, and all five must be numbers for the current
    // nation before any is set.
    if (!checkCurrSlot(reply) || !ServerReply::hasNumberKeys("buyResources", "GamePlayer::handleBuyResources()", reply,
                                                             {"steel", "oil", "debris", "crewPoints", "gold"})) {
        return;
    }
    setSteelLocal(mapInt(reply, "steel"));
    setFuelLocal(mapInt(reply, "oil"));
    setDebrisLocal(mapInt(reply, "debris"));
    setCrewPointsLocal(mapInt(reply, "crewPoints"));
    setGoldLocal(mapInt(reply, "gold"));
}

// ---- Transfers between nations.

bool GamePlayer::transferResources(int steel, int fuel, int debris, int srcSlot, int dstSlot, GameServerDelegate* owner,
                                   const ReplyCallback& callback) {
    // Both nations need a captain and must differ; this is settled before any stock or capacity is
    // looked up by slot.
    if (srcSlot == dstSlot || !hasCaptain(srcSlot) || !hasCaptain(dstSlot)) {
        KVLog("transferResources() -> invalid params (srcSlot[%i] dstSlot[%i])", srcSlot, dstSlot);
        return false;
    }
    // Each amount is cut to what the source has and the destination can hold. With 500 requested,
    // 300 in stock, a depot of 1000 and 900 already in it, 100 is moved.
    steel = transferable(steel, getSteel(srcSlot), roomLeft(getSteelDepotCapacity(dstSlot), getSteel(dstSlot)));
    fuel = transferable(fuel, getFuel(srcSlot), roomLeft(getFuelDepotCapacity(dstSlot), getFuel(dstSlot)));
    debris = transferable(debris, getDebris(srcSlot), roomLeft(getDebrisCapacity(dstSlot), getDebris(dstSlot)));
    Zarezaduv* data = Zarezaduv::getInstance();
    // The fee is taken from the trimmed amounts, the same ones that are sent, so the player is not
    // asked to cover resources that will not move.
    const int fee = data->getResouceTransferGold(2, steel) + data->getResouceTransferGold(3, fuel) +
                    data->getResouceTransferGold(4, debris);
    if (getGold() < fee) {
        KVLog("transferResources() -> insufficient gold");
        return false;
    }
    sendAccountCommand("transferResources",
                       VariantMap{{"steelAmount", Variant(steel)},
                                  {"fuelAmount", Variant(fuel)},
                                  {"debrisAmount", Variant(debris)},
                                  {"srcSlot", Variant(srcSlot)},
                                  {"dstSlot", Variant(dstSlot)}},
                       &GamePlayer::handleTransferResources, owner, callback);
    return true;
}

void GamePlayer::handleTransferResources(const VariantMap& reply) {
    // No comparison with the current slot is made here, unlike in the purchases: the reply names
    // both nations, and the setters below take the slot explicitly, so neither has to be the one
    // being played.
    if (!ServerReply::hasNumberKeys(
            "transferResources", "GamePlayer::handleTransferResources()", reply,
            {"gold", "srcSlot", "dstSlot", "srcSteel", "dstSteel", "srcFuel", "dstFuel", "srcDebris", "dstDebris"})) {
        return;
    }
    setGoldLocal(mapInt(reply, "gold"));
    const int src = mapInt(reply, "srcSlot");
    const int dst = mapInt(reply, "dstSlot");
    setSteelLocal(src, mapInt(reply, "srcSteel"));
    setSteelLocal(dst, mapInt(reply, "dstSteel"));
    setFuelLocal(src, mapInt(reply, "srcFuel"));
    setFuelLocal(dst, mapInt(reply, "dstFuel"));
    setDebrisLocal(src, mapInt(reply, "srcDebris"));
    setDebrisLocal(dst, mapInt(reply, "dstDebris"));
}

// ---- Bookmarks.

// An id that is already bookmarked is not added twice, so a refusal can only take back
// what this call added and never the bookmark the player had.
void GamePlayer::addFavoritePlayer(int playerID) {
    // Decided before the list is touched and captured for the reply handler, which could not tell
    // later whether the id was there beforehand.
    const bool appended = !isFavoritePlayer(playerID);
    if (appended) {
        Variant& favorites = _profile["FavoritePlayers"];
        // operator[] creates the entry when it is absent, and anything that is not a list is
        // replaced by an empty one, so the push below has a vector to work on.
        if (favorites.getType() != Variant::Type::VECTOR) {
            favorites = Variant(VariantVector());
        }
        favorites.asValueVector().push_back(Variant(playerID));
    }
    // The command is sent even when the id was already in the list; the bookmark shows locally
    // without waiting for the answer.
    server()->sendProfileCommand(
        "addFavoritePlayer", VariantMap{{"bookmarkID", Variant(playerID)}}, this,
        [this, playerID, appended](const VariantMap& reply) { handleAddFavoritePlayer(playerID, appended, reply); });
}

void GamePlayer::handleAddFavoritePlayer(int playerID, bool appended, const VariantMap& reply) {
    if (!ServerReply::hasKeys("addFavoritePlayer", reply, {"succeeded"})) {
        return;
    }
    // The list is looked up again, since the profile may have changed between request and reply.
    // Only the last occurrence is erased, as new ids are appended at the end.
    if (!Helper::getMapBool(reply, "succeeded") && appended) {
        auto favorites = _profile.find("FavoritePlayers");
        if (favorites != _profile.end() && favorites->second.getType() == Variant::Type::VECTOR) {
            eraseFavorite(favorites->second.asValueVector(), playerID, false);
        }
    }
}

void GamePlayer::deleteFavoritePlayer(int playerID) {
    auto favorites = _profile.find("FavoritePlayers");
    if (favorites != _profile.end() && favorites->second.getType() == Variant::Type::VECTOR) {
        // Every copy of the id goes, so the player is no longer a favorite even if the list held
        // duplicates.
        eraseFavorite(favorites->second.asValueVector(), playerID, true);
    }
    // Sent whether or not the id was found locally. No reply handler is passed, so the local
    // removal is not taken back if the server refuses.
    server()->sendProfileCommand("deleteFavoritePlayer", VariantMap{{"bookmarkID", Variant(playerID)}});
}
