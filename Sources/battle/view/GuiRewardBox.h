// The content of the HUD message shown when the player picks up a floating box: the
// line "<name> <has got a box>" over a row of what it gave (resources with their
// amounts, health, buffs) on a dark bubble 40 x 10 larger than its content. Filled
// by the online controller's reward-box handler, which puts it on the HUD's message
// list; engine thread.
#pragma once

#include "engine/Node.h"
#include "foundation/ResourceType.h"

#include <string>

namespace engine {
class Label;
namespace ui {
class Scale9Sprite;
}
} // namespace engine
class MenuLayoutBox;

class GuiRewardBox : public engine::Node {
public:
    // The bubble's margin around the content.
    static constexpr float kMarginWidth = 40.0f;
    static constexpr float kMarginHeight = 10.0f;

    // Autoreleased, or null.
    static GuiRewardBox* create(const std::string& boxName);

    void addResource(ResourceType type, int amount);
    void addHealth(int amount);
    // Nothing for a buff without an icon.
    void addBuff(int buffID);

    const std::string& getPlayerName() const { return boxName; }
    engine::Label* getTitleLabel() const { return titleLabel; }
    MenuLayoutBox* getContentBox() const { return contentBox; }
    MenuLayoutBox* getRewardRow() const { return rewardRow; }
    engine::Node* getBackground() const { return background; }

protected:
    using engine::Node::init;
    GuiRewardBox() = default;
    bool init(const std::string& name);

private:
    void addReward(engine::Node* item);
    void updateContentSize();

    std::string boxName;
    MenuLayoutBox* contentBox = nullptr;
    MenuLayoutBox* rewardRow = nullptr;
    engine::Node* background = nullptr;
    engine::Label* titleLabel = nullptr;
};
