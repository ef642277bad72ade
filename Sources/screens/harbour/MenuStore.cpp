/*
 * Runs the store layer: init builds a table of pages, each pairing a toggle with a page node, and
 * asks GamePayment for the products. The reply is sorted by category into _products, with the
 * billing's prices added, and the updatePage methods redraw their pages from those lists and the
 * player's state. Each product button carries its in-app id or its whole product as user object;
 * the tap handler reads it back and calls GamePayment or opens MenuShipInfo. productPurchased and
 * shipPurchased redraw the pages that a purchase changes.
 */
#include "screens/harbour/MenuStore.h"

#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/EShipClass.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/TypedRef.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuShipInfo.h"
#include "server/GamePayment.h"
#include "server/GameServer.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <new>

namespace {

// By ProductCategory: the products' "category" strings as the game server sends them,
// the special offers first.
constexpr const char* kCategoryNames[MenuStore::CATEGORY_COUNT] = {"spec", "pack",    "boost", "gold",
                                                                   "res",  "premium", "ship"};
// By nation 1 to 7.
constexpr const char* kFlagNames[] = {"FLAG_US", "FLAG_UK", "FLAG_JP", "FLAG_KM", "FLAG_SN", "FLAG_FR", "FLAG_IT"};

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

void setLabel(engine::Node* root, const std::string& name, const std::string& text) {
    Helper::findNodeByNameSetText(root, name, text);
}

void showNamed(engine::Node* root, const std::string& name, bool visible) {
    Helper::findNodeByNameSetVisible(root, name, visible);
}

// A count that shows nothing below 1.
std::string daysText(int days) { return days < 1 ? std::string() : std::to_string(days); }

// Reads back the id that setupPremiumButton and updatePageGold attach. The casts turn a missing or
// differently typed user object into an empty id, which buyInAppProduct then looks up like any
// other.
std::string attachedInAppID(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* id = node ? dynamic_cast<TypedRef<std::string>*>(node->getUserObject()) : nullptr;
    return id ? id->value : std::string();
}

} // namespace

MenuStore* MenuStore::_instance = nullptr;

MenuStore::MenuStore() : MenuPsdSceneLayer(kType) {
    KVLog("MenuStore create (%p)", static_cast<void*>(this));
    // The newest store becomes the live one at once, even before init has run.
    _instance = this;
}

MenuStore::~MenuStore() {
    KVLog("MenuStore destroy (%p)", static_cast<void*>(this));
    // A store destroyed after a newer one was created must not clear the newer one's pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuStore* MenuStore::create(int category) {
    auto* store = new (std::nothrow) MenuStore();
    if (!store || !store->init(category)) {
        delete store;
        return nullptr;
    }
    store->autorelease();
    return store;
}

std::string MenuStore::getDescription() const { return "MenuStore"; }

bool MenuStore::init(int category) {
    if (!MenuPsdSceneLayer::init(kLayout)) {
        return false;
    }
    createButtonChat();
    createButtonOptions();
    createButtonBack();
    _leftMargin = _workArea.getMinX() + kMargin;
    // The two premium pages share one toggle and just one of them enters the table. createPage
    // hides the node it is given, so the other would stay visible without these lines.
    showNamed(_psdScene, "PAGE_PREMIUM_BEGINNER", false);
    showNamed(_psdScene, "PAGE_PREMIUM", false);

    GamePlayer* player = GamePlayer::getInstance();
    // Whole days, rounded down. On the account's first day the age is 0 and all of kBeginnerDays
    // are left; at kBeginnerDays - 1 one day is left, and after that 0.
    const int age = player->getAge() / kSecondsPerDay;
    _beginnerDaysLeft = age < kBeginnerDays ? kBeginnerDays - age : 0;
    // The beginner page needs both a young account and no premium days. getPage returns null for
    // the page left out, so code further down can update both kinds without asking which one
    // exists.
    if (age >= kBeginnerDays || player->getPremiumDays() != 0) {
        _pages.push_back(createPage(PAGE_PREMIUM, "#toggle_premium", "PAGE_PREMIUM"));
    } else {
        _pages.push_back(createPage(PAGE_PREMIUM_BEGINNER, "#toggle_premium", "PAGE_PREMIUM_BEGINNER"));
    }
    _pages.push_back(createPage(PAGE_GOLD, "#toggle_gold", "PAGE_GOLD"));
    _pages.push_back(createPage(PAGE_SHIPS, "#toggle_ship", "PAGE_SHIP"));
    _pages.push_back(createPage(PAGE_HISTORY, "#toggle_history", "PAGE_HISTORY"));

    // Without a login the store still opens, but it shows a message, asks for no products and
    // leaves the row pointers unset. "OK" leaves through the back button. The result is true all
    // the same, because false would make create delete the store.
    if (!GameServer::getInstance()->_loggedIn) {
        MenuMessage* message =
            MenuMessage::create("LS_ATTENTION", "LS_PURCHASE_SERVER_UNAVAILABLE", "LS_OK", [this](engine::Ref*) {
                if (ButtonBack* back = getButtonBack()) {
                    back->simulatePress();
                }
            });
        if (message) {
            addChild(message, kDialogZ);
        }
        return true;
    }

    GamePayment* payment = GamePayment::getInstance();
    payment->loadProducts();
    payment->requestProducts(this, [this](const VariantMap& reply) { handleRequestProducts(reply); });

    setupRow(_goldScroll, _goldRow, "#scrollH_gold", "#layoutH_gold");
    setupRow(_shipScroll, _shipRow, "#scrollH_ship", "#layoutH_ship");
    if (const Page* history = getPage(PAGE_HISTORY)) {
        _historyScroll = Helper::findNodeByName<engine::ui::ScrollView>(history->node, "#scrollV_#fullHeight");
        _historyColumn = Helper::findNodeByName<MenuLayoutBox>(_historyScroll, "#layoutV");
    }

    // A first drawing while the product lists are still empty: it hides the standard premium
    // page's offer buttons and fills in the days and the history. The gold and ship rows consist
    // of products alone, so they wait for handleRequestProducts.
    updatePage(PAGE_PREMIUM);
    updatePage(PAGE_PREMIUM_BEGINNER);
    updatePage(PAGE_HISTORY);
    setCurrPage(categoryToPageType(category));

    // Opening the store completes the tutorial step that waits for it; at other steps the tutorial
    // is left as it is.
    if (player->getTutorialStep() == kTutorialStoreStep) {
        player->setNextTutorialStep();
    }
    return true;
}

// Fills the caller's two member pointers through the references, so the gold and ship rows share
// one setup. A row that is not found stays null, and the update of its page then returns at once.
void MenuStore::setupRow(engine::ui::ScrollView*& scroll, MenuLayoutBox*& row, const std::string& scrollName,
                         const std::string& rowName) {
    scroll = Helper::findNodeByName<engine::ui::ScrollView>(_psdScene, scrollName);
    row = Helper::findNodeByName<MenuLayoutBox>(scroll, rowName);
    if (!row) {
        KVLog("MenuStore::setupRow() -> layout row not found [%s]", rowName.c_str());
        return;
    }
    // Position and height are read before the anchor moves. The old y is taken as the row's
    // middle: y 100 and height 60 put the bottom edge at 70. With the anchor in the lower left
    // corner, the left edge stays put when the row gets wider.
    const engine::Vec2 position = row->getPosition();
    const float height = row->getContentSize().height;
    row->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    row->setPosition(engine::Vec2(_leftMargin, position.y - height * 0.5f));
    row->setSpacing(kRowSpacing);
}

// ---- Pages

int MenuStore::categoryFromString(const std::string& category) {
    // The index in the name table is the category itself, so the table has to keep the order of
    // the enum. The match is exact: "gold" is found, while "Gold" ends as CATEGORY_UNKNOWN and its
    // product is dropped.
    for (int i = 0; i < CATEGORY_COUNT; ++i) {
        if (category == kCategoryNames[i]) {
            return i;
        }
    }
    return CATEGORY_UNKNOWN;
}

MenuStore::PageType MenuStore::categoryToPageType(int category) const {
    if (category == CATEGORY_GOLD) {
        return PAGE_GOLD;
    }
    if (category == CATEGORY_SHIP) {
        return PAGE_SHIPS;
    }
    // Categories without a page of their own, such as "boost" or "res", open whichever premium
    // page the account has. The gold page is the last resort when neither is in the table.
    if (findPage(PAGE_PREMIUM) >= 0) {
        return PAGE_PREMIUM;
    }
    return findPage(PAGE_PREMIUM_BEGINNER) >= 0 ? PAGE_PREMIUM_BEGINNER : PAGE_GOLD;
}

// Gives -1 for a page that is not in the table; _currPage uses the same value for "no page open".
int MenuStore::findPage(PageType type) const {
    auto found = std::find_if(_pages.begin(), _pages.end(), [type](const Page& page) { return page.type == type; });
    return found == _pages.end() ? -1 : static_cast<int>(found - _pages.begin());
}

MenuStore::Page* MenuStore::getPage(PageType type) {
    const int index = findPage(type);
    // Points into the vector, so it is meant for use on the spot: adding a page could move the
    // elements. The open page is remembered by index instead.
    return index < 0 ? nullptr : &_pages[static_cast<size_t>(index)];
}

const MenuStore::Page* MenuStore::getCurrPage() const {
    return _currPage < 0 ? nullptr : &_pages[static_cast<size_t>(_currPage)];
}

// A missing toggle or node is logged and left null. The page still enters the table, and
// setCurrPage skips the part that is not there.
MenuStore::Page MenuStore::createPage(PageType type, const std::string& toggleName, const std::string& pageName) {
    Page page;
    page.type = type;
    page.toggle = Helper::findNodeByName<ButtonToggle>(_psdScene, toggleName);
    if (page.toggle) {
        // The tag brings the page type back to tglPageTapped, so one handler serves all toggles.
        page.toggle->setTag(type);
        page.toggle->setToggleState(false);
        page.toggle->addClickEventListener([this](engine::Ref* sender) { tglPageTapped(sender); });
    } else {
        KVLog("MenuStore::createPage() -> toggle not found [%s]", toggleName.c_str());
    }
    page.node = Helper::findNodeByName(_psdScene, pageName);
    if (page.node) {
        page.node->setVisible(false);
    } else {
        KVLog("MenuStore::createPage() -> page not found [%s]", pageName.c_str());
    }
    return page;
}

void MenuStore::setCurrPage(PageType type) {
    // The old page goes off before the new one comes on. With the order reversed, choosing the
    // page that is already open would end with it hidden.
    if (const Page* old = getCurrPage()) {
        if (old->toggle) {
            old->toggle->setToggleState(false);
        }
        if (old->node) {
            old->node->setVisible(false);
        }
    }
    // A type that is not in the table gives -1 here, so no page is open until the next choice.
    _currPage = findPage(type);
    Page* page = getPage(type);
    if (!page) {
        return;
    }
    if (page->toggle) {
        page->toggle->setToggleState(true);
    }
    if (page->node) {
        page->node->setVisible(true);
    }
}

void MenuStore::tglPageTapped(engine::Ref* sender) {
    if (auto* toggle = dynamic_cast<engine::Node*>(sender)) {
        setCurrPage(static_cast<PageType>(toggle->getTag()));
    }
}

void MenuStore::updatePage(PageType type) {
    switch (type) {
    case PAGE_PREMIUM:
        updatePagePremium();
        break;
    case PAGE_PREMIUM_BEGINNER:
        updatePagePremiumBeginner();
        break;
    case PAGE_GOLD:
        updatePageGold();
        break;
    case PAGE_SHIPS:
        updatePageShips();
        break;
    case PAGE_HISTORY:
        updatePageHistory();
        break;
    }
}

void MenuStore::showPremiumWings(const Page* page, bool shown) {
    // The wings sit on the toggle and not on the page, so they can be seen while another page is
    // open.
    engine::Node* premium = page->toggle ? Helper::findNodeByName(page->toggle, "premium") : nullptr;
    showNamed(premium, "wings", shown);
}

void MenuStore::updatePagePremium() {
    const Page* page = getPage(PAGE_PREMIUM);
    if (!page || !page->node) {
        return;
    }
    engine::Node* buttons = Helper::findNodeByName(page->node, "BUTTONS");
    engine::Node* boost = Helper::findNodeByName(page->node, "BOOST");
    ButtonSimple* button7 = Helper::findNodeByName<ButtonSimple>(buttons, "#button7");
    ButtonSimple* button30 = Helper::findNodeByName<ButtonSimple>(buttons, "#button30");
    ButtonSimple* button30boost = Helper::findNodeByName<ButtonSimple>(boost, "#button30boost");
    // All three offers start hidden and a matching product brings its button back, so an offer
    // missing from the latest reply disappears from the page.
    for (ButtonSimple* button : {button7, button30, button30boost}) {
        if (button) {
            button->setVisible(false);
        }
    }
    // Offers with other ids, such as "premium7sale50", are passed over here; the beginner page
    // picks those up.
    for (const VariantMap& product : _products[CATEGORY_PREMIUM]) {
        const std::string offer = Helper::getMapString(product, "InGameID");
        if (offer == "premium7") {
            setupPremiumButton(button7, product);
        } else if (offer == "premium30") {
            setupPremiumButton(button30, product);
        } else if (offer == "extra_boost") {
            setupPremiumButton(button30boost, product);
        }
    }
    GamePlayer* player = GamePlayer::getInstance();
    const int premiumDays = player->getPremiumDays();
    const int boostDays = player->getExtraBoostDays();
    // Buying and having premium exclude each other: at 0 days the buttons show, and at 12 days
    // they give way to "EXIST" with the number 12.
    if (buttons) {
        buttons->setVisible(premiumDays == 0);
    }
    if (engine::Node* exist = Helper::findNodeByName(page->node, "EXIST")) {
        exist->setVisible(premiumDays != 0);
        setLabel(exist, "DAYS", daysText(premiumDays));
    }
    showPremiumWings(page, premiumDays != 0);
    if (engine::Node* existBoost = Helper::findNodeByName(boost, "EXISTBOOST")) {
        existBoost->setVisible(boostDays > 0);
        setLabel(existBoost, "BOOSTDAYS", daysText(boostDays));
    }
    // The boost is offered while none is running, but its button can be pressed only by an account
    // with premium days.
    if (engine::Node* buttonBoost = Helper::findNodeByName(boost, "BUTTONBOOST")) {
        buttonBoost->setVisible(boostDays < 1);
        Helper::findButtonByNameSetEnabled(buttonBoost, "#button30boost", premiumDays != 0);
    }
}

void MenuStore::updatePagePremiumBeginner() {
    const Page* page = getPage(PAGE_PREMIUM_BEGINNER);
    if (!page || !page->node) {
        return;
    }
    // The number was worked out in init, so it does not count down while the store stays open.
    setLabel(page->node, "DAYS", std::to_string(_beginnerDaysLeft));
    engine::Node* buttons = Helper::findNodeByName(page->node, "BUTTONS");
    for (const VariantMap& product : _products[CATEGORY_PREMIUM]) {
        const std::string offer = Helper::getMapString(product, "InGameID");
        if (offer == "premium7sale50") {
            setupPremiumButton(Helper::findNodeByName<ButtonSimple>(buttons, "#buttonBeginner7"), product);
        } else if (offer == "premium30sale50") {
            setupPremiumButton(Helper::findNodeByName<ButtonSimple>(buttons, "#buttonBeginner30"), product);
        }
    }
    const int premiumDays = GamePlayer::getInstance()->getPremiumDays();
    if (buttons) {
        buttons->setVisible(premiumDays == 0);
    }
    showPremiumWings(page, premiumDays != 0);
}

void MenuStore::setupPremiumButton(ButtonSimple* button, const VariantMap& product) {
    // A button the layout does not have is accepted here, so callers can pass on the result of a
    // search unchecked.
    if (!button) {
        return;
    }
    button->addClickEventListener([this](engine::Ref* sender) { btnPremiumItemTapped(sender); });
    button->setVisible(true);
    // The id travels on the button, so the tap handler needs no search in _products, which a later
    // reply may have refilled.
    button->setUserObject(TypedRef<std::string>::create(Helper::getMapString(product, "InAppID")));
    const std::string price = Helper::getMapString(product, "InAppPrice");
    // Without a price from the billing the label keeps the text it has in the layout.
    if (!price.empty()) {
        setLabel(button, "PRICE", price);
    }
}

void MenuStore::updatePageGold() {
    if (!_goldRow) {
        return;
    }
    // The row is rebuilt from nothing, so repeated updates do not pile up buttons.
    _goldRow->removeAllChildren();
    const bool premium = GamePlayer::getInstance()->isPremium();
    for (const VariantMap& product : _products[CATEGORY_GOLD]) {
        auto* button = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplateName("#buttonGold"));
        // All products use the same template, so when it is missing the rest of the list is not
        // tried.
        if (!button) {
            KVLog("MenuStore::updatePageGold() -> template not found [#buttonGold]");
            return;
        }
        button->setUserObject(TypedRef<std::string>::create(Helper::getMapString(product, "InAppID")));
        button->addClickEventListener([this](engine::Ref* sender) { btnGoldItemTapped(sender); });
        const int amount = Helper::getMapInt(product, "Amount");
        setLabel(button, "VALUE", std::to_string(amount));
        // The cast cuts the fraction off: a share of 0.5 would show a bonus of 12 for an amount of
        // 25.
        setLabel(button, "BONUS", std::to_string(static_cast<int>(amount * kGoldBonusShare)));
        showNamed(button, "FREE", !premium);
        showNamed(button, "PREMIUM", premium);
        setLabel(button, "PRICE", Helper::getMapString(product, "InAppPrice"));
        _goldRow->addChild(button);
    }
    layoutRow(_goldScroll, _goldRow);
}

void MenuStore::updatePageShips() {
    if (!_shipRow) {
        return;
    }
    _shipRow->removeAllChildren();
    Zarezaduv* data = Zarezaduv::getInstance();
    GamePlayer* player = GamePlayer::getInstance();
    for (const VariantMap& product : _products[CATEGORY_SHIP]) {
        const int shipType = productShipType(product);
        auto* button = dynamic_cast<ButtonSimple*>(_psdScene->createNodeTreeByTemplateName("#buttonShip"));
        if (!button) {
            KVLog("MenuStore::updatePageShips() -> template not found [#buttonShip]");
            return;
        }
        // The whole product goes along, not just an id, because MenuShipInfo reads its icon, price
        // and category. The ship type travels separately in the tag.
        button->setUserObject(TypedRef<VariantMap>::create(product));
        button->setTag(shipType);
        button->addClickEventListener([this](engine::Ref* sender) { btnShipItemTapped(sender); });
        setLabel(button, "SHIPNAME", localised(Helper::getMapString(product, "Title")));
        const std::string price = Helper::getMapString(product, "InAppPrice");
        if (!price.empty()) {
            setLabel(button, "PRICE", price);
        }
        showShipPicture(button, shipType, Helper::getMapString(product, "Icon"));
        setLabel(button, "SHIPCLASS", localised(Zarezaduv::getShipClassNameShort(data->getShipClassBasic(shipType))));
        setLabel(button, "SHIPGRADE", data->getShipGradeName(shipType));
        showShipFlagLayer(button, data->getShipNation(shipType));
        // A ship the player owns stays in the row, with "INSERVICE" shown in place of the price.
        const bool owned = player->getShipByType(shipType) != nullptr;
        showNamed(button, "INSERVICE", owned);
        showNamed(button, "PRICE", !owned);
        _shipRow->addChild(button);
    }
    layoutRow(_shipScroll, _shipRow);
}

void MenuStore::layoutRow(engine::ui::ScrollView* scroll, MenuLayoutBox* row) const {
    // The layout runs first, because the size read below has to include the buttons just added.
    // The left margin is counted twice so that the last button also gets a gap on its right: a row
    // of 900 with a margin of 30 gives an inner width of 960.
    row->forceDoLayout();
    row->setPositionX(_leftMargin);
    if (scroll) {
        const engine::Size size = row->getContentSize();
        scroll->setInnerContainerSize(engine::Size(size.width + 2.0f * _leftMargin, size.height));
    }
}

void MenuStore::updatePageHistory() {
    if (!_historyColumn) {
        return;
    }
    _historyColumn->removeAllChildren();
    for (const Variant& entry : GamePlayer::getInstance()->getProducts()) {
        // Entries that are not maps, and below those with product id 0, are left out of the list.
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        const VariantMap& record = entry.asValueMap();
        if (Helper::getMapInt(record, "ProductID") == 0) {
            continue;
        }
        if (engine::Node* item = createHistoryRecord(record)) {
            _historyColumn->addChild(item);
        }
    }
    _historyColumn->forceDoLayout();
    if (const Page* page = getPage(PAGE_HISTORY)) {
        // Counts the rows that were really added, so the "empty" text also appears when records
        // exist but all of them were skipped.
        showNamed(page->node, "LS_EMPTY", _historyColumn->getChildrenCount() == 0);
    }
    if (!_historyScroll) {
        return;
    }
    // The inner area is at least as high as the view, and the column hangs from its top edge.
    // Records 150 high in a view of 400 give a height of 400 and start at the top instead of the
    // bottom; records 900 high give 900 and scroll.
    const float height = std::max(_historyScroll->getContentSize().height, _historyColumn->getContentSize().height);
    _historyScroll->setInnerContainerSize(engine::Size(_historyScroll->getContentSize().width, height));
    _historyColumn->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _historyColumn->setPosition(engine::Vec2(0.0f, height));
    _historyScroll->jumpToTop();
}

engine::Node* MenuStore::createHistoryRecord(const VariantMap& record) const {
    engine::Node* item = _psdScene->createNodeTreeByTemplateName("history_record");
    if (!item) {
        KVLog("MenuStore::updatePageHistory() -> template not found [history_record]");
        return nullptr;
    }
    // A gold purchase is named by its amount and gets a gold icon. Other records take the title of
    // the product with that id, and the name stays empty when GamePayment has no such product.
    const bool gold = Helper::getMapString(record, "Type") == "gold";
    std::string name;
    if (gold) {
        name = std::to_string(Helper::getMapInt(record, "Amount"));
    } else if (const VariantMap* product =
                   GamePayment::getInstance()->getProductDataByID(Helper::getMapInt(record, "ProductID"))) {
        name = Helper::getMapString(*product, "Title");
    }
    if (auto* label = Helper::findNodeByName<engine::Label>(item, "ITEMNAME")) {
        label->setString(localised(name));
        if (gold) {
            if (engine::Sprite* icon = ButtonPrice::createIconByType(RESOURCE_GOLD)) {
                // Measured after the text is set, because the icon goes to the right of the new
                // text: a label 60 wide puts it at 60 plus kGoldIconGap.
                const engine::Size size = label->getContentSize();
                icon->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
                icon->setPosition(engine::Vec2(size.width + kGoldIconGap, size.height * 0.5f));
                label->addChild(icon);
            }
        }
    }
    setLabel(item, "DATE", productTimeToString(static_cast<long>(Helper::getMapInt(record, "Time"))));
    return item;
}

// ---- Products

const std::vector<VariantMap>& MenuStore::getProducts(int category) const {
    // Static, so the reference returned for a category out of range stays valid after the call.
    static const std::vector<VariantMap> kNone;
    return category >= 0 && category < CATEGORY_COUNT ? _products[static_cast<size_t>(category)] : kNone;
}

void MenuStore::handleRequestProducts(const VariantMap& reply) {
    // A reply replaces the lists as a whole; without the clearing, a second reply would show its
    // products twice.
    for (std::vector<VariantMap>& list : _products) {
        list.clear();
    }
    GamePayment* payment = GamePayment::getInstance();
    for (const Variant& entry : Helper::getMapVector(reply, "products")) {
        if (entry.getType() != Variant::Type::MAP) {
            continue;
        }
        // A copy, since the fields added below must not go into the reply, which is const.
        VariantMap product = entry.asValueMap();
        if (Helper::getMapBool(product, "Disabled")) {
            continue;
        }
        const std::string categoryName = Helper::getMapString(product, "Category");
        const int category = categoryFromString(categoryName);
        if (category == CATEGORY_UNKNOWN) {
            KVLog("MenuStore::handleRequestProducts() -> unknown category [%s]", categoryName.c_str());
            continue;
        }
        product["Active"] = true;
        const std::string inAppID = Helper::getMapString(product, "InAppID");
        if (!inAppID.empty()) {
            // Price, title and description come from the billing and not from the game server. For
            // an id the billing does not know the three fields are not added, and the pages cope
            // with the missing price.
            if (const GamePayment::Product* sold = payment->getProductByInAppID(inAppID)) {
                product["InAppPrice"] = sold->formattedPrice;
                product["InAppTitle"] = sold->title;
                product["InAppDescription"] = sold->description;
            }
        }
        // Unknown categories were skipped above, so the category is a valid index here. The
        // product is moved and must not be read afterwards.
        _products[static_cast<size_t>(category)].push_back(std::move(product));
    }
    // The history is not redrawn, because it comes from the player's own records and not from
    // these lists.
    updatePage(PAGE_PREMIUM);
    updatePage(PAGE_PREMIUM_BEGINNER);
    updatePage(PAGE_GOLD);
    updatePage(PAGE_SHIPS);
}

// Accepts an id only if the whole text is one number that fits an int, and gives 0 otherwise:
// "1204" gives 1204, while "premium7" and "12a" give 0. Callers such as MenuShipInfo::btnBuyTapped
// treat 0 as "no ship".
int MenuStore::productShipType(const VariantMap& product) {
    const std::string text = Helper::getMapString(product, "InGameID");
    if (text.empty()) {
        return 0;
    }
    char* end = nullptr;
    // strtol reports overflow through errno and does not reset it on success, so an old error has
    // to be cleared first.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    // The range test matters where long is wider than int; without it the cast below could turn a
    // large number into some other ship type.
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < INT_MIN || value > INT_MAX) {
        return 0;
    }
    return static_cast<int>(value);
}

// ---- Buying

void MenuStore::btnPremiumItemTapped(engine::Ref* sender) {
    KVLog("btnPremiumItemTapped()");
    buyInAppProduct(attachedInAppID(sender));
}

void MenuStore::btnGoldItemTapped(engine::Ref* sender) {
    KVLog("btnGoldItemTapped()");
    buyInAppProduct(attachedInAppID(sender));
}

void MenuStore::buyInAppProduct(const std::string& inAppID) {
    KVLog("buyInAppProduct() -> %s", inAppID.c_str());
    GamePayment* payment = GamePayment::getInstance();
    // The purchase starts only for an id the billing knows. Any other id, including an empty one
    // from a button without data, leads to the message instead.
    if (payment->getProductByInAppID(inAppID)) {
        payment->purchaseProduct(inAppID);
    } else {
        showPurchaseUnavailable();
    }
}

void MenuStore::showPurchaseUnavailable() {
    MenuMessage* message = MenuMessage::create("LS_STORE", "LS_PURCHASE_SERVER_UNAVAILABLE", "LS_OK", {});
    // Hung on the topmost node and not on the store, so the message can also be shown from
    // MenuShipInfo, which itself sits there.
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (message && top) {
        top->addChild(message, kDialogZ);
    }
}

void MenuStore::btnShipItemTapped(engine::Ref* sender) {
    KVLog("btnShipItemTapped()");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    auto* product = dynamic_cast<TypedRef<VariantMap>*>(button->getUserObject());
    // A button without an attached product still opens the popup, with an empty product; the ship
    // data comes from the type in the tag. MenuShipInfo copies the product, so it does not depend
    // on the button afterwards.
    MenuShipInfo* info = MenuShipInfo::create(button->getTag(), product ? product->value : VariantMap());
    engine::Node* top = GameLogic::getInstance()->getTopmost();
    if (info && top) {
        top->addChild(info, kDialogZ);
    }
}

void MenuStore::productPurchased(const VariantMap& record) {
    const std::string type = Helper::getMapString(record, "Type");
    if (type == "premium" || type == "extraBoost") {
        // Having premium ends the beginner offer, so its entry in the table is replaced by the
        // standard page in the same place and the other indexes stay right. The old node is hidden
        // first, because its pointer is lost with the replacement. createPage also gives the
        // shared toggle the new tag, so later taps find the standard page.
        Page* beginner = getPage(PAGE_PREMIUM_BEGINNER);
        if (beginner && GamePlayer::getInstance()->getPremiumDays() != 0) {
            if (beginner->node) {
                beginner->node->setVisible(false);
            }
            *beginner = createPage(PAGE_PREMIUM, "#toggle_premium", "PAGE_PREMIUM");
            setCurrPage(PAGE_PREMIUM);
        }
        updatePage(PAGE_PREMIUM);
        updatePage(PAGE_PREMIUM_BEGINNER);
        // The gold buttons show "FREE" or "PREMIUM" depending on the account, so they change with
        // it.
        updatePage(PAGE_GOLD);
    }
    // Done for a purchase of any type, since the history is drawn from the player's list of
    // products.
    updatePage(PAGE_HISTORY);
}

void MenuStore::shipPurchased() { updatePage(PAGE_SHIPS); }

// ---- Shared with the ship info

void MenuStore::showShipFlagLayer(engine::Node* node, int nation) {
    for (int i = 0; i < static_cast<int>(std::size(kFlagNames)); ++i) {
        // Nation 3 shows "FLAG_JP" and hides the other six; a number outside 1 to 7 hides them
        // all.
        showNamed(node, kFlagNames[i], nation == i + 1);
    }
}

void MenuStore::showShipPicture(engine::Node* node, int shipType, const std::string& icon) {
    auto* sprite = Helper::findNodeByName<engine::Sprite>(node, "Image400");
    if (!sprite) {
        return;
    }
    if (icon.empty()) {
        sprite->setVisible(false);
        return;
    }
    // The icon name comes with the product data and is joined to a folder path below, so a name
    // that would lead out of the folder is refused and the picture hidden.
    if (!Helper::isNameInsideFolder(icon)) {
        KVLog("MenuStore::showShipPicture() -> icon outside the ship folder [%s]", icon.c_str());
        sprite->setVisible(false);
        return;
    }
    Helper::findNodeByNameSetTexture(node, "Image400", Zarezaduv::getInstance()->getAssetShipUIFolder(shipType) + icon);
}

std::string MenuStore::productTimeToString(long seconds) {
    return engine::Clock::formatLocalTime(static_cast<int64_t>(seconds), kTimeFormat);
}
