// The overlay on which the player picks one of their built, free ships of a class
// (variants included): a dimmed window with a panel of ship buttons in two rows, a
// title and a close button. The chosen ship becomes the active ship and the opener's
// completion callback runs once; closing without a choice calls nothing. Once a
// choice or a close has begun, further taps and the back key do nothing while the
// panel shrinks away. The opener sets the callback after create() and adds the
// overlay as its child. Engine thread; reference-counted node owned by its parent.
#pragma once

#include "engine/Layer.h"
#include "foundation/BackButtonHandler.h"

#include <functional>
#include <string>
#include <vector>

class MenuLayoutBox;

class MenuSelectPlayerShipByClass : public engine::LayerColor, public BackButtonHandler {
public:
    static constexpr float kAnimationDuration = 0.5f;
    static constexpr float kOpenStartScale = 0.2f;
    static constexpr float kCloseEndScale = 0.1f;
    static constexpr float kShipButtonWidth = 280.0f;
    static constexpr float kShipButtonHeight = 180.0f;
    static constexpr float kSpacing = 10.0f;
    // The panel reaches this much past the ship list.
    static constexpr float kPanelExtraWidth = 50.0f;
    static constexpr float kPanelExtraHeight = 120.0f;
    static constexpr const char* kPanelFrame = "menu_panel_back_blue.png";
    static constexpr const char* kCloseSound = "sounds/ui/light_typing.ogg";

    // Autoreleased, or null; `shipClass` is an EShipClass.
    static MenuSelectPlayerShipByClass* create(int shipClass);

    using engine::LayerColor::init;
    virtual bool init(int shipClass);
    std::string getDescription() const override;
    // Closes the overlay; the key is handled.
    bool backButtonPressed() override;

    // How many ships the first of the two rows takes.
    static size_t firstRowCount(size_t ships) { return ships == 4 ? 2 : 3; }

    // The ship IDs on offer, in the account's order.
    const std::vector<int>& getShipIDs() const { return _shipIDs; }
    // The player chose this ship: it becomes active, the overlay closes, then the
    // callback runs. Nothing once a choice or close has begun.
    void btnShipTouched(int shipID);
    // Shrinks the panel away and removes the overlay. Only the first call acts.
    void btnCloseTapped();
    bool isClosing() const { return _closing; }

    engine::Node* getContainer() const { return _container; }
    engine::Node* getPanel() const { return _panel; }
    // The vertical box of rows; each row is a horizontal box of ship buttons.
    MenuLayoutBox* getShipList() const { return _shipList; }

    // Runs once a ship was chosen; empty by default.
    std::function<void()> callback;

protected:
    MenuSelectPlayerShipByClass() = default;

private:
    MenuLayoutBox* createShips(int shipClass);
    engine::Node* createSingleShipButton(int shipID, int shipType, const std::string& name);
    void createPanel();

    std::vector<int> _shipIDs;
    engine::Node* _container = nullptr;
    engine::Node* _panel = nullptr;
    MenuLayoutBox* _shipList = nullptr;
    bool _closing = false;
};
