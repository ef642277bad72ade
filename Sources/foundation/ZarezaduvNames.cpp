// What the screens show of game values: text keys and texts of enumerations, icon
// file and frame names, asset folders, nation rows, avatars, fleet marks and ranks.
#include "foundation/Zarezaduv.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"

#include <algorithm>
#include <iterator>

namespace {

// A text of a fixed table by index, `fallback` outside it.
template <size_t N> std::string tableText(const char* const (&texts)[N], int index, const char* fallback) {
    // The tables passed here hold no null entries: an index inside the range goes straight into a
    // std::string, which must not be built from a null pointer. Tables with an unused null slot 0
    // are read with their own check from 1 up.
    return (index >= 0 && index < static_cast<int>(N)) ? texts[index] : fallback;
}

// Grades, signal lamp messages and nation names go through this lookup; the class, clan and
// equipment functions hand out the bare key and leave the lookup to the caller.
std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Class abbreviations of the text keys; the variants 13 to 18 share the keys of 0 to 5.
const char* const kClassKeySuffixes[] = {
    "DD",
    "CL",
    "CA",
    "BB",
    "CV",
    "SS",
    "APA",
    "LAND_HEAVY",
    "LAND_LIGHT",
    "LAND_AAW",
    "LAND_AIRFIELD",
    "TORPEDO_BOAT",
    "LAND_GARRISON",
    "DD",
    "CL",
    "CA",
    "BB",
    "CV",
    "SS",
};

// Builds a key from the prefix and the class suffix, without translating it. Class 14 with the
// prefix "LS_CLASS_NAME_" gives "LS_CLASS_NAME_CL", the same key as class 1.
std::string shipClassKey(const char* prefix, int shipClass) {
    // SHIP_CLASS_MAX is the end marker and has no suffix, so it has to be answered before the
    // table is read; the range check below lets it through.
    if (shipClass == SHIP_CLASS_MAX) {
        return "SHIP CLASS MAX";
    }
    // The bound is the enumeration's end marker and not the table's size, so a class added to the
    // enumeration needs a suffix at the same position in the table.
    if (shipClass < 0 || shipClass > SHIP_CLASS_MAX) {
        return "SHIP CLASS UNKNOWN";
    }
    // One operand has to be a std::string, as two plain character pointers cannot be joined with
    // +.
    return prefix + std::string(kClassKeySuffixes[shipClass]);
}

// Text key and icon suffix of each EquipmentItemType, by value.
const struct {
    // Null in row 0, which stands for no item; readers start at kind 1.
    const char* textKey;
    // The general launcher, aircraft and armor rows and the ship carry "unknown", the same text
    // that getEquipmentItemTypeIconSuffix gives for a kind outside the table.
    const char* iconSuffix;
} kItemNames[] = {
    {nullptr, nullptr},
    {"LS_ITEM_FCS", "fcs"},
    {"LS_ITEM_ENGINE", "engine"},
    {"LS_ITEM_MAINGUN", "maingun"},
    {"LS_ITEM_AUTOGUN", "subgun"},
    {"LS_ITEM_LAUNCHER", "unknown"},
    {"LS_ITEM_LAUNCHER_MINE", "launcher_mine"},
    {"LS_ITEM_LAUNCHER_TORPEDO", "launcher_torpedo"},
    {"LS_ITEM_LAUNCHER_HEDGEHOG", "gun_hedgehog"},
    {"LS_ITEM_AIRCRAFT", "unknown"},
    {"LS_ITEM_AIRCRAFT_SCOUT", "air_scout"},
    {"LS_ITEM_AIRCRAFT_FIGHTER", "air_fighter"},
    {"LS_ITEM_AIRCRAFT_TORPEDO", "air_torpedo"},
    {"LS_ITEM_AIRCRAFT_DIVE", "air_dive"},
    {"LS_ITEM_ARMOR", "unknown"},
    {"LS_ITEM_ARMOR_BELT", "belt"},
    {"LS_ITEM_ARMOR_DECK", "deck"},
    {"LS_ITEM_ARMOR_BULGE", "bulge"},
    {"LS_ITEM_ARMOR_HULL", "hull"},
    {"LS_ITEM_OXYGEN", "oxygen"},
    {"LS_ITEM_FLIGHTDECK", "flightdeck"},
    {"LS_ITEM_SHIP", "unknown"},
    {"LS_ITEM_RESTORE", "restore"},
};
// Row 0 is counted too: 23 rows make 1 to 22 the valid kinds.
constexpr int kItemNameCount = static_cast<int>(sizeof(kItemNames) / sizeof(kItemNames[0]));

// Both sheets are loaded on demand by frameFromSheet, when a frame asked for is not in the cache.
const char kFlagSheet[] = "menu/m_button_flag.plist";
const char kBuildingSheet[] = "menu/menu_building.plist";

// The command centre's picture of each nation 1 to 7.
const char* const kCommandCentrePictures[] = {"",
                                              "building/command_US.png",
                                              "building/command_RN.png",
                                              "building/command_IJN.png",
                                              "building/command_KM.png",
                                              "building/command_SN.png",
                                              "building/command_MN.png",
                                              "building/command_RM.png"};

// The frame of that name, loading its sheet when the frame is not known yet; null
// (with the cache's log line) when the sheet does not have it either.
engine::SpriteFrame* frameFromSheet(const std::string& name, const char* sheet) {
    // The cache is asked first so that the sheet is not loaded again for each flag or building
    // icon once its frames are known.
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(name)) {
        return frame;
    }
    // A name that the sheet lacks comes through here on each call, as nothing remembers the miss.
    cache->addSpriteFramesWithFile(sheet);
    return cache->getSpriteFrameByName(name);
}

} // namespace

// ---- Enumeration texts

std::string Zarezaduv::getShipClassName(int shipClass) { return shipClassKey("LS_CLASS_NAME_", shipClass); }

// Differs from getShipClassName in the prefix alone, so class 3 gives "LS_CLASS_NAME_SHORT_BB";
// the end marker and unknown classes give the same plain texts in both.
std::string Zarezaduv::getShipClassNameShort(int shipClass) { return shipClassKey("LS_CLASS_NAME_SHORT_", shipClass); }

// Takes the grade as an index into keys that run from the lowest grade, F at 0, to S at 6, and
// returns the translated text.
std::string Zarezaduv::getGradeName(int grade) {
    static const char* const kKeys[] = {"LS_GRADE_F", "LS_GRADE_E", "LS_GRADE_D", "LS_GRADE_C",
                                        "LS_GRADE_B", "LS_GRADE_A", "LS_GRADE_S"};
    // The size is taken from the table itself, so adding a key widens the accepted range with it.
    // The "?" for other grades is not translated.
    if (grade < 0 || grade >= static_cast<int>(std::size(kKeys))) {
        return "?";
    }
    return localized(kKeys[grade]);
}

// A grade outside F to S in the ship's row has already been turned into F by getShipGrade, so a
// bad row shows the text of F.
std::string Zarezaduv::getShipGradeName(int serial) { return getGradeName(getShipGrade(serial)); }

// Returns the translated message, or the untranslated "UNKNOWN" for a number without one.
std::string Zarezaduv::getSignalLampMessageName(int message) {
    // By ESignalLampMessage 1 to 15.
    static const char* const kKeys[] = {
        nullptr,          "LS_SL_CV_SPOTTED",  "LS_SL_SS_SPOTTED", "LS_SL_BB_SPOTTED",
        "LS_SL_RUSH",     "LS_SL_FALLBACK",    "LS_SL_PROTECT_CV", "LS_SL_FOLLOW_ME",
        "LS_SL_COVER_ME", "LS_SL_IN_POSITION", "LS_SL_WELL_DONE",  "LS_SL_THANK_YOU",
        "LS_SL_NEGATIVE", "LS_SL_NEED_BACKUP", "LS_SL_ROGER",      "LS_SL_REPAIR",
    };
    // Starting at 1 keeps the null entry of slot 0 away from localized, which takes a std::string.
    // The table has 16 slots, so 15 is the last message.
    if (message < 1 || message >= static_cast<int>(std::size(kKeys))) {
        return "UNKNOWN";
    }
    return localized(kKeys[message]);
}

// Gives a fixed identifier and no text key. An empty result means that the type lies outside 0 to
// 3.
std::string Zarezaduv::getModifierTypeName(int modifierType) {
    static const char* const kNames[] = {"StarterBoost", "CaptainBoost", "CrewBoost", "DailyBonus"};
    return tableText(kNames, modifierType, "");
}

// Uses the same order as getModifierTypeName, so a new modifier type needs an entry in both
// tables. Type 3, "DailyBonus", shows the premium picture.
std::string Zarezaduv::getModifierIconName(int modifierType) {
    static const char* const kIcons[] = {"menu_mod_start.png", "menu_mod_captain.png", "menu_mod_crew.png",
                                         "menu_mod_premium.png"};
    return tableText(kIcons, modifierType, "unknown");
}

// Types 0 to 2 give a text key that is not looked up here; a type outside them gives the plain
// word "unknown".
std::string Zarezaduv::getClanTypeText(int clanType) {
    static const char* const kKeys[] = {"LS_CLAN_TYPE_FREE", "LS_CLAN_TYPE_INVITE", "LS_CLAN_TYPE_CLOSED"};
    return tableText(kKeys, clanType, "unknown");
}

// Roles 0 and 2 give an empty text just like a role outside the table, so the result does not tell
// these cases apart.
std::string Zarezaduv::getClanRoleText(int clanRole) {
    // By EClanRole; a plain member has no title.
    static const char* const kKeys[] = {
        "", "LS_CLAN_ROLE_ENSIGN", "", "LS_CLAN_ROLE_OFFICER", "LS_CLAN_ROLE_CO_LEADER", "LS_CLAN_ROLE_HEAD"};
    return tableText(kKeys, clanRole, "");
}

// Roles 0 and 1 share the ensign frame, and a role outside the table gets it as well, so the
// caller has a frame name in every case.
std::string Zarezaduv::getClanRoleFrameName(int clanRole) {
    static const char* const kFrames[] = {"menu_fleet_rank_ensign.png", "menu_fleet_rank_ensign.png",
                                          "menu_fleet_rank_member.png", "menu_fleet_rank_officer.png",
                                          "menu_fleet_rank_leader.png", "menu_fleet_rank_chief.png"};
    return tableText(kFrames, clanRole, kFrames[0]);
}

// Result 0 is success and gives "OK"; 1 to 6 name the failures. The names are fixed and
// untranslated.
std::string Zarezaduv::clanResultToString(int clanResult) {
    static const char* const kNames[] = {"OK",           "Failed",           "NotFound", "InvalidOwner",
                                         "NameConflict", "InsufficientGold", "Full"};
    return tableText(kNames, clanResult, "<undefined>");
}

// Moves the three league ratings down by one: 2 gives league 1 and 4 gives league 3. The other
// rating types have no league and give 0.
int Zarezaduv::ratingTypeToLeague(int ratingType) {
    // RatingType 2, 3, 4 are the leagues Expert, Master, Conqueror.
    return (ratingType >= 2 && ratingType <= 4) ? ratingType - 1 : 0;
}

// Undoes ratingTypeToLeague for leagues 1 to 3. The way back loses the other types: rating type 1
// becomes league 0, which becomes rating type 0.
int Zarezaduv::leagueToRatingType(int league) { return (league >= 1 && league <= 3) ? league + 1 : 0; }

// Kind 0 is refused along with the kinds past the table because its row holds null pointers. What
// comes back is a text key, except for the plain "Unknown".
std::string Zarezaduv::getEquipmentItemTypeName(int kind) {
    return (kind >= 1 && kind < kItemNameCount) ? kItemNames[kind].textKey : "Unknown";
}

// Shares its range with getEquipmentItemTypeName. Kind 15, for example, gives "belt"; the caller
// builds the full icon name around the suffix.
std::string Zarezaduv::getEquipmentItemTypeIconSuffix(int kind) {
    return (kind >= 1 && kind < kItemNameCount) ? kItemNames[kind].iconSuffix : "unknown";
}

// Type 0 and a type above 8 both give an empty name, so one test for an empty string covers a
// missing weapon.
std::string Zarezaduv::getDefenceWeaponIcon(int defenceType) {
    // By EDefenceWeaponType 1 to 8.
    static const char* const kIcons[] = {"",
                                         "menu_defence_mine.png",
                                         "menu_defence_net.png",
                                         "menu_defence_light_gun.png",
                                         "menu_defence_heavy_gun.png",
                                         "menu_defence_aaw.png",
                                         "menu_defence_airfield.png",
                                         "menu_defence_boats.png",
                                         "menu_defence_garrison.png"};
    return tableText(kIcons, defenceType, "");
}

// Nations 1 to 7 stand in the same order as in kCommandCentrePictures; a new nation needs its
// entry at the same position in both.
std::string Zarezaduv::getResearchNationFlagName(int nation) {
    static const char* const kFlags[] = {"",
                                         "m_research_flag_us.png",
                                         "m_research_flag_rn.png",
                                         "m_research_flag_ij.png",
                                         "m_research_flag_km.png",
                                         "m_research_flag_sn.png",
                                         "m_research_flag_fr.png",
                                         "m_research_flag_it.png"};
    return tableText(kFlags, nation, "");
}

// ---- Asset folders

std::string Zarezaduv::assetShipFolder(int serial, const char* column) {
    // The column chooses which of the ship's picture folders is read; the three functions below
    // differ in nothing else.
    const std::string folder = Helper::getMapString(_db->getTableData("ASSET_SHIP", serial), column);
    // "NO": the ship has no pictures of that kind.
    if (folder.empty() || folder == "NO") {
        // No slash is added here: the caller can test for an empty string, where "/" alone would
        // look like a folder.
        return std::string();
    }
    // The slash is part of the result, so callers append a file name directly.
    return folder + "/";
}

std::string Zarezaduv::getAssetShipUIFolder(int serial) { return assetShipFolder(serial, "UIFolder"); }

std::string Zarezaduv::getAssetShipQVFolder(int serial) { return assetShipFolder(serial, "QVFolder"); }

std::string Zarezaduv::getAssetShipQVBasicFolder(int serial) { return assetShipFolder(serial, "QVBasicFolder"); }

std::string Zarezaduv::getAssetGunQVFolder(int serial) {
    return Helper::getMapString(_db->getTableData("ASSET_GUN", serial), "QVFolder") + "/";
}

std::string Zarezaduv::getAssetAirQVFolder(int serial) {
    return Helper::getMapString(_db->getTableData("ASSET_AIR", serial), "QVFolder") + "/";
}

// ---- Nations

const VariantMap& Zarezaduv::nationRow(int nation) const {
    // This has to come before std::clamp, which is undefined when its upper bound, 0 for an empty
    // table, is below its lower bound of 1.
    if (_nationsData.empty()) {
        return engine::ValueMapNull;
    }
    // Nation n sits at position n - 1, and a number outside the table takes the nearest row: with
    // 7 rows, nation 0 reads the first and nation 9 the last.
    return rowAt(_nationsData, std::clamp(nation, 1, static_cast<int>(_nationsData.size())) - 1);
}

// The row's "Name" is a text key. Without a row nothing is looked up and the name is empty.
std::string Zarezaduv::getNationName(int nation) const {
    const VariantMap& row = nationRow(nation);
    return row.empty() ? std::string() : localized(Helper::getMapString(row, "Name"));
}

// Through nationRow a nation number outside the loaded rows gets the music of the first or last
// nation; the admiral and enemy lookups below behave alike.
std::string Zarezaduv::getNationMusicFileName(int nation) const {
    return Helper::getMapString(nationRow(nation), "MusicName");
}

std::string Zarezaduv::getNationAdmiralFileName(int nation) const {
    return Helper::getMapString(nationRow(nation), "Admiral");
}

int Zarezaduv::getNationEnemy(int nation) const { return Helper::getMapInt(nationRow(nation), "EnemyNation"); }

// Asks the database by the row's ID and not by position in _nationsData, so the clamping of
// nationRow does not apply.
VariantMap Zarezaduv::getNationData(int id) { return _db->getTableDataByID("NATION", id); }

std::string Zarezaduv::getNationButtonFlag(int id) { return Helper::getMapString(getNationData(id), "ButtonFlag"); }

// Slots count from 0 through the loaded rows. Unlike nationRow, a slot outside them is not moved
// to the nearest row but gives an empty name.
std::string Zarezaduv::getNationButtonFlagAtSlot(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_nationsData.size())) {
        return std::string();
    }
    return Helper::getMapString(_nationsData[static_cast<size_t>(slot)], "ButtonFlag");
}

std::vector<VariantMap> Zarezaduv::getVoiceData(int nation) { return selectRows("VOICE", {{"Nation", nation}}); }

// ---- Sprites

engine::Sprite* Zarezaduv::createNationFlag(int nation, float scale) {
    // Nation 0 and negative numbers show the flag of nation 1. Higher numbers are left as they
    // are, and without a flag name no sprite is made.
    const std::string flag = getNationButtonFlag(std::max(nation, 1));
    if (flag.empty()) {
        return nullptr;
    }
    engine::SpriteFrame* frame = frameFromSheet(flag, kFlagSheet);
    engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    // Null stays null when the frame or the sprite could not be made, so callers have to test the
    // result before use.
    if (sprite) {
        sprite->setScale(scale);
    }
    return sprite;
}

// Takes the picture from one of two places: the command centre has a separate file for each
// nation, while other buildings use a frame of the shared sheet named in their row.
engine::Sprite* Zarezaduv::createBuildingIcon(const VariantMap& buildingRow, int nation) {
    if (buildingRow.empty()) {
        return nullptr;
    }
    constexpr int kCommandCentre = 1;
    if (Helper::getMapInt(buildingRow, "Type") == kCommandCentre) {
        // Other nations have no picture: no sprite, as for a missing file.
        const std::string picture = tableText(kCommandCentrePictures, nation, "");
        // An empty picture name, from nation 0 or one above 7, is answered with null before a file
        // is asked for.
        return picture.empty() ? nullptr : engine::Sprite::create(picture);
    }
    // The nation plays no part here: the same icon serves all nations for this kind of building.
    engine::SpriteFrame* frame = frameFromSheet(Helper::getMapString(buildingRow, "Icon"), kBuildingSheet);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

// ---- Avatars, fleet marks and ranks

std::string Zarezaduv::getAvatarFileName(int id) {
    // Ids below 1 stand for no avatar and are answered without a database query.
    return id < 1 ? std::string() : Helper::getMapString(_db->getTableDataByID("AVATAR", id), "Name");
}

std::string Zarezaduv::getClanMarkFileName(int id) {
    return id < 1 ? std::string() : Helper::getMapString(_db->getTableDataByID("CLANMARK", id), "Name");
}

// Both conditions have to hold, so avatars that are not marked public stay out of the list.
std::vector<VariantMap> Zarezaduv::getAvatarListByGender(int gender) {
    return selectRows("AVATAR", {{"Public", 1}, {"Gender", gender}});
}

std::vector<VariantMap> Zarezaduv::getClanMarkPubicList() { return selectRows("CLANMARK", {{"Public", 1}}); }

// Walks from the top rank down and stops at the first threshold the rating reaches, so _rankData
// has to be sorted by rising "Rank". With thresholds 0, 100 and 200, a rating of 150 passes over
// 200 and gives index 1.
int Zarezaduv::getRankType(int rating) const {
    for (int index = static_cast<int>(_rankData.size()) - 1; index >= 0; --index) {
        if (Helper::getMapInt(_rankData[static_cast<size_t>(index)], "Rank") <= rating) {
            return index;
        }
    }
    // Reached with an empty table or a rating below the first threshold.
    return 0;
}

// The index is a position in _rankData, as getRankType returns it, and not the rating threshold
// stored in the row's "Rank".
std::string Zarezaduv::getRankName(int index) const { return Helper::getMapString(rowAt(_rankData, index), "Name"); }

std::string Zarezaduv::getRankIcon(int index) const { return Helper::getMapString(rowAt(_rankData, index), "Icon"); }

// The rating is first turned into a row position and then into that row's icon.
std::string Zarezaduv::getRatingIconByRating(int rating) const { return getRankIcon(getRankType(rating)); }
