// The first tutorial played end to end, headless, with the app's activity in the JVM
// receiving the analytics: the launcher's offline controller, the battle scene with its
// real HUD run by the director at 1/30 s, the player's part done through the view's
// touches where a player would touch (panning, the sea inside the target area, the
// torpedo button and the target, the item buttons) and through quick hooks where a
// kill must be quick. Checked: the step order, the analytics, the HUD at the chapter
// borders, the immortality rule, the end of the battle and its results; then a replay.
#include "../missions/TutorialBattleFixture.h"
#include "JvmEnvironment.h"
#include "PackageLines.h"
#include "TorpedoHit.h"
#include "battle/view/EnginePadSimple.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/RudderPad.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentItemsControl.h"
#include "battle/world/Shape.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "missions/TutorialStep.h"
#include "player/GamePlayer.h"
#include "server/GameAnalytics.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kLastStep = 68;
// The whole tutorial with the player's part done promptly takes about 2,000 frames.
constexpr int kFrameLimit = 6000;
constexpr float kWindowHeight = 720.0f;

class MissionTutorialStage1EndToEndTest : public TutorialBattleFixture {
protected:
    void SetUp() override {
        TutorialBattleFixture::SetUp();
        JvmEnvironment::resetJniHelper();
        jobject activity = JvmEnvironment::newObject(JvmEnvironment::kActivityClass);
        ASSERT_NE(activity, nullptr);
        engine::JniHelper::setActivity(activity);
        JvmEnvironment::env()->DeleteLocalRef(activity);
        GameAnalytics::resetInstance();
        installResultLayout();
        // The radio girl speaks without her picture.
        PackageLines::expectNoRadioResources();
        // The result screen's avatar frame and ship picture are not in the test resources.
        LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [menu_avatar_back.png]");
        LogCapture::expect("TextureCache::addImage() -> file not found [Image400.png]");
        LogCapture::expect("Sprite::initWithFile() -> image not found [Image400.png]");
        LogCapture::expect(std::regex(R"(createShipImage\(\) -> ship image not found for ship \(TRVQ:[0-9]+\))"));
        JvmEnvironment::clearRecordedCalls();
    }

    void TearDown() override {
        releaseScene();
        GameAnalytics::resetInstance();
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::clearRecordedCalls();
        TutorialBattleFixture::TearDown();
    }

    // The analytics events the activity got, by name, in order.
    static std::vector<std::string> firebaseEvents() {
        std::vector<std::string> events;
        const std::string prefix = "logFirebaseEvent:";
        for (const std::string& call : JvmEnvironment::recordedCalls()) {
            if (call.compare(0, prefix.size(), prefix) == 0) {
                events.push_back(call.substr(prefix.size(), call.find('|') - prefix.size()));
            }
        }
        return events;
    }

    // ---- The player's fingers, through the view as the platform sends them.
    static void finger(void (engine::GLView::*phase)(int, const int[], const float[], const float[]), const Vec2& at) {
        int id = 1;
        float x = at.x;
        float y = kWindowHeight - at.y;
        (engine::Director::getInstance()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }
    static void tapAt(const Vec2& at) {
        finger(&engine::GLView::handleTouchesBegin, at);
        finger(&engine::GLView::handleTouchesEnd, at);
    }
    static Vec2 screenOf(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // A drag of the sea from the right half of the screen to the left, which pans the
    // view east, one frame a move.
    void dragWest() {
        const Vec2 from(900.0f, 360.0f);
        finger(&engine::GLView::handleTouchesBegin, from);
        for (int i = 1; i <= 10; ++i) {
            finger(&engine::GLView::handleTouchesMove, from - Vec2(60.0f * static_cast<float>(i), 0.0f));
            advance();
        }
        finger(&engine::GLView::handleTouchesEnd, from - Vec2(600.0f, 0.0f));
    }

    // A torpedo hit of the player's ship big enough to sink the ship.
    void sinkByPlayer(int shipID) {
        Ship* ship = shipByID(shipID);
        // Hit once: it leaves the battle at the registry's next tick.
        if (!ship || ship->getHealth() < 0.0f) {
            return;
        }
        hitByTorpedo(ship, player(), ship->getTotalHealth() * 10.0f);
    }

    // One frame, with the step index checked against the last one.
    void advance() {
        frames(1);
        ++frameCount;
        const int index = stage()->getCurrTutorialStepIndex();
        if (index != lastIndex) {
            if (index != -1) {
                EXPECT_EQ(index, lastIndex + 1) << "one step after the other, one change a frame";
            }
            reached.insert(index);
            if (index == kLastStep) {
                lastStepFrame = frameCount;
            }
            lastIndex = index;
        }
        if (stage()->isFinished() && finishedFrame < 0) {
            finishedFrame = frameCount;
        }
    }

    void checkImmortality() {
        Ship* ship = player();
        if (!ship) {
            return;
        }
        if (belowHalfSeen) {
            EXPECT_TRUE(ship->isGodMode()) << "immortal from the frame after its health went below half";
        }
        if (ship->getHealth() < ship->getTotalHealth() * 0.5f) {
            belowHalfSeen = true;
        }
    }

    // What the player does in the step that is current now.
    void play(int index) {
        switch (index) {
        case 6:
            dragWest();
            break;
        case 11:
            tapAt(scene->camera->worldToScreen(stage()->getTargetArea()->getPosition()));
            EXPECT_TRUE(player()->hasTargetMove()) << "the touch on the sea steers the ship there";
            break;
        case 22:
            // The raider touched: the guns take it as their target.
            player()->getFireControl()->setTargetShipID(WEAPON_CLASS_PRIMARY_GUN, stage()->getRaiderID());
            break;
        case 26:
            // A hit far into the player's ship: it is kept afloat from the next frame.
            if (!belowHalfSeen) {
                player()->setHealth(player()->getTotalHealth() * 0.3f);
                return;
            }
            sinkByPlayer(stage()->getRaiderID());
            break;
        case 34:
            tapAt(screenOf(pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO)));
            break;
        case 36:
            if (!shipByID(stage()->getTorpedoTargetID())) {
                return;
            }
            if (player()->getFireControl()->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO) == -1) {
                tapAt(scene->camera->worldToScreen(shipByID(stage()->getTorpedoTargetID())->getPosition()));
                EXPECT_EQ(player()->getFireControl()->getTargetShipID(WEAPON_CLASS_SECONDARY_TORPEDO),
                          stage()->getTorpedoTargetID())
                    << "the touch on the target aims the torpedoes";
                return;
            }
            sinkByPlayer(stage()->getTorpedoTargetID());
            break;
        case 44:
            tapAt(screenOf(pad()->getSmokeButton()));
            break;
        case 49:
            tapAt(screenOf(pad()->getWeaponButton(WEAPON_CLASS_PRIMARY_GUN)));
            break;
        case 52:
            sinkByPlayer(stage()->getSmokeEnemyID());
            break;
        case 57:
            tapAt(screenOf(pad()->getRepairButton()));
            break;
        case 60:
            sinkByPlayer(stage()->getDestroyerID());
            break;
        case 64:
            tapAt(screenOf(pad()->getFireworksButton()));
            break;
        default:
            break;
        }
    }

    // The HUD where the script sets it, checked once when the step is first current.
    void checkHud(int index) {
        GuiLayer* hud = scene->guiLayer;
        UIWeaponButton* gun = pad()->getWeaponButton(WEAPON_CLASS_PRIMARY_GUN);
        UIWeaponButton* torpedoes = pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO);
        switch (index) {
        case 2:
            EXPECT_FALSE(hud->enginePad->isVisible());
            EXPECT_FALSE(hud->rudderPad->isVisible());
            EXPECT_FALSE(gun->isVisible());
            EXPECT_FALSE(hud->topInfo->isVisible());
            break;
        case 10:
            EXPECT_TRUE(hud->enginePad->isVisible());
            EXPECT_TRUE(hud->rudderPad->isVisible());
            break;
        case 17:
            EXPECT_TRUE(gun->isVisible()) << "the gun button comes with the raider";
            break;
        case 21:
            EXPECT_TRUE(hud->topInfo->isVisible());
            break;
        case 32:
            EXPECT_FALSE(hud->enginePad->isVisible());
            EXPECT_FALSE(hud->rudderPad->isVisible());
            EXPECT_FALSE(gun->isVisible());
            EXPECT_TRUE(torpedoes->isVisible());
            break;
        case 41:
            EXPECT_FALSE(hud->enginePad->isVisible());
            EXPECT_FALSE(torpedoes->isVisible());
            // The crew's repairs may have added a little since.
            EXPECT_NEAR(player()->getHealth(), player()->getTotalHealth() * 0.6f, player()->getTotalHealth() * 0.01f);
            EXPECT_TRUE(player()->isGodMode()) << "still immortal after the health was set";
            EXPECT_EQ(player()->getItemsControl()->getSmokes(), 10);
            break;
        case 52:
            EXPECT_TRUE(hud->enginePad->isVisible());
            EXPECT_TRUE(hud->rudderPad->isVisible());
            break;
        default:
            break;
        }
    }

    // Plays the whole tutorial; the number of frames the battle ran.
    void playThrough() {
        ASSERT_NE(startTutorialBattle(), nullptr);
        ASSERT_NE(stage(), nullptr);
        lastIndex = stage()->getCurrTutorialStepIndex();
        reached = {lastIndex};
        int checked = -1;
        while (!stage()->isFinished() && frameCount < kFrameLimit) {
            const int index = stage()->getCurrTutorialStepIndex();
            if (index != checked) {
                checkHud(index);
                checked = index;
            }
            if (frameCount % 10 == 0 || index == 26 || index == 36) {
                play(index);
            }
            advance();
            checkImmortality();
        }
    }

    int frameCount = 0;
    int lastIndex = -1;
    int lastStepFrame = -1;
    int finishedFrame = -1;
    std::set<int> reached;
    bool belowHalfSeen = false;
};

std::vector<std::string> progressEvents(const std::vector<std::string>& events) {
    std::vector<std::string> progress;
    for (const std::string& event : events) {
        if (event.compare(0, 2, "t_") == 0) {
            progress.push_back(event);
        }
    }
    return progress;
}

TEST_F(MissionTutorialStage1EndToEndTest, AFirstTutorialRunsFromItsFirstMessageToItsEndAndPaysGold) {
    GamePlayer::getInstance()->getProfile()["TutorialMission"] = 0;
    GamePlayer::getInstance()->getProfile()["TutorialStep"] = 1;
    playThrough();
    ASSERT_TRUE(stage()->isFinished()) << "stuck at step " << stage()->getCurrTutorialStepIndex();
    EXPECT_LT(frameCount, 3500);
    for (int step = 0; step <= kLastStep; ++step) {
        EXPECT_TRUE(reached.count(step)) << "step " << step;
    }
    EXPECT_TRUE(stage()->isCompleted());
    EXPECT_EQ(finishedFrame, lastStepFrame + 1) << "the battle ends in the frame after the last step";

    const std::vector<std::string> events = firebaseEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "tutorial_begin");
    EXPECT_EQ(events.back(), "tutorial_complete");
    EXPECT_EQ(progressEvents(events),
              (std::vector<std::string>{"t_started", "t_camera", "t_move", "t_touch", "t_sunk1", "t_torpedo", "t_sunk2",
                                        "t_smoke", "t_sunk3", "t_repair", "t_sunkDD", "t_fireworks"}));

    const VariantMap& results = stage()->getResults();
    EXPECT_EQ(stage()->getResultType(), GameLogic::Tutorial);
    EXPECT_EQ(Helper::getMapInt(results, "playerShipType"), MissionTutorialStage1::kPlayerSerial);
    EXPECT_TRUE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapString(results, "reason"), "LS_MISSION_COMPLETED");
    EXPECT_EQ(Helper::getMapInt(results, "rewardGold"), 100);
    EXPECT_EQ(Helper::getMapInt(results, "sunkenEnemyShips"), 4);
    EXPECT_EQ(Helper::getMapString(results, "mapName"), "tutorial_1");
    EXPECT_EQ(GamePlayer::getInstance()->getTutorialMission(), 1);
    EXPECT_FALSE(Options::GetInstance()->GetOption(Options::STORE_DISABLE_SIMPLE_MOVE).asBool());
    EXPECT_FALSE(Options::GetInstance()->GetOption(Options::STORE_MANUAL_GUN_MODE).asBool());
}

TEST_F(MissionTutorialStage1EndToEndTest, AReplayPaysNoGoldAndSendsOnlyTheCompleteEvent) {
    GamePlayer::getInstance()->getProfile()["TutorialMission"] = 1;
    GamePlayer::getInstance()->getProfile()["TutorialStep"] = 2;
    playThrough();
    ASSERT_TRUE(stage()->isFinished()) << "stuck at step " << stage()->getCurrTutorialStepIndex();
    EXPECT_EQ(firebaseEvents(), std::vector<std::string>{"tutorial_complete"});
    EXPECT_EQ(Helper::getMapInt(stage()->getResults(), "rewardGold"), 0);
    EXPECT_TRUE(Helper::getMapBool(stage()->getResults(), "victory"));
}

} // namespace
