// The add-nation screen (screen type 34), pushed from the nation hub: the flags of
// the nations on offer that have no captain yet and a pager with one page per flag,
// where a nation is opened for its gold price. A nation that may not start is locked
// until any captain of the account reaches level 25. A flag tap scrolls to its page
// and a page turn selects its flag. The server decides whether the player can pay;
// the account model creates the captain and moves on to the nation hub.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <vector>

namespace engine {
namespace ui {
class PageView;
class Widget;
} // namespace ui
} // namespace engine
class ButtonToggle;

class MenuAddNation : public MenuSceneLayer {
public:
    static constexpr Type kType = 34;
    static constexpr float kGoldRightMargin = 180.0f;
    static constexpr float kGoldTopMargin = 40.0f;
    static constexpr int kGoldZ = 3;

    // The open add-nation screen, or null.
    static MenuAddNation* _instance;

    // Autoreleased and showing the page of `nationID` (the first page when it has
    // none), or null.
    static MenuAddNation* create(int nationID);
    ~MenuAddNation() override;
    MenuAddNation(const MenuAddNation&) = delete;
    MenuAddNation& operator=(const MenuAddNation&) = delete;

    using MenuSceneLayer::init;
    bool init(int nationID);
    std::string getDescription() const override;

    // Turns the previous flag off and this one on; null only clears.
    void setFlagSelected(ButtonToggle* flag);
    // The index of the flag of the nation, -1 when none.
    int getPageIndexByNationID(int nationID) const;
    // Select the flag of the page and show it, at once or by scrolling.
    void jumpToPage(int index);
    void scrollToPage(int index);
    void btnFlagTapped(engine::Ref* sender);
    void pageTurned();

    // ---- Read by tests.
    engine::ui::PageView* getPager() const { return _pager; }
    ButtonToggle* getSelectedFlag() const { return _selectedFlag; }
    const std::vector<ButtonToggle*>& getFlags() const { return _flags; }

private:
    MenuAddNation();

    engine::Node* createFlags();
    engine::ui::PageView* createNationPages();
    // The page of a NATION row; null for an empty row.
    engine::ui::Widget* createNationInfo(const VariantMap& nation, const engine::Size& pageSize);
    // Locked nations open only once a captain has come far enough.
    static bool isOpenable(const VariantMap& nation);
    ButtonToggle* flagAt(int index) const;

    std::vector<VariantMap> _nations;
    engine::ui::PageView* _pager = nullptr;
    ButtonToggle* _selectedFlag = nullptr;
    std::vector<ButtonToggle*> _flags;
    // The NATION row of each flag, in flag order.
    std::vector<size_t> _flagRows;
};
