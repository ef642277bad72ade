// The chooser of the game manifest's publishers, sorted by name, the selected one on
// the green face; a tap closes the dialog and switches to the tapped publisher, which
// restarts the running logic on that publisher's first server, even when it is the
// selected one. Only the developer menu opens it. It is laid out as the server list.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

namespace engine {
class Ref;
}

class MenuPublishers : public MenuSimple {
public:
    // Passed through the localisation: the key itself shows while no table has it.
    static constexpr const char* kTitleKey = "SELECT WORLD";

    // Autoreleased, or null.
    static MenuPublishers* create();
    ~MenuPublishers() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

    // The tapped button's name is the publisher's.
    void btnPublisherTapped(engine::Ref* sender);

protected:
    MenuPublishers() = default;
};
