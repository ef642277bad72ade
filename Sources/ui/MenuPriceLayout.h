// A price dialog whose body is a node of the caller's (as a rule an icon beside an
// explanation) in a frame, above the price button. A payable tap on the price closes
// the dialog and then runs the callback with the button; closing it any other way
// pays nothing. Title and button texts are localisation keys.
// Opened on the topmost node by the screens; engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "ui/MenuPrice.h"

#include <string>

class MenuPriceLayout : public MenuPrice {
public:
    // Room between the body and its frame.
    static constexpr float kBorderX = 40.0f;
    static constexpr float kBorderY = 10.0f;

    // Autoreleased, or null. `contentNode` may be null.
    static MenuPriceLayout* create(const std::string& titleKey, engine::Node* contentNode,
                                   const std::string& buttonTextKey, int resourceType, int amount,
                                   const MenuCallback& callback);

    using MenuPrice::init;
    virtual bool init(const std::string& titleKey, engine::Node* contentNode, const std::string& buttonTextKey,
                      int resourceType, int amount, const MenuCallback& callback);
    std::string getDescription() const override;

protected:
    MenuPriceLayout() = default;
};
