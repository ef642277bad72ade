// Names, icons and nation data of the game-data service, on the fixture database (two
// NATION rows, RANK thresholds 0, 100 and 500, avatars, fleet marks, asset folders) and
// the fixture's English text table.
#include "foundation/Zarezaduv.h"

#include "LogCapture.h"
#include "ZarezaduvDataFixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// Checks the texts, file names, folders and sprites that the service derives from numbers and
// table rows. Fixed lists are read through static getters, table rows through data(), and the
// sprite tests write small pictures and frame lists into the package before the first create call
// looks for them. Sprite frames live in a cache shared by the whole program, so it is destroyed
// before and after each test; otherwise a sheet loaded by one test would hide that another never
// loaded it. Teardown runs in reverse: pooled objects, then the frame cache, then the services.
class ZarezaduvNamesTest : public ZarezaduvDataFixture {
protected:
    void SetUp() override {
        ZarezaduvDataFixture::SetUp();
        engine::SpriteFrameCache::destroyInstance();
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        engine::SpriteFrameCache::destroyInstance();
        ZarezaduvDataFixture::TearDown();
    }
};

// PNG stores its numbers with the highest byte first, whatever the byte order of the machine. A
// width of 4 becomes the bytes 0, 0, 0, 4.
void be32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((v >> shift) & 0xFF);
    }
}

// The length counts the body alone, while the checksum covers the type and the body. For IEND the
// length is therefore 0, but the checksum is still taken over the four letters of the type.
void pngChunk(std::string& out, const char* type, const std::string& body) {
    be32(out, static_cast<uint32_t>(body.size()));
    const std::string typed = type + body;
    out += typed;
    be32(out, static_cast<uint32_t>(
                  crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// An opaque white RGBA picture of the given size.
std::string png(uint32_t width, uint32_t height) {
    std::string out("\x89PNG\r\n\x1a\n", 8); // signature
    std::string header;
    be32(header, width);
    be32(header, height);
    // The length is given because the text contains zero bytes: built from the bare literal, the
    // string would end at the first of them and the header would lose three of its five bytes.
    header += std::string("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, deflate, no filter, no interlace
    pngChunk(out, "IHDR", header);
    std::string rows;
    for (uint32_t y = 0; y < height; ++y) {
        // Every row of pixels starts with one filter byte, which is not part of the width. A 4 x 2
        // picture is thus 2 x (1 + 4 x 4) = 34 bytes before compression.
        rows += '\0'; // filter: none
        rows.append(width * 4, '\xff');
    }
    // The buffer has to hold the worst case, which compressBound() gives. compress() takes that
    // capacity in packedSize and replaces it with the number of bytes written.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    // Cut to the bytes really written, or the unused end of the buffer would go into the chunk as
    // zeros after the compressed data.
    packed.resize(packedSize);
    pngChunk(out, "IDAT", packed);
    pngChunk(out, "IEND", "");
    return out;
}

// A frame list of 2 x 2 frames side by side, in the oldest frame-list format.
std::string frameList(const std::vector<std::string>& names) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    int x = 0;
    for (const std::string& name : names) {
        text += "<key>" + name + "</key><dict><key>x</key><integer>" + std::to_string(x) +
                "</integer><key>y</key><integer>0</integer><key>width</key><integer>2</integer>"
                "<key>height</key><integer>2</integer><key>originalWidth</key><integer>2</integer>"
                "<key>originalHeight</key><integer>2</integer></dict>";
        // Frames are 2 wide, so the next one starts 2 further right. The picture that goes with
        // the list must be at least 2 x the number of names wide, such as png(4, 2) for two names.
        x += 2;
    }
    return text + "</dict><key>metadata</key><dict><key>format</key><integer>0</integer></dict></dict></plist>";
}

std::vector<int> column(const std::vector<VariantMap>& rows, const char* key) {
    std::vector<int> values;
    for (const VariantMap& row : rows) {
        // The fallback -1 keeps a missing column apart from a stored 0, which is a real value in
        // some of the lists checked below.
        values.push_back(Helper::getMapInt(row, key, -1));
    }
    return values;
}

TEST_F(ZarezaduvNamesTest, ShipClassKeys) {
    // The text table has no LS_CLASS entries, so the expected values are the keys themselves. 19
    // is the end marker with a text of its own; numbers beyond it and negative ones read as
    // unknown and are not clamped.
    const struct {
        int shipClass;
        const char* name;
        const char* shortName;
    } cases[] = {
        {0, "LS_CLASS_NAME_DD", "LS_CLASS_NAME_SHORT_DD"},
        {6, "LS_CLASS_NAME_APA", "LS_CLASS_NAME_SHORT_APA"},
        {10, "LS_CLASS_NAME_LAND_AIRFIELD", "LS_CLASS_NAME_SHORT_LAND_AIRFIELD"},
        {12, "LS_CLASS_NAME_LAND_GARRISON", "LS_CLASS_NAME_SHORT_LAND_GARRISON"},
        {14, "LS_CLASS_NAME_CL", "LS_CLASS_NAME_SHORT_CL"},
        {18, "LS_CLASS_NAME_SS", "LS_CLASS_NAME_SHORT_SS"},
        {19, "SHIP CLASS MAX", "SHIP CLASS MAX"},
        {20, "SHIP CLASS UNKNOWN", "SHIP CLASS UNKNOWN"},
        {-1, "SHIP CLASS UNKNOWN", "SHIP CLASS UNKNOWN"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Zarezaduv::getShipClassName(row.shipClass), row.name) << row.shipClass;
        EXPECT_EQ(Zarezaduv::getShipClassNameShort(row.shipClass), row.shortName) << row.shipClass;
    }
}

TEST_F(ZarezaduvNamesTest, GradesAndSignalLampsAreLocalised) {
    EXPECT_EQ(Zarezaduv::getGradeName(SHIP_GRADE_S), "Grade S");
    // A key without a text reads as itself.
    EXPECT_EQ(Zarezaduv::getGradeName(SHIP_GRADE_F), "LS_GRADE_F");
    // A grade outside the list gives the question mark, which differs from a known grade without a
    // text: that one shows its key.
    EXPECT_EQ(Zarezaduv::getGradeName(7), "?");
    EXPECT_EQ(Zarezaduv::getGradeName(-1), "?");
    // Takes a ship number and not a grade: the ship's grade is looked up first and then named like
    // the S above.
    EXPECT_EQ(data().getShipGradeName(102), "Grade S");

    // Messages are numbered from 1 to 15, and 0 and 16 are the first numbers outside. 14 has an
    // English text, while 1 and 15 show their keys.
    EXPECT_EQ(Zarezaduv::getSignalLampMessageName(14), "Roger!");
    EXPECT_EQ(Zarezaduv::getSignalLampMessageName(1), "LS_SL_CV_SPOTTED");
    EXPECT_EQ(Zarezaduv::getSignalLampMessageName(15), "LS_SL_REPAIR");
    EXPECT_EQ(Zarezaduv::getSignalLampMessageName(0), "UNKNOWN");
    EXPECT_EQ(Zarezaduv::getSignalLampMessageName(16), "UNKNOWN");
}

TEST_F(ZarezaduvNamesTest, BoosterFleetAndLeagueTexts) {
    const struct {
        // The getters are static and share one signature, so a plain function pointer holds any of
        // them and a single loop can run the whole table.
        std::string (*getter)(int);
        int value;
        const char* text;
    } cases[] = {
        {Zarezaduv::getModifierTypeName, 0, "StarterBoost"},
        {Zarezaduv::getModifierTypeName, 3, "DailyBonus"},
        {Zarezaduv::getModifierTypeName, 4, ""},
        {Zarezaduv::getModifierIconName, 1, "menu_mod_captain.png"},
        {Zarezaduv::getModifierIconName, 3, "menu_mod_premium.png"},
        {Zarezaduv::getModifierIconName, -1, "unknown"},
        {Zarezaduv::getClanTypeText, 0, "LS_CLAN_TYPE_FREE"},
        {Zarezaduv::getClanTypeText, 2, "LS_CLAN_TYPE_CLOSED"},
        {Zarezaduv::getClanTypeText, 3, "unknown"},
        {Zarezaduv::getClanRoleText, 1, "LS_CLAN_ROLE_ENSIGN"},
        {Zarezaduv::getClanRoleText, 2, ""},
        {Zarezaduv::getClanRoleText, 4, "LS_CLAN_ROLE_CO_LEADER"},
        {Zarezaduv::getClanRoleText, 5, "LS_CLAN_ROLE_HEAD"},
        {Zarezaduv::getClanRoleText, 6, ""},
        {Zarezaduv::getClanRoleFrameName, 0, "menu_fleet_rank_ensign.png"},
        {Zarezaduv::getClanRoleFrameName, 2, "menu_fleet_rank_member.png"},
        {Zarezaduv::getClanRoleFrameName, 4, "menu_fleet_rank_leader.png"},
        {Zarezaduv::getClanRoleFrameName, 5, "menu_fleet_rank_chief.png"},
        {Zarezaduv::getClanRoleFrameName, 9, "menu_fleet_rank_ensign.png"},
        {Zarezaduv::clanResultToString, 0, "OK"},
        {Zarezaduv::clanResultToString, 5, "InsufficientGold"},
        {Zarezaduv::clanResultToString, 6, "Full"},
        {Zarezaduv::clanResultToString, 7, "<undefined>"},
    };
    // Unknown numbers are answered differently by each getter, by an empty text, the word unknown
    // or a default picture. Clan role 2 has a picture but an empty text, and role 9 falls back to
    // the picture of role 0, so one getter says nothing about another.
    for (const auto& row : cases) {
        EXPECT_EQ(row.getter(row.value), row.text) << row.text << " from " << row.value;
    }
    const int leagues[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}};
    for (const auto& row : leagues) {
        EXPECT_EQ(Zarezaduv::ratingTypeToLeague(row[0]), row[1]) << "rating type " << row[0];
        // Rating types 0, 1 and 5 all give league 0, so that league cannot be turned back into one
        // type. The way back is checked for leagues 1 to 3, where type 3 gives league 2 and league
        // 2 gives type 3 again.
        if (row[1] != 0) {
            EXPECT_EQ(Zarezaduv::leagueToRatingType(row[1]), row[0]) << "league " << row[1];
        }
    }
    EXPECT_EQ(Zarezaduv::leagueToRatingType(0), 0);
    EXPECT_EQ(Zarezaduv::leagueToRatingType(4), 0);
}

TEST_F(ZarezaduvNamesTest, EquipmentDefenceAndResearchIcons) {
    // Name and icon suffix are separate lists: kinds 5 and 21 have a name but no icon, so a known
    // name does not promise a picture.
    const struct {
        int kind;
        const char* name;
        const char* suffix;
    } items[] = {
        {1, "LS_ITEM_FCS", "fcs"},
        {4, "LS_ITEM_AUTOGUN", "subgun"},
        {5, "LS_ITEM_LAUNCHER", "unknown"},
        {8, "LS_ITEM_LAUNCHER_HEDGEHOG", "gun_hedgehog"},
        {13, "LS_ITEM_AIRCRAFT_DIVE", "air_dive"},
        {18, "LS_ITEM_ARMOR_HULL", "hull"},
        {21, "LS_ITEM_SHIP", "unknown"},
        {22, "LS_ITEM_RESTORE", "restore"},
        {0, "Unknown", "unknown"},
        {23, "Unknown", "unknown"},
    };
    for (const auto& row : items) {
        EXPECT_EQ(Zarezaduv::getEquipmentItemTypeName(row.kind), row.name) << row.kind;
        EXPECT_EQ(Zarezaduv::getEquipmentItemTypeIconSuffix(row.kind), row.suffix) << row.kind;
    }
    // Weapons are numbered 1 to 8 and research nations 1 to 7. Numbers outside give an empty name,
    // which a caller has to check before it asks for a frame.
    EXPECT_EQ(Zarezaduv::getDefenceWeaponIcon(1), "menu_defence_mine.png");
    EXPECT_EQ(Zarezaduv::getDefenceWeaponIcon(5), "menu_defence_aaw.png");
    EXPECT_EQ(Zarezaduv::getDefenceWeaponIcon(8), "menu_defence_garrison.png");
    EXPECT_EQ(Zarezaduv::getDefenceWeaponIcon(0), "");
    EXPECT_EQ(Zarezaduv::getDefenceWeaponIcon(9), "");
    EXPECT_EQ(Zarezaduv::getResearchNationFlagName(1), "m_research_flag_us.png");
    EXPECT_EQ(Zarezaduv::getResearchNationFlagName(7), "m_research_flag_it.png");
    EXPECT_EQ(Zarezaduv::getResearchNationFlagName(0), "");
    EXPECT_EQ(Zarezaduv::getResearchNationFlagName(8), "");
}

TEST_F(ZarezaduvNamesTest, AssetFoldersEndWithASlash) {
    EXPECT_EQ(data().getAssetShipUIFolder(1), "ships/dd_1/");
    EXPECT_EQ(data().getAssetShipQVFolder(1), "qv/dd_1/");
    EXPECT_EQ(data().getAssetShipQVBasicFolder(1), "qv/dd_basic/");
    // "NO": no pictures of that kind.
    EXPECT_EQ(data().getAssetShipQVBasicFolder(40), "");
    EXPECT_EQ(data().getAssetShipQVFolder(40), "qv/bb_40/");
    // A ship without a row gives an empty text with no slash added, so the result cannot be
    // mistaken for a folder.
    EXPECT_EQ(data().getAssetShipUIFolder(999), "");
    EXPECT_EQ(data().getAssetGunQVFolder(4012), "qv/gun_4012/");
    // Here the answer is the bare slash, unlike the empty text of the ship getters, so a test for
    // an empty string does not detect this case.
    EXPECT_EQ(data().getAssetGunQVFolder(4013), "/");
    EXPECT_EQ(data().getAssetAirQVFolder(6001), "qv/air_6001/");
    EXPECT_EQ(data().getAssetAirQVFolder(6002), "/");
}

TEST_F(ZarezaduvNamesTest, NationNumbersAreClampedToTheRows) {
    EXPECT_EQ(data().getNationName(1), "First Fleet");
    // Numbers below 1 read as nation 1 and numbers above the last row as the last nation, so with
    // two rows 9 becomes 2.
    EXPECT_EQ(data().getNationName(0), "First Fleet");
    EXPECT_EQ(data().getNationName(2), "Second Fleet");
    EXPECT_EQ(data().getNationName(9), "Second Fleet");
    EXPECT_EQ(data().getNationMusicFileName(1), "music_nation_1.ogg");
    EXPECT_EQ(data().getNationMusicFileName(-3), "music_nation_1.ogg");
    EXPECT_EQ(data().getNationAdmiralFileName(7), "admiral_2.png");
    EXPECT_EQ(data().getNationEnemy(1), 2);
    EXPECT_EQ(data().getNationEnemy(2), 1);

    // By ID, not clamped.
    EXPECT_EQ(Helper::getMapString(data().getNationData(2), "PortFlag"), "flag_port_2.png");
    // The row getter and the button flag find nothing for 7 and 0, while getNationName() would
    // have answered for the nearest nation. Callers must not swap one kind for the other.
    EXPECT_TRUE(data().getNationData(7).empty());
    EXPECT_EQ(data().getNationButtonFlag(2), "flag_button_2.png");
    EXPECT_EQ(data().getNationButtonFlag(0), "");

    // The first Type is a stored 0 and not a gap, since a row without the column would show -1
    // here.
    EXPECT_EQ(column(data().getVoiceData(1), "Type"), (std::vector<int>{0, 1, 37, 43, 58, 71}));
    EXPECT_EQ(Helper::getMapString(data().getVoiceData(3)[0], "Name"), "voice_3_fire");
    EXPECT_TRUE(data().getVoiceData(4).empty());
}

TEST_F(ZarezaduvNamesTest, WithoutNationRowsTheNationGettersAreEmpty) {
    // With no rows there is no nearest nation to clamp to. The getters must notice this before
    // they index the list, and answer an empty text or 0.
    patchDatabase("DELETE FROM NATION;");
    EXPECT_EQ(data().getNationName(1), "");
    EXPECT_EQ(data().getNationMusicFileName(1), "");
    EXPECT_EQ(data().getNationAdmiralFileName(0), "");
    EXPECT_EQ(data().getNationEnemy(1), 0);
    EXPECT_EQ(data().getNationButtonFlag(1), "");
}

TEST_F(ZarezaduvNamesTest, AvatarsAndFleetMarks) {
    // The file names are found by ID, also for pictures that are not offered: avatar 3 and clan
    // mark 2 have a name here but are missing from the lists below. A player may thus keep a
    // picture that can no longer be chosen.
    EXPECT_EQ(data().getAvatarFileName(2), "avatar_2.png");
    EXPECT_EQ(data().getAvatarFileName(3), "avatar_3.png");
    EXPECT_EQ(data().getAvatarFileName(0), "");
    EXPECT_EQ(data().getAvatarFileName(9), "");
    EXPECT_EQ(data().getClanMarkFileName(2), "clanmark_2.png");
    EXPECT_EQ(data().getClanMarkFileName(-1), "");
    // Only the public ones are offered.
    EXPECT_EQ(column(data().getAvatarListByGender(0), "ID"), (std::vector<int>{1}));
    EXPECT_EQ(column(data().getAvatarListByGender(1), "ID"), (std::vector<int>{2}));
    EXPECT_EQ(column(data().getClanMarkPubicList(), "ID"), (std::vector<int>{1}));
}

TEST_F(ZarezaduvNamesTest, ARatingReachesTheHighestRankAtOrBelowIt) {
    // The rank is the last threshold that the rating has reached, counted from 0: 99 is still rank
    // 0 and 100 is rank 1. Ratings under the lowest threshold also count as rank 0, so -5 does not
    // become negative.
    const int cases[][2] = {{-5, 0}, {0, 0}, {99, 0}, {100, 1}, {499, 1}, {500, 2}, {10000, 2}};
    for (const auto& row : cases) {
        EXPECT_EQ(data().getRankType(row[0]), row[1]) << "rating " << row[0];
    }
    // The rank type is an index from 0, while the names in the table count from 1, so type 1 is
    // LS_RANK_2. A type without a row is not clamped and gives an empty text.
    EXPECT_EQ(data().getRankName(1), "LS_RANK_2");
    EXPECT_EQ(data().getRankIcon(2), "menu_rank_3.png");
    EXPECT_EQ(data().getRankName(3), "");
    EXPECT_EQ(data().getRankIcon(-1), "");
    // A rating of 150 lies between 100 and 500, so it is type 1, whose icon is menu_rank_2.png.
    EXPECT_EQ(data().getRatingIconByRating(150), "menu_rank_2.png");

    patchDatabase("DELETE FROM RANK;");
    // The type is 0 with an empty table too, so it cannot tell whether ranks exist. The empty icon
    // name can.
    EXPECT_EQ(data().getRankType(100), 0);
    EXPECT_EQ(data().getRatingIconByRating(100), "");
}

TEST_F(ZarezaduvNamesTest, NationFlagsComeFromTheFlagSheet) {
    package.write("info/menu/m_button_flag.plist", frameList({"flag_button_1.png", "flag_button_2.png"}));
    package.write("info/menu/m_button_flag.png", png(4, 2));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();

    // Nation 7 has no row, so no flag: the sheet is not even loaded.
    EXPECT_EQ(data().createNationFlag(7, 1.0f), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("menu/m_button_flag.plist"));
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);

    // A nation below 1 counts as 1; the sheet is loaded on the first miss.
    engine::Sprite* first = data().createNationFlag(0, 2.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("menu/m_button_flag.plist"));
    // The pointers are compared: the sprite has to use the very frame held by the cache, not one
    // made separately from the same picture.
    EXPECT_EQ(first->getSpriteFrame(), frames->findSpriteFrame("flag_button_1.png"));
    EXPECT_FLOAT_EQ(first->getScale(), 2.0f);
    engine::Sprite* second = data().createNationFlag(2, 0.5f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getSpriteFrame(), frames->findSpriteFrame("flag_button_2.png"));
}

TEST_F(ZarezaduvNamesTest, AFlagMissingFromItsRowOrItsSheetGivesNoSprite) {
    // The message is announced before the calls that cause it. It belongs to nation 2, whose row
    // names a frame that the sheet lacks.
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [flag_unknown.png]");
    patchDatabase("UPDATE NATION SET ButtonFlag = '' WHERE ID = 1; "
                  "UPDATE NATION SET ButtonFlag = 'flag_unknown.png' WHERE ID = 2;");
    package.write("info/menu/m_button_flag.plist", frameList({"flag_button_1.png"}));
    package.write("info/menu/m_button_flag.png", png(2, 2));
    // Nation 1 goes first. Its flag name is empty, so no sheet is loaded and the frame count is
    // still 0; the call for nation 2 loads the sheet in its search, and the count would no longer
    // show this.
    EXPECT_EQ(data().createNationFlag(1, 1.0f), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(data().createNationFlag(2, 1.0f), nullptr);
}

TEST_F(ZarezaduvNamesTest, BuildingIconsAreTheCommandCentrePicturesOrFramesOfTheBuildingSheet) {
    // This message and the next two come from a single missing picture, that of nation 2: the file
    // lookup, the texture cache and the sprite each report it.
    LogCapture::expect("engine::FileUtils -> file not found [building/command_RN.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [building/command_RN.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [building/command_RN.png]");
    LogCapture::expect("SpriteFrameCache::getSpriteFrameByName() -> frame not found [menu_building_3.png]");
    package.write("info/building/command_US.png", png(2, 2));
    package.write("info/menu/menu_building.plist", frameList({"menu_building_2.png", "menu_building_4.png"}));
    package.write("info/menu/menu_building.png", png(4, 2));

    // An empty row is what the getters answer for an unknown key, so it has to give no sprite and
    // must not fail.
    EXPECT_EQ(data().createBuildingIcon(VariantMap(), 1), nullptr);
    // The row is kept by reference, which works because nothing below patches or restarts the
    // service that holds it.
    const VariantMap& commandCentre = data().getBuildingData(1, 1);
    engine::Sprite* us = data().createBuildingIcon(commandCentre, 1);
    ASSERT_NE(us, nullptr);
    // A sprite made from a whole picture file has a texture but no frame in the cache. The icon of
    // building type 2 further down is the opposite case and is recognised by its frame.
    EXPECT_NE(us->getTexture(), nullptr);
    EXPECT_EQ(us->getSpriteFrame(), nullptr);
    // Nation 2's picture is not in the package; nation 8 has none.
    EXPECT_EQ(data().createBuildingIcon(commandCentre, 2), nullptr);
    // Nation 8 has no picture name at all, so no file is searched for; this is why the expected
    // messages above mention nation 2's picture alone.
    EXPECT_EQ(data().createBuildingIcon(commandCentre, 8), nullptr);

    // For building types other than the command centre, the icon is looked up as a frame whose
    // name ends in the type number, here menu_building_2.png.
    engine::Sprite* range = data().createBuildingIcon(data().getBuildingData(2, 1), 1);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->findSpriteFrame("menu_building_2.png"));
    // The sheet has no frame for building type 3.
    EXPECT_EQ(data().createBuildingIcon(data().getBuildingData(3, 1), 1), nullptr);
}

} // namespace
