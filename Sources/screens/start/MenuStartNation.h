// The nation start screen (screen type 34), the first screen of an account without
// any captain: a strip of the flags of the nations on offer and a pager with one page
// per flag (name, flag, description) where a nation that may start is chosen with
// its select button. A flag tap scrolls to its page and a page turn selects its flag.
// The account model creates the captain and moves on to the nation hub.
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

class MenuStartNation : public MenuSceneLayer {
public:
    static constexpr Type kType = 34;
    // The box of flags and pager stands this much below the middle of the screen.
    static constexpr float kBoxLowering = 100.0f;

    // The open start screen, or null.
    static MenuStartNation* _instance;

    // Autoreleased, or null.
    static MenuStartNation* create();
    ~MenuStartNation() override;
    MenuStartNation(const MenuStartNation&) = delete;
    MenuStartNation& operator=(const MenuStartNation&) = delete;

    bool init() override;
    std::string getDescription() const override;

    // Turns the previous flag off and this one on; null only clears.
    void setFlagSelected(ButtonToggle* flag);
    void btnFlagTapped(engine::Ref* sender);
    void pageTurned();

    // ---- Read by tests.
    engine::ui::PageView* getPager() const { return _pager; }
    ButtonToggle* getSelectedFlag() const { return _selectedFlag; }
    const std::vector<ButtonToggle*>& getFlags() const { return _flags; }

protected:
    MenuStartNation();

private:
    friend class MenuSceneLayer;

    engine::Node* createFlags();
    engine::ui::PageView* createNationPages();
    // The page of the NATION row at `rowPosition`; null for an empty row.
    engine::ui::Widget* createNationInfo(int rowPosition, const engine::Size& pageSize);
    void selectNation(int rowPosition);

    std::vector<VariantMap> _nations;
    engine::ui::PageView* _pager = nullptr;
    ButtonToggle* _selectedFlag = nullptr;
    std::vector<ButtonToggle*> _flags;
    // The NATION row of each flag, in flag order.
    std::vector<int> _flagRows;
};
