// The dialog that confirms an action costing a resource: a header and, at the
// bottom, a white price button. The button turns red and leads to the resource when
// the player cannot pay, so the callback only runs when the action can be paid.
// Opened on the topmost node by the screens; engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>

class ButtonPrice;

class MenuPrice : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;
    static constexpr const char* kBlickImage = "menu_button_blick.png";

    // Autoreleased, or null. A tap the player can pay closes the dialog, then calls
    // `callback` with the price button.
    static MenuPrice* create(const std::string& titleKey, const std::string& buttonTextKey, int resourceType,
                             int amount, const MenuCallback& callback);

    using MenuSimple::init;
    virtual bool init(const std::string& titleKey, const std::string& buttonTextKey, int resourceType, int amount,
                      const MenuCallback& callback);
    std::string getDescription() const override;

    // From now on a payable tap closes the dialog, then calls `callback` with the dialog.
    void setResultTarget(const MenuCallback& callback);

    ButtonPrice* getPriceButton() const { return priceButton; }

protected:
    MenuPrice() = default;

    ButtonPrice* priceButton = nullptr;
};
