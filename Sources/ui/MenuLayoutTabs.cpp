/*
 * Keeps the tab buttons in a vector whose positions match the buttons' tags. A tap passes the
 * sender's tag to setSelectedTab(), the same path a caller uses to select from code, so both
 * switch content and notify alike. Adding a tab neither selects it nor touches its content's
 * visibility, so the owner has to make the first selection.
 */
#include "ui/MenuLayoutTabs.h"

#include "ui/ButtonToggle.h"

#include <new>

namespace {

constexpr const char* kTabOffImage = "menu_button_box_white_50h.png";
constexpr const char* kTabOnImage = "menu_button_box_gold_50h.png";

void showContent(const ButtonToggle* button, bool visible) {
    // A tab may have no content; the cast then gives null and just the button changes state.
    if (auto* content = dynamic_cast<engine::Node*>(button->getUserObject())) {
        content->setVisible(visible);
    }
}

} // namespace

MenuLayoutTabs* MenuLayoutTabs::create(int type, float spacing) {
    auto* tabs = new (std::nothrow) MenuLayoutTabs();
    if (tabs && tabs->init(type, spacing)) {
        tabs->autorelease();
        return tabs;
    }
    delete tabs;
    return nullptr;
}

MenuLayoutTabs* MenuLayoutTabs::createVertical(float spacing) { return create(Vertical, spacing); }

MenuLayoutTabs* MenuLayoutTabs::createHorizontal(float spacing) { return create(Horizontal, spacing); }

std::string MenuLayoutTabs::getDescription() const { return "MenuLayoutTabs"; }

void MenuLayoutTabs::addTab(const std::string& title, engine::Node* content) {
    addTabWithButton(ButtonToggle::create(title, title, kTabOffImage, kTabOnImage, engine::ui::TextureResType::PLIST),
                     content);
}

void MenuLayoutTabs::addTabWithButton(ButtonToggle* button, engine::Node* content) {
    // A null button takes no index, so the tabs added later still have tags that match their
    // positions.
    if (!button) {
        return;
    }
    button->addClickEventListener([this](engine::Ref* sender) { btnTabTapped(sender); });
    // The tag is the size before the push, which is the position the button is about to take.
    button->setTag(static_cast<int>(_tabs.size()));
    button->setUserObject(content);
    _tabs.push_back(button);
    addChild(button);
}

void MenuLayoutTabs::setTab(int index, engine::Node* content) {
    if (ButtonToggle* button = getTabButton(index)) {
        // This swaps the link alone: neither the old nor the new content is shown or hidden here.
        button->setUserObject(content);
    }
}

ButtonToggle* MenuLayoutTabs::getTabButton(int index) const {
    return index >= 0 && index < static_cast<int>(_tabs.size()) ? _tabs[static_cast<size_t>(index)] : nullptr;
}

void MenuLayoutTabs::setSelectedTab(int index) {
    ButtonToggle* button = getTabButton(index);
    if (!button) {
        return;
    }
    // The old tab is switched off before the new one goes on, so selecting the current tab again
    // leaves it on and visible.
    if (_selectedTab) {
        _selectedTab->setToggleState(false);
        showContent(_selectedTab, false);
    }
    button->setToggleState(true);
    showContent(button, true);
    _selectedTab = button;
    // Runs last, so a callback that asks for the selected button already gets the new one.
    if (tabChangedCallback) {
        tabChangedCallback(this, index);
    }
}

void MenuLayoutTabs::btnTabTapped(engine::Ref* sender) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        setSelectedTab(node->getTag());
    }
}
