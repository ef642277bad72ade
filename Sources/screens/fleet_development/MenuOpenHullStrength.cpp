/*
 * Shows what one more step of hull strength gives and collects the cards that pay for it. init()
 * works out the figures and builds one toggle per suitable card; each tap then goes through
 * tglShipCardTapped() to selectShipCard() or deselectShipCard(), which change _selectedIDs, the
 * toggle and the count together. The card ID, stored as the toggle's tag, links the widgets to the
 * selection. _selectedIDs is the authority, and the toggles only mirror it. Finding nodes, filling
 * cards and placing the box are borrowed from MenuOpenExtraSlot.
 */
#include "screens/fleet_development/MenuOpenHullStrength.h"

#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuOpenExtraSlot.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr float kCardSpacing = 10.0f;
constexpr const char* kToggleTemplate = "CONTENT/#scrollH/#toggle";
constexpr const char* kEmptyTemplate = "CONTENT/#scrollH/EMPTY";

// The pattern must take exactly two ints; a pair such as "%d/%d" needs at most 24 bytes with the
// terminator.
std::string formatted(const char* pattern, int first, int second) {
    char text[32];
    std::snprintf(text, sizeof(text), pattern, first, second);
    return text;
}

// The plus flag writes a sign for zero as well, so no gain reads "+0".
std::string signedText(int value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%+d", value);
    return text;
}

// The hull a strength in percent adds, in whole points.
int strengthBonus(int hull, int strength) { return static_cast<int>(static_cast<int64_t>(hull) * strength / 100); }

} // namespace

// A popup whose init() fails is deleted here and never reaches the autorelease pool.
MenuOpenHullStrength* MenuOpenHullStrength::create(int shipID) {
    auto* popup = new (std::nothrow) MenuOpenHullStrength(shipID);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuOpenHullStrength::~MenuOpenHullStrength() = default;

std::string MenuOpenHullStrength::getDescription() const { return "MenuOpenHullStrength"; }

bool MenuOpenHullStrength::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    _shipType = player->getShipType(_shipID);
    // This is the basic class, and the card filter compares against the same getShipClassBasic()
    // value, so both places have to change together.
    _shipClass = data->getShipClassBasic(_shipType);
    _shipGrade = data->getShipGrade(_shipType);
    const int price = Zarezaduv::getStrengthUpgradeCostGold(_shipGrade);
    // Clamping keeps the shown step and the bonus within 0 to kMaxStrength even if the stored
    // value lies outside; a stored 12 is treated as 10.
    const int strength = std::clamp(player->getShipStrength(_shipID), 0, kMaxStrength);
    _cardsNeeded = Zarezaduv::getStrengthUpgradeShipCardCount(_shipGrade);

    const VariantMap full = data->getShipDataFull(_shipType, 0, player->getShipCurrentUpgrades(_shipID),
                                                  player->getPlayerShipAbilityFactors(_shipID));
    const int hull = Helper::getMapInt(full, "DP_Default");
    // At the top step next equals strength, so the gain below comes out as "+0".
    const int next = std::min(strength + 1, kMaxStrength);

    using Find = MenuOpenExtraSlot;
    // findPath() prefers a direct child, so this VALUE and the one under storeGold in the next
    // call can be told apart.
    Find::setPathText(_psdScene, {"#fullTop", "VALUE"}, formatted("%d/%d", strength, kMaxStrength));
    Find::setPathText(_psdScene, {"#fullTop", "storeGold", "VALUE"}, Helper::IntToThousandString(player->getGold()));
    Find::setPathText(_psdScene, {"HULLTOTAL"}, std::to_string(hull + strengthBonus(hull, strength)));
    // The gain is the difference of two truncated bonuses, so it adds up with the total shown. For
    // a hull of 1250 at strength 3, the bonuses are 37 and 50: the total reads 1287, the gain
    // "+13", and the next total is 1300. Truncating one percent by itself would give 12.
    Find::setPathText(_psdScene, {"HULLADD"}, signedText(strengthBonus(hull, next) - strengthBonus(hull, strength)));
    Find::setPathText(_psdScene, {"BLUEPRINTINFO", "GRADE", "GRADE"}, Zarezaduv::getGradeName(_shipGrade));
    _countLabel = dynamic_cast<engine::Label*>(Find::findPath(_psdScene, {"BLUEPRINTINFO", "COUNT"}));
    _scroll = dynamic_cast<engine::ui::ScrollView*>(Find::findPath(_psdScene, {"#scrollH"}));
    _priceButton = dynamic_cast<ButtonPrice*>(Find::findPath(_psdScene, {"#buttonPriceGold"}));
    if (_priceButton != nullptr) {
        _priceButton->setPrice(price);
        _priceButton->addClickEventListener([this](engine::Ref*) { btnUpgradeTapped(); });
    } else {
        KVLog("MenuOpenHullStrength::init() -> no price button [%s]", kLayout);
    }
    updateShipCardsScroll();
    updateShipCardsCount();
    return true;
}

void MenuOpenHullStrength::updateShipCardsScroll() {
    // These are plain pointers to widgets that removeAllChildren() takes out of the scroll view,
    // so the list is emptied along with them. _selectedIDs is kept.
    _toggles.clear();
    if (_scroll == nullptr) {
        KVLog("MenuOpenHullStrength::updateShipCardsScroll() -> no scroll view [%s]", kLayout);
        return;
    }
    _scroll->removeAllChildren();
    Zarezaduv* data = Zarezaduv::getInstance();
    const int nation = data->getShipNation(_shipType);
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(kCardSpacing);
    const VariantVector* cards = GamePlayer::getInstance()->getShipCards();
    for (size_t i = 0; cards != nullptr && i < cards->size(); ++i) {
        if ((*cards)[i].getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& card = (*cards)[i].asValueMap();
        const int type = Helper::getMapInt(card, "Type");
        const int grade = Helper::getMapInt(card, "Grade");
        // A card must match in nation, basic class and grade, but its ship type may differ from
        // the ship being upgraded. All matches are listed, even beyond the number needed.
        if (data->getShipNation(type) != nation || data->getShipClassBasic(type) != _shipClass || grade != _shipGrade) {
            continue;
        }
        auto* toggle = dynamic_cast<ButtonToggle*>(_psdScene->createNodeTreeByTemplate(kToggleTemplate));
        if (toggle == nullptr) {
            KVLog("MenuOpenHullStrength::updateShipCardsScroll() -> template missing [%s]", kToggleTemplate);
            // Leaves only the card loop, so the box is still padded with empty places and put in
            // the scroll view.
            break;
        }
        // The tag carries the card ID that findToggle() and the tap handler work with.
        toggle->setTag(Helper::getMapInt(card, "ID"));
        // The popup decides whether a tap selects.
        toggle->toggleOnTouch = false;
        // Takes the state from the selection, so rebuilding the list keeps the marks of cards
        // already picked.
        toggle->setToggleState(_selectedIDs.count(toggle->getTag()) != 0);
        MenuOpenExtraSlot::fillShipCard(toggle, type, grade);
        toggle->addClickEventListener([this](engine::Ref* sender) { tglShipCardTapped(sender); });
        box->addChild(toggle);
        _toggles.push_back(toggle);
    }
    // With 3 needed, 1 matching card gets 2 empty places, while 5 matching cards get none.
    while (static_cast<int>(box->getChildren().size()) < _cardsNeeded) {
        engine::Node* empty = _psdScene->createNodeTreeByTemplate(kEmptyTemplate);
        if (empty == nullptr) {
            break;
        }
        empty->setVisible(true);
        box->addChild(empty);
    }
    MenuOpenExtraSlot::placeInScroll(_scroll, box);
}

void MenuOpenHullStrength::updateShipCardsCount() {
    if (_countLabel != nullptr) {
        _countLabel->setString(formatted("%d/%d", static_cast<int>(_selectedIDs.size()), _cardsNeeded));
    }
    if (_priceButton != nullptr) {
        // selectShipCard() caps the selection at the need, so equality means that enough cards are
        // picked.
        _priceButton->setEnabled(static_cast<int>(_selectedIDs.size()) == _cardsNeeded);
    }
}

// Searches linearly and returns null for an ID that has no toggle in the current list.
engine::ui::Widget* MenuOpenHullStrength::findToggle(int cardID) const {
    for (engine::ui::Widget* toggle : _toggles) {
        if (toggle->getTag() == cardID) {
            return toggle;
        }
    }
    return nullptr;
}

void MenuOpenHullStrength::tglShipCardTapped(engine::Ref* sender) {
    auto* toggle = dynamic_cast<ButtonToggle*>(sender);
    if (toggle == nullptr) {
        return;
    }
    // The touch itself has not flipped the toggle, so this is still the state from before the tap.
    if (toggle->getToggleState()) {
        deselectShipCard(toggle->getTag());
    } else {
        selectShipCard(toggle->getTag());
    }
}

void MenuOpenHullStrength::selectShipCard(int cardID) {
    auto* toggle = dynamic_cast<ButtonToggle*>(findToggle(cardID));
    // A card that is not listed cannot be selected, and once the selection is full a further tap
    // changes nothing until another card is deselected.
    if (toggle == nullptr || static_cast<int>(_selectedIDs.size()) >= _cardsNeeded) {
        return;
    }
    _selectedIDs.insert(cardID);
    toggle->setToggleState(true);
    updateShipCardsCount();
}

void MenuOpenHullStrength::deselectShipCard(int cardID) {
    // Erased before the toggle is looked up, so an ID without a toggle still leaves the selection;
    // an ID that was not selected has no effect.
    _selectedIDs.erase(cardID);
    if (auto* toggle = dynamic_cast<ButtonToggle*>(findToggle(cardID))) {
        toggle->setToggleState(false);
    }
    updateShipCardsCount();
}

void MenuOpenHullStrength::btnUpgradeTapped() {
    // Keeps a second tap during closing from sending the upgrade twice.
    if (isClosing()) {
        return;
    }
    GamePlayer::getInstance()->upgradeShipStrength(_shipID, std::vector<int>(_selectedIDs.begin(), _selectedIDs.end()));
    close();
}
