// The intelligence report on one located enemy harbour, the right-hand panel of the
// located-harbours list: the owner with his flag, level, steel and fuel; the
// protection, the report's age and how long the location holds; the defending ships
// and the defence weapons; and the attack, update and delete buttons. It reads the
// selected card's HarbourData, which it does not own; the list rebuilds it whenever
// that data changes. Its server replies go with it. Engine thread; reference-counted
// node owned by the list's report holder.
#pragma once

#include "engine/Node.h"
#include "engine/UIWidget.h"
#include "foundation/GameServerDelegate.h"

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonPrice;
class ButtonSimple;
class HarbourData;
class MenuLayoutTable;

class MenuHarbourInfo : public engine::Node, public GameServerDelegate {
public:
    static constexpr float kBottomBarHeight = 80.0f;
    static constexpr float kContentSpacing = 20.0f;
    static constexpr float kSectionSpacing = 10.0f;
    // An update makes sense once the report is a few seconds old.
    static constexpr int kUpdateAfterSeconds = 3;
    static constexpr float kShipCardWidth = 220.0f;
    static constexpr float kShipCardHeight = 140.0f;
    // Ship cards lie on the table at a slant of up to this many degrees either way.
    static constexpr float kShipTiltDegrees = 5.0f;
    static constexpr const char* kFlagAtlas = "menu/m_button_flag.plist";
    static constexpr const char* kDefenceAtlas = "menu/menu_defence_def.plist";
    static constexpr const char* kLevelLabelName = "lblLevel";

    // Autoreleased, or null. Without data the report says only "LS_EMPTY".
    static MenuHarbourInfo* create(const HarbourData* data, const engine::Size& size);
    using engine::Node::init;
    virtual bool init(const HarbourData* data, const engine::Size& size);
    std::string getDescription() const override;

    void setDeleteTouchFunction(const engine::ui::Widget::ClickCallback& callback);
    // Each disables its button: a report sends at most one attack and one update.
    void btnAttackTapped(ButtonPrice* button);
    void btnUpdateTapped(ButtonPrice* button);

    engine::ui::ScrollView* getScroll() const { return _scroll; }
    ButtonPrice* getAttackButton() const { return _attackButton; }
    ButtonPrice* getUpdateButton() const { return _updateButton; }
    ButtonSimple* getDeleteButton() const { return deleteButton; }
    MenuLayoutTable* getDefendersTable() const { return _defendersTable; }
    MenuLayoutTable* getDefenceTable() const { return _defenceTable; }

protected:
    MenuHarbourInfo() = default;

    engine::Node* createName();
    engine::Node* createSectionFlag();
    engine::Node* createResourcesList();
    engine::Node* createSectionReportTime();
    engine::Node* createSectionDefenders();
    void createShipInTable(MenuLayoutTable* table, int shipType);
    engine::Node* createSectionDefence();
    void addWeaponIconToTable(MenuLayoutTable* table, int weaponType, int level);
    engine::Node* createDefenceWeaponIcon(int weaponType, int level);

    engine::Size size;
    const HarbourData* data = nullptr;
    ButtonSimple* deleteButton = nullptr;

private:
    void createContent();
    void createBottomBar();
    // The owner's nation flag with his level on it; no flag for a slot outside the
    // nation list.
    engine::Node* createFlag();

    engine::ui::ScrollView* _scroll = nullptr;
    ButtonPrice* _attackButton = nullptr;
    ButtonPrice* _updateButton = nullptr;
    MenuLayoutTable* _defendersTable = nullptr;
    MenuLayoutTable* _defenceTable = nullptr;
};
