// The dialog that moves the account's crew experience, for gold, into a crew team's
// battle experience towards its next training. A slider chooses the amount in steps
// of 10 up to what the team still misses (never more than the account has); the
// price button sends the transfer and closes the dialog. Opened by the crew screen;
// engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPrice.h"

namespace engine {
class Label;
namespace ui {
class Slider;
}
} // namespace engine
class ButtonSailor;
class MenuLayoutBox;

class MenuSailorCrewXP : public MenuPrice {
public:
    static constexpr int kStep = 10;
    static constexpr int kNoTeam = 7;
    // Battle experience counts in units this much finer than crew experience points.
    static constexpr int kBattleXPPerPoint = 60;
    static constexpr float kSliderWidth = 512.0f;
    // The slider reaches a little past the largest amount, so its end gives exactly that.
    static constexpr int kSliderOverhang = 5;

    // Autoreleased, or null when the ship has no such team.
    static MenuSailorCrewXP* createWith(int shipID, int team);
    ~MenuSailorCrewXP() override;
    std::string getDescription() const override;

    using MenuPrice::init;
    bool initWith(int shipID, int team);

    // The amount a slider percent gives: the percent rounded to the nearest multiple of
    // 10 (halves up), at least 10, and never above `largest`.
    static int amountForPercent(int percent, int largest);
    // Crew experience points the team misses, bounded to 0 .. what the account has.
    static int largestAmount(int xpNeeded, int battleXP, int accountCrewXP);

    void sldAddCrewXPChanged(engine::Ref* sender, int event);
    void setAddCrewXP(int percent);
    void btnPriceTapped(engine::Ref* sender);

    int getLargestAmount() const { return _largest; }
    int getAmount() const { return _amount; }
    engine::ui::Slider* getSlider() const { return _slider; }
    engine::Label* getAmountLabel() const { return _amountLabel; }
    engine::Label* getPriceLabel() const { return _priceLabel; }
    engine::Label* getCrewXPLabel() const { return _crewXPLabel; }
    ButtonSailor* getSailorIcon() const { return _sailorIcon; }

protected:
    MenuSailorCrewXP() = default;

private:
    engine::Node* createContent(int shipClass, const VariantMap& sailor);
    engine::Node* createTransferArrow();

    int _shipID = 0;
    int _team = kNoTeam;
    ButtonSailor* _sailorIcon = nullptr;
    int _largest = 0;
    int _amount = 0;
    engine::Label* _amountLabel = nullptr;
    engine::Label* _priceLabel = nullptr;
    MenuLayoutBox* _priceBox = nullptr;
    engine::ui::Slider* _slider = nullptr;
    engine::Label* _crewXPLabel = nullptr;
};
