// Skill states of the harbour assault screen set up by hand, as the stage loader would
// make them, for the tests and the benchmark of the skill widgets: the skill's
// pictures are "skill_back.png" and "skill_icon.png" of the caller's atlas.
#pragma once

#include "battle/world/Ship.h"
#include "screens/harbour/MenuHarbourBattle.h"

#include <set>
#include <utility>
#include <vector>

// Appends the ship's state with a skill of `type` against `classes` to its side of the
// screen and builds its widget.
inline MenuHarbourBattle::ShipState& addSkilledState(MenuHarbourBattle* screen, const Ship* ship, bool attacker,
                                                     int type, std::set<EShipClass> classes, float coolTime,
                                                     float duration) {
    std::vector<MenuHarbourBattle::ShipState>& list = attacker ? screen->attackers : screen->defenders;
    list.emplace_back();
    MenuHarbourBattle::ShipState& state = list.back();
    state.shipID = ship->getLocalID();
    state.serverID = ship->getServerID();
    state.attacker = attacker;
    state.skill = VariantMap{
        {"Icon", Variant("skill_icon.png")}, {"BackIcon", Variant("skill_back.png")}, {"Type", Variant(type)}};
    state.skillTargetClasses = std::move(classes);
    state.skillCoolTime = coolTime;
    state.skillCoolDuration = duration;
    screen->createSkillNode(state);
    return state;
}
