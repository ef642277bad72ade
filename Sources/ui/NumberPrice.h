// An amount next to the icon of the resource it is counted in, as one row: the
// plain form of every cost and reward the screens show outside buttons.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/ResourceType.h"
#include "ui/MenuLayoutBox.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class NumberPrice : public MenuLayoutBox {
public:
    static constexpr float kFontSize = 28.0f;

    // Autoreleased, or null.
    static NumberPrice* create(ResourceType type, int price, float spacing);
    static NumberPrice* createGold(int price, float spacing);
    static NumberPrice* createSteel(int price, float spacing);
    static NumberPrice* createFuel(int price, float spacing);
    static NumberPrice* createDebris(int price, float spacing);
    static NumberPrice* createRangePoints(int price, float spacing);

    using MenuLayoutBox::init;
    virtual bool init(ResourceType type, int price, float spacing);
    std::string getDescription() const override;

    // Shows the amount and lays the row out again.
    virtual void setPrice(int price);
    // The icon takes the new type's picture and keeps its scale; a type without an
    // icon leaves it as it is. The amount is not touched.
    void setResType(ResourceType type);

    int getPrice() const { return price; }
    engine::Sprite* getIcon() const { return icon; }
    engine::Label* getPriceLabel() const { return priceLabel; }

protected:
    NumberPrice() = default;

    int price = 0;
    engine::Sprite* icon = nullptr;
    engine::Label* priceLabel = nullptr;
};
