// The popup in which a city's manager upgrades it: the production of the current and
// of the next level side by side, and the upgrade button priced in the fleet's steel,
// enabled while the fleet has enough (checked again every second). A tap sends the
// upgrade and closes; at the last level both sides show it and the manager refuses
// the command. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "ui/MenuPopupPsd.h"

#include <string>

namespace engine {
namespace ui {
class Widget;
}
} // namespace engine

class MenuCWUpgrade : public MenuPopupPsd {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_upgrade.xml";
    static constexpr const char* kButtonScheduleKey = "updateBtnUpgrade";
    static constexpr float kButtonSeconds = 1.0f;
    static const engine::Color4B kCostShort;
    static const engine::Color4B kCostCovered;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWUpgrade* create(int countryID, int cityID);
    ~MenuCWUpgrade() override;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    virtual bool init(int countryID, int cityID);
    void buttonPsdTapped(engine::Ref* sender) override;

    // The level an upgrade from `level` reaches: one more, at most the last.
    static int getNextLevel(int level);
    void updateBtnUpgrade();
    void btnUpgradeTapped();

    engine::ui::Widget* getUpgradeButton() const { return _buttonUpgrade; }

protected:
    MenuCWUpgrade();

private:
    void showProduction(const std::string& node, int level);

    int _countryID = 0;
    int _cityID = 0;
    int _nextLevel = 1;
    engine::ui::Widget* _buttonUpgrade = nullptr;
    engine::Node* _value = nullptr;
};
