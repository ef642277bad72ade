/*
 * Fills a table with one button per language and reports the tapped one through _callback. The
 * language code is stored as the button's node name, so btnItemTouched needs no lookup from the
 * displayed name back to the code. The caller has to set _callback after create and before the
 * first tap.
 */
#include "screens/start/MenuSelectLanguage.h"

#include "engine/Node.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutTableHorizontal.h"

#include <new>

const engine::Color3B MenuSelectLanguage::kTintEven(200, 200, 200);

MenuSelectLanguage* MenuSelectLanguage::create(const std::string& currentCode) {
    auto* dialog = new (std::nothrow) MenuSelectLanguage();
    if (dialog && dialog->init(currentCode)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSelectLanguage::~MenuSelectLanguage() { KVLog("MenuSelectLanguage destroy (%p)", static_cast<void*>(this)); }

bool MenuSelectLanguage::init(const std::string& currentCode) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSelectLanguage create (%p)", static_cast<void*>(this));
    setBlick(ButtonText::kBlickImage);
    createHeaderWithText("LS_LANGUAGE");
    createBottomWithText("LS_SELECT_YOUR_LANGUAGE");
    // Three buttons of 240 take 720 of the 760 row length; a fourth would need 960, so it opens
    // the next row.
    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::create(kRowLength, 0.0f);
    const LocalizationSystem* localization = LocalizationSystem::getInstance();
    const ButtonText::Callback touched = [this](engine::Ref* sender) { btnItemTouched(sender); };
    int shown = 0;
    for (const std::string& code : localization->getLanguageCodes()) {
        const std::string name = localization->getLanguageDisplayName(code);
        // A code without a display name gets no button.
        if (name.empty()) {
            continue;
        }
        // The two create calls return unrelated pointer types, so one branch is cast to the common
        // base for the conditional to compile. When currentCode matches no listed code, no button
        // is green.
        ButtonText* button = code == currentCode
                                 ? static_cast<ButtonText*>(ButtonTextGreen::create(name, touched, kButtonMinWidth))
                                 : ButtonTextWhite::create(name, touched, kButtonMinWidth);
        if (!button) {
            continue;
        }
        button->setWidth(kButtonWidth);
        button->setName(code);
        button->setColor(shown % 2 == 0 ? kTintEven : engine::Color3B(255, 255, 255));
        // Counts buttons really added, not codes visited, so a skipped language does not break the
        // alternation: shown 0 is tinted, 1 is white, 2 is tinted.
        ++shown;
        table->addItem(button);
    }
    addContentWithBorder(table, engine::Size(kBorderMargin, kBorderMargin));
    return true;
}

std::string MenuSelectLanguage::getDescription() const { return "MenuSelectLanguage"; }

void MenuSelectLanguage::btnItemTouched(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || isClosing()) {
        return;
    }
    // Copies, and the dialog held: a language change may rebuild the screens under it.
    const std::string code = button->getName();
    const SelectCallback callback = _callback;
    retain();
    if (callback) {
        callback(code);
    }
    close();
    // Balances the retain above and may destroy the dialog, so nothing may touch a member after
    // it.
    release();
}
