/*
 * Builds a dialog with one row of titled buttons, each tied to a staff tool. init creates the
 * sections through createSection, which gives them one look, and binds each button to a method of
 * this dialog. Two of the tools open a further dialog as a child of this one, one reports through
 * a GameLogic message, one replaces the scene with a battle, and the reset ends by closing the
 * dialog. The dialog keeps no state of its own; what the tools read or change lives in the
 * GameServer, GamePlayer and GameApplication objects.
 */
#include "screens/start/MenuDeveloper.h"

#include "battle/scene/BattleScene.h"
#include "engine/Label.h"
#include "foundation/GameApplication.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuPublishers.h"
#include "screens/start/MenuSelectResolution.h"
#include "server/GameServer.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextRed.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuLayoutTableHorizontal.h"

#include <cstdio>
#include <new>

MenuDeveloper* MenuDeveloper::create() {
    auto* dialog = new (std::nothrow) MenuDeveloper();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    // Reached with null after a failed allocation, which delete ignores, or with a dialog whose
    // init failed and which the autorelease pool does not hold yet.
    delete dialog;
    return nullptr;
}

MenuDeveloper::~MenuDeveloper() { KVLog("MenuDeveloper destroy (%p)", static_cast<void*>(this)); }

bool MenuDeveloper::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuDeveloper create (%p)", static_cast<void*>(this));
    setBlick(ButtonText::kBlickImage);
    // A plain text: the staff read it in every language.
    createHeaderWithText("DEVELOPER");
    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::create(kWidth, 0.0f);
    // The publisher and, further down, the resolution are read once, while the dialog is built;
    // they are the button texts, not live views of the values.
    table->addItem(createSectionButton("Publisher", GameServer::_publisher,
                                       [this](engine::Ref* sender) { btnPublisherChange(sender); }));
    table->addItem(createSectionButtonRed("Reset game", "Reset", [this](engine::Ref* sender) { btnReset(sender); }));
    table->addItem(
        createSectionButton("Check Port 9933", "Check", [this](engine::Ref* sender) { btnCheckPort(sender); }));
    table->addItem(createSectionButtonRed("Scapa Flow", "Start", [this](engine::Ref*) { startScapaFlow(); }));
    table->addItem(createSectionButton("Resolution", getResolutionText(), [this](engine::Ref*) { openResolutions(); }));
    addContentWithBorder(table, engine::Size(kBorderMargin, kBorderMargin));
    return true;
}

std::string MenuDeveloper::getDescription() const { return "MenuDeveloper"; }

MenuLayoutBox* MenuDeveloper::createSectionButton(const std::string& title, const std::string& text,
                                                  const Callback& callback) {
    return createSection(title, ButtonTextWhite::create(text, callback, kButtonMinWidth));
}

MenuLayoutBox* MenuDeveloper::createSectionButtonRed(const std::string& title, const std::string& text,
                                                     const Callback& callback) {
    return createSection(title, ButtonTextRed::create(text, callback, kButtonMinWidth));
}

// Shared by the white and the red variant, which differ only in the button they pass in. The title
// goes through the localisation lookup, while the button's text is handed over by the caller as it
// is.
MenuLayoutBox* MenuDeveloper::createSection(const std::string& title, engine::Node* button) {
    MenuLayoutBox* section = MenuLayoutBox::create(MenuLayoutBox::Vertical, kSectionSpacing);
    section->setReverseSortMode(true);
    engine::Label* label = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString(title), kTitleFont, kTitleSize);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->enableShadow(engine::Color4B(255, 255, 255, 255), engine::Size(1.0f, -1.0f));
    section->addChild(label, 0, kSectionTitleName);
    // A null button leaves a section with its title alone.
    if (button) {
        // The factories were given a minimum width of 180; this sets every section's button to 212
        // by 52, whatever the length of its text.
        button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
        section->addChild(button, 0, kSectionButtonName);
    }
    return section;
}

void MenuDeveloper::btnPublisherChange(engine::Ref* /*sender*/) {
    if (MenuPublishers* list = MenuPublishers::create()) {
        addChild(list, kChildDialogZ);
    }
}

void MenuDeveloper::btnReset(engine::Ref* /*sender*/) {
    // Resetting the screens takes this dialog off the scene; it stays alive to close.
    retain();
    // The profile is reset before the terminal ID and its companion value are overwritten with
    // empty strings; close comes after both, and needs the reference taken above.
    GamePlayer::getInstance()->resetProfile(true);
    GameServer::getInstance()->setTerminalID("", "");
    close();
    // This may drop the last reference and destroy the dialog, so nothing after it may touch a
    // member.
    release();
}

// The check returns its result directly, so the message is built only after the call has come
// back.
void MenuDeveloper::btnCheckPort(engine::Ref* /*sender*/) {
    const std::string host = GameServer::getInstance()->getServerUrlCurr();
    std::string result = PlatformHelper::checkPortOpen(host, kCheckedPort, kCheckTimeout);
    // An empty result means the port answered, and is shown as OK; any other text is shown
    // unchanged as the reason.
    if (result.empty()) {
        result = "OK";
    }
    char text[256];
    // snprintf cuts the text to 255 characters, so a very long host shortens the message but does
    // not overrun the buffer.
    std::snprintf(text, sizeof(text), "check port (%s:%i)", host.c_str(), kCheckedPort);
    GameLogic::getInstance()->showMenuMessage(text, result, {}, {}, true);
}

void MenuDeveloper::startScapaFlow() {
    KVLog("Scapa Flow starting");
    // The active captain is set before the battle is created, so the battle's construction already
    // sees the value -1.
    GamePlayer::getInstance()->setActiveCaptain(-1);
    BattleScene* battle = BattleScene::create(kScapaFlowMission, VariantMap(), false, true);
    // Without a battle there is nothing to switch to: the failure is logged and the current scene
    // stays.
    if (!battle) {
        KVLog("MenuDeveloper::startScapaFlow() -> cannot create battle [%s]", kScapaFlowMission);
        return;
    }
    GameLogic::getInstance()->replaceScene(battle);
}

void MenuDeveloper::openResolutions() {
    if (MenuSelectResolution* list = MenuSelectResolution::create()) {
        addChild(list, kChildDialogZ);
    }
}

std::string MenuDeveloper::getResolutionText() {
    engine::Size size;
    if (GameApplication::_instance) {
        size = GameApplication::_instance->_screenSize;
    }
    char text[64];
    // The casts drop fractions: a size of 1280.5 by 720 gives "1280 X 720". With no application
    // object the numbers come from a default-constructed Size.
    std::snprintf(text, sizeof(text), "%i X %i", static_cast<int>(size.width), static_cast<int>(size.height));
    return text;
}
