/*
 * Shows a price and decides what a tap does by whether the player can pay it. The flag `enough`
 * drives both: updateContentLayout builds either the normal row or a row with the shortage and its
 * cost in gold, and btnTouched either runs clickCallback or leads to a way of getting the
 * resource. A scheduled updateEnough compares the player's amount with the price and rebuilds the
 * row when the answer changes. Setters rebuild the row as well, so pointers to its labels and icon
 * do not outlast a change.
 */
#include "ui/ButtonPrice.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuStore.h"
#include "ui/ButtonPriceRow.h"
#include "ui/MenuCrewPointsForGold.h"
#include "ui/MenuDebrisForGold.h"
#include "ui/MenuFuelForGold.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuMessage.h"
#include "ui/MenuSimple.h"
#include "ui/MenuSteelForGold.h"

#include <algorithm>
#include <new>

ButtonPrice* ButtonPrice::create(const std::string& image, const std::string& textKey, int resourceType, int price) {
    auto* button = new (std::nothrow) ButtonPrice();
    if (button && button->init(image, textKey, resourceType, price)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

ButtonPrice::~ButtonPrice() { unschedule(kEnoughKey); }

bool ButtonPrice::init(const std::string& image, const std::string& textKey, int resourceType, int amount) {
    if (!ButtonSimple::init(image, kPressedImage, "", engine::ui::TextureResType::PLIST)) {
        return false;
    }
    setTouchEnabled(true);
    // Price, text, type and `enough` must be set before updateContentLayout, which builds the row
    // from all four.
    price = amount;
    text = textKey;
    resType = resourceType;
    enough = getAmount(resType) >= price;
    setScale9Enabled(true);
    updateContentLayout();
    setBlick(kBlickImage);
    setShadowOffset(engine::Vec2(2, -2));
    unschedule(kEnoughKey);
    schedule([this](float dt) { updateEnough(dt); }, kEnoughInterval, kEnoughKey);
    // Registers btnTouched on the Widget itself. clickCallback is called from there, after the
    // price check, so it does not run for a player who cannot pay.
    engine::ui::Widget::addClickEventListener([this](engine::Ref*) { btnTouched(); });
    return true;
}

std::string ButtonPrice::getDescription() const { return "ButtonPrice"; }

// Makes a new sprite on each call, as a node can have just one parent and createMissingRow may
// need icons in both halves. Returns null for an unlisted type, so callers check before adding it.
engine::Sprite* ButtonPrice::createIconByType(int resourceType) {
    switch (resourceType) {
    case RESOURCE_GOLD:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_gold.png");
    case RESOURCE_STEEL:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_steel.png");
    case RESOURCE_FUEL:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_fuel.png");
    case RESOURCE_DEBRIS:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_debris.png");
    case RESOURCE_XP:
        return Zarezaduv::getInstance()->createNationFlag(GamePlayer::getInstance()->getNation(), 0.5f);
    case RESOURCE_RANGE_POINTS:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_range.png");
    case RESOURCE_CREW_POINTS:
    case RESOURCE_CREW_XP:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_cp.png");
    case RESOURCE_EQUIP_SLOT:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_equip_slot.png");
    case RESOURCE_RANDOM_BOX:
        return engine::Sprite::createWithSpriteFrameName("menu_mark_randombox.png");
    default:
        return nullptr;
    }
}

// The player's stock in the unit the price is given in. A type without a case, such as
// RESOURCE_XP, counts as 0, so a price of 0 is covered and any higher one is not.
int ButtonPrice::getAmount(int resourceType) {
    GamePlayer* player = GamePlayer::getInstance();
    switch (resourceType) {
    case RESOURCE_GOLD:
        return player->getGold();
    case RESOURCE_STEEL:
        return player->getSteel();
    case RESOURCE_FUEL:
        return player->getFuel();
    case RESOURCE_DEBRIS:
        return player->getDebris();
    case RESOURCE_RANGE_POINTS:
        // Whole points, rounded down: a stored value of 1250 counts as 12, which does not cover a
        // price of 13.
        return player->getRangePointsReal() / 100;
    case RESOURCE_CREW_POINTS:
        return player->getCrewPoints();
    case RESOURCE_CREW_XP:
        return player->getCrewXP();
    case RESOURCE_EQUIP_SLOT:
        return player->getShipFreeUpgradeSlotsCount(player->getActiveShipID());
    case RESOURCE_RANDOM_BOX:
        return player->getRandomBox();
    default:
        return 0;
    }
}

void ButtonPrice::setPrice(int amount) {
    if (amount != price) {
        price = amount;
        updateContentLayout();
    }
}

void ButtonPrice::setResType(int resourceType) {
    if (resourceType != resType) {
        resType = resourceType;
        updateContentLayout();
    }
}

void ButtonPrice::setText(const std::string& textKey) {
    if (textKey != text) {
        text = textKey;
        updateContentLayout();
    }
}

void ButtonPrice::setTextFontSize(float size) {
    // The row is changed first because the button's size on the next line is measured around it.
    ButtonPriceRow::setFontSize(priceLabel, textLabel, contentBox, size);
    setContentSize(ButtonPriceRow::sizeAround(contentBox));
}

void ButtonPrice::setContentSize(const engine::Size& size) {
    ButtonSimple::setContentSize(ButtonPriceRow::atLeastRow(contentBox, size));
}

// Throws the whole row away and builds a new one. The label and icon pointers refer to nodes
// inside the old row, so they are cleared along with it, and the builders set them again for the
// parts they create.
void ButtonPrice::updateContentLayout() {
    if (contentBox) {
        contentBox->removeFromParent();
        contentBox = nullptr;
    }
    priceLabel = nullptr;
    textLabel = nullptr;
    icon = nullptr;
    // The gold offer needs all three: too little in stock, a price other than 0, and a resource
    // that gold can buy. Otherwise the normal row is used and is told through `enough` whether the
    // price is covered.
    const bool missing = !enough && price != 0 && Zarezaduv::canBuyByGold(resType);
    if (missing) {
        contentBox = createMissingRow();
    } else {
        contentBox = ButtonPriceRow::createNormal(text, resType, price, enough, textLabel, icon, priceLabel);
    }
    ButtonPriceRow::attach(this, contentBox);
}

MenuLayoutBox* ButtonPrice::createMissingRow() {
    // With a price of 500 steel and 380 in stock this is 120. The left half then reads "not
    // enough" with the steel icon and 120, the right half the button's text and the gold needed
    // for those 120.
    const int missing = price - getAmount(resType);
    auto* row = MenuLayoutBoxHorizontal::create(kMissingSpacing);
    auto* lack = MenuLayoutBoxHorizontal::create(kRowSpacing);
    lack->addChild(ButtonPriceRow::createCaption("LS_NOT_ENOUGH"));
    engine::Sprite* lackIcon = createIconByType(resType);
    if (lackIcon) {
        lack->addChild(lackIcon);
    }
    engine::Label* amount = ButtonPriceRow::createAmount(Helper::toStringShort(missing), 0);
    amount->setTextColor(engine::Color4B(0, 0, 0, 255));
    lack->addChild(amount);
    row->addChild(lack);
    row->addChild(MenuSimple::createDelimiterLineVertical(kDelimiterHeight));

    auto* offer = MenuLayoutBoxHorizontal::create(kRowSpacing);
    textLabel = ButtonPriceRow::createCaption(text);
    offer->addChild(textLabel);
    // Gold gets its icon just when the lacking resource has one, so the two halves match.
    if (lackIcon) {
        icon = createIconByType(RESOURCE_GOLD);
        if (icon) {
            offer->addChild(icon);
        }
    }
    // The conversion covers the shortage, not the full price. From here on priceLabel shows gold,
    // while `price` stays in the button's own resource.
    const int gold = Zarezaduv::getInstance()->resourceToGold(resType, missing);
    priceLabel = ButtonPriceRow::createAmount(Helper::IntToThousandString(gold), 2);
    offer->addChild(priceLabel);
    row->addChild(offer);
    return row;
}

void ButtonPrice::updateEnough(float) {
    // An amount equal to the price is enough. The row is rebuilt on a change of the answer, not on
    // every call.
    const bool now = getAmount(resType) >= price;
    if (now != enough) {
        enough = now;
        updateContentLayout();
    }
}

// A covered price ends at clickCallback, even if none is set. Otherwise the depot limit is checked
// first, then lacking gold opens the store, and other resources go to the dialog that sells them
// for gold.
void ButtonPrice::btnTouched() {
    KVLog("ButtonPrice::btnTouched");
    if (enough) {
        if (clickCallback) {
            clickCallback(this);
        }
        return;
    }
    if (!checkForMaximumDepotAmount()) {
        return;
    }
    if (resType == RESOURCE_GOLD) {
        GameLogic::getInstance()->pushSceneLayer(MenuStore::create(kGoldStoreCategory), true, true);
        return;
    }
    openBuyForGold(price - getAmount(resType));
}

// Takes the shortage, not the price. A type without a dialog opens nothing, and a dialog is shown
// only if there is a topmost node to hold it.
void ButtonPrice::openBuyForGold(int missing) {
    MenuSimple* dialog = nullptr;
    switch (resType) {
    case RESOURCE_STEEL:
        dialog = MenuSteelForGold::create(missing);
        break;
    case RESOURCE_FUEL:
        dialog = MenuFuelForGold::create(missing);
        break;
    case RESOURCE_DEBRIS:
        dialog = MenuDebrisForGold::create(missing);
        break;
    case RESOURCE_CREW_POINTS:
        dialog = MenuCrewPointsForGold::create(missing);
        break;
    default:
        return;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (dialog && topmost) {
        topmost->addChild(dialog, kDialogZ);
    }
}

// Compares the capacity with the whole price, since the full amount must fit in the depot at once.
// A price of 5000 against a capacity of 4000 shows the upgrade message and returns false; a
// capacity of exactly 5000 passes. Resources other than fuel and steel have no limit here.
bool ButtonPrice::checkForMaximumDepotAmount() {
    GamePlayer* player = GamePlayer::getInstance();
    const char* title = nullptr;
    const char* body = nullptr;
    if (resType == RESOURCE_FUEL && player->getFuelDepotCapacity(player->getSlot()) < price) {
        title = "LS_NOT_ENOUGH_FUEL";
        body = "LS_UPGRADE_FUEL_DEPOT";
    } else if (resType == RESOURCE_STEEL && player->getSteelDepotCapacity(player->getSlot()) < price) {
        title = "LS_NOT_ENOUGH_STEEL";
        body = "LS_UPGRADE_STEEL_DEPOT";
    } else {
        return true;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    MenuMessage* message = MenuMessage::create(title, body, "LS_OK", MenuCallback());
    if (message && topmost) {
        topmost->addChild(message, kDialogZ);
    }
    // False also when the message could not be shown, so the purchase path stops either way.
    return false;
}
