/*
 * Shows a localized web page in a dialog whose bottom button is held back until a page has
 * finished loading. init builds the web view and the button and starts the load last; the web view
 * callbacks then enable the button or log the failure.
 */
#include "screens/start/MenuWhatsNew.h"

#include "engine/UIButton.h"
#include "engine/UIWebView.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "screens/start/MenuNews.h"
#include "server/GameServer.h"

#include <new>

MenuWhatsNew* MenuWhatsNew::create() {
    auto* dialog = new (std::nothrow) MenuWhatsNew();
    if (dialog && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

MenuWhatsNew::~MenuWhatsNew() { KVLog("MenuWhatsNew destroy (%p)", static_cast<void*>(this)); }

void MenuWhatsNew::setVisible(bool visible) {
    MenuSimple::setVisible(visible);
    // The null check covers calls made before init has created the web view.
    if (_webView) {
        _webView->setVisible(visible);
    }
}

bool MenuWhatsNew::init() {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuWhatsNew create (%p)", static_cast<void*>(this));
    createHeaderWithText("LS_WHATS_NEW_TITLE");
    setBackground("menu_panel_back_black.png");
    _webView = MenuNews::createWebView(this, engine::Size(kPageWidth, kPageHeight));
    if (!_webView) {
        return false;
    }
    addContent(_webView, true);
    _bottomButton = createBottomWithButton(
        "LS_WHATS_NEW_CLOSE_TILL_NEXT",
        [](engine::Node*) {
            // Reads the server's value at the moment of the tap, not when the dialog is built, and
            // stores it in the option.
            Options::GetInstance()->SetOption(Options::STORE_SHOW_EVENT_INFO,
                                              GameServer::getInstance()->_showEventInfo);
        },
        true);
    if (_bottomButton) {
        _bottomButton->setEnabled(false);
    }
    // Loading starts once _bottomButton is set and disabled, so the finish callback has a button
    // to enable.
    _webView->loadURL(LocalizationSystem::getInstance()->getLocalizedString(kLinkKey));
    return true;
}

std::string MenuWhatsNew::getDescription() const { return "MenuWhatsNew"; }

bool MenuWhatsNew::onWebViewShouldStartLoading(engine::ui::WebView* /*view*/, const std::string& url) {
    return MenuNews::allowNavigation("MenuWhatsNew::onWebViewShouldStartLoading()", url);
}

void MenuWhatsNew::onWebViewDidFinishLoading(engine::ui::WebView* /*view*/, const std::string& url) {
    KVLog("onWebViewDidFinishLoading, url is %s", url.c_str());
    if (_bottomButton) {
        _bottomButton->setEnabled(true);
    }
}

// Leaves the bottom button as it is, so a failed first load keeps it disabled.
void MenuWhatsNew::onWebViewDidFailLoading(engine::ui::WebView* /*view*/, const std::string& url) {
    KVLog("onWebViewDidFailLoading, url is %s", url.c_str());
}
