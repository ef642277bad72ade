// The survival screen on the fixture game database with its chart frames: survival
// mode 0 has five waves, mode 1 three, mode 2 two and mode 3 none. Captain 0 is active
// with a fresh account's stored waves (all 0) and a logged-in session.
#include "missions/MenuSurvival.h"

#include "../ui/PriceFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "battle/scene/BattleScene.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/Helper.h"
#include "missions/MissionStage.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonScale.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the survival screen from a wave table, stored waves and a session that the tests control,
// then reads back its labels, buttons and layout. SetUp() replaces the SURVIVAL rows with this
// SQL, and the number of rows of a mode is the wave count its label and its completed state are
// checked against. Tests that need progress call setStoredWaves() before show() and then let time
// pass with frames(). The launch test also registers a stage builder, which TearDown() clears.
constexpr const char* kSurvivalData = R"(
DELETE FROM SURVIVAL;
INSERT INTO SURVIVAL VALUES (0, 0, 's.tmx'), (0, 1, 's.tmx'), (0, 2, 's.tmx'), (0, 3, 's.tmx'), (0, 4, 's.tmx'),
    (1, 0, 's.tmx'), (1, 1, 's.tmx'), (1, 2, 's.tmx'), (2, 0, 's.tmx'), (2, 1, 's.tmx');
)";

class MenuSurvivalTest : public PriceFixture {
protected:
    // Must mirror the rows of kSurvivalData, indexed by mode: five rows for mode 0, three for 1,
    // two for 2 and none for 3. Change both together.
    static constexpr int kWaveCounts[MenuSurvival::kModes] = {5, 3, 2, 0};

    void SetUp() override {
        PriceFixture::SetUp();
        // A skip in the base SetUp() only returns from that function, so it has to be checked here
        // before more setup runs.
        if (IsSkipped()) {
            return;
        }
        PackageLines::expectNoSurvivalScreenResources();
        addFrames({"menu_map_back.png", "menu_map_btn.png", "menu_map_btn_on.png", "menu_button_harbour.png",
                   "menu_button_harbour_sel.png"});
        package.write(MenuSurvival::kOpenSound, "OggS");
        patchDatabase(kSurvivalData);
    }

    void TearDown() override {
        // The launch test's builder captures local variables by reference. Left registered, it
        // would write to dead variables when a later test launched the same stage.
        MissionStage::clearRegisteredStages();
        PriceFixture::TearDown();
    }

    // Replaces the whole list; the position is the mode and the value its wave, counted from 0.
    static void setStoredWaves(const VariantVector& waves) { captain(0)["SurvivalData"] = Variant(waves); }

    // The screen on top of the controller's stack, attached to the scene.
    static MenuSurvival* show() {
        // EXPECT_NE does not stop on failure, so the null check below keeps a failed creation from
        // being pushed. The one frame has zero length, so the screen is processed without any time
        // passing; callers still have to assert on the result.
        MenuSurvival* screen = MenuSurvival::create();
        EXPECT_NE(screen, nullptr);
        if (screen) {
            GameLogic::getInstance()->pushSceneLayer(screen, false, false);
            frames(1, 0.0f);
        }
        return screen;
    }
};

TEST_F(MenuSurvivalTest, ANewAccountShowsWaveOneOfEachModesCount) {
    MenuSurvival* screen = show();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getChart(), nullptr);
    // Mode 3 is left out because it has no waves and shows as completed even on a new account.
    for (int mode = 0; mode < 3; ++mode) {
        ASSERT_NE(screen->getWaveLabel(mode), nullptr) << mode;
        // The stored wave counts from 0 and the label from 1, so a stored 0 in mode 0 reads "1
        // (5)".
        EXPECT_EQ(screen->getWaveLabel(mode)->getString(),
                  "LS_SUR_MODE_WAVE: 1 (" + std::to_string(kWaveCounts[mode]) + ")")
            << mode;
        EXPECT_FALSE(screen->isModeCompleted(mode)) << mode;
        EXPECT_EQ(screen->getModeButton(mode)->getTag(), mode);
    }
    EXPECT_TRUE(screen->getModeButton(0)->isEnabled());
    EXPECT_TRUE(screen->getModeButton(1)->isEnabled());
    EXPECT_EQ(screen->getNameLabel(3)->getString(), "LS_SUR_MODE_FLEET");
    EXPECT_EQ(screen->getNameLabel(1)->getString(), "LS_SUR_MODE_SS");
}

TEST_F(MenuSurvivalTest, AStoredWaveOfCountLessOneOrMoreShowsTheModeCompleted) {
    // As the mode screen's reward rule reads it: the last wave never counts as next.
    setStoredWaves({Variant(3), Variant(2), Variant(1), Variant(0)});
    MenuSurvival* screen = show();
    ASSERT_NE(screen, nullptr);
    // Completed means stored >= count - 1. Mode 0 has 3 against 4 and is still open, showing wave
    // 4; mode 1 has 2 against 2 and mode 2 has 1 against 1, both completed; mode 3 has 0 against
    // -1, so an empty mode is completed as well.
    const struct {
        int mode;
        bool completed;
        const char* text;
    } cases[] = {
        {0, false, "LS_SUR_MODE_WAVE: 4 (5)"},
        {1, true, "LS_SURVIVAL_COMPLETED"},
        {2, true, "LS_SURVIVAL_COMPLETED"},
        {3, true, "LS_SURVIVAL_COMPLETED"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(screen->isModeCompleted(c.mode), c.completed) << c.mode;
        EXPECT_EQ(screen->getModeButton(c.mode)->isEnabled(), !c.completed) << c.mode;
        EXPECT_EQ(screen->getWaveLabel(c.mode)->getString(), c.text) << c.mode;
    }
    // The update switches the mode buttons on and off by session state, and a valid session must
    // not turn a completed mode back on.
    frames(3, 0.1f);
    EXPECT_FALSE(screen->getModeButton(1)->isEnabled()) << "the update leaves a completed mode off";
}

TEST_F(MenuSurvivalTest, LoggedOutOrDuringAJoinCountdownEveryModeButtonIsOff) {
    MenuSurvival* screen = show();
    ASSERT_NE(screen, nullptr);
    GameServer::getInstance()->_loggedIn = false;
    // 1.2 s of frames let the screen pick up the changed session; the assert after it makes sure
    // that happened before the buttons are judged.
    frames(12, 0.1f);
    ASSERT_FALSE(screen->isServerLoggedIn());
    for (int mode = 0; mode < MenuSurvival::kModes; ++mode) {
        EXPECT_FALSE(screen->getModeButton(mode)->isEnabled()) << mode;
    }
    GameServer::getInstance()->_loggedIn = true;
    frames(12, 0.1f);
    ASSERT_TRUE(screen->isServerLoggedIn());
    EXPECT_TRUE(screen->getModeButton(0)->isEnabled());
    // The session is still logged in here, so the countdown alone has to switch the button off,
    // and within a single frame.
    GameLogic::getInstance()->_battleJoinTimer = 20.0f;
    frames(1, 0.1f);
    EXPECT_FALSE(screen->getModeButton(0)->isEnabled());
}

TEST_F(MenuSurvivalTest, TheChartLaysOutButtonsAndNamesFromItsCentre) {
    MenuSurvival* screen = show();
    ASSERT_NE(screen, nullptr);
    engine::Sprite* chart = screen->getChart();
    EXPECT_FLOAT_EQ(chart->getScale(), 720.0f / 768.0f);
    const engine::Vec2 centre(20.0f, 15.0f);
    EXPECT_EQ(screen->getModeButton(0)->getPosition(), centre + engine::Vec2(-183.0f, 178.0f));
    EXPECT_EQ(screen->getModeButton(3)->getPosition(), centre + engine::Vec2(33.0f, -120.0f));
    EXPECT_EQ(screen->getNameLabel(1)->getPosition(), centre + engine::Vec2(332.0f, 10.0f));
    engine::Label* name = screen->getNameLabel(2);
    engine::Label* wave = screen->getWaveLabel(2);
    EXPECT_FLOAT_EQ(wave->getPosition().x, name->getPosition().x);
    // The wave label hangs below the name by the name's full height plus half its own: a name 20
    // high and a wave label 10 high would put it 25 lower.
    EXPECT_FLOAT_EQ(wave->getPosition().y,
                    name->getPosition().y - name->getContentSize().height - wave->getContentSize().height / 2.0f);
    EXPECT_EQ(wave->getLocalZOrder(), 10);
    ASSERT_NE(screen->getHarbourButton(), nullptr);
    ASSERT_NE(screen->getButtonBack(), nullptr);
    EXPECT_FLOAT_EQ(screen->getHarbourButton()->getPosition().x, screen->getButtonBack()->getPosition().x + 120.0f);
}

TEST_F(MenuSurvivalTest, ATapLaunchesTheStoredWaveReadHalfASecondLater) {
    PackageLines::expectNoBattleResources();
    // The test's stage stands in for the wave and builds nothing.
    LogCapture::expect("BattleScene::init() -> mission not found [MissionSurvival]");
    VariantMap launched;
    int builds = 0;
    // Stands in for the real mission: it keeps a copy of the launch parameters, counts the calls
    // and returns null, which leads to the log line expected above.
    MissionStage::registerStage("MissionSurvival", [&](BattleScene*, const VariantMap& params) -> MissionStage* {
        launched = params;
        ++builds;
        return nullptr;
    });
    setStoredWaves({Variant(0), Variant(1), Variant(0), Variant(0)});
    MenuSurvival* screen = show();
    ASSERT_NE(screen, nullptr);
    screen->btnModeTapped(screen->getModeButton(1));
    EXPECT_TRUE(screen->isLaunching());
    // A second tap while the loading screen shows starts nothing more.
    screen->btnModeTapped(screen->getModeButton(0));
    // Changed between the tap and the launch on purpose: a wave read at the tap would be 1, one
    // read at the launch is 2.
    setStoredWaves({Variant(0), Variant(2), Variant(0), Variant(0)});
    // Four frames make 0.4 s, still short of the half second; the three after them bring it to 0.7
    // s.
    frames(4, 0.1f);
    EXPECT_EQ(builds, 0) << "not before half a second";
    frames(3, 0.1f);
    // Two taps but one build, and the mode checked next shows that it was the first tap that
    // counted.
    ASSERT_EQ(builds, 1);
    EXPECT_EQ(Helper::getMapInt(launched, "mode"), 1);
    EXPECT_EQ(Helper::getMapInt(launched, "wave"), 2) << "the stored wave at the launch";
    EXPECT_NE(GameLogic::getInstance()->_gameController, nullptr);
}

} // namespace
