/*
 * Binds to named parts of a ready-made layout button and shows or hides them by state. The
 * constructor looks the parts up once, init sets the item's icon and steel price, and setState
 * picks the cover, the progress bar and the text. Progress and time are remembered in any state,
 * so they may be set before building starts.
 */
#include "ui/ButtonEquipmentUpgrade.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UILoadingBar.h"
#include "foundation/Helper.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kCannotPay(255, 0, 0, 255);

// Accepts null, so setState needs no check for each cover the layout may lack.
void showIf(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

} // namespace

ButtonEquipmentUpgrade::ButtonEquipmentUpgrade(ButtonSimple* layoutButton, int equipmentLine, int equipmentLevel)
    : button(layoutButton), line(equipmentLine), level(equipmentLevel) {
    if (!button) {
        return;
    }
    black = Helper::getChildByNameRecursive(button, "BLACK");
    yellow = Helper::getChildByNameRecursive(button, "YELLOW");
    green = Helper::getChildByNameRecursive(button, "GREEN");
    // The cast gives null both for a missing child and for one of another type, and either way the
    // price text is skipped from then on.
    priceLabel = dynamic_cast<engine::Label*>(Helper::getChildByNameRecursive(button, "PRICE"));
    progressBar = dynamic_cast<engine::ui::LoadingBar*>(Helper::getChildByNameRecursive(button, "#progressH"));
    button->setUserData(this);
    if (priceLabel) {
        priceLabel->setVisible(true);
        priceLabel->setString("");
    }
}

void ButtonEquipmentUpgrade::init(const VariantMap& itemMap) {
    itemType = Helper::getMapInt(itemMap, "ItemType");
    steelPrice = Helper::getMapInt(itemMap, "Steel");
    if (!button) {
        return;
    }
    // Removed first so that a repeated init does not stack icons. If the new frame does not exist,
    // the button is left without an icon.
    button->removeChildByName("ICON");
    const std::string frame = "menu_eq_icon_" + Zarezaduv::getEquipmentItemTypeIconSuffix(itemType) + ".png";
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame)) {
        icon->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        button->addChild(icon, kIconZ, "ICON");
    }
}

void ButtonEquipmentUpgrade::setState(int newState) {
    state = newState;
    if (progressBar) {
        // The bar's parent is switched, so whatever else that node holds disappears with the bar.
        showIf(progressBar->getParent(), state == Building);
        progressBar->setPercent(progress);
    }
    showIf(black, state == Locked);
    showIf(yellow, state == Installed);
    showIf(green, state == Built);
    showPriceOrTime();
}

// One label serves both purposes: time left while building, price while buyable, empty otherwise.
// White is set again for the time because an unaffordable price may have left the label red.
void ButtonEquipmentUpgrade::showPriceOrTime() {
    if (!priceLabel) {
        return;
    }
    if (state == Building) {
        priceLabel->setString(Helper::SecondsToTimeString(timeLeft));
        priceLabel->setTextColor(kWhite);
    } else if (state == Buyable) {
        priceLabel->setString(Helper::IntToThousandString(steelPrice));
        priceLabel->setTextColor(GamePlayer::getInstance()->getSteel() < steelPrice ? kCannotPay : kWhite);
    } else {
        priceLabel->setString("");
    }
}

void ButtonEquipmentUpgrade::setProgress(float percent) {
    if (percent == progress) {
        return;
    }
    progress = percent;
    if (progressBar) {
        progressBar->setPercent(progress);
    }
}

void ButtonEquipmentUpgrade::setTime(int seconds) {
    if (seconds == timeLeft) {
        return;
    }
    timeLeft = seconds;
    // In other states the time is just stored; setState(Building) writes it out later.
    if (state == Building) {
        showPriceOrTime();
    }
}
