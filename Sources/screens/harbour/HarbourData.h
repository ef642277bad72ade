// One located enemy harbour (a harbour lock) as the server describes it: the owner,
// his resources, the report's timing, the defending ships and the defence weapons.
// A plain record; the card of the located-harbours list owns one and the
// intelligence report reads it. Engine thread.
#pragma once

#include "foundation/Variant.h"

#include <array>
#include <string>

class HarbourData {
public:
    static constexpr int kShipCount = 6;
    static constexpr int kWeaponCount = 7;
    // Reports up to a minute old count as made just now.
    static constexpr int kJustNowSeconds = 60;
    // Written for a lock map whose "Player" has no clan emblem.
    static constexpr int kNoClanIcon = -1;

    // Overwrites every field from a lock map; a key the map lacks reads 0 (""
    // for the name, kNoClanIcon for the clan emblem). A map without
    // "HarbourCharID" names no lock: it is logged, changes nothing and gives false.
    bool updateFrom(const VariantMap& lock);
    bool isReportJustMade() const { return elapsedTime <= kJustNowSeconds; }
    // The report's age as the player reads it: "just now", or the time and "ago".
    std::string getReportAgeText() const;

    int harbourCharID = 0;
    int slot = 0;
    std::string name;
    int icon = 0;
    int clanIcon = kNoClanIcon;
    int level = 0;
    int paid = 0;
    int steel = 0;
    int fuel = 0;
    int xp = 0;
    int startTime = 0;
    int endTime = 0;
    // Seconds since the report was made.
    int elapsedTime = 0;
    int protectionTimeLeft = 0;
    // Serial numbers of the defending ships by position, 0 for none.
    std::array<int, kShipCount> shipTypes{};
    // Levels of the defence weapon types 1 to 7.
    std::array<int, kWeaponCount> weaponLevels{};
};
