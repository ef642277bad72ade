#include "screens/start/MenuAccount.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "server/ProductSite.h"
#include "server/SocialClient.h"
#include "server/SocialManager.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

// Types 0 to 5 are tried; the supported ones get a button and a toggle.
constexpr int kLastSocialType = SocialClient::kTypeQQ;

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

MenuAccount* MenuAccount::_instance = nullptr;

MenuAccount* MenuAccount::create() {
    auto* popup = new (std::nothrow) MenuAccount();
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuAccount::MenuAccount() {
    KVLog("MenuAccount create (%p)", static_cast<void*>(this));
    _instance = this;
}

MenuAccount::~MenuAccount() {
    KVLog("MenuAccount destroy (%p)", static_cast<void*>(this));
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuAccount::getDescription() const { return "MenuAccount"; }

engine::Node* MenuAccount::findLayoutNode(const std::string& path) {
    engine::Node* node = _psdScene->getChildByPath(path);
    if (!node) {
        KVLog("MenuAccount::init() -> layout node missing [%s]", path.c_str());
    }
    return node;
}

bool MenuAccount::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    _removeGroup = findLayoutNode("REMOVE");
    if (_removeGroup) {
        if (auto* unlink = dynamic_cast<ButtonSimple*>(_removeGroup->getChildByName("#button_unlink"))) {
            unlink->addClickEventListener([this](engine::Ref* sender) { btnUnlinkTapped(sender); });
        }
    }
    _restoreGroup = findLayoutNode("RESTORE");
    createRestoreButtons();
    _saveGroup = findLayoutNode("SAVE");
    createLinkToggles();
    if (auto* supportID = dynamic_cast<engine::Label*>(_psdScene->getChildByNameRecursive("SUPPORTID"))) {
        supportID->setString(GamePlayer::getInstance()->getSupportID());
    }
    updateInfo();
    return true;
}

std::vector<ButtonSimple*> MenuAccount::createSocialRow(const std::string& rowPath, const char* templatePath,
                                                        const IconSetup& showIcon,
                                                        const engine::ui::Widget::ClickCallback& tapped) {
    std::vector<ButtonSimple*> buttons;
    auto* row = dynamic_cast<MenuLayoutBox*>(findLayoutNode(rowPath));
    if (!row) {
        return buttons;
    }
    row->setSpacing(kBoxSpacing);
    row->removeAllChildren();
    for (int type = 0; type <= kLastSocialType; ++type) {
        if (!SocialClient::isSupported(type)) {
            continue;
        }
        auto* button = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplate(templatePath));
        if (!button) {
            KVLog("MenuAccount::createSocialRow() -> template missing [%s]", templatePath);
            break;
        }
        button->setTag(type);
        showIcon(button, SocialClient::getIconName(type));
        button->addClickEventListener(tapped);
        row->addChild(button);
        buttons.push_back(button);
    }
    row->forceDoLayout();
    return buttons;
}

void MenuAccount::createRestoreButtons() {
    const IconSetup showIcon = [](ButtonSimple* button, const std::string& icon) {
        for (engine::Node* child : button->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) && startsWith(child->getName(), "icon")) {
                child->setVisible(child->getName() == icon);
            }
        }
    };
    _restoreButtons = createSocialRow("RESTORE/#layoutH_restore", kRestoreTemplate, showIcon,
                                      [this](engine::Ref* sender) { btnRestoreSocialTapped(sender); });
}

void MenuAccount::createLinkToggles() {
    const IconSetup showIcon = [](ButtonSimple* toggle, const std::string& icon) {
        if (engine::Node* icons = toggle->getChildByName("icons")) {
            for (engine::Node* child : icons->getChildren()) {
                child->setVisible(child->getName() == icon);
            }
        }
    };
    for (ButtonSimple* button : createSocialRow("SAVE/#layoutH", kToggleTemplate, showIcon,
                                                [this](engine::Ref* sender) { btnSaveSocialTapped(sender); })) {
        if (auto* toggle = dynamic_cast<ButtonToggle*>(button)) {
            _linkToggles.push_back(toggle);
        }
    }
}

void MenuAccount::updateInfo() {
    const SocialManager* social = SocialManager::getInstance();
    const int linked = social->getlinkedSocialClientType(SocialClient::kTypeFacebook);
    if (_removeGroup) {
        _removeGroup->setVisible(linked != SocialClient::kTypeNone);
    }
    if (_restoreGroup) {
        _restoreGroup->setVisible(linked == SocialClient::kTypeNone);
    }
    for (ButtonToggle* toggle : _linkToggles) {
        toggle->setEnabled(linked == SocialClient::kTypeNone);
        toggle->setToggleState(social->getlinkedSocialClientType(toggle->getTag()) == toggle->getTag());
    }
}

void MenuAccount::btnUnlinkTapped(engine::Ref* /*sender*/) {
    ProductSite::openPage(ProductSite::getContactPageURL(GamePlayer::getInstance()->getSupportIDPure()),
                          "MenuAccount::btnUnlinkTapped()");
}

void MenuAccount::btnRestoreSocialTapped(engine::Ref* sender) {
    if (auto* button = dynamic_cast<engine::Node*>(sender)) {
        SocialManager::getInstance()->socialAuthorize(button->getTag());
    }
}

void MenuAccount::btnSaveSocialTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        SocialManager::getInstance()->socialLinkProfile(toggle->getTag());
    }
}

void MenuAccount::buttonPsdTapped(engine::Ref* sender) {
    MenuPopupPsd::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) {
        return;
    }
    const std::string& name = node->getName();
    const char* path = name == "#button_help"      ? kHelpPath
                       : name == "#button_terms"   ? kTermsPath
                       : name == "#button_privacy" ? kPrivacyPath
                                                   : nullptr;
    if (path) {
        ProductSite::openPage(ProductSite::getPageURL(path), "MenuAccount::buttonPsdTapped()");
    } else if (name == "#button_supportid") {
        PlatformHelper::setClipboardText(GamePlayer::getInstance()->getSupportIDPure());
    }
}
