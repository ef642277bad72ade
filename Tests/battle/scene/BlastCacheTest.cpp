// The blast visuals: the impact ring, what each blast kind shows, hit marks, foam,
// floating numbers and fireworks.
#include "battle/scene/BlastCache.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "battle/scene/Bullet.h"
#include "battle/view/ExplosionSystem.h"
#include "battle/view/Fireworks.h"
#include "battle/view/FlyingNumber.h"
#include "battle/view/FlyingText.h"
#include "battle/view/GameCamera.h"
#include "battle/view/GuiBulletMarks.h"
#include "battle/view/GuiLayer.h"
#include "battle/view/Impact.h"
#include "battle/view/ParticleSystemQuadPause.h"
#include "battle/view/ParticleWake.h"
#include "battle/view/Water3D.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/EWeaponClass.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

// The one impact animation that gets no file. SetUp skips it and expects the loader's complaint,
// and blast type 16 asks for it in the tests below.
const char* const kMissingAnimation = "anim_impact_4he";

// A battle whose resources hold the particle atlas (four frames), the impact
// animations of three frames each except "anim_impact_4he", the blast particle
// lists, the explosion parameters and the flak texture.
class BlastCacheTest : public BattleFixture {
protected:
    // The resource files are written before the base set-up and makeScene, so they are in place by
    // the time the scene's blast cache is built.
    void SetUp() override {
        map_files::png(resources, "particles/particles_def.png", 8, 2);
        resources.write("particles/particles_def.plist",
                        map_files::atlas({"spark_0.png", "spark_1.png", "spark_2.png", "spark_3.png"}));
        // Walking the cache's own list gives a file to each animation it names, apart from the one
        // left out on purpose.
        for (const char* name : BlastCache::kImpactAnimations) {
            if (std::string(name) != kMissingAnimation) {
                resources.write(std::string("particles/") + name + ".plist", animationList(0.1f));
            }
        }
        for (const char* list : {"particles/blast.plist", "particles/blastsmoke.plist"}) {
            resources.write(list, plist("<key>duration</key><real>0.5</real><key>maxParticles</key><integer>20"
                                        "</integer><key>particleLifespan</key><real>1</real>"));
        }
        for (const char* list : {"particles/explosion_system.plist", "particles/explosion_system_big.plist"}) {
            resources.write(list, plist("<key>Duration</key><real>3</real>"));
        }
        map_files::png(resources, "particles/particleTexture.png", 4, 4);
        // copy_file does not create missing directories, so the font directory has to exist first.
        // Without overwrite_existing the copy would fail on a font file that is already there.
        std::filesystem::create_directories(resources.file("font"));
        for (const char* font : {"font/hit_numbers.fnt", "font/hit_numbers_critical.fnt"}) {
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/hit_numbers.fnt", resources.file(font),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        BattleFixture::SetUp();
        // The expectation has to stand before makeScene, because the message about the missing
        // list comes while the scene is being built.
        LogCapture::expect(std::string("dict is NIL particles/") + kMissingAnimation + ".plist");
        ASSERT_NE(makeScene(), nullptr);
        blasts = scene->blastCache;
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_ballistics.sql", "kvr_dbase_blasts.sql"};
    }

    // The body goes inside the top-level dict as it is, so it must be a run of key and value
    // pairs.
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>" + body +
               "</dict>\n</plist>\n";
    }

    // Three frames of equal delay: at 0.1 s one run lasts 0.3 s, which the test of the impact ring
    // counts on. The atlas's fourth frame, spark_3.png, is in none of these animations.
    static std::string animationList(float delay) {
        return plist("<key>frame_names</key><array><string>spark_0.png</string><string>spark_1.png</string>"
                     "<string>spark_2.png</string></array><key>Delay</key><real>" +
                     std::to_string(delay) + "</real>");
    }

    // Both counts cover whatever else the layers hold, so tests compare them before and after a
    // call unless they know the layer starts empty.
    size_t wakeCount() const { return scene->water->getWakeNode()->getChildrenCount(); }
    size_t worldCount() const { return scene->worldLayer2d->getChildrenCount(); }

    // Collects the 2D world's direct children of type T, or derived from it, in the order of the
    // child list. Deeper descendants are not searched. The pointers are borrowed from the layer.
    template <class T> std::vector<T*> worldNodes() const {
        std::vector<T*> found;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child)) {
                found.push_back(node);
            }
        }
        return found;
    }

    // Relies on a new wave being appended at the end of the child list. Gives null when the layer
    // is empty or its last child is no ParticleWake, so callers check it before use.
    ParticleWake* lastWake() const {
        const auto& children = scene->water->getWakeNode()->getChildren();
        return children.empty() ? nullptr : dynamic_cast<ParticleWake*>(children.back());
    }

    // Tests compare the returned pointer itself, so a sprite passes only if it shows the very
    // frame object held by the frame cache, not an equal copy.
    static const engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->findSpriteFrame(name);
    }

    BlastCache* blasts = nullptr;
};

TEST_F(BlastCacheTest, ItBuildsItsRingAndAnimationsOnce) {
    ASSERT_EQ(blasts->getImpacts().size(), static_cast<size_t>(BlastCache::kImpactCount));
    EXPECT_EQ(blasts->getImpactIndex(), 0);
    ASSERT_NE(blasts->getAdditiveBatchNode(), nullptr);
    EXPECT_EQ(blasts->getAdditiveBatchNode()->getChildrenCount(), static_cast<size_t>(BlastCache::kImpactCount));
    EXPECT_EQ(blasts->getAdditiveBatchNode()->getLocalZOrder(), 1);
    EXPECT_EQ(blasts->getAdditiveBatchNode()->getParent(), scene->worldLayer2d);
    const Impact* first = blasts->getImpacts().front();
    EXPECT_FALSE(first->isVisible());
    // Even an impact that has never been started already carries a frame, though it stays
    // invisible until createImpact picks its slot.
    EXPECT_EQ(first->getSpriteFrame(), frame("spark_0.png")) << "the first frame of anim_impact_small";
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(BlastCacheTest, TheFiveHundredAndFirstImpactRestartsTheFirstSprite) {
    blasts->createImpact("anim_impact_big", Vec2(10, 20), 1);
    Impact* first = blasts->getImpacts().front();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getPosition(), Vec2(10, 20));
    // At 0.1 s a frame, 0.25 s falls in the third frame (0.2 to 0.3 s), which is spark_2.png.
    // About 0.05 s of the run is left, so the sprite is still playing.
    blasts->update(0.25f);
    EXPECT_EQ(first->getSpriteFrame(), frame("spark_2.png"));
    // Starts at 1 because the impact above took slot 0. The loop fills the rest of the ring
    // without any update, so the first sprite stays frozen in the middle of its run.
    for (int i = 1; i < BlastCache::kImpactCount; ++i) {
        blasts->createImpact("anim_impact_1ap", Vec2(), 1);
    }
    EXPECT_EQ(blasts->getImpactIndex(), 0) << "wrapped after the last slot";
    EXPECT_TRUE(first->isPlaying()) << "still running when its slot comes round";
    blasts->createImpact("anim_impact_2he", Vec2(30, 40), 1);
    EXPECT_EQ(blasts->getImpactIndex(), 1);
    EXPECT_EQ(first->getAnimationName(), "anim_impact_2he");
    // Three frames of 0.1 s make 0.3 s. A slot that only swapped its animation would still show
    // the 0.05 s left over from the old run.
    EXPECT_FLOAT_EQ(first->getRemaining(), 0.3f) << "a whole run of the new animation ahead";
    EXPECT_EQ(first->getSpriteFrame(), frame("spark_0.png"));
    EXPECT_EQ(first->getPosition(), Vec2(30, 40));
}

// What each blast kind adds: the impact it starts, its waves in the wake layer, the
// particle systems and sprites in the 2D world and the explosions under the cache.
TEST_F(BlastCacheTest, EachBlastKindShowsItsOwnVisuals) {
    // One row for each blast type. A null impact means the ring must not advance; the three counts
    // are how many nodes the single blast adds, not totals.
    struct Case {
        int type;
        const char* impact;
        size_t waves;
        size_t world;
        size_t explosions;
    };
    // Types 4 and 15 share an impact animation. Type 16 still expects its name although the file
    // is missing, because the slot is taken and named even when nothing can play. The values 18
    // and -1 stand for types outside the known range, which must show nothing.
    const Case cases[] = {
        {0, nullptr, 0, 0, 0},
        {1, nullptr, 0, 0, 0},
        {2, nullptr, 0, 0, 0},
        {3, "anim_impact_big", 1, 0, 0},
        {4, "anim_impact_4ap", 1, 0, 0},
        {5, nullptr, 0, 0, 0},
        {6, nullptr, 0, 0, 0},
        {7, nullptr, 1, 2, 0},
        {8, nullptr, 0, 1, 1},
        {9, "anim_impact_1ap", 1, 0, 0},
        {10, "anim_impact_1he", 1, 0, 0},
        {11, "anim_impact_2ap", 1, 0, 0},
        {12, "anim_impact_2he", 1, 0, 0},
        {13, "anim_impact_3ap", 1, 0, 0},
        {14, "anim_impact_3he", 1, 0, 0},
        {15, "anim_impact_4ap", 1, 0, 0},
        {16, "anim_impact_4he", 1, 0, 0},
        {17, nullptr, 0, 2, 0},
        {18, nullptr, 0, 0, 0},
        {-1, nullptr, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Only ten rows start an impact, far fewer than the ring has slots, so index + 1 never has
        // to wrap here.
        const int index = blasts->getImpactIndex();
        // The counts are taken afresh for each row because no update runs in the loop and the
        // nodes of earlier blasts pile up.
        const size_t waves = wakeCount();
        const size_t world = worldCount();
        const size_t explosions = blasts->getChildrenCount();
        // The null bullet keeps hit marks out of this test; what is shown depends on the type
        // alone.
        blasts->blastFrom(Vec3(100, 200, 0), c.type, nullptr);
        EXPECT_EQ(blasts->getImpactIndex(), c.impact ? index + 1 : index) << "type " << c.type;
        if (c.impact) {
            EXPECT_EQ(blasts->getImpacts()[static_cast<size_t>(index)]->getAnimationName(), c.impact)
                << "type " << c.type;
        }
        // The counts are unsigned, so a node that vanished would give a huge difference and fail
        // the row as well.
        EXPECT_EQ(wakeCount() - waves, c.waves) << "type " << c.type;
        EXPECT_EQ(worldCount() - world, c.world) << "type " << c.type;
        EXPECT_EQ(blasts->getChildrenCount() - explosions, c.explosions) << "type " << c.type;
    }
}

TEST_F(BlastCacheTest, WavesGrowFromTheirSizeAndMinesRaiseTheirImpact) {
    const Vec2 p = scene->camera->worldToIsometry(Vec3(100, 200, 0));
    blasts->blastFrom(Vec3(100, 200, 0), 13, nullptr);
    ParticleWake* wave = lastWake();
    ASSERT_NE(wave, nullptr);
    ASSERT_NE(wave->getParticles(), nullptr);
    // The particles sit at twice the isometric height because their parent wave is drawn at half
    // height: 2 * p.y * 0.5 brings them back to p.y on screen.
    EXPECT_EQ(wave->getParticles()->getPosition(), Vec2(p.x, 2.0f * p.y)) << "shown at p under the half height";
    EXPECT_FLOAT_EQ(wave->getParticles()->getStartSize(), 50.0f);
    EXPECT_FLOAT_EQ(wave->getParticles()->getEndSize(), 250.0f);
    // With this variance, the end sizes spread from 200 to 300 around 250.
    EXPECT_FLOAT_EQ(wave->getParticles()->getEndSizeVar(), 50.0f);
    EXPECT_FLOAT_EQ(wave->getParticles()->getLife(), 4.0f);
    EXPECT_FLOAT_EQ(wave->getParticles()->getLifeVar(), 1.0f);
    EXPECT_FLOAT_EQ(wave->getParticles()->getDuration(), 0.1f);
    // Ten particles a second over 0.1 s come to about one particle, so a blast shows as a single
    // ring that spreads for 3 to 5 s (4 s, give or take 1).
    EXPECT_FLOAT_EQ(wave->getParticles()->getEmissionRate(), 10.0f);
    EXPECT_EQ(wave->getParticles()->getTextureFile(), "particles/particleTexture.png");
    EXPECT_TRUE(wave->getParticles()->isAutoRemoveOnFinish());
    EXPECT_EQ(wave->getLocalZOrder(), 2);

    blasts->blastFrom(Vec3(100, 200, 0), 4, nullptr);
    // The wave's blast above took slot 0, so this one is in slot 1. Type 4 lifts its impact 15
    // units above the isometric point, while the wave stays at the water.
    EXPECT_EQ(blasts->getImpacts()[1]->getPosition(), Vec2(p.x, p.y + 15.0f));
}

TEST_F(BlastCacheTest, AMissingAnimationFileShowsNoImpact) {
    blasts->blastFrom(Vec3(0, 0, 0), 16, nullptr);
    // The blast has used slot 0 all the same; the slot just stays idle and hidden, and the next
    // impact would go to slot 1.
    const Impact* slot = blasts->getImpacts().front();
    EXPECT_FALSE(slot->isPlaying());
    EXPECT_FALSE(slot->isVisible());
    EXPECT_EQ(wakeCount(), 1u) << "the wave still shows";
}

// Hit marks come only from the player's own primary guns, into water or not.
TEST_F(BlastCacheTest, OnlyThePlayersPrimaryGunShellsLeaveHitMarks) {
    LogCapture::expect(std::regex(R"(.*sounds/gun_fire/OMSE_0\d\d_0\d\.ogg.*)"));
    Ship* player = scene->shipCache->createShip(1101, 0, 0, std::string(), std::string(), Ship::InitData());
    Ship* other = scene->shipCache->createShip(1101, 0, 0, std::string(), std::string(), Ship::InitData());
    // The rows below name mounts by index: 0 must be a primary gun and 1 a secondary one. These
    // checks stop the test if the ship's data no longer fit, since the rows would then prove
    // nothing.
    ASSERT_NE(player->getFireControl()->getTurret(1), nullptr);
    ASSERT_EQ(player->getFireControl()->getTurret(0)->getWeaponClass(), WEAPON_CLASS_PRIMARY_GUN);
    ASSERT_EQ(player->getFireControl()->getTurret(1)->getWeaponClass(), WEAPON_CLASS_SECONDARY_GUN);
    scene->setPlayerShipID(player->getLocalID());
    // A hand-aiming player's destroyer keeps its marks; the mark's frame is the battle atlas's.
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, true);
    // A frame without a texture will do, because only the number and the positions of the marks
    // are checked.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 8, 8)), GuiBulletMarks::kMarkFrame);
    GuiBulletMarks* marks = scene->guiLayer->bulletMarks;
    ASSERT_NE(marks, nullptr);

    struct Case {
        const char* what;
        int shooter;
        int turret;
        bool fromAircraft;
        int type;
        bool marked;
    };
    // The order matters. Marks stay from row to row and the count is a total, so the rows that
    // leave none come first, each expecting 0, and the single marked row comes last. A marked row
    // placed earlier would fail those after it.
    const Case cases[] = {
        {"secondary gun on a ship", player->getLocalID(), 1, false, 8, false},
        {"another ship's primary gun", other->getLocalID(), 0, false, 13, false},
        {"the player's aircraft bomb", player->getLocalID(), 0, true, 8, false},
        {"a mount the ship lacks", player->getLocalID(), 5, false, 13, false},
        {"primary gun into the water", player->getLocalID(), 0, false, 13, true},
    };
    for (const Case& c : cases) {
        // The shell lives on the stack and not in the pool, and is gone at the end of the round.
        // Its own position, (5, 6), differs from the blast's so that the check on the mark can
        // tell the two apart.
        Bullet shell(Bullet::BULLET_ZAREZADUV, Vec3(5, 6, 0), 100, 0, c.shooter);
        shell.setTurretIndex(c.turret);
        // Together with the turret index this becomes the key of the mark, looked up below as (0,
        // 3).
        shell.setSalvoIndex(3);
        shell.setFromAircraft(c.fromAircraft);
        blasts->blastFrom(Vec3(70, 80, 0), c.type, &shell);
        EXPECT_EQ(marks->getMarkCount(), c.marked ? 1u : 0u) << c.what;
    }
    const GuiBulletMarks::BulletMark* mark = marks->getMark(0, 3);
    ASSERT_NE(mark, nullptr) << "under the turret and the shell's index in its salvo";
    // The mark goes where the blast was, (70, 80), and not where the shell object says it is.
    EXPECT_EQ(mark->sprite->getPosition(), scene->camera->worldToIsometry(Vec2(70, 80)));

    // No ship has this ID. Shooter and player still match, so the only thing left to prevent a
    // mark is that the player's ship cannot be found.
    scene->setPlayerShipID(9999);
    Bullet shell(Bullet::BULLET_ZAREZADUV, Vec3(), 100, 0, 9999);
    shell.setTurretIndex(0);
    blasts->blastFrom(Vec3(1, 2, 0), 13, &shell);
    EXPECT_EQ(marks->getMarkCount(), 1u) << "no mark without the player's ship";
    EXPECT_NE(marks->getMark(0, 3), nullptr);
}

TEST_F(BlastCacheTest, NumbersTextsAndFireworksRiseFromAboveTheirPoint) {
    // The last argument, 2, selects the critical font. The number starts 50 units above its point:
    // height 0 here becomes 50 in the position checked below.
    blasts->createFlyingNumber(Vec3(10, 20, 0), 120, 2);
    blasts->createFlyingNumberPositive(Vec3(10, 20, 0), 40);
    blasts->createFireworks(Vec3(30, 40, 20));
    const std::vector<FlyingNumber*> numbers = worldNodes<FlyingNumber>();
    ASSERT_EQ(numbers.size(), 2u);
    ASSERT_NE(numbers[0]->getLabel(), nullptr);
    EXPECT_EQ(numbers[0]->getLabel()->getBMFontFilePath(), "font/hit_numbers_critical.fnt");
    EXPECT_EQ(numbers[0]->getLabel()->getString(), "120");
    EXPECT_EQ(numbers[0]->getPosition(), scene->camera->worldToIsometry(Vec3(10, 20, 50)));
    EXPECT_EQ(numbers[0]->getLocalZOrder(), 100);
    ASSERT_NE(numbers[1]->getLabel(), nullptr);
    EXPECT_EQ(numbers[1]->getLabel()->getString(), "40");
    EXPECT_EQ(numbers[1]->getLabel()->getColor(), engine::Color3B(0, 255, 0)) << "restored points are green";
    const std::vector<Fireworks*> rockets = worldNodes<Fireworks>();
    ASSERT_EQ(rockets.size(), 1u);
    // Unlike the numbers, fireworks start exactly at the given height, 20, without the extra 50.
    EXPECT_EQ(rockets[0]->getWorldPosition(), Vec3(30, 40, 20));
    EXPECT_EQ(rockets[0]->getPosition(), scene->camera->worldToIsometry(Vec3(30, 40, 20)));

    // The same style value, 2, that picks the critical font for a number turns this text red.
    blasts->createFlyingText(Vec3(0, 0, 0), "miss", 2);
    const std::vector<FlyingText*> texts = worldNodes<FlyingText>();
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_NE(texts[0]->getLabel(), nullptr);
    EXPECT_EQ(texts[0]->getLabel()->getString(), "miss");
    EXPECT_EQ(texts[0]->getLabel()->getColor(), engine::Color3B(255, 0, 0));
}

TEST_F(BlastCacheTest, ASinkingShowsFoamAlongTheHullAndABigExplosion) {
    blasts->createSink(Vec3(100, 50, 0), 30.0f, 120.0f, 20.0f);
    ParticleWake* foam = lastWake();
    ASSERT_NE(foam, nullptr);
    // The expected rotation is 90 minus the heading: 90 - 30 = 60 here, and 90 - 90 = 0 for the
    // submarine below.
    EXPECT_FLOAT_EQ(foam->getRotation(), 60.0f);
    // The foam spreads along the hull by 0.8 of its length, 120 * 0.8 = 96, and across it by the
    // full 20 given.
    EXPECT_EQ(foam->getParticles()->getPosVar(), Vec2(96.0f, 20.0f));
    EXPECT_FLOAT_EQ(foam->getParticles()->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(foam->getScaleY(), 0.5f);
    EXPECT_EQ(foam->getParticles()->getTextureFile(), "water/wake.png");
    // The explosion hangs under the cache itself, not in the 2D world, so it is looked for among
    // the cache's children.
    ASSERT_EQ(blasts->getChildrenCount(), 1u);
    auto* explosion = dynamic_cast<ExplosionSystem*>(blasts->getChildren()[0]);
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->getFile(), "particles/explosion_system_big.plist");
    EXPECT_EQ(explosion->getWorldPosition(), Vec3(100, 50, 0));

    blasts->createEmersionSubmarine(Vec2(0, 0), 90.0f, 80.0f, 10.0f);
    foam = lastWake();
    // Here both extents are halved: 80 becomes 40 and 10 becomes 5, a narrower patch than a
    // sinking of the same hull would give.
    EXPECT_EQ(foam->getParticles()->getPosVar(), Vec2(40.0f, 5.0f));
    EXPECT_FLOAT_EQ(foam->getRotation(), 0.0f);
    EXPECT_FLOAT_EQ(foam->getParticles()->getDuration(), 0.1f);
    // At 100 particles a second for 0.1 s, about ten particles make up the foam.
    EXPECT_FLOAT_EQ(foam->getParticles()->getEmissionRate(), 100.0f);
}

} // namespace
