// A player's rating with its rank icon and the best rating beside it ("12 345" and
// "/ 20 000"), kept as given at creation. Engine thread; reference-counted node.
#pragma once

#include "ui/MenuLayoutBox.h"

class MenuMemberRating : public MenuLayoutBox {
public:
    // Autoreleased, or null.
    static MenuMemberRating* create(int rating, int bestRating);

    using MenuLayoutBox::init;
    virtual bool init(int rating, int bestRating);
    std::string getDescription() const override;
    // Builds the icon and the two numbers from the stored values.
    virtual void createContent();

    int getRating() const { return _rating; }
    int getBestRating() const { return _bestRating; }
    int getRankType() const { return _rankType; }

protected:
    MenuMemberRating() = default;
    // The row of the rating and the best rating that follows the icon.
    engine::Node* createNumbers() const;
    // Rebuilds the content for a new rating; the best rating keeps its value.
    void showRating(int rating);

    int _rating = 0;
    int _rankType = 0;
    int _bestRating = 0;
};
