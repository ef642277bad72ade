// The harbour assault screen. For now only its share of the server's responses that
// no registered handler waits for: while it is open it takes the assault's own
// responses and keeps their names in arrival order. Engine thread.
#pragma once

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

    // False when the screen is not open or the response is not the assault's.
    static bool handleServerCommand(const std::string& command, const VariantMap& params);

    const std::vector<std::string>& getReceivedCommands() const { return _received; }

private:
    std::vector<std::string> _received;
};
