/*
 * Builds a purchase popup in one pass and then only waits for a tap. init() reads the ship's
 * figures, fills the labels, lets updateShipCardsScroll() pick the cards to spend, and last has
 * updateShipCardsCount() turn the size of that pick into the count text and the button state. The
 * picked IDs in _chosenIDs are the state shared by those steps and are what btnOpenTapped() hands
 * to the player object. The static helpers at the end depend on no popup instance, so another
 * popup can call them.
 */
#include "screens/fleet_development/MenuOpenExtraSlot.h"

#include "engine/Label.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr float kCardSpacing = 10.0f;
constexpr const char* kItemTemplate = "CONTENT/#scrollH/ITEM";

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// Two ints of at most 11 characters, the slash and the terminator need 24 bytes, so the buffer
// holds any pair.
std::string countText(size_t count, int needed) {
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", static_cast<int>(count), needed);
    return text;
}

} // namespace

// Construction has two phases: a popup whose init() fails is deleted here, before autorelease()
// has been called, so the caller gets either a usable node or null.
MenuOpenExtraSlot* MenuOpenExtraSlot::create(int shipID) {
    auto* popup = new (std::nothrow) MenuOpenExtraSlot(shipID);
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuOpenExtraSlot::~MenuOpenExtraSlot() = default;

std::string MenuOpenExtraSlot::getDescription() const { return "MenuOpenExtraSlot"; }

bool MenuOpenExtraSlot::init() {
    if (!MenuPopupPsd::init(kLayout, true)) {
        return false;
    }
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    _shipType = player->getShipType(_shipID);
    _shipClass = data->getShipClass(_shipType);
    _shipGrade = data->getShipGrade(_shipType);
    const int extraSlots = player->getShipExtraSlots(_shipID);
    // Both the card count and the price depend on how many extra slots the ship already has, so
    // they belong to the next slot.
    _cardsNeeded = Zarezaduv::getEquipmentExtraSlotsBlueprintCount(extraSlots);
    const int price = Zarezaduv::getEquipmentExtraSlotCost(_shipClass, extraSlots);

    setPathText(_psdScene, {"storeGold", "VALUE"}, Helper::IntToThousandString(player->getGold()));
    setPathText(_psdScene, {"EXTRAINFO", "TOTAL"}, std::to_string(extraSlots));
    setPathText(_psdScene, {"BLUEPRINTINFO", "GRADE", "GRADE"}, Zarezaduv::getGradeName(_shipGrade));
    _countLabel = dynamic_cast<engine::Label*>(findPath(_psdScene, {"BLUEPRINTINFO", "COUNT"}));
    _scroll = dynamic_cast<engine::ui::ScrollView*>(findPath(_psdScene, {"#scrollH"}));
    _priceButton = dynamic_cast<ButtonPrice*>(findPath(_psdScene, {"#buttonPriceGold"}));
    if (_priceButton != nullptr) {
        _priceButton->setPrice(price);
        _priceButton->addClickEventListener([this](engine::Ref*) { btnOpenTapped(); });
    } else {
        KVLog("MenuOpenExtraSlot::init() -> no price button [%s]", kLayout);
    }
    // The pick has to come before the count, because updateShipCardsCount() reads the size of
    // _chosenIDs.
    updateShipCardsScroll();
    updateShipCardsCount();
    return true;
}

void MenuOpenExtraSlot::updateShipCardsScroll() {
    // Cleared before the scroll view is checked, so a layout without one counts as zero cards
    // chosen.
    _chosenIDs.clear();
    if (_scroll == nullptr) {
        KVLog("MenuOpenExtraSlot::updateShipCardsScroll() -> no scroll view [%s]", kLayout);
        return;
    }
    _scroll->removeAllChildren();
    MenuLayoutBox* box = MenuLayoutBoxHorizontal::create(kCardSpacing);
    const VariantVector* cards = GamePlayer::getInstance()->getShipCards();
    if (cards != nullptr) {
        for (const Variant& value : *cards) {
            // Stops at the needed number, so the first matching cards in the list are taken and
            // further ones are not shown.
            if (static_cast<int>(_chosenIDs.size()) >= _cardsNeeded) {
                break;
            }
            if (value.getType() != Variant::Type::MAP) {
                continue;
            }
            const VariantMap& card = value.asValueMap();
            if (Helper::getMapInt(card, "Type") != _shipType) {
                continue;
            }
            engine::Node* widget = _psdScene->createNodeTreeByTemplate(kItemTemplate);
            if (widget == nullptr) {
                KVLog("MenuOpenExtraSlot::updateShipCardsScroll() -> template missing [%s]", kItemTemplate);
                return;
            }
            _chosenIDs.push_back(Helper::getMapInt(card, "ID"));
            Helper::findNodeByNameSetVisible(widget, "SELECTED", true);
            Helper::findNodeByNameSetVisible(widget, "EMPTY", false);
            fillShipCard(widget, _shipType, Helper::getMapInt(card, "Grade"));
            box->addChild(widget);
        }
    }
    // Pads with empty places up to the needed number: with 3 needed and 2 matching cards, one
    // empty place is added, the label reads "2/3" and the button stays disabled.
    while (static_cast<int>(box->getChildren().size()) < _cardsNeeded) {
        engine::Node* empty = _psdScene->createNodeTreeByTemplate(kItemTemplate);
        if (empty == nullptr) {
            // Without this break a missing template would loop forever, since the child count
            // would stop growing.
            break;
        }
        Helper::findNodeByNameSetVisible(empty, "SELECTED", false);
        Helper::findNodeByNameSetVisible(empty, "EMPTY", true);
        box->addChild(empty);
    }
    placeInScroll(_scroll, box);
}

void MenuOpenExtraSlot::updateShipCardsCount() {
    if (_countLabel != nullptr) {
        _countLabel->setString(countText(_chosenIDs.size(), _cardsNeeded));
    }
    if (_priceButton != nullptr) {
        // The pick never exceeds the need, so equality means the set is complete; a need of 0
        // enables the button at once.
        _priceButton->setEnabled(static_cast<int>(_chosenIDs.size()) == _cardsNeeded);
    }
}

void MenuOpenExtraSlot::btnOpenTapped() {
    // A second tap while the popup is closing must not send the purchase again.
    if (isClosing()) {
        return;
    }
    GamePlayer::getInstance()->buyShipExtraSlot(_shipID, _chosenIDs);
    close();
}

// ---- Shared with the hull strength popup.

engine::Node* MenuOpenExtraSlot::findPath(engine::Node* root, std::initializer_list<const char*> names) {
    engine::Node* node = root;
    for (const char* name : names) {
        if (node == nullptr) {
            return nullptr;
        }
        engine::Node* child = node->getChildByName(name);
        // Trying direct children first keeps a name that recurs deeper down from being taken
        // instead. The next name is searched below this node, so {"GRADE", "GRADE"} finds a GRADE
        // inside a GRADE.
        node = child != nullptr ? child : Helper::findNodeByName(node, name);
    }
    return node;
}

void MenuOpenExtraSlot::setPathText(engine::Node* root, std::initializer_list<const char*> names,
                                    const std::string& text) {
    // A path that finds nothing, or a node that is not a label, leaves the layout as it is without
    // a log entry.
    if (auto* label = dynamic_cast<engine::Label*>(findPath(root, names))) {
        label->setString(text);
    }
}

void MenuOpenExtraSlot::fillShipCard(engine::Node* card, int shipType, int grade) {
    Zarezaduv* data = Zarezaduv::getInstance();
    setPathText(card, {"SHIPNAME"}, localised(data->getShipName(shipType)));
    setPathText(card, {"CLASSNAME"}, localised(Zarezaduv::getShipClassNameShort(data->getShipClass(shipType))));
    setPathText(card, {"GRADE", "GRADE"}, Zarezaduv::getGradeName(grade));
    Helper::findNodeByNameSetTexture(card, "ImageSmall", data->getAssetShipUIFolder(shipType) + "ImageSmall.png");
}

void MenuOpenExtraSlot::placeInScroll(engine::ui::ScrollView* scroll, MenuLayoutBox* box) {
    // The layout has to run before the box's size is read below.
    box->forceDoLayout();
    const engine::Size view = scroll->getContentSize();
    const engine::Size size = box->getContentSize();
    // With a view 500 wide, a box of 300 gives a width of 500 and a centre at 250, while a box of
    // 800 gives 800 and 400 and can be scrolled.
    const float width = std::max(size.width, view.width);
    scroll->setInnerContainerSize(engine::Size(width, view.height));
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    box->setPosition(width * 0.5f, view.height * 0.5f);
    scroll->addChild(box);
}
