/*
 * Arranges a tab set sideways: init() puts the tab box at the container's left edge and sets the
 * page size to what the column leaves over, while addTabContent() hangs pages on the right edge.
 * Both use container and innerSize, so MenuTabs::init() has to come first.
 */
#include "ui/MenuVerticalTabs.h"

#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

// The width of the tab column beside the pages.
constexpr float kTabColumnWidth = 220.0f;

} // namespace

MenuVerticalTabs* MenuVerticalTabs::create(const engine::Size& size) {
    auto* tabBar = new (std::nothrow) MenuVerticalTabs();
    if (tabBar && tabBar->init(size)) {
        tabBar->autorelease();
        return tabBar;
    }
    delete tabBar;
    return nullptr;
}

bool MenuVerticalTabs::init(const engine::Size& size) {
    if (!MenuTabs::init(size)) {
        return false;
    }
    tabBox = MenuLayoutBoxVerticalReverse::create(kTabSpacing);
    tabBox->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    tabBox->setPositionNormalized(engine::Vec2(0.0f, 0.5f));
    container->addChild(tabBox);
    // An inner width of 1000 leaves pages 780 wide.
    pageSize = engine::Size(innerSize.width - kTabColumnWidth, innerSize.height);
    return true;
}

std::string MenuVerticalTabs::getDescription() const { return "MenuVerticalTabs"; }

void MenuVerticalTabs::addTabContent(engine::Node* page) {
    if (!page) {
        return;
    }
    // Anchored by its right edge, a page ends at the inner border whatever its own width.
    page->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    page->setPosition(engine::Vec2(innerSize.width, innerSize.height / 2.0f));
    page->setVisible(false);
    container->addChild(page);
}
