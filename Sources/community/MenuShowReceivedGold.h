// The dialog that shows the gold the account received (a purchase or a gift). For now
// what the account calls: the amount and the confirm action, run by confirm().
// Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "engine/Node.h"
#include "ui/MenuSimple.h"

class MenuShowReceivedGold : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuShowReceivedGold* create(int gold, const MenuCallback& callback);
    ~MenuShowReceivedGold() override;

    // The confirm button: removes the dialog, then runs the confirm action.
    void confirm();

    int getGold() const { return _gold; }

private:
    MenuShowReceivedGold(int gold, const MenuCallback& callback);

    int _gold;
    MenuCallback _confirm;
};
