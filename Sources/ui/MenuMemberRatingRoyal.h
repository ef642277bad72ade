// A player's royal-battle rating under the crown with the best royal rating beside
// it, kept as given at creation. Engine thread; reference-counted node.
#pragma once

#include "ui/MenuMemberRating.h"

class MenuMemberRatingRoyal : public MenuMemberRating {
public:
    static constexpr const char* kCrownFrame = "menu_mark_crown.png";

    // Autoreleased, or null.
    static MenuMemberRatingRoyal* create(int rating, int bestRating);

    std::string getDescription() const override;
    // The crown in place of the rank icon; royal ratings have no rank.
    void createContent() override;

protected:
    MenuMemberRatingRoyal() = default;
};
