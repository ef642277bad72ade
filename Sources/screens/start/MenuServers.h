// The chooser of the publisher's game-world servers, which the nation hub opens by
// itself when there are two or more and none is selected. For now an empty dialog
// under its title: the list of servers and the connection to the one tapped come with
// the server and publisher lists. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuServers : public MenuSimple {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 100.0f;

    // Autoreleased, or null.
    static MenuServers* create();
    ~MenuServers() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuServers() = default;
};
