// The viewer's screens and test battles on the battle fixture: the layouts
// "menu_psd/menu_viewer.xml" and "menu_psd/menu_viewer_select_ship.xml" and the
// options popup's layout in the resources, the viewer ships of kvr_dbase_viewer.sql
// in the game data, a running plain scene, and the viewer's class-wide choice back at
// its start values.
#pragma once

#include "../../battle/BattleFixture.h"
#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "screens/start/MenuViewer.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

class ViewerFixture : public BattleFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resources.file("menu_psd"));
        for (const char* name : {"menu_viewer.xml", "menu_viewer_select_ship.xml", "menu_options.xml"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu_psd/" + name,
                                       resources.file(std::string("menu_psd/") + name));
        }
        BattleFixture::SetUp();
        PackageLines::expectNoViewerResources();
        // The shadow a screen casts while it slides.
        LogCapture::expect(std::regex(
            R"((Sprite::initWithFile\(\) -> image|TextureCache::addImage\(\) -> file) not found \[menu/ui_shadow_gradient_64\.png\])"));
        // The layouts' atlases are not in the package.
        LogCapture::expect(std::regex(
            R"(.* -> file not found \[menu_psd/(menu_viewer|menu_viewer_select_ship|menu_options|ui_top)\.plist\])"));
        MenuViewer::_mapName = MenuViewer::kDefaultMapName;
        MenuViewer::_shipTRVQ = 1;
        MenuViewer::_upgrades.assign(MenuViewer::kLineCount, 0);
        screen = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(screen);
        engine::Director::getInstance()->mainLoop(0.0f);
    }

    std::vector<std::string> gameDataFiles() const override { return {"kvr_dbase_battle.sql", "kvr_dbase_viewer.sql"}; }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    // The viewer screen as the top of the screen stack.
    MenuViewer* openViewer() {
        MenuViewer* viewer = MenuViewer::create();
        if (viewer) {
            GameLogic::getInstance()->replaceSceneLayer(viewer);
            frames(3, 0.1f);
        }
        return viewer;
    }

    static std::string labelIn(engine::Node* root, const std::string& holder, const std::string& name) {
        engine::Node* parent = root ? Helper::findNodeByName(root, holder) : nullptr;
        auto* label = parent ? Helper::findNodeByName<engine::Label>(parent, name) : nullptr;
        return label ? label->getString() : "(no label)";
    }

    engine::Scene* screen = nullptr;
};
