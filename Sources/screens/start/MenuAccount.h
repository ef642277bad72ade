// The account popup: ties the account to a social sign-in, restores it from one and
// shows the linked state. For now what the social manager and the options popup
// call: whether it is open, a refresh of its social controls, counted, and an empty
// node to put on screen. Engine thread; reference-counted node owned by the scene
// graph when created through create().
#pragma once

#include "engine/Node.h"

class MenuAccount : public engine::Node {
public:
    // The open account popup, or null.
    static MenuAccount* _instance;

    // Autoreleased, or null.
    static MenuAccount* create();

    MenuAccount();
    ~MenuAccount() override;
    MenuAccount(const MenuAccount&) = delete;
    MenuAccount& operator=(const MenuAccount&) = delete;

    std::string getDescription() const override;

    // Refreshes the social controls from the account's linked state.
    void updateInfo() { ++_infoUpdates; }
    int getInfoUpdates() const { return _infoUpdates; }

private:
    int _infoUpdates = 0;
};
