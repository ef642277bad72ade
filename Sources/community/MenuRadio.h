// The radio message panel every screen carries: short announcements of the game and
// of other players that scroll by at the top. For now an empty node; the
// messages come with the community screens.
// Engine thread; reference-counted node owned by the screen.
#pragma once

#include "engine/Node.h"

class MenuRadio : public engine::Node {
public:
    // Autoreleased, or null.
    static MenuRadio* create();
    std::string getDescription() const override;

private:
    MenuRadio() = default;
};
