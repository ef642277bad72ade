// The developer dialog that the options popup offers to staff accounts. For now an
// empty dialog under its title: switching the publisher, wiping the local identity,
// the port check, the direct mission start and the test resolutions come with the
// developer menu. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuSimple.h"

class MenuDeveloper : public MenuSimple {
public:
    static constexpr float kWidth = 900.0f;
    static constexpr float kHeight = 300.0f;

    // Autoreleased, or null.
    static MenuDeveloper* create();
    ~MenuDeveloper() override;

    using MenuSimple::init;
    bool init() override;
    std::string getDescription() const override;

protected:
    MenuDeveloper() = default;
};
