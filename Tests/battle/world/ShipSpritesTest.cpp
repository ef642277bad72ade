// The hull's sprite layers and heading frames, the 3D model in their place and the
// sinking atlas (Ship, ShipSprites.cpp).
#include "battle/world/Ship.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "../WeaponsFixture.h"
#include "LogCapture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/ComponentTurret.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "engine/SpriteBatchNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Has no sprite folder in the game data, unlike the two below; used where a ship has to work
// without pictures.
constexpr int kDestroyer = 1001;
// Sprites of its own and of a basic folder.
constexpr int kSpriteDestroyer = 1110;
constexpr int kSpriteSubmarine = 1111;

class ShipSpritesTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ships = scene->shipCache;
    }

    // Adds the sprite table to the weapon data. The weapon files are needed as well, since one
    // test mounts gun 4035 on a boat.
    std::vector<std::string> gameDataFiles() const override {
        std::vector<std::string> files = weaponGameDataFiles();
        files.push_back("kvr_dbase_ship_sprites.sql");
        return files;
    }

    // Frames named f00, f01 ... in order, 2 pixels apart in the image.
    void writeAtlas(const std::string& name, int frames) {
        std::vector<std::string> names;
        for (int i = 0; i < frames; ++i) {
            // The zero keeps the names in frame order when sorted as text, f09 before f10. This
            // holds up to 100 frames.
            names.push_back((i < 10 ? "f0" : "f") + std::to_string(i));
        }
        map_files::png(resources, name + ".png", frames * 2, 2);
        resources.write(name + ".plist", map_files::atlas(names));
    }

    // The destroyer's own folder has no middle layer and an 18-frame top; the basic
    // folder fills the middle and has a top of its own that is not used.
    void writeDestroyerFolders() {
        writeAtlas("qv/dd_1110/qvqvw", 36);
        writeAtlas("qv/dd_1110/qvbody", 36);
        // Half the frames of the other layers, so a heading frame has to be taken modulo 18 here.
        // The 36-frame top in the basic folder would show up in the frame counts if it were picked
        // by mistake.
        writeAtlas("qv/dd_1110/qvtop", 18);
        writeAtlas("qv/dd_basic/qvmiddle", 36);
        writeAtlas("qv/dd_basic/qvtop", 36);
    }

    Ship* make(int serial, const Vec2& position = Vec2(500, 300)) {
        Ship* ship = ships->createShip(serial, 0, 0, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    // The reverse of writeAtlas(): frames stand 2 pixels apart, so a sprite whose picture starts
    // at x = 14 shows frame 7.
    static int frameIndex(const engine::Sprite* sprite) {
        return static_cast<int>(sprite->getTextureRect().origin.x / 2.0f);
    }

    // The frames of a layer that are shown.
    static std::vector<int> shownFrames(const std::vector<engine::Sprite*>& layer) {
        // Collects every visible frame, not just the first, so comparing with a list of one also
        // proves that the rest of the layer is hidden.
        std::vector<int> shown;
        for (const engine::Sprite* sprite : layer) {
            if (sprite->isVisible()) {
                shown.push_back(frameIndex(sprite));
            }
        }
        return shown;
    }

    ShipCache* ships = nullptr;
};

TEST_F(ShipSpritesTest, HeadingsRoundToTenDegreeFrames) {
    struct Case {
        float heading;
        int frames;
        int frame;
    };
    // The heading is divided by ten, rounded with halves away from zero, and then wrapped. So 355
    // gives 36 and wraps to 0, while -5 gives -1 and wraps to 35. For 18 frames 250 gives 25 - 18
    // = 7, and a layer without frames answers 0 instead of dividing by zero.
    const Case cases[] = {{0, 36, 0},   {4, 36, 0},    {5, 36, 1},   {355, 36, 0}, {354, 36, 35},
                          {250, 18, 7}, {170, 18, 17}, {-5, 36, 35}, {725, 36, 1}, {90, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Ship::getHeadingFrame(c.heading, c.frames), c.frame) << c.heading << " of " << c.frames;
    }
}

TEST_F(ShipSpritesTest, FourLayersComeFromTheFolderOrItsBasicFolder) {
    writeDestroyerFolders();
    Ship* ship = make(kSpriteDestroyer);
    struct Case {
        Ship::ShipDeckType type;
        size_t frames;
        int z;
        float scale;
    };
    // The z values leave gaps between the layers, from the shadow at 2 to the top at 70. The top
    // has 18 frames, which shows that the ship's own folder wins over the basic one.
    for (const Case& c : {Case{Ship::DECK_SHADOW, 36, 2, 4.0f}, Case{Ship::DECK_BODY, 36, 10, 1.0f},
                          Case{Ship::DECK_MIDDLE, 36, 40, 1.0f}, Case{Ship::DECK_TOP, 18, 70, 1.0f}}) {
        const std::vector<engine::Sprite*>& layer = ship->getShipLayer(c.type);
        ASSERT_EQ(layer.size(), c.frames) << c.type;
        // The sprites hang in a batch, and it is the batch that carries the z order and the blend
        // function for the whole layer.
        auto* batch = dynamic_cast<engine::SpriteBatchNode*>(layer[0]->getParent());
        ASSERT_NE(batch, nullptr) << c.type;
        EXPECT_EQ(batch->getLocalZOrder(), c.z) << c.type;
        EXPECT_EQ(batch->getParent(), scene->worldLayer2d) << c.type;
        EXPECT_FLOAT_EQ(layer[3]->getScaleX(), c.scale) << c.type;
        EXPECT_EQ(layer[3]->getAnchorPoint(), Vec2(0.5f, 0.4f)) << c.type;
        EXPECT_TRUE(shownFrames(layer).empty()) << "hidden until drawn";
        const engine::BlendFunc blend = batch->getBlendFunc();
        // Compares two truths, so it fails both when the shadow does not multiply with what lies
        // under it and when another layer does.
        EXPECT_EQ(blend.src == engine::BlendFunc::DST_COLOR, c.type == Ship::DECK_SHADOW) << c.type;
    }
    // The fallback goes layer by layer: only the missing middle comes from the basic folder.
    // Asking for the same path and z again gives the batch already in use.
    EXPECT_EQ(ship->getShipLayer(Ship::DECK_MIDDLE)[0]->getParent(), ships->getBatch("qv/dd_basic/qvmiddle", 40));
}

TEST_F(ShipSpritesTest, EachLayerShowsOneFrameOfTheHeadingInTheShipsColour) {
    writeDestroyerFolders();
    Ship* ship = make(kSpriteDestroyer);
    const Vec2 screen = scene->camera->worldToIsometry(Vec2(500, 300));
    struct Case {
        float heading;
        int frame;
        int topFrame;
    };
    // 250 tells the layers apart, with frame 25 on the hull and 25 - 18 = 7 on the top. 355 rounds
    // up to a full turn and shows frame 0.
    for (const Case& c : {Case{50, 5, 5}, Case{250, 25, 7}, Case{355, 0, 0}, Case{5, 1, 1}}) {
        ship->setAngle(c.heading);
        ship->lateUpdate(0.0f);
        EXPECT_EQ(ship->getFrameIndex(), c.frame) << c.heading;
        for (Ship::ShipDeckType type : {Ship::DECK_SHADOW, Ship::DECK_BODY, Ship::DECK_MIDDLE}) {
            EXPECT_EQ(shownFrames(ship->getShipLayer(type)), std::vector<int>{c.frame}) << c.heading;
        }
        EXPECT_EQ(shownFrames(ship->getShipLayer(Ship::DECK_TOP)), std::vector<int>{c.topFrame}) << "f mod 18";
        const engine::Sprite* body = ship->getShipLayer(Ship::DECK_BODY)[static_cast<size_t>(c.frame)];
        EXPECT_EQ(body->getPosition(), screen);
        EXPECT_EQ(body->getOpacity(), 255);
    }
    // No lateUpdate() follows, so the colour must reach the sprites directly. The last heading was
    // 5, which makes frame 1 the visible one here and in the checks after it.
    ship->setDeckColor(engine::Color3B(200, 100, 50));
    EXPECT_EQ(ship->getShipLayer(Ship::DECK_BODY)[1]->getColor(), engine::Color3B(200, 100, 50)) << "at once";
    EXPECT_EQ(ship->getShipLayer(Ship::DECK_TOP)[1]->getColor(), engine::Color3B(200, 100, 50));
    EXPECT_EQ(ship->getShipLayer(Ship::DECK_SHADOW)[1]->getColor(), engine::Color3B(255, 255, 255)) << "untinted";

    ship->setEnabled(false);
    EXPECT_TRUE(shownFrames(ship->getShipLayer(Ship::DECK_BODY)).empty());
    // Enabling the ship again brings back the frame it had, without waiting for the next
    // lateUpdate().
    ship->setEnabled(true);
    EXPECT_EQ(shownFrames(ship->getShipLayer(Ship::DECK_BODY)), std::vector<int>{1});
}

TEST_F(ShipSpritesTest, AShipWithoutASpriteFolderDrawsNothingButSails) {
    // The capture has to exist before the ship is made, since the missing folder is reported
    // during creation.
    LogCapture log;
    Ship* ship = make(kDestroyer);
    EXPECT_TRUE(log.contains("NO QVFolder for TRVQ [1001]"));
    for (Ship::ShipDeckType type : {Ship::DECK_SHADOW, Ship::DECK_BODY, Ship::DECK_MIDDLE, Ship::DECK_TOP}) {
        EXPECT_TRUE(ship->getShipLayer(type).empty());
    }
    EXPECT_TRUE(ship->getSinkAnimations().empty());
    ship->setAngle(0);
    ship->setPower(100);
    // Ten ticks make one second. Heading 0 sails towards larger y, so any movement shows as a y
    // above the starting 300.
    for (int tick = 0; tick < 10; ++tick) {
        ship->fixedUpdate(0.1f);
        ship->lateUpdate(0.1f);
    }
    EXPECT_GT(ship->getPosition().y, 300.0f) << "under way";
    // Empty layers still give a heading frame, 0 here; the -1 is for a ship drawn as a model.
    EXPECT_EQ(ship->getFrameIndex(), 0);
}

// The heading stays 0, so the sprite of frame 0 is the visible one throughout and one pointer
// serves for both states. Half of 255 is 127, and the depth of 12 moves the drawn point from y =
// 300 to 288.
TEST_F(ShipSpritesTest, ASubmarineShowsThroughTheWaterAtHalfOpacityBelowTheSurface) {
    writeAtlas("qv/ss_1111/qvbody", 36);
    Ship* boat = make(kSpriteSubmarine);
    boat->setAngle(0);
    boat->lateUpdate(0.0f);
    const engine::Sprite* body = boat->getShipLayer(Ship::DECK_BODY)[0];
    EXPECT_EQ(body->getOpacity(), 255);
    boat->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    boat->lateUpdate(0.0f);
    EXPECT_EQ(body->getOpacity(), 127);
    EXPECT_EQ(body->getPosition(), scene->camera->worldToIsometry(Vec2(500, 288))) << "drawn lower by its depth";
}

TEST_F(ShipSpritesTest, TheMountsAreRedrawnWithTheHullAtItsOpacity) {
    // Gun 4035 has turret and barrel atlases of its own.
    writeAtlas("guns/g4035/qvturret", 36);
    writeAtlas("guns/g4035/qvbarrel", 36);
    writeAtlas("qv/ss_1111/qvbody", 36);
    Ship* boat = make(kSpriteSubmarine);
    // The turret is handed to the fire control and not deleted here. From then on the boat's own
    // lateUpdate() redraws it, and the test never updates the gun itself.
    auto* gun = new ComponentTurret(boat, freeMountData(boat, 4035));
    boat->getFireControl()->addTurret(gun);
    ASSERT_NE(gun->getTurretSprite(), nullptr);
    boat->lateUpdate(0.0f);
    EXPECT_EQ(gun->getTurretSprite()->getOpacity(), 255);
    // A copy of the position, taken while the boat is surfaced, to compare with after the dive.
    const Vec2 before = gun->getSpritePosition();
    boat->setSubmarineState(SUBMARINE_PERISCOPE, 12.0f);
    boat->lateUpdate(0.0f);
    EXPECT_EQ(gun->getTurretSprite()->getOpacity(), 127);
    EXPECT_NE(gun->getSpritePosition(), before) << "drawn lower with the hull";
    EXPECT_EQ(boat->getShipLayer(Ship::DECK_BODY)[0]->getOpacity(), 127);
}

// The model takes the world position as it is, without the isometric projection the sprites need.
// Its turn about z is the heading plus 90 with the sign turned: 30 gives -120.
TEST_F(ShipSpritesTest, AModelTakesThePlaceOfTheLayers) {
    writeDestroyerFolders();
    Ship* ship = make(kSpriteDestroyer, Vec2(120, 80));
    engine::Sprite3D* model = engine::Sprite3D::create();
    ship->setModel3D(model);
    ship->setAngle(30);
    ship->lateUpdate(0.0f);
    EXPECT_EQ(model->getPosition3D().x, 120.0f);
    EXPECT_EQ(model->getPosition3D().y, 80.0f);
    EXPECT_FLOAT_EQ(model->getRotation3D().z, -120.0f);
    EXPECT_EQ(ship->getFrameIndex(), -1) << "the layers are not drawn";
    EXPECT_TRUE(shownFrames(ship->getShipLayer(Ship::DECK_BODY)).empty());
}

// An atlas of five frames counts as none at all, and the ship is still created. The basic atlas is
// written only afterwards, so it helps the second ship, which looks again, and gives it nine
// animations.
TEST_F(ShipSpritesTest, ASinkAtlasOfFewerThanNineFramesMakesNoAnimation) {
    writeDestroyerFolders();
    writeAtlas("qv/dd_1110/qvsink", 5);
    Ship* ship = make(kSpriteDestroyer);
    EXPECT_TRUE(ship->getSinkAnimations().empty());
    writeAtlas("qv/dd_basic/qvsink", 27);
    EXPECT_EQ(make(kSpriteDestroyer)->getSinkAnimations().size(), 9u) << "the basic folder fills in";
    // The ID is read first because the ship is gone after the deletion. Deleting a ship that has
    // no sinking animation must work as well.
    const int id = ship->getLocalID();
    ships->deleteShipByID(id);
    EXPECT_EQ(ships->getShipByID(id), nullptr);
}

// Ships of one kind share a batch, 2 x 36 = 72 sprites. Deleting one must take out exactly its own
// 36 and leave the batch and the other ship's sprites in place.
TEST_F(ShipSpritesTest, DeletingTheShipTakesItsSpritesOutOfTheBatches) {
    writeDestroyerFolders();
    Ship* first = make(kSpriteDestroyer);
    make(kSpriteDestroyer);
    engine::SpriteBatchNode* body = ships->getBatch("qv/dd_1110/qvbody", 10);
    ASSERT_EQ(body->getChildrenCount(), 72u);
    ships->deleteShipByID(first->getLocalID());
    EXPECT_EQ(body->getChildrenCount(), 36u);
}

} // namespace
