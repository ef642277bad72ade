// What the fleet search and the fleet bookmark list share: the fleet entries built
// from the layout's "#button_fleet" template (a tap opens that fleet's popup on the
// topmost node and the list stays open), and the entry box refilled in the server's
// order inside the scroll view, which is fitted around the entries and scrolled to the
// top. Not shown by itself; engine thread; reference-counted node owned by the scene
// graph.
#pragma once

#include "engine/Types.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <string>

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class MenuLayoutBox;

class MenuFleetList : public MenuPopupPsd, public GameServerDelegate {
public:
    static constexpr int kPopupZ = 15;
    static constexpr float kEntrySpacing = 10.0f;
    static constexpr float kIconSize = 72.0f;
    // A fleet holds at most this many members.
    static constexpr int kMaxMembers = 50;
    static constexpr const char* kCheckBookmarksKey = "checkBookmarks";
    static constexpr float kCheckBookmarksInterval = 1.0f;

    // One entry, tagged with the fleet's "ID"; `index` from 0 is its place in the list.
    // Null without the template.
    ButtonSimple* createFleetEntry(int index, const VariantMap& clan);
    // The box of the entries (null when the layout has none) and the scroll view.
    MenuLayoutBox* getEntryBox() const { return _entryBox; }
    engine::ui::ScrollView* getScrollView() const { return _scrollView; }

protected:
    MenuFleetList() = default;

    // Finds the scroll view and the entry box and remembers the view's inner size;
    // false without the scroll view (and the entry box, when `entryBoxRequired`).
    bool initList(bool entryBoxRequired);
    engine::Node* findNode(const std::string& name) const;
    // Replaces the entries by one per fleet map of `clans`, in their order; the number
    // of entries made.
    int listFleets(const VariantVector& clans);
    // Adds `popup` to the topmost node at the popups' z.
    static void openOnTopmost(engine::Node* popup);

private:
    void openFleet(engine::Ref* sender);

    MenuLayoutBox* _entryBox = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Size _minInnerSize;
};
