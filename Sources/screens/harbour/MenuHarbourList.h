// The enemy harbours the player located (his harbour locks) and may attack: their
// cards on the left, the intelligence report of the selected one on the right, a
// button that locates another harbour for one range point, and deleting a lock
// after a confirmation. Opened with the lock maps of the server's list; the session
// reaches the open list through _instance when an attack is refused as protected.
// At most one report exists, always for the selected card.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

namespace engine {
class Label;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonPrice;
class MenuHarbourCard;
class MenuHarbourInfo;
class MenuLayoutBox;

class MenuHarbourList : public MenuSceneLayer {
public:
    static constexpr Type kType = 18;
    static constexpr const char* kCardBoxName = "layHarbours";
    static constexpr const char* kEmptyLabelName = "lblEmpty";
    static constexpr const char* kDeleteConfirmName = "deleteConfirmPopup";
    static constexpr float kCardSpacing = 10.0f;
    // The locate button stays off this long after a tap unless the reply comes first.
    static constexpr float kAddCooldownSeconds = 2.0f;
    static constexpr int kDialogZ = 15;

    // The open harbour list, or null.
    static MenuHarbourList* _instance;

    // Autoreleased, or null; `locks` holds one map per located harbour.
    static MenuHarbourList* create(const VariantVector& locks);
    ~MenuHarbourList() override;
    std::string getDescription() const override;
    MenuHarbourList(const MenuHarbourList&) = delete;
    MenuHarbourList& operator=(const MenuHarbourList&) = delete;

    // The lock's new state from a refused attack or an update: the selected card
    // takes the reply's "harbourLock" unless it is empty, and its report is rebuilt.
    void handleUpdateHarbourLock(const VariantMap& reply);

    void setHarbourInfo(MenuHarbourCard* card);
    void setSelectedHarbourCard(MenuHarbourCard* card);
    void deleteHarbourCard(int harbourCharID);
    void enableBtnAdd();
    void disableBtnAddForTime(float seconds);
    void updateInnerScrollSize(engine::ui::ScrollView* scroll);

    void btnHarbourTapped(MenuHarbourCard* card);
    void btnAddTapped();
    void btnDeleteTapped();
    void btnDoDeleteTapped();

    MenuHarbourCard* getSelectedCard() const { return selectedCard; }
    MenuLayoutBox* getCardBox() const { return cardBox; }
    engine::Node* getInfoHolder() const { return infoHolder; }
    ButtonPrice* getAddButton() const { return addButton; }
    engine::ui::ScrollView* getHarbourScroll() const { return harbourScroll; }
    MenuHarbourInfo* getHarbourInfo() const { return harbourInfo; }
    // The card of a lock, or null.
    MenuHarbourCard* getCard(int harbourCharID) const;

private:
    friend class MenuSceneLayer;
    explicit MenuHarbourList(const VariantVector& locks);

    bool init() override;
    void createMenuList();
    engine::ui::ScrollView* createHarbourScrollList(const engine::Size& size, const VariantVector& locks);
    void createTopBar();
    // A card for a lock map at the end of the list; false for a map that names no lock.
    bool addHarbourCard(const VariantMap& lock);
    void showEmptyLabel(bool shown);
    void handleLockHarbour(const VariantMap& reply);

    VariantVector _locks;
    MenuHarbourCard* selectedCard = nullptr;
    MenuLayoutBox* cardBox = nullptr;
    engine::Node* infoHolder = nullptr;
    ButtonPrice* addButton = nullptr;
    engine::ui::ScrollView* harbourScroll = nullptr;
    MenuHarbourInfo* harbourInfo = nullptr;
};
