/*
 * Puts one web page into a dialog and decides which addresses it may follow. create() runs init(),
 * which builds the header, then the page view with its callbacks bound to this dialog, and starts
 * the load last, so the callbacks are in place before the first request.
 */
#include "screens/start/MenuNews.h"

#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <new>

MenuNews* MenuNews::create(const std::string& titleKey, const std::string& url) {
    auto* dialog = new (std::nothrow) MenuNews();
    if (dialog && dialog->init(titleKey, url)) {
        dialog->autorelease();
        return dialog;
    }
    // Reached with null when the allocation failed, which delete accepts, or with a dialog whose
    // init() returned false.
    delete dialog;
    return nullptr;
}

MenuNews::~MenuNews() { KVLog("MenuNews destroy (%p)", static_cast<void*>(this)); }

void MenuNews::setVisible(bool visible) {
    MenuSimple::setVisible(visible);
    // The view is null until init() has made it, so a call before that reaches only the dialog
    // itself.
    if (_webView) {
        _webView->setVisible(visible);
    }
}

bool MenuNews::init(const std::string& titleKey, const std::string& url) {
    if (!MenuSimple::init(engine::Size(kWidth, kHeight))) {
        return false;
    }
    KVLog("MenuNews create (%p)", static_cast<void*>(this));
    createHeaderWithText(titleKey);
    _webView = createWebView(this, engine::Size(kPageWidth, kPageHeight));
    if (!_webView) {
        return false;
    }
    addContent(_webView, true);
    _webView->loadURL(url);
    return true;
}

std::string MenuNews::getDescription() const { return "MenuNews"; }

bool MenuNews::onWebViewShouldStartLoading(engine::ui::WebView* /*view*/, const std::string& url) {
    return allowNavigation("MenuNews::onWebViewShouldStartLoading()", url);
}

bool MenuNews::allowNavigation(const char* method, const std::string& url) {
    KVLog("onWebViewShouldStartLoading, url is %s", url.c_str());
    if (!Helper::isWebAddress(url)) {
        KVLog("%s -> not a web address [%s]", method, url.c_str());
        return false;
    }
    return true;
}

void MenuNews::onWebViewDidFinishLoading(engine::ui::WebView* /*view*/, const std::string& url) {
    KVLog("onWebViewDidFinishLoading, url is %s", url.c_str());
}

void MenuNews::onWebViewDidFailLoading(engine::ui::WebView* /*view*/, const std::string& url) {
    KVLog("onWebViewDidFailLoading, url is %s", url.c_str());
}
