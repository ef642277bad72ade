// The popup of the bonus for coming back after a long absence: a short text and the
// gold; "OK" closes and asks the server for the bonus. The nation hub opens it under
// the name "bonus". Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuReturnReward : public MenuSimple {
public:
    // Autoreleased, or null.
    static MenuReturnReward* create(int goldAmount);
    ~MenuReturnReward() override;

    using MenuSimple::init;
    virtual bool init(int goldAmount);
    std::string getDescription() const override;

    int getGoldAmount() const { return _goldAmount; }

protected:
    MenuReturnReward() = default;

private:
    // The text and the gold on a rounded white panel.
    engine::Node* createBody();

    int _goldAmount = 0;
};
