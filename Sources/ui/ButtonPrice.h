// A button that shows a price: a caption, the icon of the resource and the amount.
// Once a second it checks whether the player can pay and turns the amount red when
// not; for a resource that can be bought for gold it then shows what is missing and
// its gold price, and a tap offers that purchase (or the store's gold page) instead
// of calling the click callback. Built by screens and by the layout loader.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/ResourceType.h"
#include "ui/ButtonSimple.h"

#include <functional>
#include <string>

class MenuLayoutBox;

class ButtonPrice : public ButtonSimple {
public:
    using ClickCallback = std::function<void(ButtonPrice*)>;

    static constexpr const char* kPressedImage = "menu_button_yellow.png";
    static constexpr const char* kBlickImage = "menu_button_blick.png";
    static constexpr const char* kEnoughKey = "updateEnough";
    static constexpr float kEnoughInterval = 1.0f;
    static constexpr float kRowSpacing = 5.0f;
    static constexpr float kMissingSpacing = 30.0f;
    static constexpr float kDelimiterHeight = 20.0f;
    // Room on both sides of the row, and the narrowest a finger can hit.
    static constexpr float kRowPadding = 40.0f;
    static constexpr float kMinWidth = 180.0f;
    static constexpr float kRowHeightFactor = 1.1f;
    // The store's page of gold products.
    static constexpr int kGoldStoreCategory = 3;
    static constexpr int kDialogZ = 15;

    // Autoreleased, or null. `image` is an atlas frame, `textKey` a localisation key.
    static ButtonPrice* create(const std::string& image, const std::string& textKey, int resourceType, int price);
    ~ButtonPrice() override;

    using ButtonSimple::init;
    virtual bool init(const std::string& image, const std::string& textKey, int resourceType, int price);
    std::string getDescription() const override;

    // The icon of a resource (an autoreleased sprite), or null for a type without one.
    static engine::Sprite* createIconByType(int resourceType);
    // What the player has of a resource; 0 for types that are not counted.
    static int getAmount(int resourceType);

    // Called on a tap when the player can pay.
    void addClickEventListener(const ClickCallback& callback) { clickCallback = callback; }
    // Each rebuilds the row only when the value changes; whether the player can pay
    // is decided again by the next check.
    void setPrice(int price);
    void setResType(int resourceType);
    void setText(const std::string& textKey);
    void setTextFontSize(float size);
    // Never narrower than the row and its padding, nor smaller than the normal image.
    void setContentSize(const engine::Size& size) override;

    const std::string& getText() const { return text; }
    int getResourceType() const { return resType; }
    int getPrice() const { return price; }
    bool isEnough() const { return enough; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Label* getTextLabel() const { return textLabel; }
    engine::Sprite* getIcon() const { return icon; }
    MenuLayoutBox* getContentBox() const { return contentBox; }

    // The tap: the callback when the player can pay, else the way to the resource.
    void btnTouched();

protected:
    ButtonPrice() = default;

    void updateContentLayout();
    void updateEnough(float dt);
    // True when buying the missing amount can help; otherwise shows why not.
    bool checkForMaximumDepotAmount();

    bool enough = true;
    int resType = RESOURCE_NONE;
    int price = 0;
    std::string text;
    engine::Label* priceLabel = nullptr;
    engine::Label* textLabel = nullptr;
    engine::Sprite* icon = nullptr;
    MenuLayoutBox* contentBox = nullptr;
    ClickCallback clickCallback;

private:
    MenuLayoutBox* createMissingRow();
    void openBuyForGold(int missing);
};
