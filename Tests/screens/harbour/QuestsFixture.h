// The daily quests' world: the price fixture's logged-in account on a 1280x720 scene,
// a quest table with descriptions, class columns and rewards, the window's and the
// cards' frames, and a fixed clock. Quests are given to captain 0 as the server sends
// them.
#pragma once

#include "../../ui/PriceFixture.h"
#include "NodeTexts.h"
#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/UIWidget.h"

#include <regex>
#include <string>
#include <vector>

class QuestsFixture : public PriceFixture {
protected:
    static constexpr int64_t kNow = 1800000000;
    // Quests of the table below.
    static constexpr int kDestroyerQuest = 1;  // DD only, target 10, 5 gold
    static constexpr int kLightQuest = 2;      // DD and CL, target 20, 300 steel and 200 fuel
    static constexpr int kEveryClassQuest = 3; // all six classes, target 5, every reward
    static constexpr int kNoTargetQuest = 4;   // no class, target 0, 1 XP
    static constexpr int kUnknownQuest = 99;   // no row

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        engine::Clock::setSource([] { return kNow * 1000000; });
        patchDatabase("DROP TABLE QUEST;"
                      "CREATE TABLE QUEST (ID INTEGER, Type INTEGER, Desc TEXT, Value INTEGER,"
                      " PlayerDD INTEGER, PlayerCL INTEGER, PlayerCA INTEGER, PlayerBB INTEGER, PlayerCV INTEGER,"
                      " PlayerSS INTEGER, Debris INTEGER, Gold INTEGER, Steel INTEGER, Fuel INTEGER, XP INTEGER,"
                      " CrewPoint INTEGER);"
                      "INSERT INTO QUEST VALUES (1, 0, 'LS_QUEST_DD', 10, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0);"
                      "INSERT INTO QUEST VALUES (2, 0, 'LS_QUEST_LIGHT', 20, 2, 1, 0, 0, 0, 0, 0, 0, 300, 200, 0, 0);"
                      "INSERT INTO QUEST VALUES (3, 0, 'LS_QUEST_ALL', 5, 1, 1, 1, 1, 1, 3, 1, 2, 1500, 4, 5, 6);"
                      "INSERT INTO QUEST VALUES (4, 0, 'LS_QUEST_FREE', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);");
        addFrames({"menu_panel_back_blue.png", "menu_rounded_box_shadow.png", "menu_achievements_item_bar_back.png",
                   "menu_achievements_item_bar.png", "menu_button_close.png", "menu_button_close_sel.png",
                   "menu_ship_class_all.png", "menu_ship_class_dd.png", "menu_ship_class_cl.png",
                   "menu_ship_class_ca.png", "menu_ship_class_bb.png", "menu_ship_class_cv.png",
                   "menu_ship_class_ss.png", "flag_button_1.png"});
        // The window's atlases and the flags' are not in this package; the frames above stand in.
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu/(menu_achievements_def|menu_buttons_def|m_button_flag)\.plist\])"));
    }

    void TearDown() override {
        engine::Clock::setSource({});
        PriceFixture::TearDown();
    }

    static VariantMap quest(int id, int value, bool rewarded, int timeEnd = static_cast<int>(kNow) + 3600) {
        return VariantMap{{"QuestID", Variant(id)},
                          {"Value", Variant(value)},
                          {"Reward", Variant(rewarded)},
                          {"TimeEnd", Variant(timeEnd)}};
    }

    static void giveQuests(const std::vector<VariantMap>& quests) {
        VariantVector list;
        for (const VariantMap& entry : quests) {
            list.push_back(Variant(entry));
        }
        captain(0)["Quests"] = list;
    }

    static void tap(engine::ui::Widget* button) {
        ASSERT_NE(button, nullptr);
        button->getClickCallback()(button);
    }
};
