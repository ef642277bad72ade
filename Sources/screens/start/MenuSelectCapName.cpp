/*
 * Builds the dialog in init, which walks the captain slots and stacks one button for each slot
 * that has a captain. The slot number travels as the button's tag, and btnCapNameChanged turns it
 * back into a name for the profile upgrade. The dialog keeps no list or choice of its own, so the
 * player object is read both when the buttons are made and when one is tapped.
 */
#include "screens/start/MenuSelectCapName.h"

#include "engine/Node.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

MenuSelectCapName* MenuSelectCapName::create() {
    auto* dialog = new (std::nothrow) MenuSelectCapName();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSelectCapName::~MenuSelectCapName() { KVLog("MenuSelectCapName destroy (%p)", static_cast<void*>(this)); }

bool MenuSelectCapName::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSelectCapName create (%p)", static_cast<void*>(this));
    setBlick(ButtonText::kBlickImage);
    createHeaderWithText("LS_SELECT_CAPTAIN_NAME");
    setBlockCancel(true);
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kSpacing);
    const GamePlayer* player = GamePlayer::getInstance();
    for (int slot = 0; slot < GamePlayer::kNationCount; ++slot) {
        if (!player->hasCaptain(slot)) {
            continue;
        }
        // A button that could not be made is left out and the others are still listed.
        if (ButtonTextWhite* button = createCapNameButton(slot, player->getCharName(slot))) {
            box->addChild(button);
        }
    }
    addContentWithBorder(box, engine::Size(kBorderMargin, kBorderMargin));
    return true;
}

std::string MenuSelectCapName::getDescription() const { return "MenuSelectCapName"; }

// Returning true reports the key as handled.
bool MenuSelectCapName::backButtonPressed() { return true; }

ButtonTextWhite* MenuSelectCapName::createCapNameButton(int slot, const std::string& name) {
    ButtonTextWhite* button = ButtonTextWhite::create(
        name, [this](engine::Ref* sender) { btnCapNameChanged(sender); }, kButtonMinWidth);
    if (button) {
        button->setTag(slot);
        button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
    }
    return button;
}

void MenuSelectCapName::btnCapNameChanged(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A tap that arrives while the dialog is already closing is dropped, so the upgrade is
    // requested once.
    if (!button || isClosing()) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    player->upgradeProfile(player->getCharName(button->getTag()));
    close();
}
