// The QQ sign-in as a social client (type QQ): it adapts the QQ object to the social
// framework, so that the account can be restored from or tied to a QQ identity. The
// platform's client factory does not build it here; whoever makes one calls init()
// and owns it. At most one is expected at a time: the asynchronous answers go to the
// client alive when they arrive, and are dropped when there is none. Engine thread.
#pragma once

#include "server/QQ.h"
#include "server/SocialClient.h"

#include <string>

class QQClient : public SocialClient, public QQ::Delegate {
public:
    QQClient();
    ~QQClient() override;

    // The client alive now, or null.
    static QQClient* getInstance() { return _instance; }

    bool isLoggedIn() const override;
    void login() override;
    void logout() override;
    std::string fetchAccessToken() override;
    // The profile's id is the open id; its name and last name are the QQ nickname.
    void fetchProfile() override;

    // The sign-in counts only once the game server has verified the open id.
    void onQQLoginComplete(QQ* qq, const VariantMap& result) override;
    void onQQLoginCancel(QQ* qq) override;
    void onQQLoginError(QQ* qq, int code, const std::string& message, const std::string& detail) override;

private:
    static QQClient* _instance;
};
