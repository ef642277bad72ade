// The popup of the active captain's harbour battles: the attacks he made on other
// harbours and those other players made on his, on two tabs, each a scrolling list
// of entries built once from the server's reply. The fleet screen opens it and adds
// it as its child; it removes itself when closed. At most one is live (`_instance`).
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Layer.h"
#include "foundation/BackButtonHandler.h"
#include "foundation/Variant.h"

#include <string>

namespace engine {
namespace ui {
class Scale9Sprite;
class ScrollView;
} // namespace ui
} // namespace engine
class ButtonTextWhite;

class MenuBattleLog : public engine::LayerColor, public BackButtonHandler {
public:
    static constexpr const char* kShipClassAtlas = "menu/ship_classes_icons_def.plist";
    static constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
    static constexpr float kPanelWidth = 960.0f;
    // The panel leaves this much of the window's height free.
    static constexpr float kPanelHeightMargin = 40.0f;
    static constexpr float kAnimationDuration = 0.5f;
    static constexpr float kOpenScale = 0.2f;
    static constexpr float kClosedScale = 0.1f;
    static constexpr float kTabMinWidth = 180.0f;
    static constexpr float kEntrySpacing = 10.0f;

    // The live log, or null.
    static MenuBattleLog* _instance;

    // Autoreleased, or null. `reply` is the server's answer to the battle request.
    static MenuBattleLog* create(const VariantMap& reply);
    ~MenuBattleLog() override;

    using engine::LayerColor::init;
    virtual bool init(const VariantMap& reply);
    std::string getDescription() const override;

    // Closes the log; the key is handled.
    bool backButtonPressed() override;
    // The panel shrinks away and the log then removes itself. Only the first call acts.
    void closeMenu();
    void btnCloseTapped();

    // Makes `tab` current: its list shows and the previous tab's list hides.
    void setSelectedTab(ButtonTextWhite* tab);
    // Highlights the tab and shows its list, or neither.
    void showTabContent(ButtonTextWhite* tab, bool on);
    // An empty vertical list of that size with bounce, anchored in its middle.
    engine::ui::ScrollView* createScrollView(const engine::Size& size);
    // The rounded frame of that size holding the entries of one log.
    engine::Node* createAttackBattleLog(const engine::Size& size);
    engine::Node* createDefenceBattleLog(const engine::Size& size);

    const VariantVector& getBattleAttacks() const { return _battleAttacks; }
    const VariantVector& getBattleDefences() const { return _battleDefences; }
    engine::Node* getPanelHolder() const { return _panelHolder; }
    engine::ui::Scale9Sprite* getBackground() const { return _background; }
    ButtonTextWhite* getCurrentTab() const { return _currentTab; }

protected:
    MenuBattleLog() = default;

private:
    engine::Node* createBattleLog(const engine::Size& size, const VariantVector& entries, bool isAttack);
    ButtonTextWhite* createTab(const std::string& textKey, engine::Node* list);

    VariantVector _battleAttacks;
    VariantVector _battleDefences;
    engine::Size _windowSize;
    engine::Node* _panelHolder = nullptr;
    engine::ui::Scale9Sprite* _background = nullptr;
    ButtonTextWhite* _currentTab = nullptr;
    bool _closing = false;
};
