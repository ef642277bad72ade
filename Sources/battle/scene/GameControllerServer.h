// The controller of an online battle, in step with the server's frames. For now it
// keeps the names of the battle responses that no registered handler waits for (in
// arrival order), is ready once "battleReady" came while a battle scene exists,
// and records its ready call and the last heading order instead of sending them.
// Owned by the application controller; engine thread.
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
    void ready() override;
    bool isReady() const override;
    void setShipAngle(float angle) override;

    const std::vector<std::string>& getReceivedCommands() const { return _received; }
    int getReadyCalls() const { return _readyCalls; }
    const std::vector<float>& getSentShipAngles() const { return _sentShipAngles; }

private:
    std::vector<std::string> _received;
    bool _battleReady = false;
    int _readyCalls = 0;
    std::vector<float> _sentShipAngles;
};
