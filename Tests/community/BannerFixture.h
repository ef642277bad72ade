// The account fixture with a running 1280x720 scene for the top banners: the frames
// of their panels, flags and avatars are on the fixture picture, the package has no
// sounds, and a finger can tap or drag a banner through the view's touch dispatch.
#pragma once

#include "../ui/PriceFixture.h"
#include "foundation/LocalizationSystem.h"

#include <algorithm>
#include <string>
#include <vector>

class BannerFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
        LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
        addFrames({"menu_panel_back_dark.png", "menu_panel_back_blue.png", "menu_panel_back_royal.png",
                   "menu_message_white_shadow.png", "menu_avatar_back.png", "menu_star_gold.png", "flag_button_1.png",
                   "flag_button_2.png"});
    }

    static std::string localized(const std::string& key) {
        return LocalizationSystem::getInstance()->getLocalizedString(key);
    }

    bool onTop(engine::Node* banner) const {
        const auto& children = top()->getChildren();
        return std::find(children.begin(), children.end(), banner) != children.end();
    }

    // A finger put on the banner at `x` of its width and half its height, moved by each
    // step in turn (positive is up), then lifted.
    static void drag(engine::Node* banner, const std::vector<float>& steps, float x = 0.5f) {
        engine::Vec2 at = banner->convertToWorldSpace(
            engine::Vec2(banner->getContentSize().width * x, banner->getContentSize().height / 2));
        finger(&engine::GLView::handleTouchesBegin, at);
        for (float dy : steps) {
            at.y += dy;
            finger(&engine::GLView::handleTouchesMove, at);
        }
        finger(&engine::GLView::handleTouchesEnd, at);
    }
    static void tap(engine::Node* banner, float x = 0.5f) { drag(banner, {}, x); }
    static void finger(void (engine::GLView::*phase)(int, const int[], const float[], const float[]),
                       const engine::Vec2& at) {
        int id = 3;
        float x = at.x;
        float y = 720 - at.y;
        (director()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }
};
