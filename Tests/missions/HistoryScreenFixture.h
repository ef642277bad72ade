// The history screens on PriceFixture's running 1280x720 scene and account, with a
// mode history written here: mission m has the given stages, each stage s named
// "LS_H<m>_STAGE_<s>", started by the class "HistoryStage<m>_<s>", briefed by
// "brief_<m>_<s>" with the messages given. The screens' sounds are in the package;
// their atlases and patterns are not, apart from the stars and page indicators.
#pragma once

#include "../foundation/GameLogicTestAccess.h"
#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "missions/MenuHistory.h"
#include "missions/MenuHistoryBriefing.h"
#include "missions/MissionStage.h"

#include <regex>
#include <string>
#include <vector>

class HistoryScreenFixture : public PriceFixture {
protected:
    void SetUp() override {
        PriceFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        expectNoHistoryScreenResources();
        // Most stages are briefed without a picture.
        LogCapture::expect(
            std::regex(R"(.* -> (file not found|briefing unreadable) \[(briefings/)?brief_\d+_\d+(\.ccb)?\])"));
        addFrames({MenuHistory::kStarOn, MenuHistory::kStarOff, MenuHistory::kPageOff, MenuHistory::kPageOn});
        for (const char* sound :
             {MenuHistoryBriefing::kOpenSound, MenuHistoryBriefing::kMessageSound, MenuHistoryBriefing::kAlarmSound}) {
            package.write(sound, "OggS");
        }
    }

    // The history screens on a package without their patterns, buttons, stars, page
    // indicators and the briefing's sounds.
    static void expectNoHistoryScreenResources() {
        LogCapture::expect(
            std::regex(R"(TextureCache::addImage\(\) -> file not found \[pattern/menu_leather_(256|top_128)\.png\])"));
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_(button_(back|options|start)(_sel)?|red_star(_off)?|page_(on|off))\.png\])"));
        LogCapture::expect(
            std::regex(R"(engine::FileUtils -> file not found \[sounds/ui/(briefing|UISE_000|battle_alarm)\.ogg\])"));
        LogCapture::expect(
            std::regex(R"(preloadSound\(\) -> file 'sounds/ui/(briefing|UISE_000|battle_alarm)\.ogg' not found)"));
    }

    void TearDown() override {
        MissionStage::clearRegisteredStages();
        PriceFixture::TearDown();
    }

    static VariantMap stage(int mission, int index, const VariantVector& messages) {
        const std::string suffix = std::to_string(mission) + "_" + std::to_string(index);
        return VariantMap{{"Name", Variant("LS_H" + std::to_string(mission) + "_STAGE_" + std::to_string(index))},
                          {"ClassName", Variant("HistoryStage" + suffix)},
                          {"BriefingSceneName", Variant("brief_" + suffix)},
                          {"BriefingMessages", Variant(messages)}};
    }

    // Mission `number` with `stages` stages of two messages each, `done` of them won.
    static VariantMap mission(int number, int stages, int done) {
        VariantVector list;
        for (int s = 0; s < stages; ++s) {
            const std::string key = "LS_M" + std::to_string(number) + "_" + std::to_string(s) + "_MSG_";
            list.push_back(Variant(stage(number, s, {Variant(key + "0"), Variant(key + "1")})));
        }
        const std::string name = "LS_HISTORY_" + std::to_string(number);
        return VariantMap{{"Name", Variant(name)},
                          {"Description", Variant(name + "_DESC")},
                          {"Stage", Variant(done)},
                          {"Stages", Variant(list)}};
    }

    static void setMissions(const VariantVector& missions) {
        GameLogicTestAccess::history(GameLogic::getInstance()) = VariantMap{{"Missions", Variant(missions)}};
    }

    // The screen on top of the controller's stack, attached to the scene.
    template <class Screen> static Screen* show(Screen* screen) {
        EXPECT_NE(screen, nullptr);
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(1, 0.0f);
        }
        return screen;
    }
};
