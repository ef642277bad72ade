// The popup that finds fleets by a part of their name (at least 2 bytes); each entry
// opens that fleet's popup, and a button with the bookmark count switches to the
// fleet bookmarks. Typing asks the server 1 s after the last change, return asks at
// once. One search is out at a time: a filter entered while one is unanswered waits
// for that reply, which is then dropped as stale and the newest filter is sent.
// Shown at once with an empty list. `_instance` is the open one; a join in a fleet
// popup closes it. Callers add it to the topmost node at z 15. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/UIEditBox.h"
#include "fleets/MenuFleetList.h"
#include "ui/NameFilterSearch.h"

class MenuFleetSearch : public MenuFleetList, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_fleet_search.xml";
    static constexpr int kMaxFilterLength = 18;
    static constexpr size_t kMinFilterBytes = 2;
    static constexpr float kTypingDelay = 1.0f;
    static constexpr int kRequestActionTag = 7202;

    // The open search popup, or null.
    static MenuFleetSearch* _instance;

    // Autoreleased, or null when the layout, its edit box, entry box or scroll view is
    // missing.
    static MenuFleetSearch* create();
    ~MenuFleetSearch() override;
    MenuFleetSearch(const MenuFleetSearch&) = delete;
    MenuFleetSearch& operator=(const MenuFleetSearch&) = delete;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;
    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    // Sends the newest filter, or leaves it for the reply of the search still out.
    void requestClanList();
    void updateClanList(const VariantVector& clans);
    ButtonSimple* createClanButton(int index, const VariantMap& clan);

    // The newest filter entered; the one the search still out was sent for (empty when
    // none is out).
    const std::string& getFilter() const { return _search.getFilter(); }
    const std::string& getFilterInFlight() const { return _search.getFilterInFlight(); }
    engine::ui::EditBox* getEditBox() const { return _editBox; }
    int getShownCount() const { return _shownCount; }

private:
    MenuFleetSearch();
    void sendSearch(const std::string& filter);
    void handleClansByNameFilterReceived(const std::string& sentFilter, const VariantMap& reply);
    void updateBookmarksBadge();
    void btnBookmarksTapped();

    engine::ui::EditBox* _editBox = nullptr;
    engine::Node* _count = nullptr;
    NameFilterSearch _search;
    int _shownCount = 0;
};
