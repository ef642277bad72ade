// What the profile popup shows of its controls, decided from a few facts about the
// shown player and the local account (MenuProfile::getButtonRules). Plain values.
#pragma once

struct SProfileFacts {
    bool local = false;
    bool online = false;
    // The shown player's fleet, 0 for none.
    int clanID = 0;
    // The shown player's staff level and premium days.
    int status = 0;
    int premiumDays = 0;
    // The local account.
    int localClanID = 0;
    int localClanRole = 0;
    int localStatus = 0;
};

struct SProfileButtons {
    bool offline = false;
    bool online = false;
    bool products = false;
    bool duel = false;
    bool duelEnabled = false;
    bool privateMessage = false;
    bool bookmark = false;
    bool fleet = false;
    bool join = false;
    bool create = false;
    bool invite = false;
    bool adminMark = false;
    bool premiumMark = false;
    // The staff actions.
    bool admin = false;
};
