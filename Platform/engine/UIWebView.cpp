/*
 * Tracks a page's address and loading flag. loadURL() and navigate() share startLoading(), where a
 * refusal leaves both untouched; finishLoading() and failLoading() share endLoading(), which
 * ignores reports while nothing is loading.
 */
#include "engine/UIWebView.h"

#include <new>

namespace engine {
namespace ui {

WebView* WebView::create() {
    auto* view = new (std::nothrow) WebView();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

std::string WebView::getDescription() const { return "WebView"; }

void WebView::loadURL(const std::string& url) { startLoading(url); }

void WebView::navigate(const std::string& url) { startLoading(url); }

void WebView::finishLoading() { endLoading(_onDidFinishLoading); }

void WebView::failLoading() { endLoading(_onDidFailLoading); }

void WebView::startLoading(const std::string& url) {
    if (_onShouldStartLoading && !_onShouldStartLoading(this, url)) {
        return;
    }
    _url = url;
    _loading = true;
}

void WebView::endLoading(const LoadingCallback& callback) {
    if (!_loading) {
        return;
    }
    // Cleared before the callback, so a new load started inside it keeps its own flag.
    _loading = false;
    if (callback) {
        // A copy: the callback may replace the view's callbacks or release the view's owner.
        const LoadingCallback run = callback;
        // The callback's address must stay unchanged even if it starts another load.
        const std::string url = _url;
        run(this, url);
    }
}

} // namespace ui
} // namespace engine
