// The local player's avatar with the rating and, above it, the royal rating. Engine
// thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuPlayerIcon;
class MenuPlayerRating;
class MenuPlayerRatingRoyal;

class MenuPlayerIconRating : public MenuLayoutBox {
public:
    static constexpr float kIconSize = 64.0f;

    // Autoreleased, or null.
    static MenuPlayerIconRating* create();

    using MenuLayoutBox::init;
    bool init() override;
    std::string getDescription() const override;

    MenuPlayerIcon* getIcon() const { return _icon; }
    MenuPlayerRating* getRatingBox() const { return _rating; }
    MenuPlayerRatingRoyal* getRatingRoyalBox() const { return _ratingRoyal; }

protected:
    MenuPlayerIconRating() = default;

private:
    MenuPlayerIcon* _icon = nullptr;
    MenuPlayerRating* _rating = nullptr;
    MenuPlayerRatingRoyal* _ratingRoyal = nullptr;
};
