// The signal-lamp popup behind the HUD's lamp button, from the layout
// "menu_psd/ui_signal_lamp.xml": fifteen preset team messages, one button each; the
// one tapped is sent through the active game controller and the popup closes. The
// allies then see the message over the sender's ship. One at a time: the HUD
// removes an open one before opening another, as its child "SignalLamp". Engine
// thread.
#pragma once

#include "ui/MenuPopupPsd.h"

class UISignalLamp : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/ui_signal_lamp.xml";

    // Autoreleased, or null when the layout cannot be loaded.
    static UISignalLamp* create();

    using MenuPopupPsd::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;

protected:
    UISignalLamp() = default;
};
