// The assault screen's skill widgets, skill states, arrows, target circles, defender
// column and editor effects, on a screen holding a battle scene with ships placed by
// hand (the stage protocol that fills the screen is tested with the screen itself).
#include "screens/harbour/MenuHarbourBattle.h"

#include "../../battle/BattleFixture.h"
#include "EffectsPlaying.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "SkilledShipStates.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIText.h"
#include "foundation/AudioManager.h"
#include "foundation/Helper.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuPlayerIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Vec2;

// Ships of the battle game data.
constexpr int kDestroyer = 1001;
// The enemy that a skill against SHIP_CLASS_CA finds in the ready test.
constexpr int kCruiser = 1003;
// 60 of these make one second, so frames(150, kFrame) stands for 2.5 s.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kStartSound = "sounds/ui/harbour_battle_start.ogg";

// Assembles the screen by hand instead of through its create(): a battle scene and the two skill
// boxes are put straight into its fields. The tests then add ships and skill states themselves and
// call single methods, so no stage message is needed.
class MenuHarbourBattleSkillsTest : public BattleFixture {
protected:
    void SetUp() override {
        // Dropped before the base set-up, so an audio manager left by an earlier test does not
        // carry its playing sounds into this one.
        AudioManager::destroyInstance();
        BattleFixture::SetUp();
        // The effect scenes are loaded from these folders; without the copies, the effect tests
        // would find no file.
        for (const char* folder : {"QVHarbourAssault", "QVHarbour"}) {
            std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui/" + folder, resources.file(folder));
        }
        // The file holds just the four marker bytes of an Ogg stream and no audio; the start
        // effect test counts plays and does not listen.
        resources.write(kStartSound, "OggS");
        map_png("avatar_3.png", 64, 64);
        root = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(root);
        // A frame of zero seconds lets the director take the scene up without moving time forward.
        frames(1, 0.0f);
        // The scene empties the frame cache as it starts.
        ASSERT_NE(makeScene(), nullptr);
        // Has to come after makeScene(), or the frames added here would be gone before the first
        // widget asks for them.
        writeSkillAtlas();
        screen = new MenuHarbourBattle();
        screen->autorelease();
        // The root takes its own reference here, which keeps the autoreleased screen alive through
        // the test.
        root->addChild(screen);
        // The scene and the two boxes make three children; the effect tests count from that
        // number, so a further child here would change their 4 and 3.
        screen->addChild(scene);
        screen->battleScene = scene;
        screen->attackerSkillBox = MenuLayoutBoxVerticalReverse::create(28.0f);
        screen->defenderSkillBox = MenuLayoutBoxVerticalReverse::create(18.0f);
        screen->addChild(screen->attackerSkillBox);
        screen->addChild(screen->defenderSkillBox);
    }

    void TearDown() override {
        BattleFixture::TearDown();
        // Goes last, after the base fixture has been taken down, so a started sound is not counted
        // in the next test.
        AudioManager::destroyInstance();
    }

    // The skill pictures: back and icon 96 high, so an attacker's widget scales them
    // by 0.5 and a defender's by a third; the arrow 40 wide; the avatar background and
    // the resource marks of the defender's column.
    void writeSkillAtlas() {
        // Large enough for the frame furthest to the right, the arrow, which ends at x = 300 + 40
        // = 340, and for the tallest ones at 96.
        map_png("skills.png", 400, 100);
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            " <key>metadata</key><dict><key>format</key><integer>1</integer>"
            "<key>textureFileName</key><string>skills.png</string></dict>\n <key>frames</key>\n <dict>\n";
        // Several frames start at x = 0 and overlap. That does no harm, since every sample of the
        // picture has the same value and the tests look at names and sizes only.
        const struct {
            const char* name;
            int x;
            int width;
            int height;
        } frameList[] = {{"skill_back.png", 0, 96, 96},
                         {"skill_icon.png", 100, 96, 96},
                         {"skill-icon_not-available.png", 200, 96, 96},
                         {"ui_skill_arrow.png", 300, 40, 20},
                         {"menu_avatar_back.png", 0, 64, 64},
                         {"menu_mark_fuel.png", 0, 30, 30},
                         {"menu_mark_steel.png", 0, 30, 30},
                         {"flag_button_1.png", 0, 30, 30}};
        for (const auto& frame : frameList) {
            const std::string size = std::to_string(frame.width) + "," + std::to_string(frame.height);
            // The arrow, for example, becomes {{300,0},{40,20}} with a source size of {40,20}.
            // With equal sizes and a zero offset nothing counts as trimmed, so a sprite gets
            // exactly the size in the table.
            text += std::string("  <key>") + frame.name + "</key><dict><key>frame</key><string>{{" +
                    std::to_string(frame.x) + ",0},{" + size + "}}</string><key>offset</key><string>{0,0}</string>" +
                    "<key>sourceSize</key><string>{" + size + "}</string></dict>\n";
        }
        resources.write("skills.plist", text + " </dict>\n</dict>\n</plist>\n");
        // The picture and the list have to be written by now, as the list names skills.png as its
        // texture.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("skills.plist");
    }

    // Four samples for each pixel, all alike: a 64 x 64 picture takes 16384 values.
    void map_png(const std::string& name, int width, int height) {
        writeFile(resources.file(name), writeRgbaPng(width, height, std::vector<uint16_t>(width * height * 4, 255)));
    }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    // Creates the ship through the scene's cache, since the screen's methods are given local IDs
    // and find the ships there. The position is set afterwards in world units.
    Ship* make(int team, int serial, const Vec2& position) {
        Ship* ship = scene->shipCache->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    // A state with a skill against `classes` for the ship, with its widget.
    MenuHarbourBattle::ShipState& skilled(Ship* ship, bool attacker, float coolTime, float duration,
                                          std::set<EShipClass> classes) {
        return addSkilledState(screen, ship, attacker, 0, std::move(classes), coolTime, duration);
    }

    // Where the ship stands on the 2D world layer. Arrows and target circles are children of that
    // layer, so their positions are compared with this and not with the world position.
    Vec2 iso(const Ship* ship) const { return scene->camera->worldToIsometry(ship->getPosition()); }

    std::vector<engine::Sprite*> arrows() const {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // The target circles are children of the same layer, so arrows are told apart by their
            // frame name. The result keeps the order of the children, which the arrow test uses as
            // the order along the line.
            if (sprite && sprite->getSpriteFrameName() == "ui_skill_arrow.png") {
                found.push_back(sprite);
            }
        }
        return found;
    }

    static std::string textOf(engine::Node* root, const std::string& name) {
        engine::Node* node = Helper::getChildByNameRecursive(root, name);
        if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
            return text->getString();
        }
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : "<none>";
    }

    engine::Scene* root = nullptr;
    // Owned by the root through addChild(), not by the fixture.
    MenuHarbourBattle* screen = nullptr;
};

TEST_F(MenuHarbourBattleSkillsTest, SkillWidgetsTakeTheSizeAndPlaceOfTheirSide) {
    Ship* attacker = make(1, kDestroyer, Vec2(100, 100));
    Ship* defender = make(0, kCruiser, Vec2(300, 100));
    MenuHarbourBattle::ShipState& a = skilled(attacker, true, 12.7f, 20.0f, {SHIP_CLASS_CA});
    ASSERT_NE(a.skillNode, nullptr);
    EXPECT_EQ(a.skillNode->getParent(), screen->attackerSkillBox);
    // The picture is 96 high and an attacker's button 48, hence 48 / 96.
    EXPECT_FLOAT_EQ(a.skillScale, 0.5f);
    EXPECT_EQ(a.skillButton->getContentSize(), engine::Size(48, 48));
    EXPECT_EQ(a.skillNode->getContentSize(), engine::Size(48, 48));
    // An attacker's button carries the local ID of its ship; the defender's further down must not.
    EXPECT_EQ(a.skillButton->getTag(), attacker->getLocalID());
    EXPECT_EQ(a.skillNode->getChildByName("button"), a.skillButton);
    EXPECT_EQ(a.skillNode->getChildByName("label"), a.skillLabel);
    // The fraction is cut, not rounded: 12.7 s shows as 12.
    EXPECT_EQ(a.skillLabel->getString(), "12");
    EXPECT_EQ(a.skillLabel->getAnchorPoint(), Vec2(0.0f, 0.5f));
    // Half the button plus 5: 24 + 5 = 29 to the right. The defender's label mirrors this with 16
    // + 5 = 21 to the left, and the anchors make both texts grow away from their button.
    EXPECT_EQ(a.skillLabel->getPosition(), Vec2(29.0f, 0.0f));
    engine::ProgressTimer* bar = a.skillButton->getProgress();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
    // A midpoint at x = 0 with a change rate of (1, 0) makes the bar grow from the left edge in
    // width alone.
    EXPECT_EQ(bar->getMidpoint(), Vec2(0.0f, 1.0f));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1.0f, 0.0f));
    // 60 is what 12 of 20 seconds gives, with the fraction of 12.7 cut as in the label. This test
    // itself never calls updateSkillState().
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60.0f);
    EXPECT_FLOAT_EQ(bar->getScale(), 0.5f);
    ASSERT_NE(a.skillUnavailableIcon, nullptr);
    EXPECT_FALSE(a.skillUnavailableIcon->isVisible());
    EXPECT_EQ(a.skillUnavailableIcon->getLocalZOrder(), 4);

    MenuHarbourBattle::ShipState& d = skilled(defender, false, 3.0f, 5.0f, {SHIP_CLASS_DD});
    ASSERT_NE(d.skillNode, nullptr);
    EXPECT_EQ(d.skillNode->getParent(), screen->defenderSkillBox);
    EXPECT_NEAR(d.skillScale, 1.0f / 3.0f, 1e-6);
    EXPECT_EQ(d.skillButton->getContentSize(), engine::Size(32, 32));
    EXPECT_NE(d.skillButton->getTag(), defender->getLocalID());
    EXPECT_EQ(d.skillLabel->getAnchorPoint(), Vec2(1.0f, 0.5f));
    EXPECT_EQ(d.skillLabel->getPosition(), Vec2(-21.0f, 0.0f));

    // A new widget replaces the old one; deleting clears every widget field.
    screen->createSkillNode(d);
    // Still one child: creating a widget for a state that has one must not leave the old one in
    // the box.
    EXPECT_EQ(screen->defenderSkillBox->getChildrenCount(), 1u);
    screen->deleteSkillNode(d);
    EXPECT_EQ(screen->defenderSkillBox->getChildrenCount(), 0u);
    EXPECT_EQ(d.skillNode, nullptr);
    EXPECT_EQ(d.skillButton, nullptr);
    EXPECT_EQ(d.skillLabel, nullptr);
    EXPECT_EQ(d.skillUnavailableIcon, nullptr);
    // No skill, no widget.
    d.skill.clear();
    screen->createSkillNode(d);
    EXPECT_EQ(d.skillNode, nullptr);
    EXPECT_EQ(screen->defenderSkillBox->getChildrenCount(), 0u);
}

TEST_F(MenuHarbourBattleSkillsTest, ASkillIsReadyOnlyAtCoolDownZeroWithAnEnemyOfATargetClass) {
    Ship* own = make(1, kDestroyer, Vec2(100, 100));
    make(0, kCruiser, Vec2(400, 100));
    // `ready` needs both a cool-down of zero and an enemy of the target class, while
    // `targetInReach` depends on the class alone. In the fourth case 0.1 s minus a frame of 0.5 s
    // stops at 0 instead of going to -0.4, and the skill is ready in that same frame.
    struct Case {
        const char* what;
        EShipClass targetClass;
        float coolTime;
        float dt;
        float coolAfter;
        bool ready;
        bool targetInReach;
    } cases[] = {
        {"cooled, a cruiser to hit", SHIP_CLASS_CA, 0.0f, 0.1f, 0.0f, true, true},
        {"cooled, no battleship to hit", SHIP_CLASS_BB, 0.0f, 0.1f, 0.0f, false, false},
        {"cooling", SHIP_CLASS_CA, 2.0f, 0.5f, 1.5f, false, true},
        {"cooling ends within the frame", SHIP_CLASS_CA, 0.1f, 0.5f, 0.0f, true, true},
        {"cooling, nothing to hit", SHIP_CLASS_BB, 2.0f, 0.5f, 1.5f, false, false},
    };
    for (const Case& c : cases) {
        screen->attackers.clear();
        // Clearing the states does not take their widgets out of the box, so that is done
        // separately.
        screen->attackerSkillBox->removeAllChildren();
        MenuHarbourBattle::ShipState& state = skilled(own, true, c.coolTime, 10.0f, {c.targetClass});
        screen->updateSkillState(c.dt, state);
        EXPECT_FLOAT_EQ(state.skillCoolTime, c.coolAfter) << c.what;
        EXPECT_EQ(state.skillButton->isEnabled(), c.ready) << c.what;
        // The label goes only when the skill is ready. A cooled skill without a target keeps it,
        // as the second case shows.
        EXPECT_EQ(state.skillLabel->isVisible(), !c.ready) << c.what;
        EXPECT_EQ(state.skillUnavailableIcon->isVisible(), !c.targetInReach) << c.what;
        EXPECT_EQ(state.skillReadyEffect != nullptr, c.ready) << c.what;
        EXPECT_FLOAT_EQ(state.skillNode->getScale(), c.ready ? 1.5f : 1.0f) << c.what;
        if (c.ready) {
            EXPECT_EQ(state.skillReadyEffect->getParent(), state.skillButton) << c.what;
            EXPECT_FLOAT_EQ(state.skillReadyEffect->getScale(), 0.5f) << c.what;
            // A skill used: cooling again takes the glow away.
            state.skillCoolTime = 4.0f;
            // A step of zero seconds leaves the 4 s untouched, so the label reads exactly "4".
            screen->updateSkillState(0.0f, state);
            EXPECT_EQ(state.skillReadyEffect, nullptr) << c.what;
            EXPECT_FLOAT_EQ(state.skillNode->getScale(), 1.0f) << c.what;
            EXPECT_EQ(state.skillLabel->getString(), "4") << c.what;
        }
    }
}

// The share is (duration - cool time) / duration, so 2.5 of 10 s gives 75. A duration of zero or
// less cannot be divided by sensibly and counts as fully charged, even with 3 s still on the
// clock.
TEST_F(MenuHarbourBattleSkillsTest, TheBarShowsTheChargedShareAndIsFullWithoutACoolDown) {
    Ship* own = make(1, kDestroyer, Vec2(100, 100));
    struct Case {
        float coolTime;
        float duration;
        float percent;
    } cases[] = {{2.5f, 10.0f, 75.0f}, {10.0f, 10.0f, 0.0f}, {0.0f, 10.0f, 100.0f},
                 {0.0f, 0.0f, 100.0f}, {3.0f, 0.0f, 100.0f}, {1.0f, -2.0f, 100.0f}};
    for (const Case& c : cases) {
        screen->attackers.clear();
        MenuHarbourBattle::ShipState& state = skilled(own, true, c.coolTime, c.duration, {SHIP_CLASS_CA});
        screen->updateSkillState(0.0f, state);
        const float shown = state.skillButton->getProgress()->getPercentage();
        // Zero over zero would give NaN, so it is checked by itself and named in the message.
        EXPECT_FALSE(std::isnan(shown)) << c.coolTime << "/" << c.duration;
        EXPECT_FLOAT_EQ(shown, c.percent) << c.coolTime << "/" << c.duration;
    }
}

TEST_F(MenuHarbourBattleSkillsTest, ArrowsStepFromSourceToTargetAndFadeOneAfterAnother) {
    Ship* source = make(0, kDestroyer, Vec2(100, 400));
    Ship* target = make(1, kCruiser, Vec2(900, 400));
    screen->createLineOfArrows(source->getLocalID(), target->getLocalID(), 0.25f);
    const Vec2 p0 = iso(source);
    const Vec2 p1 = iso(target);
    const Vec2 dir = (p1 - p0) / p0.distance(p1);
    // An arrow is 40 wide, and the steps get shorter the steeper the line runs: 40 on a level
    // line, 28 at dir.y = 0.6, 20 on a vertical one.
    const float step = 40.0f * (1.0f - 0.5f * std::fabs(dir.y));
    // The count is cut to whole arrows: a distance of 100 with a step of 28 gives 3.
    const int count = static_cast<int>(p0.distance(p1) / step);
    ASSERT_GT(count, 2);
    std::vector<engine::Sprite*> line = arrows();
    ASSERT_EQ(static_cast<int>(line.size()), count);
    for (int i = 0; i < count; ++i) {
        // The first arrow starts on the source itself. With the anchor at the middle of its left
        // edge, each one reaches forward from its point towards the target.
        const Vec2 expected = p0 + dir * (static_cast<float>(i) * step);
        EXPECT_NEAR(line[i]->getPosition().x, expected.x, 1e-3) << i;
        EXPECT_NEAR(line[i]->getPosition().y, expected.y, 1e-3) << i;
        // The engine turns clockwise for positive degrees while atan2 counts the other way, hence
        // the minus; 57.29578 turns radians into degrees.
        EXPECT_NEAR(line[i]->getRotation(), -57.29578f * std::atan2(dir.y, dir.x), 1e-3) << i;
        EXPECT_EQ(line[i]->getAnchorPoint(), Vec2(0.0f, 0.5f));
        EXPECT_EQ(line[i]->getColor(), engine::Color3B(0, 255, 0)) << "a target of team 1 is marked green";
        // All arrows exist from the start but are transparent, so the line can be counted before
        // any of it is seen.
        EXPECT_EQ(line[i]->getOpacity(), 0);
        EXPECT_EQ(line[i]->getLocalZOrder(), 1);
    }
    // The colour follows the target's team: green for team 1, red for team 0.
    ASSERT_NE(screen->greenTargetMark, nullptr);
    EXPECT_EQ(screen->greenTargetMark->getTag(), target->getLocalID());
    EXPECT_EQ(screen->redTargetMark, nullptr);
    // The first arrow shows at once, the last only after its share of the duration.
    frames(6, kFrame);
    // Six frames are 0.1 s of the 0.25 s given to the line.
    EXPECT_GT(line.front()->getOpacity(), 0);
    EXPECT_EQ(line.back()->getOpacity(), 0);
    // 66 frames in all, 1.1 s, which is enough for the last arrow to fade in and out and remove
    // itself.
    frames(60, kFrame);
    EXPECT_TRUE(arrows().empty()) << "every arrow removed itself";
}

TEST_F(MenuHarbourBattleSkillsTest, ShipsCloserThanOneStepGetOneArrowAndShipsAtOnePointNone) {
    Ship* source = make(1, kDestroyer, Vec2(500, 400));
    Ship* near = make(0, kCruiser, Vec2(505, 400));
    Ship* same = make(0, kCruiser, Vec2(500, 400));
    // The distance divided by the step is cut to 0 here, but one arrow is drawn all the same.
    screen->createLineOfArrows(source->getLocalID(), near->getLocalID(), 0.25f);
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_EQ(arrows()[0]->getColor(), engine::Color3B(255, 0, 0));
    ASSERT_NE(screen->redTargetMark, nullptr);
    // The first line has to be gone, or the next check for no arrows would see the old one.
    frames(60, kFrame);
    ASSERT_TRUE(arrows().empty());

    // Both ships share one point, so the distance is 0 and dividing by it would give no direction.
    screen->createLineOfArrows(source->getLocalID(), same->getLocalID(), 0.25f);
    EXPECT_TRUE(arrows().empty()) << "no direction, no arrows";
    ASSERT_NE(screen->redTargetMark, nullptr) << "the target is still marked";
    EXPECT_EQ(screen->redTargetMark->getTag(), same->getLocalID());
    // Arrows need both ships.
    screen->createLineOfArrows(source->getLocalID(), 999, 0.25f);
    EXPECT_TRUE(arrows().empty());
    // An unknown ship ends the call before the marks are touched, so the circle stays on the
    // previous target.
    EXPECT_EQ(screen->redTargetMark->getTag(), same->getLocalID());
}

TEST_F(MenuHarbourBattleSkillsTest, ASecondSkillWithinThreeSecondsReplacesTheMarksAndRestartsTheirTimer) {
    Ship* attacker = make(1, kDestroyer, Vec2(200, 400));
    Ship* defender = make(0, kCruiser, Vec2(800, 400));
    // The target is of team 1, so this first skill sets the green circle.
    screen->createLineOfArrows(defender->getLocalID(), attacker->getLocalID(), 0.25f);
    ASSERT_NE(screen->greenTargetMark, nullptr);
    EXPECT_EQ(screen->greenTargetMark->getParent(), scene->worldLayer2d);
    EXPECT_EQ(screen->greenTargetMark->getLocalZOrder(), 100);
    // Two seconds, so the three seconds of the first circle have not run out when the second skill
    // comes.
    frames(120, kFrame);
    screen->createLineOfArrows(attacker->getLocalID(), defender->getLocalID(), 0.25f);
    EXPECT_EQ(screen->greenTargetMark, nullptr);
    ASSERT_NE(screen->redTargetMark, nullptr);
    EXPECT_EQ(screen->redTargetMark->getTag(), defender->getLocalID());
    frames(150, kFrame);
    EXPECT_NE(screen->redTargetMark, nullptr) << "4.5 s after the first skill, 2.5 s after the second";
    // Now about 3.2 s after the second skill, so the restarted timer has run out.
    frames(40, kFrame);
    EXPECT_EQ(screen->redTargetMark, nullptr);
    EXPECT_EQ(screen->greenTargetMark, nullptr);
}

TEST_F(MenuHarbourBattleSkillsTest, ATargetCircleFollowsItsShipAndGoesWithIt) {
    Ship* ship = make(1, kDestroyer, Vec2(200, 400));
    screen->setTargetGreen(ship->getLocalID());
    // Kept to compare identity: a second call for the same ship must leave the very same node in
    // place.
    engine::Node* mark = screen->greenTargetMark;
    ASSERT_NE(mark, nullptr);
    screen->setTargetGreen(ship->getLocalID());
    EXPECT_EQ(screen->greenTargetMark, mark) << "the same ship keeps its circle";
    ship->setWorldPosition(Vec2(600, 300));
    // Called by hand, as no frame runs in this test. A circle moves, or goes with its deleted
    // ship, at this call and not when the ship itself changes.
    screen->updateTargetMarks();
    EXPECT_EQ(mark->getPosition(), iso(ship));
    scene->shipCache->deleteShipByID(ship->getLocalID());
    screen->updateTargetMarks();
    EXPECT_EQ(screen->greenTargetMark, nullptr);
    screen->setTargetRed(12345);
    EXPECT_EQ(screen->redTargetMark, nullptr) << "no circle for a ship that does not exist";
}

TEST_F(MenuHarbourBattleSkillsTest, SkillEffectsStandAtTheirSideRestartTheirParticlesAndGoAfterTwoSeconds) {
    screen->createAndRunSkillEffect(0, true);
    // The three children from the set-up and the new holder.
    ASSERT_EQ(screen->getChildrenCount(), 4u);
    engine::Node* holder = screen->getChildren().back();
    EXPECT_EQ(holder->getLocalZOrder(), 3);
    EXPECT_EQ(holder->getPositionNormalized(), Vec2(0.0f, 0.5f));
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    engine::Node* effect = holder->getChildren().front();
    EXPECT_EQ(effect->getAnchorPoint(), Vec2(0.0f, 0.5f));
    // The effects are laid out for a height of 1080 and shrunk to the view's 720.
    EXPECT_FLOAT_EQ(effect->getScale(), 720.0f / 1080.0f);
    auto* sparks = dynamic_cast<engine::ParticleSystem*>(Helper::getChildByNameRecursive(effect, "Sparks"));
    ASSERT_NE(sparks, nullptr);
    const int resets = sparks->getResetCount();
    // The restart is tied to an event of the animation: after 5 frames it has not come, after 8 it
    // has come exactly once.
    frames(5, kFrame);
    EXPECT_EQ(sparks->getResetCount(), resets);
    frames(3, kFrame);
    EXPECT_EQ(sparks->getResetCount(), resets + 1) << "the event frame restarted the sparks";
    // 128 frames in all are a little over 2.1 s, just past the two seconds the holder lives.
    frames(120, kFrame);
    EXPECT_EQ(screen->getChildrenCount(), 3u) << "the holder removed itself";

    // Types without an effect show nothing; a missing file is logged.
    screen->createAndRunSkillEffect(12, false);
    screen->createAndRunSkillEffect(-1, true);
    EXPECT_EQ(screen->getChildrenCount(), 3u);
    LogCapture::expect("engine::FileUtils -> file not found [QVHarbourAssault/torpedo_dd_cl_skill_right.csb]");
    LogCapture log;
    // Type 3 has an effect file, but the copied folders lack it. With `false` the name ends in
    // "_right", and no empty holder is left behind.
    screen->createAndRunSkillEffect(3, false);
    EXPECT_TRUE(
        log.contains("createAndRunEffectCSB() -> effect [QVHarbourAssault/torpedo_dd_cl_skill_right.csb] not found"));
    EXPECT_EQ(screen->getChildrenCount(), 3u);
}

TEST_F(MenuHarbourBattleSkillsTest, TheStartEffectShowsBothCaptainsAndPlaysItsSound) {
    screen->ownerName = "Harbour Lord";
    screen->ownerLevel = 7;
    screen->ownerIcon = 3;
    engine::Node* holder = screen->createAndRunScaledEffectCSB(MenuHarbourBattle::kStartEffect, false, true);
    ASSERT_NE(holder, nullptr);
    // The holder comes back without a parent; it has to be in the running scene before its
    // animation and the sound event can advance.
    screen->addChild(holder, 3);
    engine::Node* effect = holder->getChildren().front();
    EXPECT_EQ(holder->getPositionNormalized(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(effect->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Fills the texts and icons of both captains: the account's own player on one side, the owner
    // fields set above on the other.
    screen->changeNamesInStartEffect(effect);
    EXPECT_EQ(textOf(effect, "LS_CAPTAIN_NAME"), GamePlayer::getInstance()->getName());
    EXPECT_EQ(textOf(effect, "LS_CAPTAIN_LEVEL"), std::to_string(GamePlayer::getInstance()->getLevel()) + " LS_LEVEL");
    EXPECT_EQ(textOf(effect, "LS_CAPTAIN_ENEMY_NAME"), "Harbour Lord");
    EXPECT_EQ(textOf(effect, "LS_CAPTAIN_ENEMY_LEVEL"), "7 LS_LEVEL");
    engine::Node* own = Helper::getChildByNameRecursive(effect, "Captain_Image");
    ASSERT_EQ(own->getChildrenCount(), 1u);
    // One's own side gets the player's icon class and the enemy the member icon, which is built
    // from the owner's icon number.
    EXPECT_NE(dynamic_cast<MenuPlayerIcon*>(own->getChildByName("icons")), nullptr);
    engine::Node* enemy = Helper::getChildByNameRecursive(effect, "Captain_Image_Enemy");
    ASSERT_EQ(enemy->getChildrenCount(), 1u);
    auto* enemyIcon = dynamic_cast<MenuMemberIcon*>(enemy->getChildByName("icons"));
    ASSERT_NE(enemyIcon, nullptr);
    EXPECT_EQ(enemyIcon->getIconID(), 3);
    EXPECT_EQ(enemyIcon->getLocalZOrder(), 1);

    EXPECT_EQ(effectsPlaying(kStartSound), 0);
    // 0.2 s of animation, enough to reach the event. The count of 0 before it shows that creating
    // the effect alone plays nothing.
    frames(12, kFrame);
    EXPECT_EQ(effectsPlaying(kStartSound), 1) << "the frame event of the audio node played its sound";
}

TEST_F(MenuHarbourBattleSkillsTest, TheDefenderColumnShowsTheOwnerAndTheRewards) {
    screen->ownerName = "Harbour Lord";
    screen->ownerLevel = 7;
    screen->rewardFuel = 300;
    screen->rewardSteel = 500;
    screen->rewardXP = 40;
    engine::Node* column = screen->createDefenderInfoLayout();
    ASSERT_NE(column, nullptr);
    screen->addChild(column);
    std::vector<std::string> texts;
    // The texts are collected in tree order, so comparing the whole list checks the order of the
    // rows as well as their content.
    Helper::traverseNodeTree(column, [&texts](engine::Node* node) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            texts.push_back(label->getString());
        }
    });
    // The owner without an avatar of his own shows the "?".
    const std::vector<std::string> expected = {"Harbour Lord", "7 LS_LEVEL", "?", "300", "500", "40"};
    EXPECT_EQ(texts, expected);
    // Reading order: the name on top, the XP at the bottom.
    const std::vector<engine::Node*>& rows = column->getChildren();
    // One row for each expected text: name, level, icon, fuel, steel and XP.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_GT(rows[0]->getPosition().y, rows[5]->getPosition().y);
    EXPECT_NE(dynamic_cast<MenuMemberIcon*>(rows[2]), nullptr);
    EXPECT_EQ(rows[1]->getContentSize(), engine::Size(168, 30)) << "the fade and the 128 x 30 bar";
}

} // namespace
