// The harbour assault screen. For now its share of the server's responses that no
// registered handler waits for (while it is open it takes the assault's own responses
// and keeps their names in arrival order), the scene an attack opens and the result it
// is shown. Engine thread.
#pragma once

#include "engine/Scene.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

class MenuHarbourBattle {
public:
    // The open assault screen, or null.
    static MenuHarbourBattle* _instance;

    MenuHarbourBattle();
    ~MenuHarbourBattle();

    MenuHarbourBattle(const MenuHarbourBattle&) = delete;
    MenuHarbourBattle& operator=(const MenuHarbourBattle&) = delete;

    // The assault's scene built from the server's start data, or null. For now an empty
    // scene named "MenuHarbourBattle"; the start data wait in `_startData` for it.
    static engine::Scene* create(const VariantMap& startData);
    static VariantMap _startData;

    // False when the screen is not open or the response is not the assault's.
    static bool handleServerCommand(const std::string& command, const VariantMap& params);

    const std::vector<std::string>& getReceivedCommands() const { return _received; }

    // Shows the assault's result (the account has applied it already).
    void handleFinishHarbourOnlineBattle(const VariantMap& result) {
        _finishResult = result;
        ++_finishCount;
    }
    const VariantMap& getFinishResult() const { return _finishResult; }
    int getFinishCount() const { return _finishCount; }

private:
    std::vector<std::string> _received;
    VariantMap _finishResult;
    int _finishCount = 0;
};
