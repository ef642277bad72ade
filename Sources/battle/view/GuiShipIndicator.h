// The HUD's marker over one ship. For now only the text bubble it was last asked to
// show and for how long; the name, health bar and colours are not built. Child of
// the HUD, one per ship; engine thread.
#pragma once

#include "engine/Node.h"

#include <string>

class GuiShipIndicator : public engine::Node {
public:
    // Autoreleased, or null.
    static GuiShipIndicator* create(int shipLocalID);

    void showMessage(const std::string& text, float seconds);
    int getShipLocalID() const { return _shipLocalID; }
    const std::string& getMessage() const { return _message; }
    float getMessageSeconds() const { return _messageSeconds; }

protected:
    GuiShipIndicator() = default;

private:
    int _shipLocalID = -1;
    std::string _message;
    float _messageSeconds = 0.0f;
};
