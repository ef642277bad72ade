// A price row that writes large amounts in thousands or millions (12K, 3.45M), for
// the narrow places such as reward lists and fleet hand-outs.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/NumberPrice.h"

#include <string>

class NumberPriceShort : public NumberPrice {
public:
    // Below this the amount is written in full.
    static constexpr int kThousands = 10000;
    static constexpr int kMillions = 1000000;
    // From here on the millions have no decimals.
    static constexpr int kWholeMillions = 10000000;

    // Autoreleased, or null.
    static NumberPriceShort* create(ResourceType type, int price, float spacing);

    using NumberPrice::init;
    bool init(ResourceType type, int price, float spacing) override;
    std::string getDescription() const override;
    void setPrice(int price) override;

    static std::string shortText(int price);

protected:
    NumberPriceShort() = default;

private:
    void showShort();
};
