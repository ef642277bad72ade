// The in-app store (screen type 4), laid out from "menu_psd/menu_store.xml": four
// pages chosen by toggles, the premium offers (or, for an account younger than seven
// days without premium, the half-price beginner offers), the gold packs, the ships and
// the purchase history. The products are the server's list ("requestProducts")
// merged with the price, title and description the platform billing reports for the
// same in-app id; a purchase goes to GamePayment, and the server alone credits it,
// after which GamePayment tells the open store (productPurchased, shipPurchased) so
// that its pages follow. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;
class MenuLayoutBox;

class MenuStore : public MenuPsdSceneLayer {
public:
    // The server's "Category" strings, in this order.
    enum ProductCategory {
        CATEGORY_SPEC = 0,
        CATEGORY_PACK = 1,
        CATEGORY_BOOST = 2,
        CATEGORY_GOLD = 3,
        CATEGORY_RES = 4,
        CATEGORY_PREMIUM = 5,
        CATEGORY_SHIP = 6,
        CATEGORY_COUNT = 7,
        // A string that names none of the seven.
        CATEGORY_UNKNOWN = -1
    };
    enum PageType { PAGE_PREMIUM = 0, PAGE_PREMIUM_BEGINNER = 1, PAGE_GOLD = 2, PAGE_SHIPS = 3, PAGE_HISTORY = 4 };

    // One page: its toggle and its node (either may be missing from the layout).
    struct Page {
        PageType type = PAGE_PREMIUM;
        ButtonToggle* toggle = nullptr;
        engine::Node* node = nullptr;
    };

    // The store's screen type on the screen-layer stack.
    static constexpr Type kType = 4;
    static constexpr const char* kLayout = "menu_psd/menu_store.xml";
    // Accounts younger than this many days without premium see the beginner offers.
    static constexpr int kBeginnerDays = 7;
    static constexpr int kSecondsPerDay = 86400;
    // Rows keep this far from the visible left edge and between their buttons.
    static constexpr float kMargin = 20.0f;
    static constexpr float kRowSpacing = 20.0f;
    // A gold pack shows a fifth of its amount as the premium bonus.
    static constexpr double kGoldBonusShare = 0.2;
    static constexpr float kGoldIconGap = 10.0f;
    static constexpr int kDialogZ = 15;
    // The tutorial step that asks the player to open the store.
    static constexpr int kTutorialStoreStep = 15;
    static constexpr const char* kTimeFormat = "%d/%m/%Y %H:%M";

    // The open store screen, or null.
    static MenuStore* _instance;

    // Autoreleased, or null; opened at the page of a product category (any number:
    // those of no gold or ship page open the premium or beginner page).
    static MenuStore* create(int category);
    ~MenuStore() override;
    std::string getDescription() const override;
    MenuStore(const MenuStore&) = delete;
    MenuStore& operator=(const MenuStore&) = delete;

    using MenuPsdSceneLayer::init;
    virtual bool init(int category);

    // GamePayment, after the server credited a purchase whose record it added to the
    // account: premium turns the beginner page into the premium page, and the
    // history shows the record.
    void productPurchased(const VariantMap& record);
    // GamePayment, after the server credited a ship.
    void shipPurchased();

    // The category of a server "Category" string, compared exactly; CATEGORY_UNKNOWN
    // for any other string.
    static int categoryFromString(const std::string& category);
    PageType categoryToPageType(int category) const;
    // Null when the store has no page of that type.
    Page* getPage(PageType type);
    const Page* getCurrPage() const;
    void updatePage(PageType type);
    void setCurrPage(PageType type);
    // The page's record: the toggle tagged with the type, off and routed to
    // tglPageTapped, and the page node hidden.
    Page createPage(PageType type, const std::string& toggleName, const std::string& pageName);
    void updatePagePremium();
    void updatePagePremiumBeginner();
    void updatePageGold();
    void updatePageShips();
    void updatePageHistory();
    void setupPremiumButton(ButtonSimple* button, const VariantMap& product);
    void buyInAppProduct(const std::string& inAppID);
    // The server's product list replaces the store's lists and refreshes the pages.
    void handleRequestProducts(const VariantMap& reply);

    void tglPageTapped(engine::Ref* sender);
    void btnPremiumItemTapped(engine::Ref* sender);
    void btnGoldItemTapped(engine::Ref* sender);
    void btnShipItemTapped(engine::Ref* sender);

    // Of the children "FLAG_US" ... "FLAG_IT", only the one of nation 1 to 7 shows.
    static void showShipFlagLayer(engine::Node* node, int nation);
    // The sprite "Image400" below `node` shows the picture `icon` of the ship's UI
    // folder. The icon comes from the server: a name that would leave the folder is
    // logged and the sprite shows nothing.
    static void showShipPicture(engine::Node* node, int shipType, const std::string& icon);
    // The store cannot sell: the "LS_STORE" message box on the topmost node.
    static void showPurchaseUnavailable();
    // Local time as "%d/%m/%Y %H:%M".
    static std::string productTimeToString(long seconds);
    // The ship type a product's "InGameID" names; 0 when it is empty or not a number.
    static int productShipType(const VariantMap& product);

    const std::vector<VariantMap>& getProducts(int category) const;
    int getBeginnerDaysLeft() const { return _beginnerDaysLeft; }
    float getLeftMargin() const { return _leftMargin; }

private:
    MenuStore();

    // The index of the page of that type in the records, or -1.
    int findPage(PageType type) const;
    void setupRow(engine::ui::ScrollView*& scroll, MenuLayoutBox*& row, const std::string& scrollName,
                  const std::string& rowName);
    void layoutRow(engine::ui::ScrollView* scroll, MenuLayoutBox* row) const;
    engine::Node* createHistoryRecord(const VariantMap& record) const;
    // "wings" under the toggle's "premium", shown while the account has premium.
    static void showPremiumWings(const Page* page, bool shown);

    float _leftMargin = 0.0f;
    std::array<std::vector<VariantMap>, CATEGORY_COUNT> _products;
    std::vector<Page> _pages;
    int _currPage = -1;
    int _beginnerDaysLeft = 0;
    engine::ui::ScrollView* _goldScroll = nullptr;
    MenuLayoutBox* _goldRow = nullptr;
    engine::ui::ScrollView* _shipScroll = nullptr;
    MenuLayoutBox* _shipRow = nullptr;
    engine::ui::ScrollView* _historyScroll = nullptr;
    MenuLayoutBox* _historyColumn = nullptr;
};
