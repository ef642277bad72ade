// The mode screen that starts online battles. For now what the session calls: whether
// it is open and the switch of its battle buttons, which stay disabled while a join
// request waits for the server. Engine thread.
#pragma once

class MenuMode {
public:
    // The open mode screen, or null.
    static MenuMode* _instance;

    MenuMode();
    ~MenuMode();
    MenuMode(const MenuMode&) = delete;
    MenuMode& operator=(const MenuMode&) = delete;

    void setAllButtonsEnabled(bool enabled) { _buttonsEnabled = enabled; }
    bool areAllButtonsEnabled() const { return _buttonsEnabled; }

private:
    bool _buttonsEnabled = true;
};
