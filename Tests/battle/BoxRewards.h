// The box reward of the battle fixtures' ships, as the box tests observe it: a ship
// that is not the player's announces its box on the HUD. A client-simulated ship also
// draws a random reward buff between the lowest and highest buff ids, and the gaps
// and kind-less rows of the shared fixture give no buff; those lines are declared.
#pragma once

#include "HudMessages.h"
#include "LogCapture.h"
#include "battle/scene/BattleScene.h"
#include "battle/view/GuiLayer.h"

#include <algorithm>
#include <regex>

namespace box_rewards {

inline void expectRewardBuffLines() {
    LogCapture::expect(std::regex(R"(createBuff\(\) -> buff with ID\[\d+\] not found)"));
    LogCapture::expect(std::regex(R"(ShipBuff::create\(\) -> cannot create buff \(fieldParam\[\]\))"));
}

// How many boxes ships other than the player's have collected so far.
inline long announced(const BattleScene* scene) {
    const auto messages = hud_messages::screenMessages(scene->guiLayer);
    return std::count_if(messages.begin(), messages.end(), [](const hud_messages::ScreenMessage& message) {
        return message.text == "LS_RB_CHAMPION_UNKNOWN LS_HAS_GOT_BOX";
    });
}

} // namespace box_rewards
