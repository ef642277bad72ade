// The popup with the player's favourite players (at most 20), all of them or only the
// online ones; each row opens that player's profile, and a button switches to the
// player search. Every second it compares the account's favourites with the count it
// last asked for and asks the server again when they differ. Hidden until the first
// reply. `_instance` is the newest one. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "community/MenuProfileList.h"

class MenuProfileBookmarks : public MenuProfileList {
public:
    static constexpr const char* kLayout = "menu_psd/menu_profile_bookmarks.xml";
    static constexpr int kMaxFavorites = 20;

    static MenuProfileBookmarks* _instance;

    // Autoreleased, or null when the layout or its scroll view is missing.
    static MenuProfileBookmarks* create();
    ~MenuProfileBookmarks() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // The reply of "requestPlayersByIDs": the players when its "Result" is 0, else none.
    void updateBookmarks(const VariantMap& reply);
    ButtonSimple* createBookmark(int index, const VariantMap& player);
    // The number of favourites the last request was made for.
    int getRequestedCount() const { return _requestedCount; }

protected:
    MenuProfileBookmarks();
    std::string countText(int count) const override;

private:
    void requestBookmarks();
    void checkBookmarks();

    int _requestedCount = 0;
};
