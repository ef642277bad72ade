/*
 * Fills the loaded layout once, in init, from the gold amount given to create and the premium days
 * read from GamePlayer. Both premium buttons and the store button share one handler, which pushes
 * MenuStore on top, while the OK handler calls pickupDailyBonus and closes. Later changes to the
 * premium days do not reach the texts of an open popup.
 */
#include "screens/harbour/MenuDaily.h"

#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuStore.h"
#include "ui/PsdScene.h"

#include <new>
#include <string>

namespace {

// The store's premium page, where the offer of the popup leads.
constexpr int kPremiumCategory = 5;

} // namespace

MenuDaily* MenuDaily::create(int goldAmount) {
    auto* popup = new (std::nothrow) MenuDaily(goldAmount);
    if (popup && popup->init()) {
        // Only a popup whose init succeeded is autoreleased; a failed one is deleted directly and
        // the caller gets null.
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuDaily::MenuDaily(int amount) : _goldAmount(amount) {}

MenuDaily::~MenuDaily() { KVLog("MenuDaily destroy (%p)", static_cast<void*>(this)); }

std::string MenuDaily::getDescription() const { return "MenuDaily"; }

bool MenuDaily::init() {
    // The base init has to come first, since getPsdScene and the lookups below work on the layout
    // it loads.
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    KVLog("MenuDaily create (%p)", static_cast<void*>(this));
    PsdScene* layout = getPsdScene();
    const auto toStore = [this](engine::Ref* sender) { btnStoreTapped(sender); };
    const int premiumDays = GamePlayer::getInstance()->getPremiumDays();
    // The two conditions are opposites, so one of the buttons shows at a time: 0 days shows
    // kButtonDisabled, 3 days shows kButtonEnabled with the text "3".
    Helper::findNodeByNameSetVisible(layout, kButtonDisabled, premiumDays == 0);
    Helper::findNodeByNameSetVisible(layout, kButtonEnabled, premiumDays != 0);
    Helper::findButtonByNameSetTouchFunction(layout, kButtonDisabled, toStore);
    Helper::findButtonByNameSetTouchFunction(layout, kButtonEnabled, toStore);
    // The search for "DAYS" starts at the enabled button, not at the whole layout; "COUNT" is
    // likewise looked up under "regular".
    Helper::findNodeByNameSetText(Helper::findNodeByName(layout, kButtonEnabled), "DAYS", std::to_string(premiumDays));

    Helper::findNodeByNameSetText(Helper::findNodeByName(layout, "regular"), "COUNT", std::to_string(_goldAmount));

    Helper::findNodeByNameSetVisible(layout, kButtonStore, true);
    Helper::findButtonByNameSetTouchFunction(layout, kButtonStore, toStore);
    Helper::findNodeByNameSetVisible(layout, "LS_DAILY_BONUS_BANNER_STORE", true);

    Helper::findButtonByNameSetTouchFunction(layout, kButtonOK, [this](engine::Ref* sender) { btnOKTapped(sender); });

    // The bonus is taken with "OK" only.
    _blockCancel = true;
    if (engine::ui::Widget* closeButton = getCloseButton()) {
        closeButton->setVisible(false);
    }
    return true;
}

void MenuDaily::btnStoreTapped(engine::Ref* /*sender*/) {
    if (MenuStore* store = MenuStore::create(kPremiumCategory)) {
        GameLogic::getInstance()->pushSceneLayer(store, true, true);
    }
}

void MenuDaily::btnOKTapped(engine::Ref* /*sender*/) {
    GamePlayer::getInstance()->pickupDailyBonus();
    close();
}
