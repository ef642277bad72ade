/*
 * Shows what a promotion to master costs beside what the account holds, and carries the promotion
 * out. init() reads the cost once, while update() compares the account with the last drawn stock
 * and redraws the labels when they differ. A tap on the button goes through decide(), which leads
 * to the promotion, to a depot message or to an offer for the missing resources. Buying does not
 * promote: the dialog stays open, the labels follow the account and the player taps again. The
 * offer and the message live outside this dialog, so their callbacks check the shared _alive flag
 * first.
 */
#include "screens/fleet_development/MenuSailorMaster.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuSailorInfo.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceTextGold.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Size kContentBorder(80.0f, 40.0f);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* label(const std::string& text, const char* font, float size, const engine::Color4B& colour,
                     bool outline) {
    MenuLabelStyle::Style style;
    style.font = font;
    style.size = size;
    style.colour = colour;
    style.outline = outline;
    return MenuLabelStyle::createLabel(text, style);
}

} // namespace

// The order of the tests matters. Enough of everything promotes at once, whatever the depots hold.
// After that a cost above a depot's capacity asks for an upgrade, steel before fuel when both are
// too high. With a steel cost of 500 and 200 in stock, a capacity of 400 gives UpgradeSteelDepot,
// while 500 is just enough and goes on to the fuel test. Crew points have no capacity test, so a
// lack of them alone can be bought.
MenuSailorMaster::Outcome MenuSailorMaster::decide(const Stock& cost, const Stock& have, int steelDepotCapacity,
                                                   int fuelDepotCapacity) {
    if (have.crewPoints >= cost.crewPoints && have.steel >= cost.steel && have.fuel >= cost.fuel) {
        return Outcome::Promote;
    }
    if (cost.steel > steelDepotCapacity) {
        return Outcome::UpgradeSteelDepot;
    }
    if (cost.fuel > fuelDepotCapacity) {
        return Outcome::UpgradeFuelDepot;
    }
    return Outcome::BuyMissing;
}

// Each resource is floored at 0 on its own, so a surplus of one never lowers the price of another:
// a cost of 100 crew points and 50 steel against 40 and 80 in stock leaves 60 crew points and 0
// steel to buy.
MenuSailorMaster::Stock MenuSailorMaster::missing(const Stock& cost, const Stock& have) {
    Stock short_;
    short_.crewPoints = std::max(0, cost.crewPoints - have.crewPoints);
    short_.steel = std::max(0, cost.steel - have.steel);
    short_.fuel = std::max(0, cost.fuel - have.fuel);
    return short_;
}

MenuSailorMaster* MenuSailorMaster::create(int shipID, int team) {
    auto* dialog = new (std::nothrow) MenuSailorMaster();
    if (dialog && dialog->init(shipID, team)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

// Callbacks of an offer or message that is still open hold their own reference to the flag, so it
// outlives the dialog and tells them not to touch it.
MenuSailorMaster::~MenuSailorMaster() { *_alive = false; }

std::string MenuSailorMaster::getDescription() const { return "MenuSailorMaster"; }

MenuSailorMaster::Stock MenuSailorMaster::accountStock() {
    GamePlayer* player = GamePlayer::getInstance();
    Stock stock;
    stock.crewPoints = player->getCrewPoints();
    stock.steel = player->getSteel();
    stock.fuel = player->getFuel();
    return stock;
}

bool MenuSailorMaster::init(int shipID, int team) {
    if (!MenuSimple::init(engine::Size(MenuSailorInfo::kWidth, MenuSailorInfo::kHeight))) {
        return false;
    }
    _shipID = shipID;
    _team = team;
    Zarezaduv* data = Zarezaduv::getInstance();
    _shipClass = data->getShipClass(GamePlayer::getInstance()->getPlayerShipType(shipID));
    const VariantMap row = data->getSailorData(_shipClass, team);
    // The cost and the stock have to be filled in before createLayoutResources(), which decides
    // from them which bars to make and what they show.
    _cost.crewPoints = Helper::getMapInt(row, "MasterCost");
    _cost.steel = Helper::getMapInt(row, "MasterCostSteel");
    _cost.fuel = Helper::getMapInt(row, "MasterCostFuel");
    _shown = accountStock();

    setBlick(MenuSailorInfo::kBlickImage);
    createHeaderWithText("LS_SAILOR_PROMOTE_TO_MASTER");
    MenuLayoutBoxHorizontal* row2 = MenuLayoutBoxHorizontal::create(40.0f);
    row2->setVAlign(MenuLayoutBox::VTop);
    // The portrait is drawn at master level, not at the team's present one, so it shows the crew
    // as it will be after the promotion.
    row2->addChild(MenuSailorInfo::createSailorIcon(team, kMasterLevel), 0, "portrait");
    row2->addChild(createLayoutResources(), 0, "resources");
    row2->forceDoLayout();
    MenuLayoutBoxVerticalReverse* content = MenuLayoutBoxVerticalReverse::create(10.0f);
    content->setHAlign(MenuLayoutBox::HCentre);
    content->addChild(row2);
    content->forceDoLayout();
    addContentWithBorder(content, kContentBorder);
    createBottomWithButton(
        "LS_SAILOR_PROMOTE", [this](engine::Node*) { btnPromoteTapped(); }, false);
    return true;
}

engine::Node* MenuSailorMaster::createLayoutResources() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(5.0f);
    engine::Label* description =
        label(localized("LS_SAILOR_PROMOTE_TO_MASTER_DESC"), "Roboto-Bold", 20.0f, kBlack, false);
    description->setWidth(kColumnWidth);
    column->addChild(description);
    // A resource that costs nothing gets no bar, and its label pointer is not assigned; showCost()
    // skips null labels, so updateResources() needs no such test.
    if (_cost.crewPoints != 0) {
        column->addChild(createResourceBar("LS_CREW_POINTS", _cost.crewPoints, _shown.crewPoints, &_crewPointsLabel), 0,
                         "crewPoints");
    }
    if (_cost.steel != 0) {
        column->addChild(createResourceBar("LS_STEEL", _cost.steel, _shown.steel, &_steelLabel), 0, "steel");
    }
    if (_cost.fuel != 0) {
        column->addChild(createResourceBar("LS_FUEL", _cost.fuel, _shown.fuel, &_fuelLabel), 0, "fuel");
    }
    column->addChild(MenuSailorInfo::createBonusMark(kColumnWidth), 0, "bonusMark");
    column->addChild(createMasterCrewDurationInfo(), 0, "duration");
    column->forceDoLayout();
    return column;
}

// Hands the cost label back through `costLabel`, which points at one of the dialog's fields, so
// that updateResources() can rewrite it later. The name is anchored at the bar's left end and the
// cost at its right end, where it grows to the left as the numbers get longer.
engine::Node* MenuSailorMaster::createResourceBar(const std::string& nameKey, int cost, int have,
                                                  engine::Label** costLabel) {
    engine::LayerColor* bar = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), kColumnWidth, kBarHeight);
    engine::Label* name = label(localized(nameKey), "Roboto-Medium", 20.0f, kWhite, true);
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    name->setPosition(engine::Vec2(0.0f, kBarHeight * 0.5f));
    bar->addChild(name, 0, "name");
    *costLabel = label("", "Roboto-Medium", 20.0f, kWhite, true);
    (*costLabel)->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    (*costLabel)->setPosition(engine::Vec2(kColumnWidth, kBarHeight * 0.5f));
    bar->addChild(*costLabel, 0, "lblCost");
    // The first text and colour come from the same method as later updates, so both follow one
    // rule.
    showCost(*costLabel, cost, have);
    return bar;
}

engine::Node* MenuSailorMaster::createMasterCrewDurationInfo() {
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(0.0f);
    box->addChild(MenuSailorInfo::createBlueBar(localized("LS_MASTER_CREW_1_3_7_365_DAYS"), kColumnWidth));
    engine::Label* lottery = label(localized("LS_MASTER_CREW_DURATION_LOTTERY"), "Roboto-Bold", 20.0f, kBlack, false);
    lottery->setWidth(kColumnWidth);
    box->addChild(lottery);
    box->forceDoLayout();
    box->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    return box;
}

void MenuSailorMaster::showCost(engine::Label* costLabel, int cost, int have) {
    if (costLabel == nullptr) {
        return;
    }
    costLabel->setString(std::to_string(cost) + "/" + std::to_string(have));
    // Having exactly the cost counts as enough, as in decide(): 500 needed with 200 in stock reads
    // "500/200" in red, and with 500 in stock it turns green.
    costLabel->setTextColor(have < cost ? kRed : kGreen);
}

void MenuSailorMaster::update(float dt) {
    // The account is polled on each update, so a change from any source shows up here, including a
    // purchase made through the offer. The labels are rebuilt only when a value differs from the
    // last drawn one.
    if (accountStock() != _shown) {
        updateResources();
    }
    MenuSimple::update(dt);
}

void MenuSailorMaster::updateResources() {
    // The new stock is stored first: the labels are drawn from it, and the next update() then
    // finds no difference. Without this the labels would be rebuilt on every update.
    _shown = accountStock();
    showCost(_crewPointsLabel, _cost.crewPoints, _shown.crewPoints);
    showCost(_steelLabel, _cost.steel, _shown.steel);
    showCost(_fuelLabel, _cost.fuel, _shown.fuel);
}

void MenuSailorMaster::btnPromoteTapped() {
    GamePlayer* player = GamePlayer::getInstance();
    // Reads the account anew instead of using _shown, which is only as recent as the last update.
    // The depot capacities are those of the player's current slot.
    const Stock have = accountStock();
    const int slot = player->getSlot();
    switch (decide(_cost, have, player->getSteelDepotCapacity(slot), player->getFuelDepotCapacity(slot))) {
    case Outcome::Promote:
        player->promoteSailorToMaster(_shipID, _team);
        close();
        return;
    case Outcome::UpgradeSteelDepot:
        showDepotMessage("LS_NOT_ENOUGH_STEEL", "LS_UPGRADE_STEEL_DEPOT");
        return;
    case Outcome::UpgradeFuelDepot:
        showDepotMessage("LS_NOT_ENOUGH_FUEL", "LS_UPGRADE_FUEL_DEPOT");
        return;
    case Outcome::BuyMissing:
        break;
    }
    Zarezaduv* data = Zarezaduv::getInstance();
    // Only BuyMissing gets this far. The price offered is the sum of the separate gold prices for
    // what is lacking.
    const Stock lack = missing(_cost, have);
    const int price =
        data->crewPointsToGold(lack.crewPoints) + data->steelToGold(lack.steel) + data->fuelToGold(lack.fuel);
    // The local copy lets the callback own a share of the flag. Reading _alive through `this`
    // would already touch the dialog that may be gone.
    std::shared_ptr<bool> alive = _alive;
    if (MenuPriceTextGold* offer = MenuPriceTextGold::create("LS_NOT_ENOUGH_RESOURCES", "LS_BUY_THE_MISSING_RESOURCES",
                                                             price, [this, alive](engine::Node*) {
                                                                 if (*alive) {
                                                                     btnBuyMissingResourcesTapped();
                                                                 }
                                                             })) {
        // The offer is added to the topmost node, not to this dialog, so it appears above it and
        // can outlast it.
        GameLogic::getInstance()->getTopmost()->addChild(offer, kDialogZ);
    }
}

// Tells the player which depot is too small. Confirming the message also closes this dialog, if it
// still exists, because the promotion cannot be paid for until the depot is upgraded.
void MenuSailorMaster::showDepotMessage(const std::string& titleKey, const std::string& textKey) {
    std::shared_ptr<bool> alive = _alive;
    if (MenuMessage* message = MenuMessage::create(titleKey, textKey, "LS_OK", [this, alive](engine::Node*) {
            if (*alive) {
                close();
            }
        })) {
        GameLogic::getInstance()->getTopmost()->addChild(message, kDialogZ);
    }
}

void MenuSailorMaster::btnBuyMissingResourcesTapped() {
    Zarezaduv* data = Zarezaduv::getInstance();
    // The lack is worked out again at the moment of buying, as the account may have changed while
    // the offer was open.
    const Stock lack = missing(_cost, accountStock());
    // The arguments are gold sums for each resource, not resource amounts, and their order differs
    // from the one in Stock: steel, fuel, a fixed 0, then crew points.
    GamePlayer::getInstance()->buyResources(data->steelToGold(lack.steel), data->fuelToGold(lack.fuel), 0,
                                            data->crewPointsToGold(lack.crewPoints));
}
