// The price widgets' account and scene with what the building popups draw: the
// building pictures, the time box and the first nation's command centre picture; and
// building rows (build times in minutes) that carry names, descriptions and
// protections. The range protects 10 % of steel and 5 % of oil at level 1, only the
// steel at level 2; the steel depot's level 2 upgrade takes two hours; the research
// centre holds 10 then 25 ship cards; the defence command has three levels, mines and
// anti-air guns two; a destroyer joins the battleship that the command centre's
// level 3 makes available. The popups' atlas is not in the package.
#pragma once

#include "../../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "engine/Label.h"
#include "screens/harbour/MenuBuildingInfo.h"
#include "ui/MenuLayoutBox.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class BuildingInfoFixture : public PriceFixture {
protected:
    // What a column shows, one entry per child: a line's key and value, a text alone
    // with an empty value, "-" for a delimiter and "[...]" for a box of texts.
    using Shown = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoBuildingInfoResources();
        patchDatabase(
            "ALTER TABLE BUILDING ADD COLUMN Name TEXT;"
            "ALTER TABLE BUILDING ADD COLUMN Desc TEXT;"
            "ALTER TABLE BUILDING ADD COLUMN ProtectSteel INTEGER;"
            "ALTER TABLE BUILDING ADD COLUMN ProtectOil INTEGER;"
            "INSERT INTO BUILDING (Type, Level, BuildTime, Icon, Store, Produce, Special, CostSteel) VALUES"
            " (8, 2, 10, 'menu_building_8.png', 0, 0, 25, 200),"
            " (3, 2, 10, 'menu_building_3.png', 0, 0, 2, 200),"
            " (3, 3, 20, 'menu_building_3.png', 0, 0, 3, 300);"
            "UPDATE BUILDING SET Name = 'LS_BUILDING_NAME_' || Type, Desc = 'LS_BUILDING_DESC_' || Type || '_' || "
            "Level;"
            "UPDATE BUILDING SET Special = 10 WHERE Type = 8 AND Level = 1;"
            "UPDATE BUILDING SET ProtectSteel = 10, ProtectOil = 5 WHERE Type = 2 AND Level = 1;"
            "UPDATE BUILDING SET ProtectSteel = 10, ProtectOil = 0 WHERE Type = 2 AND Level = 2;"
            "UPDATE BUILDING SET BuildTime = 120 WHERE Type = 7 AND Level = 2;"
            "INSERT INTO DEFENCE VALUES (5, 2, 3, 1, 200, 100);"
            "ALTER TABLE DEFENCE ADD COLUMN Name TEXT;"
            "UPDATE DEFENCE SET Name = 'DEF_NAME_' || Type || '_' || Level;"
            "INSERT INTO SHIP (Serial_TRVQ, FrameName, Class, Grade, Nation, Type, Shop, Req_CapLevel, Req_CCLevel)"
            " VALUES (41, 'ship_dd_41', 0, 1, 1, 0, 1, 1, 3);");
        std::filesystem::create_directories(package.file("building"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   package.file("building/command_US.png"));
        std::vector<std::string> names{MenuBuildingInfo::kTimeBoxFrame, "menu_rounded_white.png"};
        for (int type = 2; type <= 8; ++type) {
            names.push_back("menu_building_" + std::to_string(type) + ".png");
        }
        addFrames(names);
        // Every building is built at level 1 and the captain can pay for its upgrades.
        setResources(100000, 100000, 100000);
    }

    void TearDown() override {
        if (dialog) {
            dialog->release();
            dialog = nullptr;
        }
        PriceFixture::TearDown();
    }

    static VariantMap& building(EBuildingType type) {
        return captain(0)["Buildings"].asValueVector()[type - 1].asValueMap();
    }

    // A building at `level`: built, or with its upgrade to that level running for
    // `elapsed` seconds.
    static void setBuilding(EBuildingType type, int level, bool built, int elapsed = 0) {
        VariantMap& entry = building(type);
        entry["Level"] = level;
        entry["Built"] = built;
        entry["ElapsedTime"] = elapsed;
    }

    // The popup of `type` in the scene, held by the test (the one held before let go).
    MenuBuildingInfo* open(EBuildingType type) {
        if (dialog) {
            dialog->release();
        }
        dialog = MenuBuildingInfo::create(type);
        if (dialog) {
            dialog->retain();
            scene->addChild(dialog);
        }
        return dialog;
    }

    static std::string text(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "<no label>";
    }

    // The body from the bottom up: the picture and information row, the delimiter, the description.
    engine::Node* body() const { return dialog->getContent(); }
    engine::Node* iconColumn() const { return body()->getChildren().at(0)->getChildren().at(0); }
    engine::Node* infoColumn() const { return body()->getChildren().at(0)->getChildren().at(1); }
    // The plain popup's information column: the current level, a delimiter, the next level.
    engine::Node* currentLevel() const { return infoColumn()->getChildren().at(0); }
    engine::Node* nextLevel() const { return infoColumn()->getChildren().at(2); }

    static Shown shown(engine::Node* column) {
        Shown entries;
        for (engine::Node* child : column->getChildren()) {
            if (dynamic_cast<engine::Label*>(child)) {
                entries.emplace_back(text(child), "");
            } else if (auto* box = dynamic_cast<MenuLayoutBox*>(child)) {
                std::string texts;
                for (engine::Node* line : box->getChildren()) {
                    texts += (texts.empty() ? "" : "|") + text(line);
                }
                entries.emplace_back("[" + texts + "]", "");
            } else if (child->getChildrenCount() == 2 && dynamic_cast<engine::Label*>(child->getChildren().at(0))) {
                entries.emplace_back(text(child->getChildren().at(0)), text(child->getChildren().at(1)));
            } else {
                entries.emplace_back("-", "");
            }
        }
        return entries;
    }

    MenuBuildingInfo* dialog = nullptr;
};
