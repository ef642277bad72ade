// A tab bar of toggle buttons, each owning one content page: selecting a tab shows
// its page and hides the one shown before. The arrangements place the tab box and
// the pages; the owner selects the first page after adding the tabs.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIWidget.h"

#include <string>
#include <utility>
#include <vector>

class ButtonToggle;
class MenuLayoutBox;

class MenuTabs : public engine::ui::Widget {
public:
    // Room between the widget's edge and its content.
    static constexpr float kInnerMargin = 20.0f;
    static constexpr float kTabSpacing = 10.0f;

    ~MenuTabs() override;

    using engine::ui::Widget::init;
    virtual bool init(const engine::Size& size);
    // Adds a text tab with the same key in both states.
    void addTab(const std::string& titleKey, engine::Node* page);
    // `page` may be null: the tab is added without a page.
    void addTab(ButtonToggle* tab, engine::Node* page);
    // Nothing for an index outside the tabs.
    void setSelectedTab(int index);

    ButtonToggle* getSelectedTab() const { return selectedTab; }
    const std::vector<ButtonToggle*>& getTabs() const { return tabs; }
    const std::vector<std::pair<engine::Node*, ButtonToggle*>>& getPages() const { return pages; }
    MenuLayoutBox* getTabBox() const { return tabBox; }
    engine::Node* getContainer() const { return container; }
    const engine::Size& getPageSize() const { return pageSize; }

protected:
    MenuTabs() = default;

    virtual void addTabContent(engine::Node* page) = 0;
    void btnTabTapped(ButtonToggle* tab);
    static engine::Node* pageOf(ButtonToggle* tab);

    engine::Node* container = nullptr;
    engine::Size pageSize;
    ButtonToggle* selectedTab = nullptr;
    std::vector<std::pair<engine::Node*, ButtonToggle*>> pages;
    engine::Size innerSize;
    MenuLayoutBox* tabBox = nullptr;
    std::vector<ButtonToggle*> tabs;
};
