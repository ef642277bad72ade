// The fleet inventory screen: the resource items the fleet handed to the player (each an
// amount of one resource), which the player applies to the captain of one of the seven
// nations, and the history of the items already applied. Two pages, available and
// history, share one resource filter whose toggles show the total amount per resource
// over the whole page shown; the available page picks a nation, shows that captain's
// stocks against the depots and applies the chosen item through the fleet model. The
// inventory lives in the account; the screen only reads it, and rebuilds a page's list
// on opening, after each apply and when the filter changed while the page is or
// becomes shown. The account's reply handlers refresh the gold through _instance.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/ResourceType.h"
#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;
class GamePlayer;
class MenuLayoutBox;

class MenuClanInventory : public MenuPsdSceneLayer {
public:
    using ResourceFilter = std::set<ResourceType>;

    static constexpr Type kType = 28;
    static constexpr const char* kLayoutPath = "menu_psd/menu_cw_inventory.xml";
    static constexpr const char* kItemTemplate = "AVAILABLE/#scrollH/#layoutH/#toggleItem";
    static constexpr int kNationCount = 7;
    // Larger sums show as a short number.
    static constexpr int kLargestFullCount = 9999998;

    // The open fleet inventory, or null.
    static MenuClanInventory* _instance;

    // Autoreleased, or null.
    static MenuClanInventory* create();
    ~MenuClanInventory() override;
    std::string getDescription() const override;

    using MenuPsdSceneLayer::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;

    // Shows the account's gold.
    void updateGold();
    void setActivePage(bool history);
    void setResourceFilter(ResourceType type, bool on);
    void setAvailActiveItemID(int id);
    // 1 to 7; 0 chooses none.
    void setAvailActiveNationID(int nation);
    // Both pages from the account.
    void updateInfo();
    void updateActivePageResourceFilterCounts();
    // Rebuilds the shown page's list when the filter changed since it was built.
    void updateActivePageItems();

    // ---- Rules of the screen.
    // Per resource type, the sum of the items' amounts, clamped to the int range.
    static std::map<ResourceType, int> sumResourceCounts(const VariantVector& items);
    // A filter toggle's count: in full up to kLargestFullCount, else short.
    static std::string toCountText(int sum);
    // An empty filter passes every item.
    static bool isItemInFilter(const VariantMap& item, const ResourceFilter& filter);
    // The captain in `slot` has room for an item of that type: debris, fuel and steel
    // need free depot space, the other resources none.
    static bool hasRoomFor(const GamePlayer& player, int slot, ResourceType type);
    // A server time in the device's local time, written with the strftime `format`;
    // empty for 0 and for a time the local calendar cannot take.
    static std::string toLocalTimeText(int64_t seconds, const char* format);

    bool isHistoryPage() const { return _historyPage; }
    const ResourceFilter& getResourceFilter() const { return _resourceFilter; }
    int getAvailActiveItemID() const { return _availItemID; }
    int getAvailActiveNationID() const { return _availNationID; }
    const std::vector<ButtonToggle*>& getAvailItemToggles() const { return _avail.items; }
    const std::vector<ButtonToggle*>& getHistoryItemToggles() const { return _history.items; }
    ButtonSimple* getApplyButton() const { return _btnApply; }

private:
    // One page: its group, its horizontal list in a scroll view and the list's toggles.
    struct Page {
        engine::Node* group = nullptr;
        engine::ui::ScrollView* scroll = nullptr;
        MenuLayoutBox* box = nullptr;
        std::vector<ButtonToggle*> items;
        bool needsRebuild = true;
    };

    MenuClanInventory();

    void initPage(Page& page, const char* groupName, const char* scrollName);
    void initPageToggles();
    void initResourceFilters();
    void initNations();
    const VariantVector& activePageItems() const;
    void applyResourceFilter();
    void updatePageAvail();
    void updateAvailItems();
    void updateHistoryItems();
    void rebuildItems(Page& page, const VariantVector& items, bool history);
    static void layoutItems(Page& page);
    ButtonToggle* createItemToggle(const VariantMap& item);
    void updateAvailNationResources();
    void updateAvailBtnApply();
    void btnApplyTapped();
    void handleApplyClanInventoryItem(const VariantMap& reply);

    bool _historyPage = false;
    ResourceFilter _resourceFilter;
    int _availItemID = 0;
    int _availNationID = 0;
    Page _avail;
    Page _history;
    std::vector<ButtonToggle*> _pageToggles;
    std::map<ResourceType, ButtonToggle*> _filterToggles;
    std::map<int, ButtonToggle*> _nationToggles;
    engine::Node* _nationResources = nullptr;
    ButtonSimple* _btnApply = nullptr;
};
