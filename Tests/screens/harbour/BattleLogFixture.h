// The battle log's world: the price fixture's logged-in account on a 1280x720 scene,
// the toolkit's button and ship class atlases in the package, the panel and avatar
// frames, the texts the log shows and a fixed clock. Builds entry maps as the server
// sends them.
#pragma once

#include "../../ui/PriceFixture.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class BattleLogFixture : public PriceFixture {
protected:
    static constexpr int64_t kNow = 1800000000;
    // Ships of the fixture game data.
    static constexpr int kBattleship = 40;
    static constexpr int kSubmarine = 60;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        engine::Clock::setSource([] { return kNow * 1000000; });
        std::filesystem::create_directories(package.file("info/menu"));
        for (const char* file : {"menu_buttons_def.plist", "menu_buttons_def.png", "ship_classes_icons_def.plist"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/menu/" + file,
                                       package.file("info/menu/") + file);
        }
        // The panel, the avatars' background and picture, the XP mark of nation 1.
        addFrames({"menu_panel_back_blue.png", "menu_avatar_back.png", "flag_button_1.png"});
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   package.file("info/avatar_3.png"));
        package.write("lang/localizable/en/Localizable.strings",
                      "\"LS_DEFEAT\" = \"Defeat\";\n\"LS_VICTORY\" = \"Victory\";\n\"LS_LEVEL\" = \"level\";\n"
                      "\"LS_LEVEL_SHORT\" = \" lv\";\n\"LS_HA_RATING\" = \"Rating\";\n"
                      "\"LS_CLASS_NAME_SHORT_BB\" = \"BB\";\n\"LS_CLASS_NAME_SHORT_SS\" = \"SS\";\n"
                      "\"ship_bb_40\" = \"Iron Duke\";\n\"ship_ss_60\" = \"Nautilus\";\n"
                      "\"LS_TIME_SHORT_HOURS\" = \"h\";\n\"LS_TIME_SHORT_MINUTES\" = \"m\";\n");
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
    }

    void TearDown() override {
        engine::Clock::setSource({});
        PriceFixture::TearDown();
    }

    static VariantMap enemy(const std::string& name) {
        return VariantMap{
            {"Name", Variant(name)}, {"Level", Variant("12")}, {"Icon", Variant(3)}, {"Paid", Variant(0)}};
    }

    static VariantVector ships(const std::vector<int>& types) {
        VariantVector list;
        for (int type : types) {
            list.push_back(Variant(VariantMap{{"shipType", Variant(type)}}));
        }
        return list;
    }

    // A battle two hours ago with the given outcome; the resources are 500 steel,
    // 300 fuel, 40 XP and 25 gold.
    static VariantMap entry(int id, bool attackerWon, bool revenge) {
        return VariantMap{{"ID", Variant(id)},
                          {"Revenge", Variant(revenge)},
                          {"AttackerWon", Variant(attackerWon)},
                          {"Enemy", Variant(enemy("Rival"))},
                          {"Time", Variant(static_cast<int>(kNow - 7200))},
                          {"DefenderShips", Variant(ships({kBattleship}))},
                          {"AttackerShips", Variant(ships({kBattleship, 0, kSubmarine}))},
                          {"AttackerSteel", Variant(500)},
                          {"AttackerFuel", Variant(300)},
                          {"AttackerXP", Variant(40)},
                          {"DefenderGold", Variant(25)}};
    }

    // Every label text under `node`, depth first.
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> found;
        Helper::traverseNodeTree(node, [&found](engine::Node* child) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                found.push_back(label->getString());
            }
        });
        return found;
    }

    static bool hasText(engine::Node* node, const std::string& text) {
        for (const std::string& found : texts(node)) {
            if (found == text) {
                return true;
            }
        }
        return false;
    }
};
