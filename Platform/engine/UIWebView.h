// A web page shown in a rectangle of the screen: it loads an address, may scale the
// page to fit, asks its should-start callback before every navigation and reports
// pages that loaded or failed. The platform's web view is drawn above the whole
// scene, so it shows by its own visible flag alone, whatever its parents' flags.
// Headless: nothing is fetched or drawn; the view keeps the address it shows and
// whether it is loading, and the platform glue or a test reports the page's own
// navigations and the end of each load. Reference counted; engine thread only.
#pragma once

#include "engine/UIWidget.h"

#include <functional>
#include <string>

namespace engine {
namespace ui {

class WebView : public Widget {
public:
    // True lets the navigation to the address go ahead.
    using ShouldStartLoading = std::function<bool(WebView*, const std::string&)>;
    using LoadingCallback = std::function<void(WebView*, const std::string&)>;

    // Autoreleased.
    static WebView* create();

    std::string getDescription() const override;

    void setScalesPageToFit(bool fit) { _scalesPageToFit = fit; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }

    void setOnShouldStartLoading(const ShouldStartLoading& callback) { _onShouldStartLoading = callback; }
    void setOnDidFinishLoading(const LoadingCallback& callback) { _onDidFinishLoading = callback; }
    void setOnDidFailLoading(const LoadingCallback& callback) { _onDidFailLoading = callback; }

    // Asks should-start (no callback allows it); when allowed the page at `url`
    // starts loading in place of the one shown, else nothing changes.
    void loadURL(const std::string& url);
    // A navigation the page starts itself (a link, a redirect, a script): it goes
    // through should-start like loadURL().
    void navigate(const std::string& url);
    // The page being loaded has loaded, or could not be loaded: the matching callback
    // gets its address. Nothing while no page is loading.
    void finishLoading();
    void failLoading();

    // The address of the page shown or being loaded; "" before the first.
    const std::string& getURL() const { return _url; }
    bool isLoading() const { return _loading; }

protected:
    WebView() = default;

private:
    void startLoading(const std::string& url);
    void endLoading(const LoadingCallback& callback);

    std::string _url;
    bool _loading = false;
    bool _scalesPageToFit = false;
    ShouldStartLoading _onShouldStartLoading;
    LoadingCallback _onDidFinishLoading;
    LoadingCallback _onDidFailLoading;
};

} // namespace ui
} // namespace engine
