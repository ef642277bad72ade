// The dialog that sells one thing: a title, a content node (as a rule an icon beside an
// explanation) and a price button at the bottom. A tap on the price closes the dialog
// and then runs the pay callback; closing it any other way pays nothing. Title and
// button texts are localisation keys.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

#include <string>

class ButtonPrice;

class MenuPriceLayout : public MenuSimple {
public:
    static constexpr float kMinWidth = 600.0f;
    static constexpr float kMinHeight = 200.0f;
    static constexpr float kButtonHeight = 64.0f;
    static constexpr float kButtonMinWidth = 220.0f;

    // Autoreleased, or null. `content` may be null; `onPay` gets the dialog.
    static MenuPriceLayout* create(const std::string& titleKey, engine::Node* content, const std::string& buttonKey,
                                   int resourceType, int price, const MenuCallback& onPay);

    std::string getDescription() const override;

    using MenuSimple::init;
    virtual bool init(const std::string& titleKey, engine::Node* content, const std::string& buttonKey,
                      int resourceType, int price, const MenuCallback& onPay);

    // What a tap on the price button does: closes the dialog, then runs the pay callback
    // once (a dialog already closing pays nothing more).
    void pay();

    ButtonPrice* getPriceButton() const { return _priceButton; }

protected:
    MenuPriceLayout() = default;

private:
    ButtonPrice* _priceButton = nullptr;
    MenuCallback _onPay;
};
