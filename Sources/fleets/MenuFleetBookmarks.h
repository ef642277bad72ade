// The popup with the fleets the player bookmarked (at most 20); each entry opens that
// fleet's popup, and a button switches to the fleet search. Hidden until the first
// reply. Every second it compares the number of bookmarks with the count it last asked
// for and asks the server again when they differ, so a bookmark added or removed in a
// fleet popup opened from it shows within a second. `_instance` is the open one.
// Callers add it to the topmost node at z 15. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "fleets/MenuFleetList.h"

class MenuFleetBookmarks : public MenuFleetList {
public:
    static constexpr const char* kLayout = "menu_psd/menu_fleet_bookmarks.xml";

    // The open bookmark list, or null.
    static MenuFleetBookmarks* _instance;

    // Autoreleased, or null when the layout or its scroll view is missing.
    static MenuFleetBookmarks* create();
    ~MenuFleetBookmarks() override;
    MenuFleetBookmarks(const MenuFleetBookmarks&) = delete;
    MenuFleetBookmarks& operator=(const MenuFleetBookmarks&) = delete;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;

    // The reply of "requestClansByIDs": its fleets when its "Result" is 0, else none.
    void updateBookmarks(const VariantMap& reply);
    ButtonSimple* createBookmark(int index, const VariantMap& clan);
    // The number of bookmarks the last request was made for.
    int getRequestedCount() const { return _requestedCount; }

private:
    MenuFleetBookmarks();
    void requestBookmarks();
    void checkBookmarks();
    void btnSearchTapped();

    int _requestedCount = 0;
};
