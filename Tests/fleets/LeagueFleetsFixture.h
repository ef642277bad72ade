// The league fleets and upcoming wars pages' world on the league screen's: the server
// clock at 01:00 GMT (a fleet with battle hour 0 is open, one with battle hour 12 opens
// in 11 hours), the seconds a war of each league needs left in the season and the
// round, and league fleet records built from a few fields.
#pragma once

#include "LeagueScreenFixture.h"
#include "foundation/LocalizationSystem.h"

#include <string>

class LeagueFleetsFixture : public LeagueScreenFixture {
protected:
    static constexpr int kOpenHour = 0;
    static constexpr int kClosedHour = 12;
    static constexpr int kExpertNeeded = 10 * 60 + 60;
    static constexpr int kMasterNeeded = 15 * 60 + 60;

    void SetUp() override {
        LeagueScreenFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        setServerTime(kMidnight + 3600);
    }

    // A league fleet record with the rating fields of `suffix`.
    static Variant leagueFleet(int id, int battleHour = kOpenHour, int unlockIn = 0,
                               const std::string& suffix = "Expert", int place = 3, int placeOld = 3,
                               int rating = 500) {
        return Variant(VariantMap{{"ID", id},
                                  {"Name", "Fleet " + std::to_string(id)},
                                  {"ShortName", "F" + std::to_string(id)},
                                  {"Icon", 2},
                                  {"Head", VariantMap{{"Name", "Head " + std::to_string(id)}, {"Icon", 1}}},
                                  {"BattleHour", battleHour},
                                  {"WofUnlockTime", now() + unlockIn},
                                  {"Place" + suffix, place},
                                  {"PlaceOld" + suffix, placeOld},
                                  {"Rating" + suffix, rating}});
    }

    // A running season with a Master round of `round` ending in `roundLeft` seconds.
    static VariantMap runningSeason(int finishIn, int round = 1, int roundLeft = 3 * kDay) {
        VariantMap running = season(100, finishIn);
        running["MasterRound"] = round;
        running["MasterRoundFinishTime"] = now() + roundLeft;
        return running;
    }

    static std::string localized(const std::string& key) {
        return LocalizationSystem::getInstance()->getLocalizedString(key);
    }
};
