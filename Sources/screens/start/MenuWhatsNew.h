// The what's-new dialog: the web page whose address is the localised
// "LS_WHATS_NEW_LINK", so each language can name its own, and a bottom button that
// records the event the server named at login as seen, enabled once the page has
// loaded. Closing it any other way records nothing. The nation hub shows it once per
// event and the options popup on demand. The page may lead only to web addresses
// ("http" and "https", on any host): every other scheme (a script, a local file,
// another app) is refused and logged. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>

namespace engine {
namespace ui {
class Button;
class WebView;
} // namespace ui
} // namespace engine

class MenuWhatsNew : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr float kPageWidth = 874.0f;
    static constexpr float kPageHeight = 480.0f;
    static constexpr const char* kLinkKey = "LS_WHATS_NEW_LINK";

    // Autoreleased, or null.
    static MenuWhatsNew* create();
    ~MenuWhatsNew() override;

    // The platform draws the page above the scene: it is shown and hidden with the dialog.
    void setVisible(bool visible) override;
    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // Web addresses only.
    bool onWebViewShouldStartLoading(engine::ui::WebView* view, const std::string& url);
    // Enables the bottom button.
    void onWebViewDidFinishLoading(engine::ui::WebView* view, const std::string& url);
    void onWebViewDidFailLoading(engine::ui::WebView* view, const std::string& url);

    engine::ui::WebView* getWebView() const { return _webView; }
    engine::ui::Button* getBottomButton() const { return _bottomButton; }

protected:
    MenuWhatsNew() = default;

private:
    engine::ui::WebView* _webView = nullptr;
    engine::ui::Button* _bottomButton = nullptr;
};
