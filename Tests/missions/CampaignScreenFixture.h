// The campaign screens on the fixture game database: nation 1 has 8 chapters of 5
// missions each, on the maps of Tests/fixtures/ui/Campaign_CSB ("chapters": the
// buttons of chapters 1 to 8; "missions": the buttons of missions 1 to 5). In every
// chapter mission 1 has no parent, 2 and 4 follow 1, 3 follows 2 and 5 follows 4.
// Chapter c is named "LS_CHAPTER_c" with the texts "LS_BRIEF_c" and "LS_DEBRIEF_c"
// and a reward of c x 100 gold; mission m of it tells "LS_MISSION_TEXT_m" and pays
// 100 XP, 40 steel and 6 gold. The account's captain in slot 0 is past the tutorial;
// the map buttons' and the dialogs' frames are loaded (40 x 30 each).
#pragma once

#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "PngWriter.h"
#include "engine/UIButton.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuSceneLayer.h"

#include <filesystem>
#include <string>
#include <vector>

class CampaignScreenFixture : public PriceFixture {
protected:
    static constexpr int kNation = 1;
    static constexpr int kMissions = 5;
    // The fixture maps are 640 points high.
    static constexpr float kMapHeight = 640.0f;

    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoCampaignScreenResources();
        for (const char* file : {"Campaign_CSB/chapters.csb", "Campaign_CSB/missions.csb",
                                 "QVHarbour/Chapter_Button_effect_last_visit.csb"}) {
            std::filesystem::create_directories(std::filesystem::path(package.file(file)).parent_path());
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/" + file, package.file(file));
        }
        writeFile(package.file("admiral_1.png"), writeRgbaPng(40, 20, std::vector<uint16_t>(40 * 20 * 4, 255)));
        package.write("sounds/ui/light_typing.ogg", "OggS");
        package.write("lang/localizable/en/Localizable.strings",
                      "\"LS_CHAPTER_2\" = \"The Strait\";\n\"LS_BRIEF_2\" = \"Hold the strait.\";\n"
                      "\"LS_DEBRIEF_2\" = \"The strait is ours.\";\n\"LS_CAMPAIGN_MAP_TITLE\" = \"Campaign\";\n"
                      "\"LS_MISSION_STAGE\" = \"Stage\";\n\"LS_CLASS_NAME_SHORT_DD\" = \"DD\";\n"
                      "\"LS_CLASS_NAME_SHORT_CA\" = \"CA\";\n\"LS_CLASS_NAME_SHORT_CL\" = \"CL\";\n"
                      "\"LS_CLASS_NAME_SHORT_SS\" = \"SS\";\n");
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
        patchDatabase(campaignData());
        addFrames({"menu_campaign_chapter_button_on.png",
                   "menu_campaign_chapter_button_off.png",
                   "menu_campaign_mission_button_on.png",
                   "menu_campaign_mission_button_off.png",
                   "menu_campaign_stars_0.png",
                   "menu_campaign_stars_1.png",
                   "menu_campaign_stars_2.png",
                   "menu_campaign_stars_3.png",
                   "menu_star_gold.png",
                   "menu_star_grey.png",
                   "menu_kelvarra_stamp.png",
                   "menu_button_harbour.png",
                   "menu_button_harbour_sel.png",
                   "menu_button_back.png",
                   "menu_button_back_sel.png",
                   "menu_button_close.png",
                   "menu_button_close_sel.png",
                   "menu_rounded_box.png",
                   "menu_box_stroke.png",
                   "menu_button_start.png",
                   "menu_button_start_sel.png",
                   "menu_panel_back_dark.png",
                   "menu_rounded_white.png",
                   "menu_button_options.png",
                   "menu_button_options_sel.png",
                   "menu_button_chat.png",
                   "menu_button_chat_sel.png",
                   "menu_opacity_mask.png"});
        player()->getProfile()["TutorialStep"] = 20;
    }

    void TearDown() override {
        if (screen) {
            screen->release();
            screen = nullptr;
        }
        PriceFixture::TearDown();
    }

    static std::string campaignData() {
        std::string sql = "ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN GlobalCSB TEXT;"
                          "ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN LocalCSB TEXT;"
                          "ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN Brief TEXT;"
                          "ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN Debrief TEXT;"
                          "ALTER TABLE CAMPAIGN_CHAPTER ADD COLUMN RewardGold INTEGER;"
                          "ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Parent INTEGER;"
                          "ALTER TABLE CAMPAIGN_MISSION ADD COLUMN MissionText TEXT;"
                          "ALTER TABLE CAMPAIGN_MISSION ADD COLUMN XP INTEGER;"
                          "ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Steel INTEGER;"
                          "ALTER TABLE CAMPAIGN_MISSION ADD COLUMN Gold INTEGER;"
                          "ALTER TABLE CAMPAIGN_SHIP ADD COLUMN Class TEXT;"
                          "ALTER TABLE CAMPAIGN_SHIP ADD COLUMN Critical INTEGER;"
                          "DELETE FROM CAMPAIGN_CHAPTER; DELETE FROM CAMPAIGN_MISSION; DELETE FROM CAMPAIGN_SHIP;";
        const int parents[kMissions] = {0, 1, 2, 1, 4};
        for (int chapter = 1; chapter <= 8; ++chapter) {
            const std::string c = std::to_string(chapter);
            sql += "INSERT INTO CAMPAIGN_CHAPTER (Nation, Chapter, Name, GlobalCSB, LocalCSB, Brief, Debrief, "
                   "RewardGold) VALUES (1, " +
                   c + ", 'LS_CHAPTER_" + c + "', 'chapters', 'missions', 'LS_BRIEF_" + c + "', 'LS_DEBRIEF_" + c +
                   "', " + std::to_string(chapter * 100) + ");";
            for (int mission = 1; mission <= kMissions; ++mission) {
                const std::string m = std::to_string(mission);
                sql += "INSERT INTO CAMPAIGN_MISSION (ID, Nation, Chapter, Mission, Map, Parent, MissionText, XP, "
                       "Steel, Gold) VALUES (" +
                       std::to_string(chapter * 100 + mission) + ", 1, " + c + ", " + m + ", 'm.tmx', " +
                       std::to_string(parents[mission - 1]) + ", 'LS_MISSION_TEXT_" + m + "', 100, 40, 6);";
            }
        }
        return sql;
    }

    // The stars of missions of a chapter, every other mission of the captain's without.
    static void setProgress(const std::vector<std::vector<int>>& chapterMissionStars) {
        captain(0).erase("CampaignData");
        for (const auto& entry : chapterMissionStars) {
            player()->setCampaignMissionProgress(entry[0], entry[1], entry[2]);
        }
    }

    // Every mission of chapters 1 to `chapters` won with three stars.
    static void finishChapters(int chapters) {
        for (int chapter = 1; chapter <= chapters; ++chapter) {
            for (int mission = 1; mission <= kMissions; ++mission) {
                player()->setCampaignMissionProgress(chapter, mission, 3);
            }
        }
    }

    // A new screen in the scene, held by the test (the one held before let go).
    template <class Screen> Screen* hold(Screen* created) {
        if (screen) {
            screen->removeFromParent();
            screen->release();
        }
        screen = created;
        if (screen) {
            screen->retain();
            scene->addChild(screen);
        }
        return created;
    }

    static void tap(engine::ui::Widget* widget) { widget->getClickCallback()(widget); }

    MenuSceneLayer* screen = nullptr;
};
