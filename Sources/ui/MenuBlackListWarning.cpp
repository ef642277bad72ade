/*
 * Assembles the dialog and ties its confirm button to the typed reason. Init stores the player id,
 * stacks the text and the edit box in the body and adds the button below them. The edit box
 * reports back through the delegate methods, where editBoxReturn switches the button on or off. A
 * tap on the button runs moveToBlackList, which sends the block and closes the dialog.
 */
#include "ui/MenuBlackListWarning.h"

#include "engine/Label.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonTextRed.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

MenuBlackListWarning* MenuBlackListWarning::create(int id) {
    auto* dialog = new (std::nothrow) MenuBlackListWarning();
    if (dialog && dialog->init(id)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool MenuBlackListWarning::init(int id) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    playerID = id;
    createHeaderWithText("LS_ATTENTION");

    auto* body = MenuLayoutBoxVerticalReverse::create(10.0f);
    engine::Label* text = engine::Label::createWithSystemFont(
        "Are you sure to add Player to BlackList and totally block play for him? For internal using, please enter "
        "the reason to move the Player to BlackList.",
        "Roboto-Regular", 30.0f, engine::Size(kTextWidth, 0.0f));
    text->setTextColor(engine::Color4B(255, 255, 255, 255));
    body->addChild(text);
    reasonBox = engine::ui::EditBox::create(engine::Size(kTextWidth, 60.0f), "menu_rounded_white.png",
                                            engine::ui::TextureResType::PLIST);
    reasonBox->setMaxLength(kMaxReasonLength);
    reasonBox->setFontColor(engine::Color4B(0, 0, 0, 255));
    reasonBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    reasonBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    reasonBox->setPlaceHolder("Enter reason here");
    reasonBox->setDelegate(this);
    body->addChild(reasonBox);
    addContent(body, false);

    // The lambda holds a plain pointer to the dialog and does not retain it, so the dialog has to
    // outlive any tap on the button.
    confirmButton = ButtonTextRed::create(
        "MOVE TO BLACKLIST", [this](engine::Ref*) { moveToBlackList(); }, 180.0f);
    // Without its button the dialog is of no use, so init fails and create deletes it.
    if (!confirmButton) {
        return false;
    }
    confirmButton->setBlick(ButtonPrice::kBlickImage);
    confirmButton->setEnabled(false);
    addBottom(confirmButton, 1);
    return true;
}

std::string MenuBlackListWarning::getDescription() const { return "MenuBlackListWarning"; }

void MenuBlackListWarning::editBoxReturn(engine::ui::EditBox* box) {
    KVLog("MenuBlackListWarning::editBoxReturn");
    // Works in both directions: clearing the text and pressing return again disables the button.
    // The state follows the last return, not each keystroke.
    confirmButton->setEnabled(!box->getText().empty());
}

void MenuBlackListWarning::editBoxEditingDidEndWithAction(engine::ui::EditBox*, EditBoxEndAction action) {
    // Only logs, as the button's state is left to editBoxReturn.
    KVLog("MenuBlackListWarning::editBoxEditingDidEndWithAction %d", static_cast<int>(action));
}

void MenuBlackListWarning::moveToBlackList() {
    // Keeps a further tap during closing from sending the block again.
    if (isClosing()) {
        return;
    }
    KVLog("MOVE TO BLACKLIST");
    GamePlayer::getInstance()->blackList(playerID, kBlockDays, Helper::trimString(reasonBox->getText()), nullptr, {});
    close();
}
