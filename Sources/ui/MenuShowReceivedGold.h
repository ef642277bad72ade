// The notice of gold the account received (a purchase or a gift): the amount under
// the gold icon with a short text above it, and "OK". The account opens it when the
// server reports gold to show; closing it either way (the button or the back key)
// runs the confirm callback once. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuShowReceivedGold : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr float kTextWidth = 500.0f;

    // Autoreleased, or null.
    static MenuShowReceivedGold* create(int gold, const MenuCallback& callback);
    ~MenuShowReceivedGold() override;

    using MenuSimple::init;
    virtual bool init(int gold, const MenuCallback& callback);
    std::string getDescription() const override;

    // What the "OK" button does: closes the dialog and confirms.
    void confirm();

    int getGold() const { return _gold; }

protected:
    MenuShowReceivedGold() = default;

private:
    engine::Node* createBody(int gold);

    int _gold = 0;
};
