/*
 * Sorts the account's ship cards into one scroll list per basic ship class plus a list of recent
 * cards, with tabs to switch between them. Tapping a card selects it and builds an info panel,
 * whose sell and build actions each open a popup that passes the ship type on to the account. When
 * a card is gone, handleDeleteShipCard recounts or removes its button in the class list and the
 * recent list and closes a matching info panel. The ship type, stored as each button's tag, ties
 * these steps together. Selection and info panel also drive the tutorial.
 */
#include "screens/fleet_development/MenuResearchList.h"

#include "battle/view/WaterSprite.h"
#include "community/MenuRadio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuResearch.h"
#include "screens/fleet_development/MenuResearchShipInfo.h"
#include "screens/fleet_development/MenuShipCard.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuLayoutTabs.h"
#include "ui/MenuPrice.h"
#include "ui/MenuSimple.h"
#include "ui/NumberPrice.h"

#include <algorithm>

namespace {

// Each popup is looked up by its name and removed before a new one opens, so repeated taps don't
// stack them.
constexpr const char* kSellPopupName = "sellConfirmPopup";
constexpr const char* kBuildPopupName = "buildConfirmPopup";
// Beyond this step checkForTutorial does nothing.
constexpr int kLastTutorialStep = 19;
const engine::Size kSellSize(520.0f, 200.0f);
const engine::Size kWaterSize(590.0f, 270.0f);
constexpr int kWaterMode = 2;

const char* const kTabTitles[] = {"LS_MENU_PURCHASE_CLASS_BUTTON_NEW", "LS_MENU_PURCHASE_CLASS_BUTTON_DD",
                                  "LS_MENU_PURCHASE_CLASS_BUTTON_CL",  "LS_MENU_PURCHASE_CLASS_BUTTON_CA",
                                  "LS_MENU_PURCHASE_CLASS_BUTTON_BB",  "LS_MENU_PURCHASE_CLASS_BUTTON_CV",
                                  "LS_MENU_PURCHASE_CLASS_BUTTON_SS"};
// Runs parallel to kTabTitles: tab i shows list kTabLists[i], so tab 0 is the recent cards and tab
// 1 is class 0. Both arrays need the same length, and each key must be one for which
// createClassList builds a list, or the tab would get a null view.
const int kTabLists[] = {MenuResearchList::kNewList, 0, 1, 2, 3, 4, 5};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// Null for a null button as well as for one without a card child, so callers test one result.
MenuShipCard* cardOf(ButtonSimple* button) {
    return button ? dynamic_cast<MenuShipCard*>(button->getChildByName(MenuResearchList::kCardName)) : nullptr;
}

engine::Node* shipsOf(engine::ui::ScrollView* view) {
    return view ? view->getInnerContainer()->getChildByName(MenuResearchList::kShipsName) : nullptr;
}

} // namespace

MenuResearchList* MenuResearchList::_instance = nullptr;

MenuResearchList::MenuResearchList() : MenuSceneLayer(kType) { _instance = this; }

// A newer screen may already have put itself into _instance; then the pointer is left alone.
MenuResearchList::~MenuResearchList() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuResearchList* MenuResearchList::create() { return createScreen<MenuResearchList>(); }

std::string MenuResearchList::getDescription() const { return "MenuResearchList"; }

bool MenuResearchList::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    return true;
}

// The tutorial is checked whenever the screen becomes current, not just after a tap on a card.
void MenuResearchList::onCurrent() {
    MenuSceneLayer::onCurrent();
    checkForTutorial();
}

void MenuResearchList::runScene() {
    KVLog("MenuResearchList runScene()");
    // The atlases come first because createClassList takes its blueprint sprites from the frame
    // cache.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(MenuResearch::kResearchAtlas);
    createBackGroundPatternTiled(MenuResearch::kBackgroundPattern);
    createClassList();
    createTopLinePatternTiled(MenuResearch::kTopLinePattern);
    createButtonBack();
    addChild(MenuResearch::createTopBar(_workArea, true), kButtonZ);
    createButtonChat();
    createButtonOptions();
}

// Works in three stages: group the cards by type, build the two areas beside the tabs, then fill
// one list per group. The list holder must exist before the lists, which take their size from it
// and add themselves to it.
void MenuResearchList::createClassList() {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    const int64_t now = engine::Clock::nowSeconds();
    std::map<int, CardMap> maps;
    for (int key = 0; key <= SHIP_CLASS_SS; ++key) {
        // Naming the key creates an empty group. That gives classes without cards a list of their
        // own, and makes the count check below accept exactly these classes; a card of another
        // class goes into no class list.
        maps[key];
    }
    maps[kNewList];
    if (const VariantVector* cards = player->getShipCards()) {
        for (const Variant& entry : *cards) {
            if (entry.getType() != Variant::Type::MAP) {
                continue;
            }
            const int type = Helper::getMapInt(entry.asValueMap(), "Type");
            const int time = Helper::getMapInt(entry.asValueMap(), "Time");
            const int basic = data->getShipClassBasic(data->getShipClass(type));
            // Cards of one type merge into a single entry that counts them and keeps the time of
            // the last one read. Two cards of type 7 with times 100 and then 200 give count 2 and
            // time 200.
            auto addTo = [type, time](CardMap& map) {
                ShipCardData& card = map[type];
                card.type = type;
                card.time = time;
                ++card.count;
            };
            if (maps.count(basic)) {
                addTo(maps[basic]);
            }
            // A recent card goes into this group as well as its class group, and the counts
            // differ: of three cards of a type with one recent, the class list shows 3 and this
            // one 1.
            if (now - time < kNewCardSeconds) {
                addTo(maps[kNewList]);
            }
        }
    }

    const float height = _screenSize.height - 80.0f;
    engine::LayerColor* listHolder = engine::LayerColor::create(engine::Color4B(0, 0, 0, 120), kListWidth, height);
    listHolder->setIgnoreAnchorPointForPosition(false);
    listHolder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Set here because createShipScrollList reads it.
    _listHolder = listHolder;
    engine::LayerColor* infoArea = engine::LayerColor::create(engine::Color4B(19, 48, 71, 80), kInfoWidth, height);
    infoArea->setIgnoreAnchorPointForPosition(false);
    infoArea->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Sprite* blueprint = frameSprite("m_research_blueprint.png");
    blueprint->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    blueprint->setPosition(kInfoWidth, height);
    infoArea->addChild(blueprint);
    engine::Sprite* corner = frameSprite("m_research_blueprint_bl.png");
    corner->setAnchorPoint(engine::Vec2());
    corner->setOpacity(120);
    infoArea->addChild(corner);
    _infoHolder = engine::Node::create();
    _infoHolder->setContentSize(engine::Size(kInfoWidth, height));
    infoArea->addChild(_infoHolder);

    _lists[kNewList] = createShipScrollList(maps[kNewList]);
    for (int key = 0; key <= SHIP_CLASS_SS; ++key) {
        _lists[key] = createShipScrollList(maps[key]);
    }
    _tabs = MenuLayoutTabs::createVertical(20.0f);
    _tabs->setReverseSortMode(true);
    for (size_t i = 0; i < sizeof(kTabLists) / sizeof(kTabLists[0]); ++i) {
        _tabs->addTab(kTabTitles[i], _lists[kTabLists[i]]);
    }
    // The lists start out hidden, so a tab has to be chosen; the first holds the recent cards.
    _tabs->setSelectedTab(0);

    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(10.0f);
    row->addChild(_tabs);
    row->addChild(listHolder);
    row->addChild(infoArea);
    // The row fills the screen less 40, up to 1280, but is never shorter than its content. A
    // screen 1000 wide gives 960 and one 1600 wide gives 1280, unless the content itself is wider.
    row->setLength(std::max(std::min(_screenSize.width - 40.0f, 1280.0f), row->getContentSize().width));
    row->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    row->setPosition(_screenSize.width * 0.5f, _screenSize.height - 80.0f);
    addChild(row);
}

// Builds a hidden view with one button per ship type and a label for the empty case. Both children
// are named because later updates look them up again.
engine::ui::ScrollView* MenuResearchList::createShipScrollList(const CardMap& cards) {
    std::vector<ShipCardData> entries;
    for (const auto& entry : cards) {
        entries.push_back(entry.second);
    }
    // Newest first. The sort is stable, so types with equal times keep the order they had in the
    // map.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ShipCardData& a, const ShipCardData& b) { return a.time > b.time; });

    const engine::Size size = _listHolder->getContentSize();
    engine::ui::ScrollView* view = engine::ui::ScrollView::create();
    view->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setContentSize(size);
    view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    view->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    view->setVisible(false);

    MenuLabelStyle::Style style;
    style.size = 30.0f;
    style.outline = false;
    engine::Label* empty = MenuLabelStyle::createLabel(localized("LS_EMPTY"), style);
    empty->setPosition(size.width * 0.5f, size.height * 0.5f);
    empty->setVisible(entries.empty());
    // The scroll view hands its children to its inner container, which is why the lookups
    // elsewhere go through getInnerContainer.
    view->addChild(empty, 0, kEmptyName);

    MenuLayoutBoxVertical* ships = MenuLayoutBoxVertical::create(10.0f);
    ships->setReverseSortMode(true);
    for (const ShipCardData& entry : entries) {
        // A type for which no card can be created is left out. The empty label isn't affected, as
        // it was decided from the entries.
        if (ButtonSimple* button = createShipCard(entry.type, entry.count)) {
            ships->addChild(button);
        }
    }
    view->addChild(ships, 0, kShipsName);
    // Runs once both named children are in place, since it finds them by name.
    updateInnerScrollSize(view);
    _listHolder->addChild(view);
    return view;
}

ButtonSimple* MenuResearchList::createShipCard(int shipType, int count) {
    MenuShipCard* card = MenuShipCard::create(shipType, count);
    if (card == nullptr) {
        return nullptr;
    }
    ButtonSimple* button = ButtonSimple::create();
    // Without this the button would take its size from its own picture instead of keeping the
    // card's size set next.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(card->getContentSize());
    // The tag is the key by which touchShipCard, deleteShipFromScrollList and getCardButton know
    // the ship type.
    button->setTag(shipType);
    card->setName(kCardName);
    button->addChild(card);
    button->addClickEventListener([this](engine::Ref* sender) { touchShipCard(dynamic_cast<ButtonSimple*>(sender)); });
    return button;
}

// Call this after the ships' column has changed height. The inner container may be resized, so the
// empty label is centred again too.
void MenuResearchList::updateInnerScrollSize(engine::ui::ScrollView* view) {
    engine::Node* ships = shipsOf(view);
    if (ships == nullptr) {
        return;
    }
    placeInScrollView(view, ships);
    if (engine::Node* empty = view->getInnerContainer()->getChildByName(kEmptyName)) {
        const engine::Size inner = view->getInnerContainerSize();
        empty->setPosition(inner.width * 0.5f, inner.height * 0.5f);
    }
}

// A short box is centred, a tall one starts at the top and scrolls. In a view 600 high, a box of
// 400 gives an inner height of 600 with the box's centre at 300; a box of 900 gives an inner
// height of 900 with its top edge at 900. The box must have its final size beforehand. The
// collections screen uses this as well.
void MenuResearchList::placeInScrollView(engine::ui::ScrollView* view, engine::Node* box) {
    const engine::Size viewSize = view->getContentSize();
    const float boxHeight = box->getContentSize().height;
    const float inner = std::max(viewSize.height, boxHeight);
    view->setInnerContainerSize(engine::Size(viewSize.width, inner));
    const bool shorter = boxHeight < viewSize.height;
    box->setAnchorPoint(engine::Vec2(0.5f, shorter ? 0.5f : 1.0f));
    box->setPosition(viewSize.width * 0.5f, shorter ? inner * 0.5f : inner);
}

// Moves the highlight from the old button to the new one, on both the button and its card. Null
// just clears the selection, which has to happen before a selected button is removed.
void MenuResearchList::setSelectedShipCard(ButtonSimple* button) {
    if (_selected) {
        _selected->setHighlighted(false);
        if (MenuShipCard* card = cardOf(_selected)) {
            card->setSelected(false);
        }
    }
    _selected = button;
    if (_selected) {
        _selected->setHighlighted(true);
        if (MenuShipCard* card = cardOf(_selected)) {
            card->setSelected(true);
        }
    }
}

void MenuResearchList::touchShipCard(ButtonSimple* button) {
    // A tap on the card already selected keeps the info panel as it is instead of rebuilding it.
    if (button == nullptr || button == _selected) {
        return;
    }
    setSelectedShipCard(button);
    KVLog("MenuResearchList::touchShipCard %d", button->getTag());
    createShipInfo(button->getTag());
    // Comes last because the tutorial looks at both the selection and the info panel.
    checkForTutorial();
}

// Replaces the info panel; type 0 means none and just closes it. The pointer is nulled along with
// the removal, so if no new panel can be created the sell and build handlers find null and stop.
void MenuResearchList::createShipInfo(int shipType) {
    if (_shipInfo) {
        _shipInfo->removeFromParent();
        _shipInfo = nullptr;
    }
    if (shipType == 0) {
        return;
    }
    _shipInfo = MenuResearchShipInfo::create(shipType, _infoHolder->getContentSize());
    if (_shipInfo == nullptr) {
        return;
    }
    _shipInfo->setSellTouchFunction([this](engine::Ref*) { btnSellTapped(); });
    _shipInfo->setBuildTouchFunction([this](engine::Ref*) { btnBuildTapped(); });
    _infoHolder->addChild(_shipInfo);
}

void MenuResearchList::btnSellTapped() {
    KVLog("btnSellTapped()");
    // The old popup goes even when there is no info panel to sell from.
    if (engine::Node* old = getChildByName(kSellPopupName)) {
        old->removeFromParent();
    }
    if (_shipInfo == nullptr) {
        return;
    }
    MenuSimple* popup = MenuSimple::create(kSellSize);
    if (popup == nullptr) {
        return;
    }
    popup->createHeaderWithText("LS_SELL_SHIP_CARD_TITLE");
    popup->createBottomWithButton(
        "LS_SELL", [this](engine::Node*) { btnDoSellTapped(); }, true);
    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(0.0f);
    MenuLabelStyle::Style style;
    style.font = "Roboto-Regular";
    style.size = 28.0f;
    style.colour = engine::Color4B(0, 0, 0, 255);
    style.outline = false;
    engine::Label* text = MenuLabelStyle::createLabel(localized("LS_SELL_SHIP_CARD_TEXT"), style);
    text->setWidth(760.0f);
    text->setAlignment(engine::TextHAlignment::CENTER);
    content->addChild(text);
    // The price shown depends on the card's grade alone and is paid in debris.
    content->addChild(NumberPrice::createDebris(Zarezaduv::getShipGradeSellCost(_shipInfo->getGrade()), 5.0f));
    popup->addContentWithBorder(content, engine::Size(40.0f, 40.0f));
    addChild(popup, kPopupZ, kSellPopupName);
}

void MenuResearchList::btnDoSellTapped() {
    // Checked again because handleDeleteShipCard can close the info panel while the popup is still
    // open. The type sold is the one shown at the moment of confirming.
    if (_shipInfo) {
        GamePlayer::getInstance()->sellShipCard(_shipInfo->getShipType());
    }
}

void MenuResearchList::btnBuildTapped() {
    if (engine::Node* old = getChildByName(kBuildPopupName)) {
        old->removeFromParent();
    }
    if (_shipInfo == nullptr) {
        return;
    }
    if (engine::Node* popup = createBuildConfirmPopup()) {
        addChild(popup, kPopupZ, kBuildPopupName);
    }
}

// Needs an info panel, which btnBuildTapped has checked. Returns null when the price popup can't
// be created; a missing ship picture or grade is merely left out.
engine::Node* MenuResearchList::createBuildConfirmPopup() {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int type = _shipInfo->getShipType();
    MenuPrice* popup = MenuPrice::create(localized(Zarezaduv::getShipClassName(_shipInfo->getShipClass())), "LS_BUILD",
                                         _shipInfo->isGold() ? RESOURCE_GOLD : RESOURCE_STEEL, _shipInfo->getPrice(),
                                         [this](engine::Node*) { btnDoBuildTapped(); });
    if (popup == nullptr) {
        return nullptr;
    }
    engine::Node* water = WaterSprite::create(kWaterSize, kWaterMode, 0);
    // A plain node of the same size stands in for the water, so the picture, grade and name keep
    // their positions.
    if (water == nullptr) {
        water = engine::Node::create();
        water->setContentSize(kWaterSize);
    }
    if (engine::Sprite* picture = engine::Sprite::create(data->getAssetShipUIFolder(type) + "Image400.png")) {
        picture->setPosition(kWaterSize.width * 0.5f, kWaterSize.height * 0.5f);
        water->addChild(picture);
    }
    if (MenuGrade* grade = MenuGrade::create(_shipInfo->getGrade())) {
        grade->setPosition(40.0f, 230.0f);
        water->addChild(grade);
    }
    MenuLabelStyle::Style style;
    style.size = 28.0f;
    style.outline = false;
    style.shadow = engine::Size(1.0f, -1.0f);
    engine::Label* name = MenuLabelStyle::createLabel(localized(data->getShipName(type)), style);
    name->setPosition(300.0f, 250.0f);
    water->addChild(name);
    popup->addContent(water, false);
    return popup;
}

void MenuResearchList::btnDoBuildTapped() {
    // The popup can outlast the info panel, so the panel is checked once more before its type is
    // read.
    if (_shipInfo == nullptr) {
        return;
    }
    KVLog("btnDoBuildTapped() -> TRVQ[%i]", _shipInfo->getShipType());
    GamePlayer::getInstance()->buildShip(_shipInfo->getShipType());
}

// The account must have dropped the card before calling this, because the lists read their counts
// from it. Both lists are updated since a recent card appears in each; a list that doesn't exist
// or doesn't hold the type is passed over.
void MenuResearchList::handleDeleteShipCard(int shipType) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const int basic = data->getShipClassBasic(data->getShipClass(shipType));
    deleteShipFromScrollList(getScrollList(basic), shipType, false);
    deleteShipFromScrollList(getScrollList(kNewList), shipType, true);
    // The info panel closes even when more cards of this type remain, so the player has to tap the
    // card again to go on.
    if (_shipInfo && _shipInfo->getShipType() == shipType) {
        createShipInfo(0);
    }
}

void MenuResearchList::deleteShipFromScrollList(engine::ui::ScrollView* view, int shipType, bool isNewList) {
    engine::Node* ships = shipsOf(view);
    if (ships == nullptr) {
        return;
    }
    auto* button = dynamic_cast<ButtonSimple*>(ships->getChildByTag(shipType));
    if (button == nullptr) {
        return;
    }
    // The selection is cleared before the removal below, which could otherwise leave _selected
    // pointing at a destroyed button.
    if (button == _selected) {
        setSelectedShipCard(nullptr);
    }
    GamePlayer* player = GamePlayer::getInstance();
    // Each list is recounted by its own measure. If two cards of a type remain and neither is
    // recent, the class list keeps its button with count 2 while the recent list loses its button.
    const int count = isNewList ? player->getNewShipCardCount(shipType) : player->getShipCardCount(shipType);
    if (count < 1) {
        button->removeFromParent();
    } else if (MenuShipCard* card = cardOf(button)) {
        card->setCount(count);
    }
    if (engine::Node* empty = view->getInnerContainer()->getChildByName(kEmptyName)) {
        // The label appears as soon as the last button has gone.
        empty->setVisible(ships->getChildren().empty());
    }
    updateInnerScrollSize(view);
}

// Null when no list is showing; shipsOf accepts that.
engine::ui::ScrollView* MenuResearchList::getVisibleScrollList() const {
    for (const auto& list : _lists) {
        if (list.second && list.second->isVisible()) {
            return list.second;
        }
    }
    return nullptr;
}

// With a card selected and its info panel open, the tutorial points at the panel's actions and
// moves on a step. With nothing selected, it points at the first card of the visible list, if
// there is one. A selection without a panel does neither.
void MenuResearchList::checkForTutorial() {
    GamePlayer* player = GamePlayer::getInstance();
    if (player->getTutorialStep() > kLastTutorialStep) {
        return;
    }
    if (_selected && _shipInfo) {
        _shipInfo->showTutorialArrows(true, 4.0f);
        // The radio may be absent; the message is then dropped, but the step still advances.
        if (getRadio()) {
            getRadio()->addGirlMessage("LS_TUT_RESEARCH_GIRL_SHIP_INFO_SELL_OR_BUILD", kGirlMessageSeconds);
        }
        player->setNextTutorialStep();
        tutorialRemoveLayerDark();
        return;
    }
    if (_selected == nullptr) {
        // The list is built by a lambda called on the spot, so the result can be const. The
        // children's order is kept, which makes front() the topmost card.
        const std::vector<ButtonSimple*> buttons = [this] {
            engine::ui::ScrollView* view = getVisibleScrollList();
            std::vector<ButtonSimple*> found;
            if (engine::Node* ships = shipsOf(view)) {
                for (engine::Node* child : ships->getChildren()) {
                    if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
                        found.push_back(button);
                    }
                }
            }
            return found;
        }();
        if (!buttons.empty()) {
            tutorialShouldGoTo("LS_TUT_RESEARCH_TOUCH_SHIPCARD", buttons.front());
        }
    }
}

// Uses find so that asking for an unknown key gives null and adds no entry.
engine::ui::ScrollView* MenuResearchList::getScrollList(int key) const {
    auto it = _lists.find(key);
    return it == _lists.end() ? nullptr : it->second;
}

// Gives the buttons from top to bottom, or an empty vector for a key without a list.
std::vector<ButtonSimple*> MenuResearchList::getCardButtons(int key) const {
    std::vector<ButtonSimple*> found;
    engine::Node* ships = shipsOf(getScrollList(key));
    if (ships == nullptr) {
        return found;
    }
    // A reverse column puts its first child at the top.
    const std::vector<engine::Node*>& children = ships->getChildren();
    for (engine::Node* child : children) {
        if (auto* button = dynamic_cast<ButtonSimple*>(child)) {
            found.push_back(button);
        }
    }
    return found;
}

// Null covers both a missing list and a type with no card in it.
ButtonSimple* MenuResearchList::getCardButton(int key, int shipType) const {
    engine::Node* ships = shipsOf(getScrollList(key));
    return ships ? dynamic_cast<ButtonSimple*>(ships->getChildByTag(shipType)) : nullptr;
}
