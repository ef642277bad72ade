// The kinds of fleet battle logs and of their battles.
#pragma once

enum WofBattleType : int {
    WOF_BATTLE_EXPERT = 0,
    WOF_BATTLE_MASTER = 1,
    WOF_BATTLE_CW_PILLAGE = 2,
    WOF_BATTLE_CW_WAR = 3,
};
