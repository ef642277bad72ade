/*
 * Lists the clan's stored resource items on two pages, available and history, and applies a chosen
 * item to one of the player's nations. init() looks up the layout's nodes, then fills both pages;
 * parts missing from the layout leave null pointers or empty maps that the later methods tolerate.
 * The page, the resource filter and the chosen item and nation are kept as members, and the
 * toggles are set from them. Filter changes mark both pages for rebuilding, but a page is rebuilt
 * only once it is the active one. Applying needs an item and a nation, and the reply clears the
 * item and refreshes everything.
 */
#include "fleets/MenuClanInventory.h"

#include "engine/Clock.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "player/ClanManager.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/PsdScene.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

MenuClanInventory* MenuClanInventory::_instance = nullptr;

namespace {

// Used both to look the button up in initNations() and to recognise its tap in buttonPsdTapped(),
// so the two stay in step.
constexpr const char* kButtonApply = "#button_apply";

// The resource filter toggles under "RESOURCES".
const std::pair<const char*, ResourceType> kFilterToggles[] = {
    {"#toggle_gold", RESOURCE_GOLD},
    {"#toggle_steel", RESOURCE_STEEL},
    {"#toggle_fuel", RESOURCE_FUEL},
    {"#toggle_crew", RESOURCE_CREW_XP},
    {"#toggle_crewPoints", RESOURCE_CREW_POINTS},
    {"#toggle_debris", RESOURCE_DEBRIS},
};

// The pictures under an item's "ICON", one per resource.
const std::pair<const char*, ResourceType> kItemIcons[] = {
    {"gold", RESOURCE_GOLD},     {"steel", RESOURCE_STEEL},  {"fuel", RESOURCE_FUEL},
    {"debris", RESOURCE_DEBRIS}, {"crew", RESOURCE_CREW_XP}, {"crew_point", RESOURCE_CREW_POINTS},
};

// For stocks with a depot limit; crew XP and crew points are shown without a capacity.
std::string stockText(int stock, int capacity) {
    return Helper::toStringShort(stock) + " / " + Helper::toStringShort(capacity);
}

// Seconds since 1970 of an item, 0 for none.
constexpr int kNoTime = 0;

} // namespace

MenuClanInventory::MenuClanInventory() : MenuPsdSceneLayer(kType) { _instance = this; }

MenuClanInventory::~MenuClanInventory() {
    // A newer layer may have taken over _instance already, and destroying the older one must not
    // clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string MenuClanInventory::getDescription() const { return "MenuClanInventory"; }

MenuClanInventory* MenuClanInventory::create() {
    auto* layer = new (std::nothrow) MenuClanInventory();
    if (!layer || !layer->init()) {
        // Deleting a layer whose init() failed also runs the destructor, which takes it out of
        // _instance again.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool MenuClanInventory::init() {
    if (!MenuPsdSceneLayer::init(kLayoutPath)) {
        return false;
    }
    createButtonChat();
    createButtonOptions();
    createButtonBack();
    initPageToggles();
    initResourceFilters();
    updateGold();
    initPage(_avail, "AVAILABLE", "#scrollH");
    initPage(_history, "HISTORY", "#scrollH copy");
    // Searches inside _avail.group, so it has to follow the initPage() call for the available
    // page.
    initNations();
    // Builds both lists whatever their needsRebuild flags say. setActivePage() below then has only
    // to show one page, set the page toggles and fill the counts.
    updateInfo();
    setActivePage(false);
    return true;
}

void MenuClanInventory::initPageToggles() {
    const char* names[] = {"#toggle_available", "#toggle_history"};
    for (int page = 0; page < 2; ++page) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(_psdScene, names[page]);
        if (!toggle) {
            KVLog("MenuClanInventory::initPageToggles() -> toggle missing [%s]", names[page]);
            continue;
        }
        // The tag is the page number, 0 for available and 1 for history, and is later read back as
        // the history flag.
        toggle->setTag(page);
        toggle->addClickEventListener(
            [this](engine::Ref* sender) { setActivePage(static_cast<engine::Node*>(sender)->getTag() != 0); });
        _pageToggles.push_back(toggle);
    }
}

void MenuClanInventory::initResourceFilters() {
    engine::Node* resources = Helper::findNodeByName(_psdScene, "RESOURCES");
    if (!resources) {
        KVLog("MenuClanInventory::initResourceFilters() -> layer missing [RESOURCES]");
        return;
    }
    for (const auto& filter : kFilterToggles) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(resources, filter.first);
        if (!toggle) {
            continue;
        }
        // The tag carries the ResourceType, so the one click handler can tell which resource was
        // tapped.
        toggle->setTag(filter.second);
        toggle->addClickEventListener([this](engine::Ref* sender) {
            // Unlike the page and nation toggles, a filter toggle switches independently of the
            // others, so its own state at the click decides whether the resource is added or
            // removed.
            auto* tapped = static_cast<ButtonToggle*>(sender);
            setResourceFilter(static_cast<ResourceType>(tapped->getTag()), tapped->getToggleState());
        });
        _filterToggles[filter.second] = toggle;
    }
}

void MenuClanInventory::initPage(Page& page, const char* groupName, const char* scrollName) {
    page.group = Helper::findNodeByName(_psdScene, groupName);
    // Each lookup starts from the node found before it. A non-null box therefore implies a
    // non-null scroll, which layoutItems() relies on.
    page.scroll = page.group ? Helper::findNodeByName<engine::ui::ScrollView>(page.group, scrollName) : nullptr;
    page.box = page.scroll ? Helper::findNodeByName<MenuLayoutBox>(page.scroll, "#layoutH") : nullptr;
    if (!page.box) {
        KVLog("MenuClanInventory::initPage() -> item list missing [%s]", groupName);
        return;
    }
    // Starts the list at the left edge; layoutItems() decides the final position once the items
    // are in.
    page.box->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    page.box->setPositionX(0.0f);
}

void MenuClanInventory::initNations() {
    engine::Node* flags = _avail.group ? Helper::findNodeByName(_avail.group, "FLAGS") : nullptr;
    if (!flags) {
        KVLog("MenuClanInventory::initNations() -> layer missing [FLAGS]");
        return;
    }
    const GamePlayer* player = GamePlayer::getInstance();
    // Nations count from 1 here, while GamePlayer's slots count from 0: nation 3 asks for the
    // captain in slot 2. The offset leaves 0 free to mean that no nation is chosen.
    for (int nation = 1; nation <= kNationCount; ++nation) {
        auto* toggle = Helper::findNodeByName<ButtonToggle>(flags, "#toggle_" + std::to_string(nation));
        if (!toggle) {
            continue;
        }
        toggle->setTag(nation);
        toggle->addClickEventListener(
            [this](engine::Ref* sender) { setAvailActiveNationID(static_cast<engine::Node*>(sender)->getTag()); });
        // A nation without a captain cannot be tapped, so it never becomes the target of an item.
        toggle->setEnabled(player->hasCaptain(nation - 1));
        _nationToggles[nation] = toggle;
    }
    _nationResources = Helper::findNodeByName(flags, "resources");
    _btnApply = Helper::findNodeByName<ButtonSimple>(flags, kButtonApply);
}

void MenuClanInventory::buttonPsdTapped(engine::Ref* sender) {
    MenuPsdSceneLayer::buttonPsdTapped(sender);
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The apply button has no click listener of its own in this class; its tap is recognised by
    // name, after the base class has handled it.
    if (node && node->getName() == kButtonApply) {
        btnApplyTapped();
    }
}

void MenuClanInventory::updateGold() {
    if (engine::Node* store = Helper::findNodeByName(_psdScene, "storeGold")) {
        Helper::findNodeByNameSetText(store, "VALUE",
                                      Helper::IntToThousandString(GamePlayer::getInstance()->getGold()));
    }
}

// ---- Pages and the filter.

void MenuClanInventory::setActivePage(bool history) {
    _historyPage = history;
    if (_avail.group) {
        _avail.group->setVisible(!history);
    }
    if (_history.group) {
        _history.group->setVisible(history);
    }
    for (ButtonToggle* toggle : _pageToggles) {
        // Sets both toggles on each call, so a tap on the toggle of the page already open leaves
        // it on.
        toggle->setToggleState((toggle->getTag() != 0) == history);
    }
    // Has to come after _historyPage is set, because the sums are taken from the active page's
    // items.
    updateActivePageResourceFilterCounts();
    updateActivePageItems();
}

const VariantVector& MenuClanInventory::activePageItems() const {
    const ClanManager* clans = GamePlayer::getInstance()->getClanManager();
    return _historyPage ? clans->getClanInventoryHistoryItems() : clans->getClanInventoryItems();
}

void MenuClanInventory::updateActivePageResourceFilterCounts() {
    // Sums all items of the page, whether or not the filter hides them, so the counts do not move
    // when a filter is switched. A resource with no items shows 0.
    const std::map<ResourceType, int> sums = sumResourceCounts(activePageItems());
    for (const auto& filter : _filterToggles) {
        const auto sum = sums.find(filter.first);
        Helper::findNodeByNameSetText(filter.second, "COUNT", toCountText(sum == sums.end() ? 0 : sum->second));
    }
}

void MenuClanInventory::setResourceFilter(ResourceType type, bool on) {
    if (on) {
        _resourceFilter.insert(type);
    } else {
        _resourceFilter.erase(type);
    }
    // Both pages share the filter, so both lists are out of date now. The hidden one keeps its
    // mark until setActivePage() brings it up.
    _avail.needsRebuild = true;
    _history.needsRebuild = true;
    applyResourceFilter();
}

void MenuClanInventory::applyResourceFilter() {
    for (const auto& filter : _filterToggles) {
        // With an empty filter every toggle is off, although isItemInFilter() then lets all items
        // through.
        filter.second->setToggleState(_resourceFilter.count(filter.first) > 0);
    }
    updateActivePageItems();
}

void MenuClanInventory::updateActivePageItems() {
    // Does nothing when the active page is still up to date, so switching back and forth does not
    // recreate the items.
    if (_historyPage && _history.needsRebuild) {
        updateHistoryItems();
    } else if (!_historyPage && _avail.needsRebuild) {
        updateAvailItems();
    }
}

void MenuClanInventory::updateInfo() {
    updatePageAvail();
    updateHistoryItems();
}

void MenuClanInventory::updatePageAvail() {
    const GamePlayer* player = GamePlayer::getInstance();
    for (const auto& nation : _nationToggles) {
        const int level = player->getLevel(nation.first - 1);
        // Level 0 is shown as an empty text rather than as a number.
        Helper::findNodeByNameSetText(nation.second, "COUNT", level != 0 ? std::to_string(level) : std::string());
    }
    updateAvailItems();
    // Also refreshes the apply button, since room in the depots may have changed along with the
    // stocks.
    updateAvailNationResources();
}

void MenuClanInventory::updateAvailItems() {
    rebuildItems(_avail, GamePlayer::getInstance()->getClanManager()->getClanInventoryItems(), false);
}

void MenuClanInventory::updateHistoryItems() {
    rebuildItems(_history, GamePlayer::getInstance()->getClanManager()->getClanInventoryHistoryItems(), true);
}

void MenuClanInventory::rebuildItems(Page& page, const VariantVector& items, bool history) {
    // The toggles belong to the box as its children; their pointers are dropped here before
    // removeAllChildren() so that none outlives its node. Without a box the page keeps an empty
    // list and its needsRebuild mark.
    page.items.clear();
    if (!page.box) {
        return;
    }
    page.box->removeAllChildren();
    for (const Variant& entry : items) {
        // The type test comes first because asValueMap() is meant for map entries; anything else
        // in the list is passed over.
        if (entry.getType() != Variant::Type::MAP || !isItemInFilter(entry.asValueMap(), _resourceFilter)) {
            continue;
        }
        ButtonToggle* toggle = createItemToggle(entry.asValueMap());
        if (!toggle) {
            continue;
        }
        if (history) {
            // History entries cannot be chosen.
            toggle->addClickEventListener(
                [](engine::Ref* sender) { static_cast<ButtonToggle*>(sender)->setToggleState(false); });
        } else {
            toggle->addClickEventListener(
                [this](engine::Ref* sender) { setAvailActiveItemID(static_cast<engine::Node*>(sender)->getTag()); });
            // The toggles are new, so the selection has to be restored from the stored ID. The
            // test for 0 keeps an item with tag 0 from looking chosen when nothing is.
            toggle->setToggleState(_availItemID != 0 && toggle->getTag() == _availItemID);
        }
        page.box->addChild(toggle);
        page.items.push_back(toggle);
    }
    layoutItems(page);
    page.needsRebuild = false;
}

void MenuClanInventory::layoutItems(Page& page) {
    // The box must be laid out with its new children before its content size is read below.
    page.box->forceDoLayout();
    const engine::Size view = page.scroll->getContentSize();
    const engine::Size list = page.box->getContentSize();
    // A list narrower than the view is centred: with a view of 800 and a list of 500 the middle
    // goes to 400, so the items span 150 to 650. Otherwise the list starts at the left edge and
    // scrolls.
    if (view.width > list.width) {
        page.box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        page.box->setPositionX(view.width * 0.5f);
    } else {
        page.box->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        page.box->setPositionX(0.0f);
    }
    page.scroll->setInnerContainerSize(list);
}

ButtonToggle* MenuClanInventory::createItemToggle(const VariantMap& item) {
    auto* toggle = dynamic_cast<ButtonToggle*>(_psdScene->createNodeTreeByTemplate(kItemTemplate));
    if (!toggle) {
        KVLog("MenuClanInventory::createItemToggle() -> template missing [%s]", kItemTemplate);
        return nullptr;
    }
    // The item ID in the tag is what the click handler passes on and what the selection is
    // compared with.
    toggle->setTag(ClanManager::getClanInventoryItemID(item));
    // Touching does not flip the toggle by itself; the click handlers added in rebuildItems()
    // decide its state.
    toggle->toggleOnTouch = false;
    toggle->setVisible(true);
    const int time = ClanManager::getClanInventoryItemTime(item);
    Helper::findNodeByNameSetText(toggle, "DATE", toLocalTimeText(time, "%x"));
    Helper::findNodeByNameSetText(toggle, "TIME", toLocalTimeText(time, "%X"));
    const ResourceType type = ClanManager::getClanInventoryItemResType(item);
    if (engine::Node* icon = Helper::findNodeByName(toggle, "ICON")) {
        for (const auto& picture : kItemIcons) {
            // Visits every picture, so exactly the matching one is shown; a type not in the table
            // hides them all.
            Helper::findNodeByNameSetVisible(icon, picture.first, picture.second == type);
        }
    }
    Helper::findNodeByNameSetText(toggle, "VALUE", std::to_string(ClanManager::getClanInventoryItemResCount(item)));
    return toggle;
}

// ---- Choosing and applying.

void MenuClanInventory::setAvailActiveItemID(int id) {
    _availItemID = id;
    for (ButtonToggle* toggle : _avail.items) {
        // Makes the items exclusive: one ID is on and the rest go off. An unchanged ID keeps its
        // item on, so a second tap does not deselect it.
        toggle->setToggleState(toggle->getTag() == id);
    }
    updateAvailBtnApply();
}

void MenuClanInventory::setAvailActiveNationID(int nation) {
    _availNationID = nation;
    for (const auto& toggle : _nationToggles) {
        toggle.second->setToggleState(toggle.first == nation);
    }
    // The stocks shown and the room check behind the apply button both depend on the nation, and
    // this call refreshes both.
    updateAvailNationResources();
}

void MenuClanInventory::updateAvailNationResources() {
    const bool chosen = _availNationID > 0;
    if (_nationResources) {
        _nationResources->setVisible(chosen);
    }
    if (chosen && _nationResources) {
        const GamePlayer* player = GamePlayer::getInstance();
        // Safe to subtract only because chosen is true; with no nation the slot would be -1.
        const int slot = _availNationID - 1;
        const std::pair<const char*, std::string> values[] = {
            {"STEEL", stockText(player->getSteel(slot), player->getSteelDepotCapacity(slot))},
            {"FUEL", stockText(player->getFuel(slot), player->getFuelDepotCapacity(slot))},
            {"DEBRIS", stockText(player->getDebris(slot), player->getDebrisCapacity(slot))},
            {"CREW", Helper::toStringShort(player->getCrewXP(slot))},
            {"CREWPOINT", Helper::toStringShort(player->getCrewPoints(slot))},
        };
        for (const auto& value : values) {
            if (engine::Node* entry = Helper::findNodeByName(_nationResources, value.first)) {
                Helper::findNodeByNameSetText(entry, "VALUE", value.second);
            }
        }
    }
    // Runs even without a chosen nation or a resources node, so that the button is hidden or
    // updated in those cases too.
    updateAvailBtnApply();
}

void MenuClanInventory::updateAvailBtnApply() {
    if (!_btnApply) {
        return;
    }
    _btnApply->setVisible(_availNationID > 0);
    const GamePlayer* player = GamePlayer::getInstance();
    const VariantMap* item = player->getClanManager()->getClanInventoryItemByID(_availItemID);
    // The item may be null when nothing is chosen or its ID is gone from the inventory. Testing it
    // and the nation first keeps the dereference and the slot index valid.
    _btnApply->setEnabled(item && _availNationID > 0 &&
                          hasRoomFor(*player, _availNationID - 1, ClanManager::getClanInventoryItemResType(*item)));
}

void MenuClanInventory::btnApplyTapped() {
    // Both choices are needed for the request, and without a nation getCharID() would be asked for
    // slot -1.
    if (_availItemID == 0 || _availNationID == 0) {
        return;
    }
    GamePlayer* player = GamePlayer::getInstance();
    // Nothing is changed on screen here; the lists and counts are refreshed when the reply
    // arrives.
    player->getClanManager()->applyClanInventoryItem(
        _availItemID, player->getCharID(_availNationID - 1), this,
        [this](const VariantMap& reply) { handleApplyClanInventoryItem(reply); });
}

void MenuClanInventory::handleApplyClanInventoryItem(const VariantMap& /*reply*/) {
    // Cleared before updateInfo(), because the rebuilt list marks the item whose ID is still
    // stored.
    setAvailActiveItemID(0);
    updateInfo();
    updateActivePageResourceFilterCounts();
}

// ---- Rules.

std::map<ResourceType, int> MenuClanInventory::sumResourceCounts(const VariantVector& items) {
    // Added up in 64 bits, as many large items can exceed an int: two of 2,000,000,000 make
    // 4,000,000,000, which is then limited to 2,147,483,647 instead of wrapping around.
    std::map<ResourceType, int64_t> wide;
    for (const Variant& entry : items) {
        if (entry.getType() == Variant::Type::MAP) {
            const VariantMap& item = entry.asValueMap();
            wide[ClanManager::getClanInventoryItemResType(item)] += ClanManager::getClanInventoryItemResCount(item);
        }
    }
    std::map<ResourceType, int> sums;
    for (const auto& sum : wide) {
        sums[sum.first] = static_cast<int>(
            std::clamp<int64_t>(sum.second, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    return sums;
}

std::string MenuClanInventory::toCountText(int sum) {
    // A sum equal to kLargestFullCount is still written in full; shortening starts one above it.
    return sum > kLargestFullCount ? Helper::toStringShort(sum) : std::to_string(sum);
}

bool MenuClanInventory::isItemInFilter(const VariantMap& item, const ResourceFilter& filter) {
    // An empty filter means no restriction. Otherwise the filter's resources add up: with steel
    // and fuel chosen, an item of either kind passes.
    return filter.empty() || filter.count(ClanManager::getClanInventoryItemResType(item)) > 0;
}

// Tells whether the slot can take any more of the resource, without comparing the item's amount:
// at 499 of 500 there is room, at 500 of 500 there is none.
bool MenuClanInventory::hasRoomFor(const GamePlayer& player, int slot, ResourceType type) {
    int64_t stock = 0;
    int64_t capacity = 0;
    switch (type) {
    case RESOURCE_DEBRIS:
        stock = player.getDebris(slot);
        capacity = player.getDebrisCapacity(slot);
        break;
    case RESOURCE_FUEL:
        stock = player.getFuel(slot);
        capacity = player.getFuelDepotCapacity(slot);
        break;
    case RESOURCE_STEEL:
        stock = player.getSteel(slot);
        capacity = player.getSteelDepotCapacity(slot);
        break;
    default:
        // Gold, crew XP and crew points have no capacity checked here, so they count as always
        // having room.
        return true;
    }
    // The difference is formed in 64 bits, so extreme int values cannot overflow; a stock above
    // capacity gives a negative result and no room.
    return capacity - stock > 0;
}

std::string MenuClanInventory::toLocalTimeText(int64_t seconds, const char* format) {
    // An item without a time gets empty date and time texts instead of the start of 1970.
    return seconds == kNoTime ? std::string() : engine::Clock::formatLocalTime(seconds, format);
}
