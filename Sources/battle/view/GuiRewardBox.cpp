#include "battle/view/GuiRewardBox.h"

#include <new>

GuiRewardBox* GuiRewardBox::create(const std::string& playerName) {
    auto* box = new (std::nothrow) GuiRewardBox();
    if (box && box->init()) {
        box->_playerName = playerName;
        box->setName("GuiRewardBox");
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

void GuiRewardBox::addBuff(int buffID) { _lines.push_back("buff " + std::to_string(buffID)); }

void GuiRewardBox::addHealth(int amount) { _lines.push_back("health " + std::to_string(amount)); }

void GuiRewardBox::addResource(ResourceType type, int amount) {
    _lines.push_back("resource " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
}
