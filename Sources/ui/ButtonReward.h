// A button that shows a reward the way price buttons show a cost: caption, icon and
// a white amount, without any check of what the player has. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <functional>
#include <string>

class MenuLayoutBox;

class ButtonReward : public ButtonSimple {
public:
    using ClickCallback = std::function<void(ButtonReward*)>;

    static constexpr const char* kImage = "menu_button_white.png";
    static constexpr const char* kPressedImage = "menu_button_yellow.png";

    // Autoreleased, or null. `textKey` is a localisation key.
    static ButtonReward* create(const std::string& textKey, int resourceType, int amount);
    ~ButtonReward() override;

    using ButtonSimple::init;
    virtual bool init(const std::string& textKey, int resourceType, int amount);
    std::string getDescription() const override;

    void addClickEventListener(const ClickCallback& callback) { clickCallback = callback; }
    void setPrice(int amount);
    void setResType(int resourceType);
    void setText(const std::string& textKey);
    void setTextFontSize(float size);
    void setContentSize(const engine::Size& size) override;

    const std::string& getText() const { return text; }
    int getResourceType() const { return resType; }
    int getPrice() const { return price; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Label* getTextLabel() const { return textLabel; }
    engine::Sprite* getIcon() const { return icon; }
    MenuLayoutBox* getContentBox() const { return contentBox; }

    void btnTouched();

protected:
    ButtonReward() = default;

    void updateContentLayout();

    int resType = 0;
    int price = 0;
    std::string text;
    engine::Label* priceLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Sprite* icon = nullptr;
    MenuLayoutBox* contentBox = nullptr;
    ClickCallback clickCallback;
};
