// The base of one outside provider's sign-in client (Facebook, Google Play, Game
// Center, WeChat, QQ). A client signs in through its provider, keeps the provider's
// access token and the player's profile there, and sends the two server commands that
// restore the game account from that identity ("socialAuthorize") or tie the account
// to it ("socialLinkProfile"). The social manager owns the clients it makes with
// create() and listens to them. Engine thread only: the concrete clients hand their
// provider callbacks to the engine thread before calling the on...() events below.
#pragma once

#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <functional>
#include <string>

class SocialClient : public GameServerDelegate {
public:
    // The providers, by the number the server and the account use for them.
    enum Type : int {
        kTypeNone = 0,
        kTypeFacebook = 1,
        kTypeGooglePlay = 2,
        kTypeGameCenter = 3,
        kTypeWeChat = 4,
        kTypeQQ = 5,
    };

    // The player as the provider knows them; every field is empty when the provider
    // gives none.
    struct Profile {
        std::string id;
        std::string name;
        std::string firstName;
        std::string lastName;
        std::string email;
        std::string imageUrl;
    };

    // What the owner of a client hears from it. Every operation defaults to nothing.
    class Listener {
    public:
        virtual void onSocialFetchProfile(SocialClient* client);
        virtual void onSocialLogin(SocialClient* client, bool success, bool cancelled);
        virtual void onSocialShareLink(SocialClient* client, bool success, bool cancelled);

    protected:
        ~Listener() = default;
    };

    // ---- The provider table.
    // True for the providers this platform builds a client for.
    static bool isSupported(int kind);
    // A new, initialised client of that provider (the caller owns it), or null when
    // this platform has none.
    static SocialClient* create(int kind);
    // "<unkwown>", "" and "" for a value outside the table.
    static std::string typeToString(int kind);
    // The account key under which the player's id at that provider is kept.
    static std::string typeToFieldName(int kind);
    static std::string getIconName(int kind);

    ~SocialClient() override;

    // ---- The provider's side, built by each concrete client.
    virtual bool isLoggedIn() const = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    // The provider's current access token.
    virtual std::string fetchAccessToken() = 0;
    // Delivers the profile through onFetchProfile(), at once or later.
    virtual void fetchProfile() = 0;
    virtual bool isAppInstalled() const;
    // The web page to open when the provider's app is missing; "" for none.
    virtual std::string getAppSiteUrl() const;

    // Reads the token and asks for the profile; create() calls it once, before the
    // listener is set.
    void init();

    // Restore the account of this identity / tie the account to it. Signs in first
    // when needed; the request then follows the next successful sign-in.
    void authorize();
    void linkProfile();
    // Send the request now, with the token as it is. Nothing without a server login.
    void doAuthorize();
    void doLinkProfile();

    bool hasProfile() const;

    Type getType() const { return type; }
    const std::string& getToken() const { return token; }
    const Profile& getProfile() const { return profile; }
    bool hasPendingAction() const { return static_cast<bool>(pendingAction); }
    Listener* getListener() const { return listener; }
    // Not owned.
    void setListener(Listener* newListener) { listener = newListener; }

    // ---- Provider events, called by the concrete clients on the engine thread.
    void onAccessTokenChanged();
    void onFetchProfile(Profile newProfile);
    // Runs the pending request after a successful sign-in; drops it in every case.
    void onLogin(bool success, bool cancelled);
    void onShareLink(bool success, bool cancelled);

protected:
    explicit SocialClient(Type clientType);
    SocialClient(const SocialClient&) = delete;
    SocialClient& operator=(const SocialClient&) = delete;

    // The profile of a sign-in that knows the player by a nickname alone ("nickname" of
    // `info`): the id, with the nickname as the name and the last name.
    static Profile nicknameProfile(const std::string& id, const VariantMap& info);

    const Type type;
    std::string token;
    Profile profile;
    std::function<void()> pendingAction;
    Listener* listener = nullptr;

private:
    using ReplyHandler = void (SocialClient::*)(const VariantMap& reply);

    // `command` with the client's type and token, its reply to `handler`; nothing is
    // sent for no provider or without a session (logged for `caller`).
    void sendTokenCommand(const char* command, const char* caller, ReplyHandler handler);
    void handleSocialAuthorize(const VariantMap& reply);
    void handleSocialLinkProfile(const VariantMap& reply);
};
