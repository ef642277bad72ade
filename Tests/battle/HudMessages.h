// What the battle HUD shows on its message list, read from the ribbons themselves:
// the screen messages (text, colour, font size) and the kill lines (the parts of
// their row). Ribbons are listed oldest first.
#pragma once

#include "battle/view/GuiLayer.h"
#include "engine/Label.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLayoutBox.h"

#include <string>
#include <vector>

namespace hud_messages {

struct ScreenMessage {
    std::string text;
    engine::Color3B colour;
    int size = 0;
};

struct KilledMessage {
    std::string victimName;
    // Empty when the row has fewer than four labels.
    std::string killerName;
    bool ownTeam = false;
};

// Takes only labels that are direct children of a ribbon, so text nested deeper, such as the
// labels in a kill line's row, is not reported here. A ribbon with two such labels gives two
// entries.
inline std::vector<ScreenMessage> screenMessages(const GuiLayer* hud) {
    std::vector<ScreenMessage> found;
    for (engine::Node* ribbon : hud->getMessageList()->getChildren()) {
        for (engine::Node* child : ribbon->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                const engine::Color4B colour = label->getTextColor();
                // Alpha is dropped, and the cast cuts the font size down to a whole number: 23.5
                // is reported as 23.
                found.push_back(ScreenMessage{label->getString(), engine::Color3B(colour.r, colour.g, colour.b),
                                              static_cast<int>(label->getSystemFontSize())});
            }
        }
    }
    return found;
}

inline std::vector<KilledMessage> killedMessages(const GuiLayer* hud) {
    std::vector<KilledMessage> found;
    // Rows carry displayed text, not keys, so the ally mark is recognised by comparing with the
    // same key's text in the current language.
    const std::string ally = LocalizationSystem::getInstance()->getLocalizedString("LS_MESS_ALLY_SHIP");
    for (engine::Node* ribbon : hud->getMessageList()->getChildren()) {
        for (engine::Node* child : ribbon->getChildren()) {
            auto* row = dynamic_cast<MenuLayoutBox*>(child);
            if (!row || row->getChildren().size() < 3) {
                continue;
            }
            std::vector<std::string> parts;
            for (engine::Node* part : row->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(part)) {
                    parts.push_back(label->getString());
                }
            }
            // Indexes count the row's labels only, in child order: 0 is the side mark, 1 the
            // victim, 3 the killer. Three labels leave killerName empty; a fourth fills it.
            found.push_back(KilledMessage{parts[1], parts.size() > 3 ? parts[3] : std::string(), parts[0] == ally});
        }
    }
    return found;
}

} // namespace hud_messages
