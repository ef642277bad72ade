// The price widgets' account and scene with what the ship store draws: nation 1 sells
// a destroyer (1: 500 steel, 30 s, captain level 1, command centre 1), a battleship
// (40: 1000 steel, 600 s, captain level 5, command centre 3) and a premium cruiser
// (80: 200 gold, 600 s) to a captain of level 1 with 5000 steel; the pictures of the three are in the package, the
// atlases, leather, water and tutorial veil are not.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "NodeTexts.h"
#include "PackageLines.h"
#include "foundation/AudioManager.h"

#include <filesystem>
#include <string>
#include <vector>

class ShipStoreFixture : public PriceFixture {
protected:
    static constexpr int kDestroyer = 1;
    static constexpr int kBattleship = 40;
    static constexpr int kCruiser = 80;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoShipStoreResources();
        patchDatabase("UPDATE SHIP SET ValueDefault = 1000, BuildTime = 600 WHERE Serial_TRVQ = 40;"
                      "UPDATE SHIP SET ValueDefault = 200, BuildTime = 600, Req_CapLevel = 1, Req_CCLevel = 1"
                      " WHERE Serial_TRVQ = 80;"
                      "INSERT INTO ASSET_SHIP VALUES (80, 'ships/cl_80', 'qv/cl_80', 'NO');");
        for (const char* folder : {"ships/dd_1", "ships/bb_40", "ships/cl_80"}) {
            std::filesystem::create_directories(package.file(folder));
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                       package.file(std::string(folder) + "/Image400.png"));
        }
        addFrames({"menu_rounded_white.png", "menu_button_box.png", "menu_button_box_cover.png",
                   "menu_progress_bar_256.png", "menu_progress_colb_256.png", "menu_button_box_opacity_50h.png"});
        setResources(5000, 0, 0);
        captain(0)["Level"] = 1;
    }

    void TearDown() override {
        for (engine::Node* node : held) {
            node->release();
        }
        held.clear();
        AudioManager::destroyInstance();
        PriceFixture::TearDown();
    }

    // `node` in the scene and held by the test.
    template <class Node> Node* hold(Node* node) {
        if (node) {
            node->retain();
            held.push_back(node);
            scene->addChild(node);
        }
        return node;
    }

    static VariantMap& commandCentre() { return captain(0)["Buildings"].asValueVector()[0].asValueMap(); }

    // The dialog the store put on the topmost node or the running scene that shows `text`.
    engine::Node* dialogShowing(const std::string& text) const {
        for (engine::Node* parent : {top(), static_cast<engine::Node*>(director()->getRunningScene())}) {
            for (engine::Node* child : parent->getChildren()) {
                if (showsText(child, text)) {
                    return child;
                }
            }
        }
        return nullptr;
    }

    std::vector<engine::Node*> held;
};
