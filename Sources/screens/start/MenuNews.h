// A dialog showing one web page under a localised title. The page may lead only to
// web addresses ("http" and "https", on any host): every other scheme (a script, a
// local file, another app) is refused and logged. Nothing in the game opens it yet;
// the what's-new dialog builds its page view the same way, through the helpers here.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIWebView.h"
#include "ui/MenuSimple.h"

#include <string>

class MenuNews : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr float kPageWidth = 874.0f;
    static constexpr float kPageHeight = 510.0f;
    static constexpr float kPageY = -26.0f;

    // Autoreleased, or null.
    static MenuNews* create(const std::string& titleKey, const std::string& url);
    ~MenuNews() override;

    // The platform draws the page above the scene: it is shown and hidden with the dialog.
    void setVisible(bool visible) override;
    using MenuSimple::init;
    virtual bool init(const std::string& titleKey, const std::string& url);
    std::string getDescription() const override;

    // Web addresses only.
    bool onWebViewShouldStartLoading(engine::ui::WebView* view, const std::string& url);
    void onWebViewDidFinishLoading(engine::ui::WebView* view, const std::string& url);
    void onWebViewDidFailLoading(engine::ui::WebView* view, const std::string& url);

    engine::ui::WebView* getWebView() const { return _webView; }

    // The page view of the news dialogs at (0, -26), scaled to fit, its three callbacks
    // going to `owner`'s handlers of the same names. Null when it cannot be made.
    template <typename Owner> static engine::ui::WebView* createWebView(Owner* owner, const engine::Size& size) {
        engine::ui::WebView* view = engine::ui::WebView::create();
        if (!view) {
            return nullptr;
        }
        view->setPosition(engine::Vec2(0.0f, kPageY));
        view->setContentSize(size);
        view->setScalesPageToFit(true);
        view->setOnShouldStartLoading([owner](engine::ui::WebView* from, const std::string& url) {
            return owner->onWebViewShouldStartLoading(from, url);
        });
        view->setOnDidFinishLoading([owner](engine::ui::WebView* from, const std::string& url) {
            owner->onWebViewDidFinishLoading(from, url);
        });
        view->setOnDidFailLoading(
            [owner](engine::ui::WebView* from, const std::string& url) { owner->onWebViewDidFailLoading(from, url); });
        return view;
    }
    // The should-start rule of the news dialogs: logs the address and lets only web
    // addresses through; a refusal is logged under `method`.
    static bool allowNavigation(const char* method, const std::string& url);

protected:
    MenuNews() = default;

private:
    engine::ui::WebView* _webView = nullptr;
};
