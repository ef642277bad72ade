// The fleet forms' world: the account of ClanManagerFixture (player 501, no fleet,
// one captain in slot 0) with 5000 gold on a running scene, the fixture layouts
// "menu_psd/menu_fleet_create.xml" and "menu_psd/menu_fleet_edit.xml" in the package
// (their atlases, the price buttons' faces and the emblems' art are not there), and
// helpers that type into a form's boxes, answer its checks and read or tap its nodes.
#pragma once

#include "../player/ClanManagerFixture.h"
#include "LogCapture.h"
#include "PopupTaps.h"
#include "engine/AutoreleasePool.h"
#include "engine/UIEditBox.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuPopupPsd.h"
#include "ui/PsdScene.h"

#include <filesystem>
#include <regex>
#include <string>

// The forms' atlases, the price button's faces and icon, the emblem's back and its
// picture and the variants panel's sound are looked up and logged as missing.
inline void expectNoFleetFormResources() {
    LogCapture::expect("engine::FileUtils -> file not found [sounds/ui/button_scroll.ogg]");
    LogCapture::expect("preloadSound() -> file 'sounds/ui/button_scroll.ogg' not found");
    LogCapture::expect(std::regex(
        R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_fleet_(create|edit)\.plist\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_[a-z_]+\.png\])"));
    LogCapture::expect(std::regex(
        R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file|engine::FileUtils -> file) not found \[clanmark_\d+\.png\])"));
}

// The forms' layouts in a package; their atlases and the art they show are missing.
inline void installFleetFormLayouts(const std::string& folder) {
    std::filesystem::create_directories(folder + "/menu_psd");
    for (const char* name : {"menu_fleet_create.xml", "menu_fleet_edit.xml"}) {
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name, folder + "/menu_psd/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    expectNoFleetFormResources();
}

class FleetFormFixture : public ClanManagerFixture {
protected:
    void SetUp() override {
        ClanManagerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        giveCaptains({0});
        player()->setGoldLocal(5000);
        installFleetFormLayouts(package.path());
        scene = runScene();
    }

    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        ClanManagerFixture::TearDown();
    }

    template <typename Popup> static Popup* onTopmostAtZ15(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) {
            GameLogic::getInstance()->getTopmost()->addChild(popup, 15);
        }
        return popup;
    }

    // The newest of that kind on the topmost node, or null.
    template <typename T> static T* onTopmost() {
        const auto& children = GameLogic::getInstance()->getTopmost()->getChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (auto* found = dynamic_cast<T*>(*it)) {
                return found;
            }
        }
        return nullptr;
    }

    static engine::Node* node(MenuPopupPsd* popup, const std::string& name) {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }

    static bool shown(MenuPopupPsd* popup, const std::string& name) {
        engine::Node* found = node(popup, name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }

    static bool enabled(engine::Node* found) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(found);
        EXPECT_NE(widget, nullptr);
        return widget && widget->isEnabled();
    }

    static std::string text(MenuPopupPsd* popup, const std::string& name) {
        return namedLabelText(popup->getPsdScene(), name);
    }

    static void tap(MenuPopupPsd* popup, const std::string& name) { tapNamed(popup, name); }

    // Typing as the keyboard reports it: one change per piece.
    static void type(engine::ui::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->beginEditing();
        box->insertText(text);
    }

    // Typing into an empty box, then return.
    static void enter(engine::ui::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->setText("");
        type(box, text);
        box->pressReturn();
    }

    // Delivers the reply to the one check (or command) waiting under `command`.
    static void answer(const std::string& command, const VariantMap& params) {
        ASSERT_EQ(waiting(command), 1u) << command;
        reply(command, params);
    }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    template <typename T> static T* findUnder(engine::Node* root) {
        T* found = nullptr;
        Helper::traverseNodeTree(root, [&found](engine::Node* each) {
            if (!found) {
                found = dynamic_cast<T*>(each);
            }
        });
        return found;
    }

    engine::Scene* scene = nullptr;
};
