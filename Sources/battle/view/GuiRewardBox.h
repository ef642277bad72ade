// The HUD popup of a picked-up reward box, titled with the player's name and
// "LS_HAS_GOT_BOX", one line per reward. For now it keeps its title and lines as
// text ("buff 3", "health 50", "resource 1 20"); the layout, icons and sizing are
// not built. Put on the HUD's message list; engine thread.
#pragma once

#include "engine/Node.h"
#include "foundation/ResourceType.h"

#include <string>
#include <vector>

class GuiRewardBox : public engine::Node {
public:
    // Autoreleased, or null.
    static GuiRewardBox* create(const std::string& playerName);

    void addBuff(int buffID);
    void addHealth(int amount);
    void addResource(ResourceType type, int amount);

    const std::string& getPlayerName() const { return _playerName; }
    const std::vector<std::string>& getLines() const { return _lines; }

protected:
    GuiRewardBox() = default;

private:
    std::string _playerName;
    std::vector<std::string> _lines;
};
