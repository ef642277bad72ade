// The HUD's arrow at the screen edge towards one ship out of view. For now only the
// text bubble it was last asked to show and for how long; its direction and colours
// are not built. Child of the HUD, one per ship; engine thread.
#pragma once

#include "engine/Node.h"

#include <string>

class GuiShipIndicatorArrow : public engine::Node {
public:
    // Autoreleased, or null.
    static GuiShipIndicatorArrow* create(int shipLocalID);

    void showMessage(const std::string& text, float seconds);
    int getShipLocalID() const { return _shipLocalID; }
    const std::string& getMessage() const { return _message; }
    float getMessageSeconds() const { return _messageSeconds; }

protected:
    GuiShipIndicatorArrow() = default;

private:
    int _shipLocalID = -1;
    std::string _message;
    float _messageSeconds = 0.0f;
};
