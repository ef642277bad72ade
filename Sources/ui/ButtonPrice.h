// A button that shows a price: a resource type and an amount beside its text. For
// now the values only; the tap goes to the click listener the caller adds.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <string>

class ButtonPrice : public ButtonSimple {
public:
    // Autoreleased, or null.
    static ButtonPrice* create(const std::string& text, int resourceType, int price);

    std::string getDescription() const override;

    const std::string& getText() const { return _text; }
    int getResourceType() const { return _resourceType; }
    int getPrice() const { return _price; }

protected:
    ButtonPrice() = default;

    // For the kinds of price button: the values create() sets.
    void setPriceValues(const std::string& text, int resourceType, int price);

private:
    std::string _text;
    int _resourceType = 0;
    int _price = 0;
};
