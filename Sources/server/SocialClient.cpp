/*
 * Ties a player's account to an outside identity, with the steps common to all providers kept
 * here. A request to authorize or link runs at once when the provider is signed in; otherwise it
 * waits in pendingAction until onLogin() reports the outcome. It then sends the provider's type
 * and token to the game server, and the reply handler updates the player and shows a message.
 * Providers feed in their token, profile and login results through the on... methods, which store
 * them and pass the event to the listener, if one is set.
 */
#include "server/SocialClient.h"

#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuAccount.h"
#include "server/Facebook.h"
#include "server/GameServer.h"
#include "server/GooglePlay.h"
#include "server/ServerReply.h"
#include "server/SocialManager.h"
#include "ui/MenuMessage.h"

#include <array>
#include <utility>

namespace {

// One row of texts per provider kind. The row order must follow SocialClient::Type, because the
// kind is used directly as the index.
struct TypeInfo {
    const char* name;
    const char* fieldName;
    const char* iconName;
};

// Indexed by SocialClient::Type. The QQ entry has no name of its own: the server and
// the logs have always seen it so.
const TypeInfo kTypeInfos[] = {
    {"<unkwown>", "", ""},
    {"Facebook", "FacebookID", "icon-facebook"},
    {"GooglePlay", "GooglePlayID", "icon-google"},
    {"GameCenter", "GameCenterID", "icon-gc"},
    {"WeChat", "WeChatID", "icon-wechat"},
    {"<unkwown>", "QQID", "icon-qq"},
};

// A kind outside 1 to 5 falls back to row 0, so -1 or 6 gives the unknown name and empty field and
// icon texts instead of reading past the table.
const TypeInfo& typeInfo(int kind) {
    const int count = static_cast<int>(sizeof(kTypeInfos) / sizeof(kTypeInfos[0]));
    return kTypeInfos[kind > 0 && kind < count ? kind : 0];
}

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Uses the lookup that may return null, so a missing server simply counts as not logged in.
bool loggedIn() {
    const GameServer* server = GameServer::getInstanceIfExists();
    return server != nullptr && server->_loggedIn;
}

using CaptainIDs = std::array<int, GamePlayer::kNationCount>;

// A copy of the captain ids by slot, taken before and after a profile load so that the two can be
// compared with ==.
CaptainIDs captainIDs(const GamePlayer* player) {
    CaptainIDs ids{};
    for (int slot = 0; slot < GamePlayer::kNationCount; ++slot) {
        ids[static_cast<size_t>(slot)] = player->getCharID(slot);
    }
    return ids;
}

// The answer to a social request: kept across screen changes, since a restore resets
// them. `onButton` and `onBack` may be empty.
void showSocialMessage(const std::string& title, const std::string& text, const std::string& button,
                       const MenuCallback& onButton, const MenuCallback& onBack) {
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (top == nullptr) {
        KVLog("SocialClient::showSocialMessage() -> no scene [%s]", text.c_str());
        return;
    }
    MenuMessage* message = MenuMessage::create(title, text, button, onButton);
    if (message == nullptr) {
        KVLog("SocialClient::showSocialMessage() -> cannot create the message [%s]", text.c_str());
        return;
    }
    // The message is set up completely before it joins the scene. With no scene or no message
    // object, the function has already logged the text and returned.
    message->setResultTarget(onButton);
    message->_resultCallback = onBack;
    message->setKeepAcrossScenes(true);
    top->addChild(message, MenuMessage::kSceneZOrder);
}

} // namespace

// ---- Listener defaults.

void SocialClient::Listener::onSocialFetchProfile(SocialClient*) {}
void SocialClient::Listener::onSocialLogin(SocialClient*, bool, bool) {}
void SocialClient::Listener::onSocialShareLink(SocialClient*, bool, bool) {}

// ---- The provider table.

bool SocialClient::isSupported(int kind) { return kind == kTypeFacebook || kind == kTypeGooglePlay; }

// Builds only the kinds isSupported() accepts, so the two must be changed together. The other
// kinds give null even though the table has rows for them.
SocialClient* SocialClient::create(int kind) {
    SocialClient* client = nullptr;
    switch (kind) {
    case kTypeFacebook:
        client = new Facebook();
        break;
    case kTypeGooglePlay:
        client = new GooglePlay();
        break;
    default:
        return nullptr;
    }
    // Called after construction because init() uses virtual methods, and a call from the base
    // constructor would not reach the provider's overrides.
    client->init();
    return client;
}

std::string SocialClient::typeToString(int kind) { return typeInfo(kind).name; }
std::string SocialClient::typeToFieldName(int kind) { return typeInfo(kind).fieldName; }
std::string SocialClient::getIconName(int kind) { return typeInfo(kind).iconName; }

// ---- Life cycle.

SocialClient::SocialClient(Type clientType) : type(clientType) {}

SocialClient::~SocialClient() = default;

bool SocialClient::isAppInstalled() const { return true; }

std::string SocialClient::getAppSiteUrl() const { return std::string(); }

void SocialClient::init() {
    token = fetchAccessToken();
    fetchProfile();
}

bool SocialClient::hasProfile() const { return !profile.id.empty(); }

// ---- Requests.

void SocialClient::authorize() {
    if (isLoggedIn()) {
        doAuthorize();
        return;
    }
    // There is one slot for a waiting request: calling linkProfile() before the sign-in has
    // answered replaces a waiting authorize(). The slot is filled before login(), so an answer
    // that comes at once still finds it.
    pendingAction = [this]() { doAuthorize(); };
    login();
}

void SocialClient::linkProfile() {
    if (isLoggedIn()) {
        doLinkProfile();
        return;
    }
    pendingAction = [this]() { doLinkProfile(); };
    login();
}

void SocialClient::doAuthorize() {
    sendTokenCommand("socialAuthorize", "SocialClient::doAuthorize()", &SocialClient::handleSocialAuthorize);
}

void SocialClient::doLinkProfile() {
    sendTokenCommand("socialLinkProfile", "SocialClient::doLinkProfile()", &SocialClient::handleSocialLinkProfile);
}

// Common path of both requests. The reply handler is passed as a member pointer and called on this
// client when the answer arrives. Without a provider type it returns silently; without a
// game-server login it logs the caller and sends nothing.
void SocialClient::sendTokenCommand(const char* command, const char* caller, ReplyHandler handler) {
    if (type == kTypeNone) {
        return;
    }
    if (!loggedIn()) {
        KVLog("%s -> not connected to server", caller);
        return;
    }
    // Sends the token as stored now, not freshly fetched, which is why init(),
    // onAccessTokenChanged() and onLogin() each refresh it.
    GameServer::getInstance()->sendProfileCommand(
        command, VariantMap{{"type", Variant(static_cast<int>(type))}, {"token", Variant(token)}}, this,
        [this, handler](const VariantMap& reply) { (this->*handler)(reply); });
}

// ---- Provider events.

void SocialClient::onAccessTokenChanged() {
    token = fetchAccessToken();
    fetchProfile();
}

// For providers that supply just a nickname. A missing nickname leaves both names empty, but the
// id is still set, so hasProfile() depends on the id alone.
SocialClient::Profile SocialClient::nicknameProfile(const std::string& id, const VariantMap& info) {
    Profile result;
    result.id = id;
    result.name = Helper::getMapString(info, "nickname", "");
    result.lastName = result.name;
    return result;
}

void SocialClient::onFetchProfile(Profile newProfile) {
    // Stored before the listener is told, so the listener can read the new profile from the client
    // it receives.
    profile = std::move(newProfile);
    if (listener != nullptr) {
        listener->onSocialFetchProfile(this);
    }
}

void SocialClient::onLogin(bool success, bool cancelled) {
    // Refreshed before the waiting action runs, because that action sends this token to the
    // server.
    token = fetchAccessToken();
    // Taken out first: the action may sign in again and set a new one.
    std::function<void()> action = std::move(pendingAction);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
    pendingAction = nullptr;
    // After a failed or cancelled sign-in the waiting action is dropped, so a later sign-in does
    // not set off an old request. On success the action runs before the listener hears of the
    // login.
    if (success && action) {
        action();
    }
    if (listener != nullptr) {
        listener->onSocialLogin(this, success, cancelled);
    }
}

void SocialClient::onShareLink(bool success, bool cancelled) {
    if (listener != nullptr) {
        listener->onSocialShareLink(this, success, cancelled);
    }
}

// ---- Replies.

void SocialClient::handleSocialAuthorize(const VariantMap& reply) {
    if (!ServerReply::hasKeys("socialAuthorize", reply, {"result", "type"})) {
        return;
    }
    const int result = Helper::getMapInt(reply, "result");
    const int replyType = Helper::getMapInt(reply, "type");
    if (result == 0) {
        const auto found = reply.find("profile");
        // An empty or missing profile would replace the account by nothing.
        if (found == reply.end() || found->second.getType() != Variant::Type::MAP ||
            found->second.asValueMap().empty()) {
            KVLog("handleSocialAuthorize() -> reply without profile [socialAuthorize]");
            return;
        }
        const VariantMap serverProfile = found->second.asValueMap();
        KVLog("handleSocialAuthorize() -> loading server profile...");
        GamePlayer* player = GamePlayer::getInstance();
        // Must be taken before loadProfile(), which overwrites the player's data.
        const CaptainIDs before = captainIDs(player);
        player->loadProfile(serverProfile);
        profile.id = player->getSocialID(type);
        // With the same captain ids as before, the method ends here with neither a message nor a
        // scene reset.
        if (captainIDs(player) == before) {
            return;
        }
        // Serves as both the button and the back callback, so the scenes are reset whichever way
        // the player closes the message.
        const MenuCallback restart = [](engine::Node*) { GameLogic::getInstance()->resetSceneLayer(); };
        showSocialMessage(localized("LS_AUTHORIZATION"), localized("LS_AUTHORIZATION_DONE"), localized("LS_OK"),
                          restart, restart);
        KVLog("handleSocialAuthorize() -> authorization succeeded");
    } else if (result == 1) {
        KVLog("handleSocialAuthorize() -> device not linked to social account. Link device now?");
        // The type is captured by value because the button may be pressed long after the reply is
        // gone. Linking starts only on that press.
        showSocialMessage("LS_AUTHORIZATION", "LS_ACCOUNT_IS_NOT_REGISTERED_LINK_REQUEST", "LS_ACCOUNT_REGISTER",
                          [replyType](engine::Node*) { SocialManager::getInstance()->socialLinkProfile(replyType); },
                          {});
    } else {
        KVLog("handleSocialAuthorize() -> social account not found");
        showSocialMessage("LS_AUTHORIZATION", "LS_AUTHORIZATION_FAILED", localized("LS_OK"), {}, {});
    }
}

void SocialClient::handleSocialLinkProfile(const VariantMap& reply) {
    // "gold" is left out of the required keys but included in the number check: a reply without it
    // passes, while one holding "gold" as "abc" is refused before anything changes.
    if (!ServerReply::hasKeys("socialLinkProfile", reply, {"result", "socialType", "socialID"}) ||
        !ServerReply::hasNumbers("SocialClient::handleSocialLinkProfile()", reply, {"result", "socialType", "gold"})) {
        return;
    }
    const int result = Helper::getMapInt(reply, "result");
    GamePlayer* player = GamePlayer::getInstance();
    // Without this test an absent "gold" would write the accessor's default over the player's real
    // amount.
    if (reply.count("gold") != 0) {
        player->setGoldLocal(Helper::getMapInt(reply, "gold"));
    }
    player->setSocialID(Helper::getMapInt(reply, "socialType"), Helper::getMapString(reply, "socialID"));
    if (result == 0) {
        KVLog("handleSocialLinkProfile() -> device successfully attached");
        showSocialMessage(localized("LS_ACCOUNT_REGISTRATION"), localized("LS_ACCOUNT_REGISTRATION_DONE"),
                          localized("LS_OK"), {}, {});
        // The name can still be empty if no profile has arrived, and an empty one must not replace
        // the known nickname.
        if (!profile.name.empty()) {
            SocialManager::getInstance()->setSocialNickName(profile.name);
        }
        // The account menu is refreshed only while an instance of it exists.
        if (MenuAccount::_instance != nullptr) {
            MenuAccount::_instance->updateInfo();
        }
    } else if (result == 1) {
        KVLog("handleSocialLinkProfile() -> social account already used");
        showSocialMessage("LS_ACCOUNT_REGISTRATION", "LS_ACCOUNT_REGISTRATION_IN_USE", "OK", {}, {});
    } else {
        KVLog("handleSocialLinkProfile() -> social account not found");
        showSocialMessage("LS_ACCOUNT_REGISTRATION", "LS_AUTHORIZATION_FAILED", "LS_OK", {}, {});
    }
}
