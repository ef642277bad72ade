// The overlay on which the player picks one of their built, free ships of a class
// (variants included); the chosen ship becomes the active ship and the opener's
// completion callback runs. The opener sets the callback after create() and adds the
// overlay as its child. For now the window-sized dark layer with the ships it offers
// and the choice and close operations; the panel, the ship buttons and the open and
// close animations come with the fleet development screens, and closing removes it
// at once.
// Engine thread; reference-counted node owned by its parent.
#pragma once

#include "engine/Layer.h"
#include "foundation/BackButtonHandler.h"

#include <functional>
#include <vector>

class MenuSelectPlayerShipByClass : public engine::LayerColor, public BackButtonHandler {
public:
    // Autoreleased, or null; `shipClass` is an EShipClass.
    static MenuSelectPlayerShipByClass* create(int shipClass);

    using engine::LayerColor::init;
    virtual bool init(int shipClass);
    std::string getDescription() const override;
    // Closes the overlay; the key is handled.
    bool backButtonPressed() override;

    // The ship IDs on offer, in the account's order.
    const std::vector<int>& getShipIDs() const { return _shipIDs; }
    // The player chose this ship: it becomes active, the overlay closes, then the
    // callback runs.
    void btnShipTouched(int shipID);
    void btnCloseTapped();

    // Runs once a ship was chosen; empty by default.
    std::function<void()> callback;

protected:
    MenuSelectPlayerShipByClass() = default;

private:
    std::vector<int> _shipIDs;
};
