#include "server/SocialManager.h"

#include "engine/Application.h"
#include "engine/SingletonRegistry.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuAccount.h"
#include "server/GameServer.h"
#include "server/GameService.h"
#include "server/QQ.h"
#include "server/WeChat.h"

SocialManager* SocialManager::_instance = nullptr;

namespace {

// Provider numbers in the order the manager makes their clients.
constexpr int kTypes[] = {SocialClient::kTypeFacebook, SocialClient::kTypeGooglePlay, SocialClient::kTypeGameCenter,
                          SocialClient::kTypeWeChat, SocialClient::kTypeQQ};

bool loggedIn() {
    const GameServer* server = GameServer::getInstanceIfExists();
    return server != nullptr && server->_loggedIn;
}

std::string accountSocialID(int type) { return GamePlayer::getInstance()->getSocialID(type); }

} // namespace

SocialManager* SocialManager::getInstance() {
    if (_instance == nullptr) {
        _instance = new SocialManager();
        engine::SingletonRegistry::noteCreated(&SocialManager::destroyInstance);
    }
    return _instance;
}

void SocialManager::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

SocialManager::SocialManager() {
    // Every provider's plain token of an older build goes to the protected store now,
    // also where this platform never makes the provider's client (it would stay in the
    // clear for good).
    QQ::movePlainToken();
    WeChat::movePlainToken();
    for (int type : kTypes) {
        if (!SocialClient::isSupported(type)) {
            continue;
        }
        if (SocialClient* client = SocialClient::create(type)) {
            client->setListener(this);
            clients.push_back(client);
        }
    }
    gameService = GameService::create();
}

SocialManager::~SocialManager() {
    for (SocialClient* client : clients) {
        delete client;
    }
    clients.clear();
    delete gameService;
    gameService = nullptr;
    if (_instance == this) {
        _instance = nullptr;
    }
}

// ---- The clients.

SocialClient* SocialManager::getSocialClient(int type) const {
    for (SocialClient* client : clients) {
        if (client->getType() == type) {
            return client;
        }
    }
    return nullptr;
}

bool SocialManager::canShowSocialClientButton(int type) const { return getSocialClient(type) != nullptr; }

bool SocialManager::isSocialAuthorized(int type) const {
    const SocialClient* client = getSocialClient(type);
    return client != nullptr && client->isLoggedIn();
}

// ---- The account's ties.

int SocialManager::getlinkedSocialClientType(int type) const {
    if (!loggedIn()) {
        return 0;
    }
    if (!accountSocialID(type).empty()) {
        return type;
    }
    for (const SocialClient* client : clients) {
        if (!accountSocialID(client->getType()).empty()) {
            return client->getType();
        }
    }
    return 0;
}

SocialClient* SocialManager::getLinkedSocialClient(int type) const {
    if (!loggedIn()) {
        return nullptr;
    }
    const auto isLinked = [](const SocialClient* client) {
        return client->hasProfile() && client->getProfile().id == accountSocialID(client->getType());
    };
    SocialClient* own = getSocialClient(type);
    if (own != nullptr && isLinked(own)) {
        return own;
    }
    for (SocialClient* client : clients) {
        if (isLinked(client)) {
            return client;
        }
    }
    return nullptr;
}

std::string SocialManager::getSocialNickName() const {
    Options* options = Options::GetInstance();
    std::string stored = options->GetOption(Options::STORE_SOCIAL_NICKNAME).asString();
    if (!stored.empty()) {
        return stored;
    }
    const SocialClient* linked = getLinkedSocialClient(SocialClient::kTypeFacebook);
    std::string name = linked != nullptr ? linked->getProfile().name : std::string();
    if (!name.empty()) {
        options->SetOption(Options::STORE_SOCIAL_NICKNAME, name);
    }
    return name;
}

void SocialManager::setSocialNickName(const std::string& name) {
    Options::GetInstance()->SetOption(Options::STORE_SOCIAL_NICKNAME, name);
}

// ---- What the account screens call.

void SocialManager::socialAuthorize(int type) {
    if (!loggedIn()) {
        KVLog("socialAuthorize(type:%i) -> not logged in", type);
        return;
    }
    SocialClient* client = getSocialClient(type);
    if (client == nullptr) {
        return;
    }
    if (client->isAppInstalled()) {
        client->authorize();
        return;
    }
    const std::string site = client->getAppSiteUrl();
    if (site.empty()) {
        return;
    }
    if (engine::Application* application = engine::Application::getInstance()) {
        application->openURL(site);
    } else {
        KVLog("socialAuthorize(type:%i) -> no application to open [%s]", type, site.c_str());
    }
}

void SocialManager::socialDeauthorize(int type) {
    if (SocialClient* client = getSocialClient(type)) {
        client->logout();
    }
}

void SocialManager::socialLinkProfile(int type) {
    if (!loggedIn()) {
        KVLog("socialLinkProfile(type:%i) -> not logged in", type);
        return;
    }
    if (SocialClient* client = getSocialClient(type)) {
        client->linkProfile();
    }
}

void SocialManager::socialUnlinkProfile() {
    if (!loggedIn()) {
        KVLog("socialUnlinkProfile() -> not logged in");
        return;
    }
    for (SocialClient* client : clients) {
        client->logout();
    }
    GameServer::getInstance()->sendProfileCommand(
        "socialUnlinkProfile", VariantMap(), this,
        [this](const VariantMap& reply) { handleSocialUnlinkProfile(reply); });
}

// ---- Listener.

void SocialManager::onSocialFetchProfile(SocialClient* client) {
    // The provider's id is public; the token never goes to the log.
    KVLog("SocialManager::onSocialFetchProfile() -> socialType:%s socialID:%s",
          SocialClient::typeToString(client->getType()).c_str(), client->getProfile().id.c_str());
    if (fetchProfileCallback) {
        fetchProfileCallback(client);
    }
}

void SocialManager::onSocialLogin(SocialClient* client, bool success, bool cancelled) {
    KVLog("SocialManager::onSocialLogin() -> type:%i success:%i cancelled:%i", static_cast<int>(client->getType()),
          success ? 1 : 0, cancelled ? 1 : 0);
    if (loginCallback) {
        loginCallback(client, success, cancelled);
    }
}

// ---- Replies.

void SocialManager::handleSocialUnlinkProfile(const VariantMap&) {
    GamePlayer* player = GamePlayer::getInstance();
    for (int type : kTypes) {
        player->setSocialID(type, std::string());
    }
    if (MenuAccount::_instance != nullptr) {
        MenuAccount::_instance->updateInfo();
    }
    GameLogic::getInstance()->showMenuMessage("LS_PROFILE_UNLINKED", "LS_ATTENTION", {}, {}, true);
}
