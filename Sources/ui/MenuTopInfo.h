// The harbour screens' full top bar, anchored at the work area's top-left corner:
// on the top line the harbour level and experience, gold, steel and fuel with their
// depots; under it the player's name and boosts; at the bottom the avatar with the
// ratings. Each part follows the account by itself. Engine thread;
// reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuTopInfo : public MenuLayoutBox {
public:
    static constexpr float kMargin = 10.0f;

    // Autoreleased, or null.
    static MenuTopInfo* create();

    using MenuLayoutBox::init;
    bool init() override;
    std::string getDescription() const override;

    // The line of the harbour and its resources.
    MenuLayoutBox* getResourceRow() const { return _resources; }

protected:
    MenuTopInfo() = default;

private:
    MenuLayoutBox* _resources = nullptr;
};
