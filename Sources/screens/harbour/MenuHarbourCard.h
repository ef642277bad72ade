// One located harbour in the located-harbours list: the owner's avatar and name,
// his fuel and steel, and how old the report is. A toggle whose on state (grey) marks
// the selected card; a tap hands the card to the list. Owns the lock's HarbourData,
// which the intelligence report of the selected card reads; the card's tag is the
// lock's id. Engine thread; reference-counted node owned by the list's card box.
#pragma once

#include "screens/harbour/HarbourData.h"
#include "ui/ButtonToggle.h"

#include <functional>

namespace engine {
class Label;
}
class MenuBubbleText;
class MenuLayoutBox;
class MenuMemberIcon;
class NumberPriceShort;

class MenuHarbourCard : public ButtonToggle {
public:
    using TapCallback = std::function<void(MenuHarbourCard*)>;

    static constexpr float kWidth = 320.0f;
    static constexpr float kHeight = 100.0f;
    static constexpr const char* kSelectedImage = "menu_button_grey.png";
    static constexpr float kAvatarSize = 77.0f;

    // Autoreleased, or null (also for a lock map without "HarbourCharID").
    static MenuHarbourCard* create(const VariantMap& lock, const TapCallback& callback);
    using ButtonToggle::init;
    virtual bool init(const VariantMap& lock, const TapCallback& callback);
    std::string getDescription() const override;

    // Takes the lock's new state and shows it; a map that names no lock changes nothing.
    void updateData(const VariantMap& lock);
    // The owner's avatar, made once and refreshed by updateData().
    void createIcon();

    HarbourData data;

    MenuMemberIcon* getAvatar() const { return _avatar; }
    MenuBubbleText* getNameBubble() const { return _nameBubble; }
    NumberPriceShort* getFuelPrice() const { return _fuel; }
    NumberPriceShort* getSteelPrice() const { return _steel; }
    engine::Label* getAgeLabel() const { return _ageLabel; }

protected:
    MenuHarbourCard() = default;

private:
    void showAge();
    void layOut();

    MenuLayoutBox* _topBox = nullptr;
    MenuMemberIcon* _avatar = nullptr;
    MenuLayoutBox* _textColumn = nullptr;
    MenuLayoutBox* _resourcesRow = nullptr;
    MenuBubbleText* _nameBubble = nullptr;
    NumberPriceShort* _fuel = nullptr;
    NumberPriceShort* _steel = nullptr;
    engine::Label* _ageLabel = nullptr;
};
