// The tab bar with its tabs in a row along the top, the first on the left, and the pages below.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuTabs.h"

class MenuHorizontalTabs : public MenuTabs {
public:
    // Autoreleased, or null.
    static MenuHorizontalTabs* create(const engine::Size& size);

    using MenuTabs::init;
    bool init(const engine::Size& size) override;
    std::string getDescription() const override;

protected:
    MenuHorizontalTabs() = default;

    void addTabContent(engine::Node* page) override;
};
