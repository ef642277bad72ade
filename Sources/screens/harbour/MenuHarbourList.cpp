/*
 * Builds a two-panel screen, a scrolling column of harbour cards beside a holder for one report,
 * and keeps both in step as locks are added, changed and deleted. A tap on a card ends in
 * setHarbourInfo, which drops the old report, moves the selection and builds a report on the
 * card's data. Locating adds a card once a reply carries a lock; deleting asks first, then removes
 * the card at once. selectedCard and harbourInfo are plain pointers into the node tree, so they
 * must be reset before the card they rest on goes. After cards change, updateInnerScrollSize has
 * to run.
 */
#include "screens/harbour/MenuHarbourList.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuHarbourCard.h"
#include "screens/harbour/MenuHarbourInfo.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuSimple.h"
#include "ui/MenuTopInfoFuelFull.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoRangePoint.h"
#include "ui/MenuTopInfoSteelFull.h"

#include <algorithm>

namespace {

constexpr const char* kResearchAtlas = "menu/m_research.plist";
constexpr const char* kBackground = "pattern/menu_check.png";
constexpr const char* kTopLine = "pattern/m_top_blue_gradient.png";
constexpr float kPanelSpacing = 10.0f;
// Both panels leave this much of the window's height for the top bar.
constexpr float kTopRoom = 80.0f;
constexpr float kListWidth = 360.0f;
constexpr float kInfoWidth = 580.0f;
constexpr uint8_t kListOpacity = 120;
constexpr uint8_t kInfoOpacity = 80;
const engine::Color3B kInfoColour(19, 48, 71);
// Taken off the list panel to size the scroll view: 360 - 10 leaves 350 of width, and the 80 of
// height makes room for the locate button in the same column.
const engine::Size kScrollInset(10.0f, 80.0f);
const engine::Size kHolderInset(20.0f, 0.0f);
// The panels together are never drawn wider than this.
constexpr float kMaxRowLength = 1280.0f;
constexpr float kTopBarLeft = 120.0f;
// Locating a harbour costs one range point.
constexpr int kLocatePrice = 1;
const engine::Size kDeleteDialogSize(520.0f, 200.0f);
const engine::Size kDeleteDialogBorder(40.0f, 40.0f);
constexpr float kDeleteTextWidth = 660.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* whiteLabel(const std::string& key, float size) {
    engine::Label* label = engine::Label::createWithSystemFont(localized(key), "Roboto-Bold", size);
    label->setColor(engine::Color3B(255, 255, 255));
    return label;
}

} // namespace

MenuHarbourList* MenuHarbourList::_instance = nullptr;

MenuHarbourList::MenuHarbourList(const VariantVector& locks) : MenuSceneLayer(kType), _locks(locks) {
    _instance = this;
}

MenuHarbourList::~MenuHarbourList() {
    // A newer list may already have put itself into _instance in its constructor; clearing without
    // this test would hide that open list.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuHarbourList* MenuHarbourList::create(const VariantVector& locks) { return createScreen<MenuHarbourList>(locks); }

std::string MenuHarbourList::getDescription() const { return "MenuHarbourList"; }

bool MenuHarbourList::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlases go into the shared frame cache before the widgets below are built, because
    // frames are found there by name.
    frames->addSpriteFramesWithFile(kButtonAtlas);
    frames->addSpriteFramesWithFile(kResearchAtlas);
    createBackGroundPatternTiled(kBackground);
    // Reads _locks while it builds the cards, so it has to come before the vector is cleared at
    // the end.
    createMenuList();
    createTopLinePatternTiled(kTopLine);
    createButtonBack();
    createTopBar();
    createButtonChat();
    createButtonOptions();
    // The cards hold what they need now.
    _locks.clear();
    return true;
}

void MenuHarbourList::createTopBar() {
    MenuLayoutBox* bar = MenuLayoutBoxHorizontal::create(kPanelSpacing);
    engine::Node* widgets[] = {MenuTopInfoGold::create(), MenuTopInfoRangePoint::create(),
                               MenuTopInfoSteelFull::create(), MenuTopInfoFuelFull::create()};
    for (engine::Node* widget : widgets) {
        // A widget that could not be created is left out, and the bar is made of the others.
        if (widget) {
            bar->addChild(widget);
        }
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    bar->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    bar->setPosition(_workArea.getMinX() + kTopBarLeft, window.height - 10.0f);
    addChild(bar, kButtonZ);
}

// All heights follow from the window's: in a window 640 high the panels are 560 high and the
// scroll view 480.
void MenuHarbourList::createMenuList() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float height = window.height - kTopRoom;
    MenuLayoutBox* panels = MenuLayoutBoxHorizontal::create(kPanelSpacing);

    engine::LayerColor* list = engine::LayerColor::create(engine::Color4B(0, 0, 0, kListOpacity), kListWidth, height);
    MenuLayoutBox* column = MenuLayoutBoxVerticalReverse::create(kPanelSpacing);
    const engine::Size scrollSize(kListWidth - kScrollInset.width, height - kScrollInset.height);
    column->addChild(createHarbourScrollList(scrollSize, _locks));
    addButton = ButtonPriceBlue::create("LS_HARBOUR_ADD", RESOURCE_RANGE_POINTS, kLocatePrice);
    // The screen opens without the button if it cannot be created, which is why the methods that
    // switch it on and off test the pointer too.
    if (addButton) {
        addButton->setContentSize(engine::Size(scrollSize.width, addButton->getContentSize().height));
        addButton->addClickEventListener([this](ButtonPrice*) { btnAddTapped(); });
        column->addChild(addButton);
    }
    column->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    column->setPosition(kListWidth / 2.0f, height / 2.0f);
    list->addChild(column);
    panels->addChild(list);

    engine::LayerColor* info = engine::LayerColor::create(
        engine::Color4B(kInfoColour.r, kInfoColour.g, kInfoColour.b, kInfoOpacity), kInfoWidth, height);
    infoHolder = engine::Node::create();
    infoHolder->setContentSize(engine::Size(kInfoWidth - kHolderInset.width, height - kHolderInset.height));
    infoHolder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    infoHolder->setPosition(kInfoWidth / 2.0f, height / 2.0f);
    // This label stays in the holder for good. A report is added after it, and once the report is
    // removed the label is what remains.
    engine::Label* empty = whiteLabel("LS_EMPTY", 34.0f);
    empty->setPosition(infoHolder->getContentSize().width / 2.0f, infoHolder->getContentSize().height / 2.0f);
    infoHolder->addChild(empty);
    info->addChild(infoHolder);
    panels->addChild(info);

    // The layout must run before the width is read, since that width is the result of placing the
    // two panels.
    panels->forceDoLayout();
    const float natural = panels->getContentSize().width;
    // The row takes the window's width less 40, capped at 1280, but does not go below its natural
    // width. With a natural width of 950, a window 1136 wide gives 1096, one 1600 wide gives 1280,
    // and one 900 wide keeps 950.
    panels->setLength(std::max(natural, std::min(window.width - 40.0f, kMaxRowLength)));
    panels->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    panels->setPosition(window.width / 2.0f, window.height - kTopRoom);
    addChild(panels);
}

engine::ui::ScrollView* MenuHarbourList::createHarbourScrollList(const engine::Size& size, const VariantVector& locks) {
    harbourScroll = engine::ui::ScrollView::create();
    harbourScroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    harbourScroll->setBounceEnabled(true);
    harbourScroll->setContentSize(size);
    // The inner container starts as large as the view, so the label below is centred in what the
    // player sees; updateInnerScrollSize returns to this height when the cards no longer fill the
    // view.
    harbourScroll->setInnerContainerSize(size);

    engine::Label* empty = whiteLabel("LS_EMPTY", 30.0f);
    empty->setPosition(size.width / 2.0f, size.height / 2.0f);
    harbourScroll->addChild(empty, 0, kEmptyLabelName);

    // Has to exist before the loop, as addHarbourCard puts each new card straight into it.
    cardBox = MenuLayoutBoxVerticalReverse::create(kCardSpacing);
    for (const Variant& lock : locks) {
        if (lock.getType() == Variant::Type::MAP) {
            addHarbourCard(lock.asValueMap());
        } else {
            // One malformed entry costs only its own card; the rest of the list is still built.
            KVLog("MenuHarbourList::createHarbourScrollList() -> lock that is not a map skipped");
        }
    }
    harbourScroll->addChild(cardBox, 0, kCardBoxName);
    showEmptyLabel(cardBox->getChildrenCount() == 0);
    updateInnerScrollSize(harbourScroll);
    return harbourScroll;
}

// Adds the card and nothing more. The caller must afterwards refresh the scroll size and the empty
// label, once after a whole batch or after a single card.
bool MenuHarbourList::addHarbourCard(const VariantMap& lock) {
    MenuHarbourCard* card =
        MenuHarbourCard::create(lock, [this](MenuHarbourCard* tapped) { btnHarbourTapped(tapped); });
    if (!card) {
        return false;
    }
    cardBox->addChild(card);
    return true;
}

void MenuHarbourList::showEmptyLabel(bool shown) {
    // Children given to the scroll view are held by its inner container, so the label is searched
    // for there.
    if (engine::Node* empty = harbourScroll->getInnerContainer()->getChildByName(kEmptyLabelName)) {
        empty->setVisible(shown);
    }
}

// Fits the inner container to the cards and places the card box in it. In a view 480 high, a box
// of 300 leaves the container at 480 and is centred at 240; a box of 700 makes the container 700
// high and hangs from its top edge at 700. The caller must have added or removed its cards first.
void MenuHarbourList::updateInnerScrollSize(engine::ui::ScrollView* scroll) {
    const engine::Size view = scroll->getContentSize();
    // Brings the box's height up to date with its present cards; without it the size read next
    // could be that of the earlier set.
    cardBox->forceDoLayout();
    const float boxHeight = cardBox->getContentSize().height;
    const float innerHeight = std::max(view.height, boxHeight);
    scroll->setInnerContainerSize(engine::Size(view.width, innerHeight));
    cardBox->setAnchorPoint(engine::Vec2(0.5f, boxHeight < view.height ? 0.5f : 1.0f));
    cardBox->setPosition(view.width / 2.0f, boxHeight < view.height ? view.height / 2.0f : innerHeight);
}

// Relies on the cards carrying their harbourCharID as node tag. The result is null when no child
// has that tag or when the child found is not a card.
MenuHarbourCard* MenuHarbourList::getCard(int harbourCharID) const {
    return dynamic_cast<MenuHarbourCard*>(cardBox->getChildByTag(harbourCharID));
}

// ---- Selecting.

void MenuHarbourList::btnHarbourTapped(MenuHarbourCard* card) { setHarbourInfo(card); }

// The one place where the report is replaced, so selection and report change together. Null clears
// both; passing the selected card again rebuilds its report from its current data.
void MenuHarbourList::setHarbourInfo(MenuHarbourCard* card) {
    if (harbourInfo) {
        // The old report goes first, since the pointer is about to be overwritten and the holder
        // would otherwise keep two reports.
        harbourInfo->removeFromParentAndCleanup(true);
        harbourInfo = nullptr;
    }
    setSelectedHarbourCard(card);
    if (!card) {
        return;
    }
    // The report is handed the address of the card's own data, so the card has to outlive it.
    // deleteHarbourCard keeps to that order.
    harbourInfo = MenuHarbourInfo::create(&card->data, infoHolder->getContentSize());
    if (harbourInfo) {
        harbourInfo->setDeleteTouchFunction([this](engine::Ref*) { btnDeleteTapped(); });
        infoHolder->addChild(harbourInfo);
    }
}

// Moves the toggle state only and leaves the report alone; call setHarbourInfo to change both.
// Given the card already selected, it switches it off and on again, so it ends selected.
void MenuHarbourList::setSelectedHarbourCard(MenuHarbourCard* card) {
    if (selectedCard) {
        selectedCard->setToggleState(false);
    }
    selectedCard = card;
    if (selectedCard) {
        selectedCard->setToggleState(true);
    }
}

// ---- Locating.

void MenuHarbourList::enableBtnAdd() {
    if (addButton) {
        // Drops the pending delay as well, so that it cannot switch the button on in the middle of
        // a later cooldown.
        addButton->stopAllActions();
        addButton->setEnabled(true);
    }
}

void MenuHarbourList::disableBtnAddForTime(float seconds) {
    if (!addButton) {
        return;
    }
    // Starts the wait afresh. With a cooldown of 2 seconds, a tap at 0 and another at 1 after an
    // early reply, the first delay would otherwise enable the button at 2 instead of 3.
    addButton->stopAllActions();
    addButton->setEnabled(false);
    // The callback needs just the button, which also runs the action, so it captures that pointer
    // and not the screen.
    ButtonPrice* button = addButton;
    addButton->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([button] { button->setEnabled(true); })}));
}

void MenuHarbourList::btnAddTapped() {
    // Switched off before the request is sent, so a quick second tap does not locate, and pay for,
    // another harbour.
    disableBtnAddForTime(kAddCooldownSeconds);
    GamePlayer::getInstance()->lockHarbour(this, [this](const VariantMap& reply) { handleLockHarbour(reply); });
}

void MenuHarbourList::handleLockHarbour(const VariantMap& reply) {
    // Comes before the reply is examined: the button returns even when the reply holds no lock.
    enableBtnAdd();
    const VariantMap& lock = Helper::getMapMap(reply, "harbourLock");
    if (lock.empty() || !addHarbourCard(lock)) {
        return;
    }
    updateInnerScrollSize(harbourScroll);
    showEmptyLabel(false);
}

// ---- Deleting.

void MenuHarbourList::btnDeleteTapped() {
    KVLog("MenuHarbourList::btnDeleteTapped()");
    // A second tap replaces the dialog already open, so no two confirmations are stacked.
    removeChildByName(kDeleteConfirmName);
    if (!harbourInfo) {
        return;
    }
    MenuSimple* dialog = MenuSimple::create(kDeleteDialogSize);
    if (!dialog) {
        return;
    }
    dialog->createHeaderWithText("LS_HARBOUR_INFO_DELETE_TITLE");
    dialog->createBottomWithButton(
        "LS_DELETE", [this](engine::Node*) { btnDoDeleteTapped(); }, true);
    engine::Label* text = engine::Label::createWithSystemFont(
        localized("LS_HARBOUR_INFO_DELETE_TEXT"), "Roboto-Regular", 28.0f, engine::Size(kDeleteTextWidth, 0.0f));
    text->setAlignment(engine::TextHAlignment::CENTER);
    text->setColor(engine::Color3B(0, 0, 0));
    MenuLayoutBox* content = MenuLayoutBoxVerticalReverse::create(0.0f);
    content->addChild(text);
    dialog->addContentWithBorder(content, kDeleteDialogBorder);
    addChild(dialog, kDialogZ, kDeleteConfirmName);
}

void MenuHarbourList::btnDoDeleteTapped() {
    if (!selectedCard || !harbourInfo) {
        return;
    }
    // Copied out of the card, because deleteHarbourCard removes that card while the id is still in
    // use.
    const int harbourCharID = selectedCard->data.harbourCharID;
    // The server's answer is not awaited: the next list it sends agrees again.
    GamePlayer::getInstance()->deleteHarbourLock(harbourCharID, nullptr, {});
    deleteHarbourCard(harbourCharID);
}

// Changes the screen only; the request to the server is made by the caller. An id without a card
// leaves the cards as they are and just refreshes the label and the scroll size.
void MenuHarbourList::deleteHarbourCard(int harbourCharID) {
    MenuHarbourCard* card = getCard(harbourCharID);
    if (card) {
        if (card == selectedCard) {
            // Must precede the removal: it takes away the report built on this card's data and
            // clears selectedCard, which would otherwise point to a removed node.
            setHarbourInfo(nullptr);
        }
        cardBox->removeChild(card);
    }
    showEmptyLabel(cardBox->getChildrenCount() == 0);
    updateInnerScrollSize(harbourScroll);
}

// ---- Lock updates.

void MenuHarbourList::handleUpdateHarbourLock(const VariantMap& reply) {
    const VariantMap& lock = Helper::getMapMap(reply, "harbourLock");
    if (selectedCard && !lock.empty()) {
        selectedCard->updateData(lock);
    }
    // Runs even when the lock was empty, rebuilding the report from the data the card already has.
    // With nothing selected it passes null and leaves the holder without a report.
    setHarbourInfo(selectedCard);
}
