// The common part of the two conquest-war declaration popups (war and pillage): the
// layout with its gold price button, which declares once and closes the popup, and
// the watch on the manager while the popup still exists, so that the player's own
// declaration, once the server has taken it, leads straight to assigning members.
// The kinds say what they declare and what opens then. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "fleets/ConquerManagerDelegate.h"
#include "foundation/GameServerDelegate.h"
#include "ui/MenuPopupPsd.h"

#include <string>

class ButtonPrice;

class MenuCWNotice : public MenuPopupPsd, public ConquerManagerDelegate, public GameServerDelegate {
public:
    static constexpr const char* kPriceButtonName = "#buttonPriceGold";

    ~MenuCWNotice() override;

    using MenuPopupPsd::init;
    // The layout and the price of the configuration key; false when the layout fails.
    virtual bool init(const std::string& layout, const std::string& priceKey, int countryID, int cityID);
    // Declares (after the log line `tapLine`), disables the price button and closes.
    void btnPriceTapped();

    int getCountryID() const { return _countryID; }
    int getCityID() const { return _cityID; }
    ButtonPrice* getPriceButton() const { return _priceButton; }

protected:
    MenuCWNotice() = default;

    // Sends the declaration.
    virtual void declare() = 0;
    virtual const char* getTapLine() const = 0;
    // Whether a change is the player's own declaration of `reason` for an attack the
    // manager holds.
    static bool isOwnDeclaration(const std::string& reason, const std::string& expected, int senderID,
                                 const VariantMap* held);

    int _countryID = 0;
    int _cityID = 0;
    ButtonPrice* _priceButton = nullptr;
};
