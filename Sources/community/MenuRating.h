// The ratings popup, opened on one of its pages (0 the player ratings). For now a node
// that logs its creation and destruction and knows its page; the rating lists come
// with the community screens. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "engine/Node.h"

class MenuRating : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuRating* create(int ratingType);
    ~MenuRating() override;
    MenuRating(const MenuRating&) = delete;
    MenuRating& operator=(const MenuRating&) = delete;
    std::string getDescription() const override;
    int getRatingType() const { return _ratingType; }

private:
    explicit MenuRating(int ratingType);
    int _ratingType;
};
