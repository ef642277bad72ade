// A whole offline battle of six ships a side run headless for 600 ticks: the same seed
// gives the same final state, with or without a HUD that draws from the presentation
// stream, and another seed another battle; sunk ships leave it; the scene's frame taken
// apart step by step, as the benchmark times it, plays the same battle. The benchmark
// runs the larger battles.
#include "BattleFixture.h"
#include "LogCapture.h"
#include "OfflineBattle.h"
#include "battle/scene/BattleStateHash.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <regex>

namespace {

constexpr int kShipsPerTeam = 6;
constexpr int kTicks = 600;
// Long enough for the carriers' planes to come under the ships' anti-aircraft fire.
constexpr int kPlanesShotAtTicks = 1200;
constexpr uint32_t kSeed = 20240611u;
constexpr uint32_t kOtherSeed = 77u;
// The HUD's place among the scene's children.
constexpr int kHudZ = 5;

// A HUD that keeps the production layer's records but shows nothing; every call the
// battle made on it since the last frame, and every frame itself, draws one number
// from its stream, as the HUD's animations and sounds would.
class DrawingHud : public GuiLayer {
public:
    static DrawingHud* create(BattleScene* scene, engine::Random& stream) {
        auto* hud = new (std::nothrow) DrawingHud(stream);
        if (hud && hud->init(scene, false)) {
            hud->autorelease();
            return hud;
        }
        delete hud;
        return nullptr;
    }

    // The real HUD's frame, then a draw per frame and per message ribbon shown.
    void update(float dt) override {
        GuiLayer::update(dt);
        const int ribbons = static_cast<int>(getMessageList()->getChildren().size());
        for (; _seenCalls < ribbons; ++_seenCalls) {
            _stream.nextFloat01();
        }
        _stream.nextFloat01();
        ++_frames;
    }

    int getFrames() const { return _frames; }

private:
    explicit DrawingHud(engine::Random& stream) : _stream(stream) {}

    engine::Random& _stream;
    int _seenCalls = 0;
    int _frames = 0;
};

// The scene's own HUD, none, or the drawing HUD on one of the two streams.
enum class Hud { Scene, None, Presentation, WrongStream };
enum class Frame { Whole, TakenApart };

// Runs each step of the frame taken apart as it comes.
struct RunEachStep {
    template <typename Run> void operator()(offline_battle::Step /*step*/, Run&& run) { run(); }
};

class OfflineBattleDeterminismTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_TRUE(offline_battle::writeMapFiles(resources.file("")));
    }

    std::vector<std::string> gameDataFiles() const override { return offline_battle::gameDataFiles(); }

    // The final state's hash of one battle.
    uint64_t play(uint32_t seed, Hud hud, Frame frame = Frame::Whole, int shipsPerTeam = kShipsPerTeam,
                  int ticks = kTicks) {
        BattleScene* battle = offline_battle::createBattle(seed);
        EXPECT_NE(battle, nullptr);
        if (!battle) {
            return 0;
        }
        if (hud != Hud::Scene) {
            battle->guiLayer->removeFromParent();
            battle->guiLayer = nullptr;
        }
        DrawingHud* drawing = nullptr;
        if (hud == Hud::Presentation || hud == Hud::WrongStream) {
            drawing = DrawingHud::create(battle, hud == Hud::Presentation ? engine::Random::presentation()
                                                                          : engine::Random::simulation());
            battle->guiLayer = drawing;
            battle->addChild(drawing, kHudZ);
        }
        offline_battle::spawnFleets(battle, shipsPerTeam);
        if (frame == Frame::TakenApart) {
            offline_battle::takeFrameApart(battle, runEachStep);
        }
        startHash = BattleStateHash::compute(battle);
        offline_battle::runTicks(battle, ticks);
        EXPECT_EQ(battle->currentTick, ticks);
        if (drawing) {
            EXPECT_GT(drawing->getFrames(), ticks);
        }
        bulletsMade = static_cast<int>(battle->bulletCache->getBullets().size());
        shipsLeft = static_cast<int>(battle->shipCache->getShips().size());
        const uint64_t hash = BattleStateHash::compute(battle);
        offline_battle::endBattle(battle);
        return hash;
    }

    uint64_t startHash = 0;
    int bulletsMade = 0;
    int shipsLeft = 0;
    RunEachStep runEachStep;
};

TEST_F(OfflineBattleDeterminismTest, OneSeedGivesOneBattle) {
    const uint64_t first = play(kSeed, Hud::None);
    EXPECT_NE(first, startHash) << "the ships sailed";
    EXPECT_GT(bulletsMade, 0) << "and fired";
    EXPECT_LT(shipsLeft, 2 * kShipsPerTeam) << "and sunk ships left the battle";
    EXPECT_EQ(play(kSeed, Hud::None), first);
}

TEST_F(OfflineBattleDeterminismTest, AHudDrawingFromThePresentationStreamChangesNothing) {
    const uint64_t headless = play(kSeed, Hud::None);
    EXPECT_EQ(play(kSeed, Hud::Presentation), headless);
    EXPECT_NE(play(kSeed, Hud::WrongStream), headless) << "a draw from the simulation stream shows";
}

// The benchmark's frame taken apart flags the tick loop (the ships' anti-aircraft fire
// and the fighters' hit rolls run only inside it; without the flag both sizes end in
// another battle) and runs inside the scheduler's pass.
TEST_F(OfflineBattleDeterminismTest, TheFrameTakenApartPlaysTheSameBattle) {
    // With the scene's HUD the camera hears the fleets, and the bundle has no battle sounds.
    LogCapture::expect(std::regex("preloadSound\\(\\) -> file 'sounds/.*' not found"));
    for (int shipsPerTeam : {6, 12}) {
        SCOPED_TRACE(shipsPerTeam);
        const uint64_t whole = play(kSeed, Hud::Scene, Frame::Whole, shipsPerTeam, kPlanesShotAtTicks);
        EXPECT_EQ(play(kSeed, Hud::Scene, Frame::TakenApart, shipsPerTeam, kPlanesShotAtTicks), whole);
    }
}

TEST_F(OfflineBattleDeterminismTest, AnotherSeedGivesAnotherBattle) {
    EXPECT_NE(play(kOtherSeed, Hud::None), play(kSeed, Hud::None));
}

} // namespace
