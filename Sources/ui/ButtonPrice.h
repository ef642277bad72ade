// A button that shows a price: a caption, a resource type and an amount. For now
// the values, the caption as the button's title and the nine-slice face; the icon
// and amount row, the "enough" check and the buy routing are still missing, and
// the tap goes to the click listener the caller adds.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <string>

class ButtonPrice : public ButtonSimple {
public:
    // Autoreleased, or null. `image` is an atlas frame (none for an image-less
    // button), `textKey` a localisation key.
    static ButtonPrice* create(const std::string& image, const std::string& textKey, int resourceType, int price);

    using ButtonSimple::init;
    virtual bool init(const std::string& image, const std::string& textKey, int resourceType, int price);
    std::string getDescription() const override;

    // Each stores the value; the caption shows the localised text.
    void setText(const std::string& textKey);
    void setPrice(int price) { _price = price; }
    void setResType(int resourceType) { _resourceType = resourceType; }

    const std::string& getText() const { return _text; }
    int getResourceType() const { return _resourceType; }
    int getPrice() const { return _price; }

protected:
    ButtonPrice() = default;

private:
    std::string _text;
    int _resourceType = 0;
    int _price = 0;
};
