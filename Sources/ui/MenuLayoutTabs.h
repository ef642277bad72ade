// A strip of toggle buttons, one per tab, laid out as a row or a column, that
// switches between content nodes: selecting a tab turns its button on and shows
// its content, turning the previous one off and hiding its content. Each button
// carries its content as its user object and its tab index as its tag; the
// contents are placed by the owning screen, not in the strip.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuLayoutBox.h"

#include <functional>
#include <string>
#include <vector>

class ButtonToggle;

class MenuLayoutTabs : public MenuLayoutBox {
public:
    // Autoreleased, or null.
    static MenuLayoutTabs* create(int type, float spacing);
    static MenuLayoutTabs* createVertical(float spacing);
    static MenuLayoutTabs* createHorizontal(float spacing);

    std::string getDescription() const override;

    // A tab whose toggle shows `title` (a localisation key) in both states.
    virtual void addTab(const std::string& title, engine::Node* content);
    void addTabWithButton(ButtonToggle* button, engine::Node* content);
    // Gives tab `index` another content.
    virtual void setTab(int index, engine::Node* content);
    // Null out of range.
    ButtonToggle* getTabButton(int index) const;
    size_t getTabCount() const { return _tabs.size(); }
    ButtonToggle* getSelectedTabButton() const { return _selectedTab; }
    // Out of range: nothing.
    void setSelectedTab(int index);
    void btnTabTapped(engine::Ref* sender);

    // Set by the owning screen: runs after every selection with the new index.
    std::function<void(MenuLayoutTabs*, int)> tabChangedCallback;

protected:
    MenuLayoutTabs() = default;

private:
    ButtonToggle* _selectedTab = nullptr;
    std::vector<ButtonToggle*> _tabs;
};
