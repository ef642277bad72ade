/*
 * Builds a button for each publisher name and switches the game to the tapped one. init() stacks
 * the buttons in the order GameServer gives and stores the publisher in the button's node name;
 * btnPublisherTapped() reads it back from there, so that name is the link between a button and its
 * publisher. The sizes come from MenuServers, so a change there changes this dialog too.
 */
#include "screens/start/MenuPublishers.h"

#include "engine/Node.h"
#include "foundation/KVLog.h"
#include "screens/start/MenuServers.h"
#include "server/GameServer.h"
#include "ui/ButtonText.h"
#include "ui/ButtonTextGreen.h"
#include "ui/ButtonTextWhite.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>
#include <string>

MenuPublishers* MenuPublishers::create() {
    auto* dialog = new (std::nothrow) MenuPublishers();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuPublishers::~MenuPublishers() { KVLog("MenuPublishers destroy (%p)", static_cast<void*>(this)); }

bool MenuPublishers::init() {
    if (!MenuSimple::init(engine::Size(MenuServers::kWidth, MenuServers::kHeight))) {
        return false;
    }
    KVLog("MenuPublishers create (%p)", static_cast<void*>(this));
    setBlick(ButtonText::kBlickImage);
    createHeaderWithText(kTitleKey);
    MenuLayoutBox* box = MenuLayoutBoxVerticalReverse::create(MenuServers::kSpacing);
    const ButtonText::Callback tapped = [this](engine::Ref* sender) { btnPublisherTapped(sender); };
    for (const std::string& name : GameServer::getPublishers()) {
        // The two faces are different types, so the cast to their shared base is what gives the
        // conditional one result type.
        ButtonText* button =
            name == GameServer::_publisher
                ? static_cast<ButtonText*>(ButtonTextGreen::create(name, tapped, MenuServers::kButtonMinWidth))
                : ButtonTextWhite::create(name, tapped, MenuServers::kButtonMinWidth);
        if (!button) {
            continue;
        }
        button->setName(name);
        button->setContentSize(engine::Size(MenuServers::kButtonWidth, MenuServers::kButtonHeight));
        box->addChild(button);
    }
    addContentWithBorder(box, engine::Size(MenuServers::kBorderMargin, MenuServers::kBorderMargin));
    return true;
}

std::string MenuPublishers::getDescription() const { return "MenuPublishers"; }

void MenuPublishers::btnPublisherTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Once the dialog is closing, further taps are dropped, so a double tap switches the publisher
    // once.
    if (!button || isClosing()) {
        return;
    }
    // The name outlives the button: switching restarts the logic, which may replace the scene.
    const std::string name = button->getName();
    close();
    GameServer::setPublisher(name);
}
