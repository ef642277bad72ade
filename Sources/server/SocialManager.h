// Owns the social sign-in clients this platform supports, routes their results and
// offers what the account screens call: restore the account from a social identity
// (authorize), tie the account to one (link) or untie it, and which identity the
// account is tied to. It also owns the game-service backend (achievements and the
// rating leaderboard) that the account model reaches through it. One instance,
// created on first use and kept until the process ends; engine thread only.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "server/SocialClient.h"

#include <functional>
#include <string>
#include <vector>

class GameService;

class SocialManager : public SocialClient::Listener, public GameServerDelegate {
public:
    static SocialManager* getInstance();
    // Null when it was never created.
    static SocialManager* getInstanceIfExists() { return _instance; }
    // Deletes the manager with its clients; the next getInstance() makes a new one.
    static void destroyInstance();

    void onSocialFetchProfile(SocialClient* client) override;
    void onSocialLogin(SocialClient* client, bool success, bool cancelled) override;

    ~SocialManager() override;

    SocialManager(const SocialManager&) = delete;
    SocialManager& operator=(const SocialManager&) = delete;

    // ---- The clients.
    SocialClient* getSocialClient(int type) const;
    bool canShowSocialClientButton(int type) const;
    bool isSocialAuthorized(int type) const;
    const std::vector<SocialClient*>& getClients() const { return clients; }

    // ---- The account's ties; nothing is tied while not logged in to the server.
    // `type` when the account holds an id of that provider, else the first provider
    // (in client order) it holds an id of, else 0.
    int getlinkedSocialClientType(int type) const;
    // The client whose signed-in profile is the one the account is tied to, `type`'s
    // first; null when none.
    SocialClient* getLinkedSocialClient(int type) const;
    std::string getSocialNickName() const;
    void setSocialNickName(const std::string& name);

    // ---- What the account screens call.
    void socialAuthorize(int type);
    void socialDeauthorize(int type);
    void socialLinkProfile(int type);
    // Signs every client out and unties the account at the server.
    void socialUnlinkProfile();

    // Called after a client's profile arrives / its sign-in ends; empty unless set.
    std::function<void(SocialClient*)> fetchProfileCallback;
    std::function<void(SocialClient*, bool success, bool cancelled)> loginCallback;
    // Owned; reached by the account model for achievements and the rating.
    GameService* gameService = nullptr;

private:
    SocialManager();

    void handleSocialUnlinkProfile(const VariantMap& reply);

    static SocialManager* _instance;
    // Owned, in type order.
    std::vector<SocialClient*> clients;
};
