// The choice of the fleet's daily battle hour: the hour at which the fleet's six-hour
// battle window opens, picked with a slider in the device's hours and sent in GMT,
// which the server keeps. It opens at the fleet's current opening hour; nothing is
// sent on closing. Callers add it to the topmost node. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "ui/MenuPopupPsd.h"

#include <string>

namespace engine {
class Label;
namespace ui {
class Slider;
}
} // namespace engine
class ButtonSimple;

class MenuFleetBattleHour : public MenuPopupPsd {
public:
    static constexpr const char* kLayoutPath = "menu_psd/menu_cw_battle_time.xml";
    static constexpr int kLastHour = 23;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuFleetBattleHour* create();
    ~MenuFleetBattleHour() override;
    MenuFleetBattleHour(const MenuFleetBattleHour&) = delete;
    MenuFleetBattleHour& operator=(const MenuFleetBattleHour&) = delete;
    std::string getDescription() const override;

    using MenuPopupPsd::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // The window's text: the opening hour and the closing hour, in device hours.
    static std::string getBattleHourText(int hour);
    // Clamped to 0..23; shows the window and puts the slider there.
    void setBattleHour(int hour);
    int getBattleHour() const { return _battleHour; }
    // The chosen hour as the server keeps it.
    int getBattleHourGmt() const;
    void sliderChanged(engine::Ref* sender);
    // Sends the chosen hour and closes.
    void btnOkTapped();

    engine::ui::Slider* getSlider() const { return _slider; }
    engine::Label* getValueLabel() const { return _valueLabel; }
    ButtonSimple* getOkButton() const { return _okButton; }

private:
    MenuFleetBattleHour();

    int _battleHour = 0;
    engine::Label* _valueLabel = nullptr;
    engine::ui::Slider* _slider = nullptr;
    ButtonSimple* _okButton = nullptr;
};
