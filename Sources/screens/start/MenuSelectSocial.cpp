/*
 * Builds a row of sign-in icons and reports the one tapped. The loop in init() asks the social
 * manager about each client type and stores the type in the button's tag; the tap handler passes
 * that tag to the stored callback and closes the dialog.
 */
#include "screens/start/MenuSelectSocial.h"

#include "foundation/KVLog.h"
#include "server/SocialClient.h"
#include "server/SocialManager.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <new>

MenuSelectSocial* MenuSelectSocial::create(const std::string& title, const Callback& callback) {
    auto* dialog = new (std::nothrow) MenuSelectSocial();
    if (dialog && dialog->init(title, callback)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuSelectSocial::~MenuSelectSocial() { KVLog("MenuSelectSocial destroy (%p)", static_cast<void*>(this)); }

std::string MenuSelectSocial::getDescription() const { return "MenuSelectSocial"; }

bool MenuSelectSocial::init(const std::string& title, const Callback& selected) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuSelectSocial create (%p)", static_cast<void*>(this));
    _callback = selected;
    setBlick(kBlickFrame);
    createHeaderWithText(title);
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kSpacing);
    const SocialManager* social = SocialManager::getInstance();
    // Runs over the client types as consecutive numbers, both ends included. If none can be shown
    // the row stays empty, yet the dialog still opens with its header.
    for (int type = SocialClient::kTypeFacebook; type <= SocialClient::kTypeQQ; ++type) {
        if (!social->canShowSocialClientButton(type)) {
            continue;
        }
        ButtonSimple* button =
            ButtonSimple::create(SocialClient::getIconName(type) + ".png", "", "", engine::ui::TextureResType::PLIST);
        if (!button) {
            continue;
        }
        button->setTag(type);
        button->addClickEventListener([this](engine::Ref* sender) { btnSocialTapped(sender); });
        row->addChild(button);
    }
    row->setHAlign(MenuLayoutBox::HCentre);
    // The row's width is read just below, so the layout has to run first. One icon 80 wide, for
    // example, gives a row below the minimum, which is widened to 300 and keeps its height.
    row->forceDoLayout();
    if (row->getContentSize().width < kMinRowWidth) {
        row->setContentSize(engine::Size(kMinRowWidth, row->getContentSize().height));
    }
    addContentWithBorder(row, engine::Size(kBorder, kBorder));
    return true;
}

void MenuSelectSocial::btnSocialTapped(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Calling an empty std::function throws, hence the check. The picker closes even when there is
    // nothing to call.
    if (button && _callback) {
        _callback(button->getTag());
    }
    close();
}
