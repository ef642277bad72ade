// The controller of an online battle, in step with the server's frames. For now only
// the entry for the battle responses that no registered handler waits for; it keeps
// their names in arrival order. Owned by the application controller; engine thread.
#pragma once

#include "battle/scene/GameController.h"
#include "foundation/Variant.h"

#include <string>
#include <vector>

class GameControllerServer : public GameController {
public:
    GameControllerServer() = default;
    ~GameControllerServer() override = default;

    void handleServerCommand(const std::string& command, const VariantMap& params);

    const std::vector<std::string>& getReceivedCommands() const { return _received; }

private:
    std::vector<std::string> _received;
};
