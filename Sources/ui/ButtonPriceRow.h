// The row of caption, icon and amount that price and reward buttons carry, and the
// sizing rules those buttons share. Stateless; engine thread.
#pragma once

#include <string>

namespace engine {
class Label;
class Node;
struct Size;
class Sprite;
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class ButtonPriceRow {
public:
    static constexpr float kCaptionFontSize = 20.0f;
    static constexpr float kAmountFontSize = 24.0f;
    static constexpr int kAmountOutline = 2;
    static constexpr int kRowZ = 1;

    // The localised caption, "Roboto-Regular" 20, black.
    static engine::Label* createCaption(const std::string& textKey);
    // An amount in "Roboto-Bold" 24, white, with a black outline of `outline` (0: none).
    static engine::Label* createAmount(const std::string& text, int outline);
    // Caption (when given), icon (when the type has one) and amount (when at least 1,
    // red when `enough` is false); the icon comes first when there is no amount.
    // The parts made are handed back through the references.
    static MenuLayoutBox* createNormal(const std::string& textKey, int resourceType, int price, bool enough,
                                       engine::Label*& caption, engine::Sprite*& icon, engine::Label*& amount);
    // Centres the row on the button and sizes the button around it.
    static void attach(ButtonSimple* button, MenuLayoutBox* row);
    // The row's width plus padding and its height; zero without a row.
    static engine::Size sizeAround(const MenuLayoutBox* row);
    // `size` raised to sizeAround(row).
    static engine::Size atLeastRow(const MenuLayoutBox* row, const engine::Size& size);
    static void setFontSize(engine::Label* amount, engine::Label* caption, MenuLayoutBox* row, float size);
};
