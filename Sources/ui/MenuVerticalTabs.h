// The tab bar with its tabs in a column on the left, the first on top, and the pages to their right.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuTabs.h"

class MenuVerticalTabs : public MenuTabs {
public:
    // Autoreleased, or null.
    static MenuVerticalTabs* create(const engine::Size& size);

    using MenuTabs::init;
    bool init(const engine::Size& size) override;
    std::string getDescription() const override;

protected:
    MenuVerticalTabs() = default;

    void addTabContent(engine::Node* page) override;
};
