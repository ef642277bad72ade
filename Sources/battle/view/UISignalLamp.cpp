/*
 * Maps a tapped layout button to a team message and sends it. The base popup is set up with the
 * layout and handles each tap first; then the node's name is looked up in a fixed table, the
 * matching message goes to the game controller and the popup closes. A tap on a node outside the
 * table gets the base handling alone.
 */
#include "battle/view/UISignalLamp.h"

#include "battle/scene/GameController.h"
#include "engine/Node.h"

#include <new>
#include <string>

namespace {

struct MessageButton {
    const char* name;
    ESignalLampMessage message;
};

// Each name must equal the node's name in the layout exactly, the leading # included. A button
// without a row here sends nothing, so a new message needs both a row and a button.
constexpr MessageButton kMessageButtons[] = {{"#button_CV_SPOTTED", SIGNAL_LAMP_CV_SPOTTED},
                                             {"#button_SS_SPOTTED", SIGNAL_LAMP_SS_SPOTTED},
                                             {"#button_BB_SPOTTED", SIGNAL_LAMP_BB_SPOTTED},
                                             {"#button_RUSH", SIGNAL_LAMP_RUSH},
                                             {"#button_FALLBACK", SIGNAL_LAMP_FALLBACK},
                                             {"#button_PROTECT_CV", SIGNAL_LAMP_PROTECT_CV},
                                             {"#button_FOLLOW_ME", SIGNAL_LAMP_FOLLOW_ME},
                                             {"#button_COVER_ME", SIGNAL_LAMP_COVER_ME},
                                             {"#button_IN_POSITION", SIGNAL_LAMP_IN_POSITION},
                                             {"#button_WELL_DONE", SIGNAL_LAMP_WELL_DONE},
                                             {"#button_THANK_YOU", SIGNAL_LAMP_THANK_YOU},
                                             {"#button_NEGATIVE", SIGNAL_LAMP_NEGATIVE},
                                             {"#button_NEED_BACKUP", SIGNAL_LAMP_NEED_BACKUP},
                                             {"#button_ROGER", SIGNAL_LAMP_ROGER},
                                             {"#button_REPAIR", SIGNAL_LAMP_REPAIR}};

// The message of a layout button's name, none for another name.
ESignalLampMessage messageOfButton(const std::string& name) {
    // Compares the characters, case included, and stops at the first match.
    for (const MessageButton& button : kMessageButtons) {
        if (name == button.name) {
            return button.message;
        }
    }
    return SIGNAL_LAMP_NONE;
}

} // namespace

UISignalLamp* UISignalLamp::create() {
    auto* lamp = new (std::nothrow) UISignalLamp();
    if (lamp && lamp->init()) {
        lamp->autorelease();
        return lamp;
    }
    delete lamp;
    return nullptr;
}

bool UISignalLamp::init() { return MenuPopupPsd::init(kLayout, true); }

void UISignalLamp::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    // The cast gives null for a null sender or one that is not a node. In that case, or without an
    // active controller, nothing is sent and this method leaves the popup open.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!GameController::_instance || !node) {
        return;
    }
    const ESignalLampMessage message = messageOfButton(node->getName());
    // SIGNAL_LAMP_NONE doubles as the not-found result, so it must not be used as the message of a
    // table row.
    if (message == SIGNAL_LAMP_NONE) {
        return;
    }
    GameController::_instance->sendSignalLamp(message);
    close();
}
