// The account popup: ties the account to a social sign-in, restores it from one and
// shows the linked state. For now what the social manager calls: whether it is open
// and a refresh of its social controls, counted. Engine thread.
#pragma once

class MenuAccount {
public:
    // The open account popup, or null.
    static MenuAccount* _instance;

    MenuAccount();
    ~MenuAccount();
    MenuAccount(const MenuAccount&) = delete;
    MenuAccount& operator=(const MenuAccount&) = delete;

    // Refreshes the social controls from the account's linked state.
    void updateInfo() { ++_infoUpdates; }
    int getInfoUpdates() const { return _infoUpdates; }

private:
    int _infoUpdates = 0;
};
