// The price widgets' account and scene with what the bonus popups draw: the layouts
// "menu_psd/menu_daily.xml" and "menu_psd/menu_coupon.xml" of the fixtures in the
// package, and the frames of the beginner bonus. The popups' atlases are not in the
// package.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"

#include <filesystem>
#include <string>
#include <vector>

class BonusPopupFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoBonusPopupResources();
        std::filesystem::create_directories(package.file("menu_psd"));
        for (const char* name : {"menu_daily.xml", "menu_coupon.xml"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name,
                                       package.file("menu_psd/") + name);
        }
        std::vector<std::string> names = {"menu_beginner_back.png"};
        for (int day = 1; day <= 7; ++day) {
            names.push_back("menu_beginner_check" + std::to_string(day) + ".png");
        }
        addFrames(names);
    }

    // Added to the scene and slid in.
    template <typename Popup> Popup* shown(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) {
            scene->addChild(popup);
            frames(6, 0.1f);
        }
        return popup;
    }

    // Gone from the scene once its slide-out has run.
    bool closedAndRemoved(engine::Node* popup) {
        frames(6, 0.1f);
        for (engine::Node* child : scene->getChildren()) {
            if (child == popup) {
                return false;
            }
        }
        return true;
    }
};
