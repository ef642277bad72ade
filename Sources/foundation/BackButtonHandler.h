// The base of everything that answers the Android back key: screens, dialogs and
// popups. Construction appends the object to a list of all live handlers and
// destruction removes it, so the list holds every open screen and dialog in the
// order they were created; the application controller asks only the newest one.
// Engine thread only.
#pragma once

#include <vector>

class BackButtonHandler {
public:
    virtual ~BackButtonHandler();

    // True when the key was handled.
    virtual bool backButtonPressed() = 0;

    // The live handlers, oldest first.
    static const std::vector<BackButtonHandler*>& getHandlers() { return handlers(); }
    // The newest live handler, or null.
    static BackButtonHandler* getNewest();

    BackButtonHandler(const BackButtonHandler&) = delete;
    BackButtonHandler& operator=(const BackButtonHandler&) = delete;

protected:
    BackButtonHandler();

private:
    static std::vector<BackButtonHandler*>& handlers();
};
