// What the favourites list and the player search share: the player rows built from
// the layout's "#button_player" template (a tap opens that player's profile on the
// topmost node), the row box refilled with all or only the online players, the two
// filter toggles and the count label. Not shown by itself; engine thread;
// reference-counted node owned by the scene graph.
#pragma once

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
class ButtonToggle;
class MenuLayoutBox;

class MenuProfileList : public MenuPopupPsd, public GameServerDelegate {
public:
    static constexpr int kPopupZ = 15;
    static constexpr float kRowSpacing = 10.0f;
    static constexpr float kAvatarSize = 72.0f;
    static constexpr float kFleetIconSize = 32.0f;
    static constexpr const char* kCheckBookmarksKey = "checkBookmarks";
    static constexpr float kCheckBookmarksInterval = 1.0f;

    // Every player, or only the online ones.
    void touchAll(engine::Ref* sender);
    void touchOnline(engine::Ref* sender);
    bool isOnlineFilter() const { return _onlineFilter; }
    const VariantVector& getPlayers() const { return _players; }

    // One player row; null without the template.
    ButtonSimple* createPlayerRow(const VariantMap& player);
    MenuLayoutBox* getRowBox() const { return _rowBox; }

protected:
    MenuProfileList() = default;

    // Finds the shared nodes and wires the toggles; false without the scroll view (and
    // the row box, when `rowBoxRequired`).
    bool initList(bool rowBoxRequired);
    engine::Node* findNode(const std::string& name) const;
    // Rebuilds the rows of `_players` under the filter given, then sets the count label.
    void listPlayers(bool onlineOnly);
    // "%d/20" or "%d".
    virtual std::string countText(int count) const = 0;
    void setCount(int count);
    // Opens `popup` on the topmost node at the popups' z.
    static void openOnTopmost(engine::Node* popup);
    // The number badge of the switch button: the favourites count in full.
    void updateBadge(const std::string& buttonName);

    VariantVector _players;

private:
    void openProfile(engine::Ref* sender);

    MenuLayoutBox* _rowBox = nullptr;
    engine::ui::ScrollView* _scrollView = nullptr;
    engine::Size _minInnerSize;
    ButtonToggle* _toggleAll = nullptr;
    ButtonToggle* _toggleOnline = nullptr;
    bool _onlineFilter = false;
};
