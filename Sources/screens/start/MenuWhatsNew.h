// The what's-new dialog that the nation hub shows once per event the server names at
// login. For now an empty dialog under its title: the web page and the button that
// stores the event number as seen come with the news pages. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuWhatsNew : public MenuSimple {
public:
    static constexpr float kWidth = 520.0f;
    static constexpr float kHeight = 200.0f;

    // Autoreleased, or null.
    static MenuWhatsNew* create();
    ~MenuWhatsNew() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuWhatsNew() = default;
};
