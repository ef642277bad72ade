// The account popup of the options popup, from the layout "menu_psd/menu_account.xml":
// it ties the account to a social sign-in so that it can be restored on another
// device, restores an account from one, asks support to untie it, copies the support
// id and opens the help, terms and privacy pages of the product's site. The social
// work is the social manager's: the popup starts it and shows the linked state, which
// the manager refreshes through `_instance` after each link, restore or unlink result.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIWidget.h"
#include "ui/MenuPopupPsd.h"

#include <functional>
#include <string>
#include <vector>

class ButtonSimple;
class ButtonToggle;

class MenuAccount : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_account.xml";
    static constexpr const char* kRestoreTemplate = "RESTORE/#layoutH_restore/#button_social";
    static constexpr const char* kToggleTemplate = "SAVE/#layoutH/#toggle_social";
    static constexpr float kBoxSpacing = 20.0f;
    // Paths on the product's site.
    static constexpr const char* kHelpPath = "/faq/";
    static constexpr const char* kTermsPath = "/TermsOfService.aspx";
    static constexpr const char* kPrivacyPath = "/PrivacyPolicy.aspx/";

    // The open account popup, or null.
    static MenuAccount* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuAccount* create();
    ~MenuAccount() override;

    using MenuPopupPsd::init;
    bool init() override;
    std::string getDescription() const override;
    // The site pages and the support id; none of them closes the popup.
    void buttonPsdTapped(engine::Ref* sender) override;

    // Refreshes the groups and the link toggles from the account's linked state.
    void updateInfo();

    // Support unties a link: opens the contact page with the support id.
    void btnUnlinkTapped(engine::Ref* sender);
    void btnRestoreSocialTapped(engine::Ref* sender);
    void btnSaveSocialTapped(engine::Ref* sender);

    engine::Node* getRemoveGroup() const { return _removeGroup; }
    engine::Node* getSaveGroup() const { return _saveGroup; }
    engine::Node* getRestoreGroup() const { return _restoreGroup; }
    const std::vector<ButtonToggle*>& getLinkToggles() const { return _linkToggles; }
    const std::vector<ButtonSimple*>& getRestoreButtons() const { return _restoreButtons; }

protected:
    MenuAccount();

private:
    using IconSetup = std::function<void(ButtonSimple* button, const std::string& iconName)>;

    // The layout's node of that path; logged when it is missing.
    engine::Node* findLayoutNode(const std::string& path);
    // Empties the layout's row and fills it with one copy of the template per
    // supported client, tagged with the client's type and showing its icon.
    std::vector<ButtonSimple*> createSocialRow(const std::string& rowPath, const char* templatePath,
                                               const IconSetup& showIcon,
                                               const engine::ui::Widget::ClickCallback& tapped);
    void createRestoreButtons();
    void createLinkToggles();

    engine::Node* _removeGroup = nullptr;
    engine::Node* _saveGroup = nullptr;
    // One per supported social client, tagged with its type; children of the "SAVE" row.
    std::vector<ButtonToggle*> _linkToggles;
    engine::Node* _restoreGroup = nullptr;
    // One per supported social client, tagged with its type; children of the "RESTORE" row.
    std::vector<ButtonSimple*> _restoreButtons;
};
