// A whole offline battle of six ships a side run headless for 600 ticks: the same seed
// gives the same final state, with or without a HUD that draws from the presentation
// stream, and another seed another battle. The benchmark runs the larger battles.
#include "BattleFixture.h"
#include "OfflineBattle.h"
#include "battle/scene/BattleStateHash.h"
#include "battle/scene/BulletCache.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <new>

namespace {

constexpr int kShipsPerTeam = 6;
constexpr int kTicks = 600;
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

enum class Hud { None, Presentation, WrongStream };

class OfflineBattleDeterminismTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_TRUE(offline_battle::writeMapFiles(resources.file("")));
    }

    std::vector<std::string> gameDataFiles() const override { return offline_battle::gameDataFiles(); }

    // The final state's hash of one battle.
    uint64_t play(uint32_t seed, Hud hud) {
        BattleScene* battle = offline_battle::createBattle(seed);
        EXPECT_NE(battle, nullptr);
        if (!battle) {
            return 0;
        }
        battle->guiLayer->removeFromParent();
        battle->guiLayer = nullptr;
        DrawingHud* drawing = nullptr;
        if (hud != Hud::None) {
            drawing = DrawingHud::create(battle, hud == Hud::Presentation ? engine::Random::presentation()
                                                                          : engine::Random::simulation());
            battle->guiLayer = drawing;
            battle->addChild(drawing, kHudZ);
        }
        offline_battle::spawnFleets(battle, kShipsPerTeam);
        startHash = BattleStateHash::compute(battle);
        offline_battle::runTicks(battle, kTicks);
        EXPECT_EQ(battle->currentTick, kTicks);
        if (drawing) {
            EXPECT_GT(drawing->getFrames(), kTicks);
        }
        bulletsMade = static_cast<int>(battle->bulletCache->getBullets().size());
        const uint64_t hash = BattleStateHash::compute(battle);
        offline_battle::endBattle(battle);
        return hash;
    }

    uint64_t startHash = 0;
    int bulletsMade = 0;
};

TEST_F(OfflineBattleDeterminismTest, OneSeedGivesOneBattle) {
    const uint64_t first = play(kSeed, Hud::None);
    EXPECT_NE(first, startHash) << "the ships sailed";
    EXPECT_GT(bulletsMade, 0) << "and fired";
    EXPECT_EQ(play(kSeed, Hud::None), first);
}

TEST_F(OfflineBattleDeterminismTest, AHudDrawingFromThePresentationStreamChangesNothing) {
    const uint64_t headless = play(kSeed, Hud::None);
    EXPECT_EQ(play(kSeed, Hud::Presentation), headless);
    EXPECT_NE(play(kSeed, Hud::WrongStream), headless) << "a draw from the simulation stream shows";
}

TEST_F(OfflineBattleDeterminismTest, AnotherSeedGivesAnotherBattle) {
    EXPECT_NE(play(kOtherSeed, Hud::None), play(kSeed, Hud::None));
}

} // namespace
