// The ship skill types of the game data's SKILL table ("Type" column). The game data
// gives them no names of their own, so they are known by number; a getter that takes
// a type reads any value above the last as "all types".
#pragma once

enum ESkillType {
    SKILL_TYPE_0 = 0,
    SKILL_TYPE_1 = 1,
    SKILL_TYPE_2 = 2,
    SKILL_TYPE_3 = 3,
    SKILL_TYPE_4 = 4,
    SKILL_TYPE_5 = 5,
    SKILL_TYPE_6 = 6,
    SKILL_TYPE_7 = 7,
    SKILL_TYPE_8 = 8,
    SKILL_TYPE_9 = 9,
    SKILL_TYPE_10 = 10,
    SKILL_TYPE_11 = 11,
    // How many types there are; also the "all types" value of the getters.
    SKILL_TYPE_COUNT = 12,
};
