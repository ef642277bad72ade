// The popup that finds players by a part of their name (at least 2 bytes): all of
// them or only the online ones; each row opens that player's profile, and a button
// switches to the favourites. Typing asks the server 1 s after the last change,
// return asks at once. One search is out at a time: a filter entered while one is
// unanswered waits for that reply, which is then dropped as stale and the newest
// filter is sent. Shown at once. `_instance` is the newest one. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "community/MenuProfileList.h"
#include "engine/UIEditBox.h"
#include "ui/NameFilterSearch.h"

class MenuProfileSearch : public MenuProfileList, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "menu_psd/menu_profile_search.xml";
    static constexpr int kMaxFilterLength = 18;
    static constexpr size_t kMinFilterBytes = 2;
    static constexpr float kTypingDelay = 1.0f;
    static constexpr int kRequestActionTag = 7201;

    static MenuProfileSearch* _instance;

    // Autoreleased, or null when the layout, its edit box, row box or scroll view is
    // missing.
    static MenuProfileSearch* create();
    ~MenuProfileSearch() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

    // Sends the newest filter, or leaves it for the reply of the search still out.
    void requestList();
    void updateList(const VariantVector& players);
    ButtonSimple* createButton(int index, const VariantMap& player);

    // The newest filter entered; the one the search still out was sent with (empty
    // when none is out).
    const std::string& getFilter() const { return _search.getFilter(); }
    const std::string& getFilterInFlight() const { return _search.getFilterInFlight(); }
    engine::ui::EditBox* getEditBox() const { return _editBox; }

protected:
    MenuProfileSearch();
    std::string countText(int count) const override;

private:
    void sendSearch(const std::string& filter);
    void handleReply(const std::string& sentFilter, const VariantMap& reply);

    engine::ui::EditBox* _editBox = nullptr;
    NameFilterSearch _search;
};
