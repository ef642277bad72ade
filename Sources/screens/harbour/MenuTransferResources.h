// The resource transfer screen: steel, fuel and debris moved from the harbour of
// another nation into the active nation's harbour for a gold fee. The player picks
// the source by its flag and sets one slider per resource; each slider spans what
// the source holds, never more than the room left in the active harbour. The fee
// shows on the transfer button, a price dialog confirms and the account sends the
// request; its reply puts the sliders back at 0. Pushed by the harbour's transport
// button. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/UISlider.h"
#include "foundation/ResourceType.h"
#include "ui/MenuSceneLayer.h"

#include <array>
#include <functional>
#include <vector>

class ButtonPrice;
class ButtonToggle;
class NumberPrice;

class MenuTransferResources : public MenuSceneLayer {
public:
    // Shares its type with the nation start screens.
    static constexpr Type kType = 34;
    static constexpr int kConfirmZ = 15;
    static constexpr const char* kConfirmName = "confirmPopup";
    static constexpr int kMaxPercent = 100;
    // The three resources that move, in the order of the sliders.
    static constexpr std::array<ResourceType, 3> kResources = {RESOURCE_STEEL, RESOURCE_FUEL, RESOURCE_DEBRIS};

    using SliderCallback = std::function<void(engine::Ref*, engine::ui::Slider::EventType)>;

    // One resource's limit and widgets.
    struct Resource {
        // The most that can be moved from the selected source, never below 0.
        int maximum = 0;
        NumberPrice* source = nullptr;
        NumberPrice* amount = nullptr;
        engine::ui::Slider* slider = nullptr;
    };

    // The open transfer screen, or null.
    static MenuTransferResources* _instance;

    // Autoreleased, or null.
    static MenuTransferResources* create();
    ~MenuTransferResources() override;
    MenuTransferResources(const MenuTransferResources&) = delete;
    MenuTransferResources& operator=(const MenuTransferResources&) = delete;
    bool init() override;
    std::string getDescription() const override;

    // The nation number of the selected source, 0 when none.
    int getCurrNationID() const;
    // Makes the toggle the source and reads its limits; nothing when it already is.
    void setCurrNationButton(ButtonToggle* toggle);
    void btnNationTapped(engine::Ref* sender);
    // The limits and stocks of the selected source, then the amounts and the fee.
    void updateSrcResources();
    // The amounts of the slider positions and the fee on the transfer button.
    void updateNumPrice();
    void sldResourceEvent(engine::Ref* sender, engine::ui::Slider::EventType event);
    // Offers the price dialog when a source is selected and the gold covers the fee.
    void btnTransferTapped(engine::Ref* sender);
    // Sends the transfer of the amounts shown.
    void btnDoTransferTapped(engine::Ref* sender);

    // The amount the slider of that resource stands for.
    int getAmount(ResourceType type) const;
    const Resource& getResource(ResourceType type) const;
    const std::vector<ButtonToggle*>& getNationToggles() const { return _nationToggles; }
    ButtonToggle* getCurrNationToggle() const { return _currNationToggle; }
    ButtonPrice* getTransferButton() const { return _transferButton; }

private:
    friend class MenuSceneLayer;
    MenuTransferResources();

    engine::Node* createNationsBar();
    engine::Node* createSrcResInfo();
    engine::Node* createSliders();
    engine::ui::Slider* createSlider(ResourceType type, const SliderCallback& callback);
    void createTransferButton();
    void createTopInfo();
    Resource& resource(ResourceType type);
    void onTransferred();

    std::array<Resource, kResources.size()> _resources{};
    std::vector<ButtonToggle*> _nationToggles;
    ButtonToggle* _currNationToggle = nullptr;
    ButtonPrice* _transferButton = nullptr;
};
