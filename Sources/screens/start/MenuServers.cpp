/*
 * Lists the servers the game server class reports and switches the game to the one tapped. The
 * server id travels as the button's node name from init() to btnServerTapped(), which selects the
 * server, connects, clears the remembered captain slot and closes the dialog.
 */
#include "screens/start/MenuServers.h"

#include "engine/Node.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

MenuServers* MenuServers::create() {
    auto* dialog = new (std::nothrow) MenuServers();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuServers::~MenuServers() { KVLog("MenuServers destroy (%p)", static_cast<void*>(this)); }

bool MenuServers::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuServers create (%p)", static_cast<void*>(this));
    setBlick(ButtonText::kBlickImage);
    createHeaderWithText("LS_SERVERS");
    // The first server of the manifest on top.
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(kSpacing);
    const VariantVector servers = GameServer::getServers();
    for (size_t index = 0; index < servers.size(); ++index) {
        const VariantMap& server = servers[index].asValueMap();
        const std::string id = Helper::getMapString(server, "id");
        // Without an id a tap would have nothing to select, so the entry is logged and skipped.
        // The logged index counts from zero: the second entry appears as 1.
        if (id.empty()) {
            KVLog("MenuServers::init() -> server entry missing its id [%zu]", index);
            continue;
        }
        ButtonTextWhite* button = ButtonTextWhite::create(
            Helper::getMapString(server, "name"), [this](engine::Ref* sender) { btnServerTapped(sender); },
            kButtonMinWidth);
        if (!button) {
            continue;
        }
        button->setName(id);
        button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
        box->addChild(button);
    }
    addContentWithBorder(box, engine::Size(kBorderMargin, kBorderMargin));
    return true;
}

std::string MenuServers::getDescription() const { return "MenuServers"; }

bool MenuServers::backButtonPressed() {
    // Only this way out asks about the block; btnServerTapped() closes directly, so a choice gets
    // through even while cancelling is blocked.
    if (!isBlockCancel()) {
        close();
    }
    return true;
}

void MenuServers::btnServerTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A second tap while the dialog is closing is ignored, so one opening of the chooser does not
    // select and connect twice.
    if (!button || isClosing()) {
        return;
    }
    GameServer* server = GameServer::getInstance();
    // The id is set before connect(), so that the connection is made with the new choice in place.
    server->setServerID(button->getName());
    server->connect();
    // The captain remembered for the old server is not the player's on the new one.
    Options::GetInstance()->SetOption(Options::STORE_CURR_SLOT, -1);
    close();
}
