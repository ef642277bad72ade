/*
 * Extends the price row with a shortened number. The base class stores the amount and writes it in
 * full, then showShort() replaces the text from the stored price, so the base call has to come
 * first in init() and setPrice().
 */
#include "ui/NumberPriceShort.h"

#include "engine/Label.h"

#include <cstdio>
#include <new>

NumberPriceShort* NumberPriceShort::create(ResourceType type, int price, float spacing) {
    auto* row = new (std::nothrow) NumberPriceShort();
    if (row && row->init(type, price, spacing)) {
        row->autorelease();
        return row;
    }
    delete row;
    return nullptr;
}

bool NumberPriceShort::init(ResourceType type, int amount, float spacing) {
    if (!NumberPrice::init(type, amount, spacing)) {
        return false;
    }
    showShort();
    return true;
}

std::string NumberPriceShort::getDescription() const { return "NumberPriceShort"; }

void NumberPriceShort::setPrice(int amount) {
    NumberPrice::setPrice(amount);
    showShort();
}

std::string NumberPriceShort::shortText(int amount) {
    char text[32];
    // 9999 stays "9999", 12999 becomes "12K" and 12900000 becomes "12M", because integer division
    // drops the rest. The middle range rounds to two decimals instead: 3456000 gives "3.46M".
    // Negative amounts fall into this first case and are written in full.
    if (amount < kThousands) {
        std::snprintf(text, sizeof text, "%d", amount);
    } else if (amount < kMillions) {
        std::snprintf(text, sizeof text, "%dK", amount / 1000);
    } else if (amount < kWholeMillions) {
        std::snprintf(text, sizeof text, "%.2fM", static_cast<double>(amount) / 1000000.0);
    } else {
        std::snprintf(text, sizeof text, "%dM", amount / 1000000);
    }
    return text;
}

void NumberPriceShort::showShort() {
    priceLabel->setString(shortText(price));
    forceDoLayout();
}
