/*
 * Fills the ship popup once, from two sources: the game data gives name, class, nation,
 * requirements and figures, and the store product gives the icon, price and ids. init loads the
 * layout, then writes labels and shows or hides groups by node name, so the names used here have
 * to match the layout file. showRequirements decides whether the buy button is enabled; a tap on
 * it goes through buttonPsdTapped to btnBuyTapped, which checks the product and the account before
 * it calls GamePayment. The labels are not refreshed later, so they show the account as it was on
 * opening.
 */
#include "screens/harbour/MenuShipInfo.h"

#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "engine/UIWidget.h"
#include "foundation/EShipClass.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/EBuildingType.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuStore.h"
#include "server/GamePayment.h"
#include "ui/PsdScene.h"

#include <new>

namespace {

const engine::Color4B kRed(255, 0, 0, 255);

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

void setLabel(engine::Node* root, const std::string& name, const std::string& text) {
    Helper::findNodeByNameSetText(root, name, text);
}

void showNamed(engine::Node* root, const std::string& name, bool visible) {
    Helper::findNodeByNameSetVisible(root, name, visible);
}

void setRed(engine::Node* root, const std::string& name) {
    if (auto* label = Helper::findNodeByName<engine::Label>(root, name)) {
        label->setTextColor(kRed);
    }
}

// Level 3 against a required 5 reads "3/5".
std::string levelText(int level, int required) { return std::to_string(level) + "/" + std::to_string(required); }

} // namespace

MenuShipInfo::MenuShipInfo() { KVLog("MenuShipInfo create (%p)", static_cast<void*>(this)); }

MenuShipInfo::~MenuShipInfo() { KVLog("MenuShipInfo destroy (%p)", static_cast<void*>(this)); }

MenuShipInfo* MenuShipInfo::create(int shipType, const VariantMap& product) {
    auto* info = new (std::nothrow) MenuShipInfo();
    // Deleting null does nothing, so one branch covers both a failed allocation and a failed init.
    if (!info || !info->init(shipType, product)) {
        delete info;
        return nullptr;
    }
    info->autorelease();
    return info;
}

std::string MenuShipInfo::getDescription() const { return "MenuShipInfo"; }

bool MenuShipInfo::init(int shipType, const VariantMap& product) {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    // Kept as a copy, because the buy tap comes after the caller's map may be gone.
    _product = product;
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap ship = data->getShipDataFull(shipType, 0, {}, {});
    const int shipClass = Zarezaduv::getShipClassBasic(static_cast<EShipClass>(Helper::getMapInt(ship, "Class")));
    const int nation = Helper::getMapInt(ship, "Nation");

    setLabel(_psdScene, "SHIPNAME", localised(Helper::getMapString(ship, "FrameName")));
    setLabel(_psdScene, "SHIPCLASS", localised(Zarezaduv::getShipClassNameShort(shipClass)));
    setLabel(_psdScene, "SHIPGRADE", data->getShipGradeName(shipType));
    showShipFlagLayer(_psdScene, nation);
    MenuStore::showShipPicture(_psdScene, shipType, Helper::getMapString(product, "Icon"));

    // A range test: it relies on the order of the class constants, so a class added between
    // SHIP_CLASS_DD and SHIP_CLASS_BB would show this group too.
    showNamed(_psdScene, "BB", shipClass >= SHIP_CLASS_DD && shipClass <= SHIP_CLASS_BB);
    showNamed(_psdScene, "CV", shipClass == SHIP_CLASS_CV);
    showNamed(_psdScene, "SS", shipClass == SHIP_CLASS_SS);

    const std::string price = Helper::getMapString(product, "InAppPrice");
    // The store adds "InAppPrice" only to products the billing knows; without it the label keeps
    // the layout's own text.
    if (!price.empty()) {
        setLabel(_psdScene, "PRODUCT_PRICE", price);
    }
    showRequirements(ship, nation);
    const bool owned = GamePlayer::getInstance()->getShipByType(shipType) != nullptr;
    showNamed(_psdScene, "INSERVICE", owned);
    showNamed(_psdScene, "PRICE", !owned);
    showFigures(ship);
    PsdScene::normalizeScrollContent(Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, "#scrollV_#fullHeight"));
    return true;
}

void MenuShipInfo::showRequirements(const VariantMap& ship, int nation) {
    auto* buy = Helper::findNodeByName<engine::ui::Widget>(_psdScene, kBuyButtonName);
    GamePlayer* player = GamePlayer::getInstance();
    // Nations count from 1 and the player's captain slots from 0, so nation 3 is slot 2.
    const int slot = nation - 1;
    const int requiredCaptain = Helper::getMapInt(ship, "Req_CapLevel");
    const int requiredCentre = Helper::getMapInt(ship, "Req_CCLevel");
    int captainLevel = 0;
    int centreLevel = 0;
    bool enabled = false;
    // Without a captain of the nation both levels stay 0 and the button stays off. With one, the
    // button starts enabled and either shortfall turns it off; both are tested so that each label
    // can turn red by itself. Captain level 4 and centre level 2 against a required 5 and 2 give a
    // red "4/5", a plain "2/2" and a disabled button.
    if (const VariantMap* captain = player->getCaptain(slot)) {
        enabled = true;
        captainLevel = Helper::getMapInt(*captain, "Level");
        centreLevel = player->getBuildingBuiltLevel(slot, BUILDING_COMMAND_CENTER);
        if (captainLevel < requiredCaptain) {
            setRed(_psdScene, "NATIONLEVEL");
            enabled = false;
        }
        if (centreLevel < requiredCentre) {
            setRed(_psdScene, "COMMANDLEVEL");
            enabled = false;
        }
    } else {
        setRed(_psdScene, "NATIONLEVEL");
        setRed(_psdScene, "COMMANDLEVEL");
    }
    if (buy) {
        buy->setEnabled(enabled);
    }
    setLabel(_psdScene, "COMMANDLEVEL", levelText(centreLevel, requiredCentre));
    setLabel(_psdScene, "NATIONLEVEL", levelText(captainLevel, requiredCaptain));
}

void MenuShipInfo::showFigures(const VariantMap& ship) {
    engine::Node* group = Helper::findNodeByName(_psdScene, "BB");
    for (const char* key : kFigureKeys) {
        setLabel(group, key, std::to_string(Helper::getMapInt(ship, key)));
    }
    const VariantMap& gun = Helper::getMapMap(ship, "PRIMARY_WEAPON");
    for (const char* key : kGunKeys) {
        setLabel(group, key, std::to_string(Helper::getMapInt(gun, key)));
    }
    const int reload = Helper::getMapInt(gun, "ReloadTime");
    // The multiplication comes before the division, because integer division drops the fraction:
    // TurretType 3, HEDamage 200 and ReloadTime 1500 give 60000 / 1500 = 40, while 600 / 1500
    // would already be 0. A missing gun or a zero reload time shows 0 and avoids a division by
    // zero.
    const int dps = !gun.empty() && reload != 0
                        ? Helper::getMapInt(gun, "TurretType") * Helper::getMapInt(gun, "HEDamage") * 100 / reload
                        : 0;
    setLabel(group, "DPS", std::to_string(dps));
}

void MenuShipInfo::buttonPsdTapped(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && node->getName() == kBuyButtonName) {
        btnBuyTapped(sender);
        return;
    }
    MenuPopupPsd::buttonPsdTapped(sender);
}

void MenuShipInfo::btnBuyTapped(engine::Ref*) {
    const std::string inAppID = Helper::getMapString(_product, "InAppID");
    GamePayment* payment = GamePayment::getInstance();
    // Of the checks in this method, this is the one that tells the player with a message box; the
    // later ones just write to the log.
    if (!payment->getProductByInAppID(inAppID)) {
        MenuStore::showPurchaseUnavailable();
        return;
    }
    // For a ship "InGameID" holds the ship type in digits, while other categories use names such
    // as "premium7", so the category is checked before the id is read as a number.
    if (Helper::getMapString(_product, "Category") != "ship") {
        KVLog("MenuShipInfo::btnBuyTapped() -> invalid category");
        return;
    }
    const int shipType = MenuStore::productShipType(_product);
    if (shipType == 0) {
        KVLog("MenuShipInfo::btnBuyTapped() -> invalid inGameID[%s]",
              Helper::getMapString(_product, "InGameID").c_str());
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    if (player->getShipByType(shipType)) {
        KVLog("MenuShipInfo::btnBuyTapped() -> player already has ship with trvq[%i]", shipType);
        return;
    }
    if (!player->hasCaptain(Zarezaduv::getInstance()->getShipNation(shipType) - 1)) {
        KVLog("MenuShipInfo::btnBuyTapped() -> player has no nation for ship[%i]", shipType);
        return;
    }
    payment->purchaseProduct(inAppID);
    // Closing comes last and no member is touched after it, so it does not matter here whether it
    // releases the popup.
    close();
}

void MenuShipInfo::showShipFlagLayer(engine::Node* node, int nation) { MenuStore::showShipFlagLayer(node, nation); }
