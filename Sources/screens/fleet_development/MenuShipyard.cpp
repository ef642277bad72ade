/*
 * Sorts the account's ships into per-class lists and shows one list as a row of pages that follows
 * the scroll position. updatePlayerShips() rebuilds the lists and ends in setActiveShipList(),
 * which goes through jumpToPage() to setCurrentShipPage(). That last method writes the list's page
 * and _currentShipID, then refreshes the name, the status and the parameter panel from them.
 * update() reaches the same method when a swipe crosses into another page. The dock, the scroll
 * view and the lists must exist before any of this runs, since their pointers are used unchecked.
 */
#include "screens/fleet_development/MenuShipyard.h"

#include "battle/view/WaterSprite.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/UIScrollView.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuBottomInfo.h"
#include "screens/fleet_development/MenuShipUI.h"
#include "screens/harbour/MenuRandomBox.h"
#include "screens/start/MenuMode.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonStart.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTabs.h"
#include "ui/MenuTopInfoSmall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

MenuShipyard* MenuShipyard::_instance = nullptr;

namespace {

// The quay's direction: the pages, the dock and the water move along it.
const float kQuayCos = std::cos(20.0f * static_cast<float>(M_PI) / 180.0f);
// Has to match kQuayRotation: a step of 100 along the quay is about 94 to the right and 34 up. If
// only one of the two angles changed, the pages would drift off the quay while scrolling.
const float kQuaySin = std::sin(20.0f * static_cast<float>(M_PI) / 180.0f);

// The scroll view and the lists stand here before the first frame moves the lists.
const engine::Vec2 kListOrigin(150.0f, -100.0f);
// Where the shown list is while the scroll content stands at its start.
const engine::Vec2 kListBase(100.0f, 160.0f);

// The dock texture: 8192 x 512 at first, placed so it runs under the pages.
constexpr float kDockWidth = 8192.0f;
// setActiveShipList() uses this height again when it resizes the texture rect, so only the width
// follows the number of ships.
constexpr float kDockHeight = 512.0f;
constexpr float kDockBaseX = 175.1143f - 2405.613f;
constexpr float kDockBaseY = -824.694f;

// The tutorial arrows, left and right of the pages.
constexpr float kLeftArrowRotation = 160.0f;
constexpr float kLeftArrowFromCentre = 340.0f;
constexpr float kLeftArrowY = 120.0f;
constexpr float kRightArrowFromRight = 20.0f;
constexpr float kRightArrowY = 410.0f;

// The class tabs stand at the bottom right.
constexpr float kTabSpacing = -20.0f;
constexpr float kTabsFromRight = 160.0f;
constexpr float kTabsFromBottom = 20.0f;
const engine::Color3B kTabBadgeColour(0, 100, 20);

constexpr float kRandomBoxFromLeft = 160.0f;
constexpr float kRandomBoxFromTop = 60.0f;
const engine::Vec2 kShadowOffset(2.0f, -2.0f);

// The top name button.
constexpr float kNameFadeSeconds = 1.0f;
constexpr float kNameSpacing = 10.0f;
constexpr float kNameMinWidth = 300.0f;
constexpr float kNamePaddingX = 40.0f;
constexpr float kNamePaddingY = 10.0f;
// The share of the image kept unstretched on each side. At 0.48 only the middle 4% stretches: in
// an image 100 wide, that is the strip from 48 to 52.
constexpr float kNameCapInset = 0.48f;
constexpr float kNameFontSize = 38.0f;
constexpr float kClassFontSize = 16.0f;
const engine::Color3B kInfoOpenColour(0, 200, 0);
const engine::Color3B kInfoClosedColour(128, 128, 128);

// The parameter panel drops from the top edge to this height above the bottom.
constexpr float kBottomInfoFromBottom = 140.0f;
constexpr float kBottomInfoDropSeconds = 1.0f;
constexpr float kBottomInfoFadeSeconds = 1.5f;

const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);

GamePlayer* player() { return GamePlayer::getInstance(); }

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createNameLabel(const std::string& text, const char* font, float size, bool shadow) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    label->setTextColor(kWhite);
    if (shadow) {
        label->enableShadow(kBlack, engine::Size(kShadowOffset.x, kShadowOffset.y));
    }
    return label;
}

} // namespace

// The instance is published here, before init() has run, so the pointer is already set while
// runScene() is still building the controls.
MenuShipyard::MenuShipyard() : MenuSceneLayer(kType) { _instance = this; }

MenuShipyard::~MenuShipyard() {
    // A second shipyard may have been constructed before this one is destroyed. The check keeps
    // the older one from clearing the pointer to the newer.
    if (_instance == this) {
        _instance = nullptr;
    }
    // The dock sound is a loop and would go on playing after the screen is gone. Channel 0 counts
    // as nothing to stop, as when init() failed before runScene().
    if (_dockSoundChannel != 0) {
        AudioManager::getInstance()->stopEffect(_dockSoundChannel);
    }
}

MenuShipyard* MenuShipyard::create() { return createScreen<MenuShipyard>(); }

std::string MenuShipyard::getDescription() const { return "MenuShipyard"; }

bool MenuShipyard::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    // The screen is built before scheduleUpdate(), because update() uses _scrollView and
    // _dockSprite without a null check.
    runScene();
    scheduleUpdate();
    return true;
}

void MenuShipyard::onCurrent() {
    MenuSceneLayer::onCurrent();
    checkForTutorial();
    // Null while the panel is closed, and also while a closed panel is still fading out, since
    // btnInfoTapped() drops the pointer at once.
    if (_bottomInfo) {
        _bottomInfo->updateInfo();
    }
}

// ---- Building the screen.

void MenuShipyard::runScene() {
    KVLog("MenuShipyard runScene");
    // The atlas comes first because the buttons and tabs below look up their images by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    _water = WaterSprite::create(_screenSize, WaterSprite::getModeFromOptions(), 0);
    if (_water) {
        _water->setAnchorPoint(engine::Vec2());
        _water->setPosition(engine::Vec2());
        addChild(_water);
    }
    // The dock and the lists are created ahead of updatePlayerShips(), whose final call to
    // setActiveShipList() writes to both _dockSprite and _scrollView.
    createDock();
    createTutorialArrows();
    createRightButtons();
    createShipLists();
    // The pages read their sizes and positions from transforms laid out once.
    engine::Director::getInstance()->renderNow();
    updatePlayerShips();
    if (MenuTopInfoSmall* topInfo = MenuTopInfoSmall::create()) {
        addChild(topInfo, kButtonZ);
    }
    createButtonOptions();
    createButtonChat();
    createButtonBack();
    createRandomBoxButton();
    if (ButtonStart* start = ButtonStart::create("LS_SET_SAIL", [](engine::Ref*) {
            GameLogic::getInstance()->pushSceneLayer(MenuMode::create(), true, true);
        })) {
        addChild(start, kButtonZ);
    }
    AudioManager* audio = AudioManager::getInstance();
    audio->playMusic(Zarezaduv::getInstance()->getNationMusicFileName(player()->getSlot() + 1));
    _dockSoundChannel = audio->playEffectLoop(kDockSound);
    // Called once directly, because the scheduled call first comes after an interval of 0.5 s.
    updateShipStatus();
    schedule([this](float) { updateShipStatus(); }, kSupportButtonsInterval, kSupportButtonsKey);
    checkForTutorial();
}

void MenuShipyard::createDock() {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(kDockImage);
    const engine::Rect rect(0.0f, 0.0f, kDockWidth, kDockHeight);
    if (texture) {
        engine::TexParams params;
        // Repeating along the width lets the rect grow past the texture's own edge:
        // setActiveShipList() widens it with the number of ships. The height is clamped, so the
        // top and bottom edges do not bleed into each other.
        params.wrapS = engine::TextureWrap::REPEAT;
        params.wrapT = engine::TextureWrap::CLAMP_TO_EDGE;
        texture->setTexParameters(params);
        _dockSprite = engine::Sprite::createWithTexture(texture, rect);
    }
    // An empty sprite stands in when the image cannot be loaded, so that later code can move and
    // resize _dockSprite without checking it.
    if (!_dockSprite) {
        _dockSprite = engine::Sprite::create();
        _dockSprite->setTextureRect(rect);
    }
    _dockSprite->setAnchorPoint(engine::Vec2());
    _dockSprite->setRotation(kQuayRotation);
    // Kept as the fixed start for updateScrollCameraPosition(), which adds the whole shift to it
    // every frame instead of moving step by step, so no rounding error builds up. On a screen 1280
    // wide, x is 1280 + 175.1 - 2405.6, about -950.5.
    _dockBasePosition = engine::Vec2(_screenSize.width + kDockBaseX, kDockBaseY);
    _dockSprite->setPosition(_dockBasePosition);
    addChild(_dockSprite, kButtonZ);
}

void MenuShipyard::createTutorialArrows() {
    _leftArrow = createTutorialArrow();
    // 160 degrees is the quay's -20 turned by half a circle, so the two arrows point in opposite
    // directions along the quay.
    _leftArrow->setRotation(kLeftArrowRotation);
    _leftArrow->setPosition(_screenSize.width * 0.5f - kLeftArrowFromCentre, kLeftArrowY);
    _rightArrow = createTutorialArrow();
    _rightArrow->setRotation(kQuayRotation);
    _rightArrow->setPosition(_screenSize.width - kRightArrowFromRight, kRightArrowY);
    for (engine::Node* arrow : {_leftArrow, _rightArrow}) {
        // The arrows start out transparent and stay in the scene, so showing or hiding one later
        // needs no new node.
        arrow->setOpacity(0);
        addChild(arrow, 1);
    }
}

void MenuShipyard::createShipLists() {
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    _scrollView->setBounceEnabled(true);
    _scrollView->setContentSize(_screenSize);
    _scrollView->setPosition(kListOrigin);
    _scrollView->setRotation(kQuayRotation);
    addChild(_scrollView, 0);
    _tabs = MenuLayoutTabs::createHorizontal(kTabSpacing);
    // Anchored at its right edge, so the row grows to the left as tabs are added and keeps its
    // distance from the right side.
    _tabs->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _tabs->setPosition(origin.x + visible.width - kTabsFromRight, origin.y + kTabsFromBottom);
    addChild(_tabs, kButtonZ);
    for (int shipClass = 0; shipClass < kShipListCount; ++shipClass) {
        // operator[] creates the entry. References and pointers to a map's entries stay valid when
        // others are added, and after this loop the keys 0 to 5 are fixed.
        ShipList& list = _shipLists[shipClass];
        list.content = engine::Node::create();
        list.content->setPosition(kListOrigin);
        list.content->setRotation(kQuayRotation);
        // Lists start hidden and their tabs disabled. setActiveShipList() shows one list, and
        // updatePlayerShips() enables the tabs whose lists have ships.
        list.content->setVisible(false);
        addChild(list.content);
        list.tab = createShipClassButton(shipClass);
        // Without a button the list still exists and gets its ships, but no tab leads to it.
        // updatePlayerShips() checks for this null as well.
        if (list.tab) {
            list.tab->setEnabled(false);
            _tabs->addTabWithButton(list.tab, list.content);
        }
    }
    _tabs->tabChangedCallback = [this](MenuLayoutTabs*, int index) { shipListTabChanged(index); };
    int first = SHIP_CLASS_DD;
    if (const VariantMap* ship = player()->getActiveShip()) {
        first = Zarezaduv::getInstance()->getShipClassBasic(Helper::getMapInt(*ship, "Type"));
    }
    // Opens on the active ship's class, or on destroyers when no ship is active. A class of 6 or
    // above has no list and falls back to the first tab.
    _tabs->setSelectedTab(first < kShipListCount ? first : 0);
}

ButtonToggle* MenuShipyard::createShipClassButton(int shipClass) {
    ButtonToggle* button =
        ButtonToggle::createWithImages("menu_button_empty.png", "menu_button_empty_sel.png",
                                       "menu_button_empty_off.png", engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    const std::string title = localized(Zarezaduv::getShipClassNameShort(shipClass));
    button->setToggleTitles(title, title);
    button->setLabelNumberColor(kTabBadgeColour);
    return button;
}

// An index outside the lists is pulled to the nearest one: -1 becomes 0 and 9 becomes 5.
void MenuShipyard::shipListTabChanged(int index) { setActiveShipList(std::clamp(index, 0, kShipListCount - 1)); }

void MenuShipyard::createRandomBoxButton() {
    _randomBoxButton = ButtonSimple::create("menu_random_box_button.png", "", "", engine::ui::TextureResType::PLIST);
    if (!_randomBoxButton) {
        return;
    }
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _randomBoxButton->setPosition(
        engine::Vec2(origin.x + kRandomBoxFromLeft, origin.y + visible.height - kRandomBoxFromTop));
    _randomBoxButton->setShadowOffset(kShadowOffset);
    _randomBoxButton->addClickEventListener([this](engine::Ref*) {
        if (MenuRandomBox* box = MenuRandomBox::create()) {
            addChild(box, kDialogZ);
        }
    });
    addChild(_randomBoxButton, kButtonZ);
    // Comes after the button is stored, because setRandomBoxCount() does nothing while
    // _randomBoxButton is null.
    setRandomBoxCount(player()->getRandomBox());
}

// ---- What the account calls.

void MenuShipyard::updatePlayerShips() {
    // Clears both sides together: the vectors hold plain pointers to pages that the content nodes
    // own, so a vector left filled would point at removed pages. Each list's page number is kept,
    // so the player can be brought back near the same place.
    for (auto& entry : _shipLists) {
        entry.second.content->removeAllChildren();
        entry.second.ships.clear();
    }
    std::map<int, std::vector<MenuShipUI*>> groups;
    if (const VariantVector* ships = player()->getPlayerShips()) {
        for (const Variant& ship : *ships) {
            if (ship.getType() != Variant::Type::MAP) {
                continue;
            }
            if (MenuShipUI* page = MenuShipUI::create(Helper::getMapInt(ship.asValueMap(), "ID"))) {
                // Grouped under the basic class, which is the key of _shipLists. The pages have no
                // parent yet and are added to their list's content further down in this same call.
                groups[Zarezaduv::getShipClassBasic(page->getShipClass())].push_back(page);
            }
        }
    }
    for (auto& entry : _shipLists) {
        ShipList& list = entry.second;
        for (MenuShipUI* page : groups[entry.first]) {
            // The list's size before the push is the new page's index, so the centres lie at 640,
            // 1920, 3200 and so on along the content's own x axis, which the node's rotation lays
            // along the quay.
            page->setPosition(kPageCentre + kPageWidth * static_cast<float>(list.ships.size()), 0.0f);
            list.ships.push_back(page);
            list.content->addChild(page);
        }
        // Removing each handled group leaves just the classes without a list, which are logged
        // below. Their pages never get a parent.
        groups.erase(entry.first);
        if (list.tab) {
            list.tab->setLabelNumber(static_cast<int>(list.ships.size()));
            list.tab->setEnabled(!list.ships.empty());
        }
    }
    for (const auto& left : groups) {
        KVLog("updatePlayerShips() -> unsupported ship class found [%i]", left.first);
    }
    // Runs even though the index is unchanged: the scroll width, the dock and _currentShipID still
    // describe the old set of ships.
    setActiveShipList(_activeShipList);
}

void MenuShipyard::updateActiveShip() {
    const ShipList* list = activeList();
    const int page = list ? getShipPage(*list, player()->getActiveShipID()) : -1;
    // When the active ship belongs to another class the view stays where it is; the tab is not
    // switched.
    if (page >= 0) {
        jumpToPage(page);
    }
}

void MenuShipyard::setRandomBoxCount(int count) {
    if (!_randomBoxButton) {
        return;
    }
    _randomBoxButton->setLabelNumber(count);
    _randomBoxButton->setEnabled(count > 0);
}

// ---- Lists and pages.

MenuShipyard::ShipList* MenuShipyard::activeList() {
    auto it = _shipLists.find(_activeShipList);
    return it == _shipLists.end() ? nullptr : &it->second;
}

const MenuShipyard::ShipList* MenuShipyard::activeList() const {
    auto it = _shipLists.find(_activeShipList);
    return it == _shipLists.end() ? nullptr : &it->second;
}

MenuShipUI* MenuShipyard::getCurrentShipPage() const {
    const ShipList* list = activeList();
    // The stored page can be -1 for an empty list, or can lie past the end after a rebuild with
    // fewer ships. Callers get null in both cases.
    if (!list || list->page < 0 || list->page >= static_cast<int>(list->ships.size())) {
        return nullptr;
    }
    return list->ships[static_cast<size_t>(list->page)];
}

int MenuShipyard::getShipPage(const ShipList& list, int shipID) {
    for (size_t i = 0; i < list.ships.size(); ++i) {
        if (list.ships[i]->getShipID() == shipID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MenuShipyard::setActiveShipList(int index) {
    auto it = _shipLists.find(index);
    if (it == _shipLists.end()) {
        KVLog("MenuShipyard::setActiveShipList() -> no such list [%i]", index);
        return;
    }
    // The old list is hidden before _activeShipList changes, as activeList() depends on it. When
    // the same list is set again, it is hidden here and shown again just below.
    if (ShipList* old = activeList()) {
        old->content->setVisible(false);
    }
    _activeShipList = index;
    ShipList& list = it->second;
    list.content->setVisible(true);
    // At least one page wide, even without ships. Three ships give a scroll width of 3840 and a
    // dock rect of 3840 + 5120 = 8960.
    const float width = std::max(kPageWidth, kPageWidth * static_cast<float>(list.ships.size()));
    _scrollView->setInnerContainerSize(engine::Size(width, kPageHeight));
    _dockSprite->setTextureRect(engine::Rect(0.0f, 0.0f, width + kDockExtraWidth, kDockHeight));
    // With no active ship, the last built free one is chosen before the page lookup below, so the
    // list can open on it. An ID of 0 means there is none.
    if (!player()->hasActiveShip()) {
        const int shipID = player()->getPlayerLastBuiltFreeShipID(0);
        if (shipID != 0) {
            player()->setActiveShip(shipID);
        }
    }
    const int page = getShipPage(list, player()->getActiveShipID());
    // A list without the active ship opens at the page it last showed. Since jumpToPage() ends in
    // makeCurrentShipActive(), merely changing tabs can make another ship active.
    jumpToPage(page >= 0 ? page : list.page);
}

void MenuShipyard::jumpToPage(int page) {
    const ShipList* list = activeList();
    const int count = list ? static_cast<int>(list->ships.size()) : 0;
    if (count >= 2) {
        const int shown = std::clamp(page, 0, count - 1);
        // The percentage covers the way from the first page to the last, so it divides by count -
        // 1, which is why fewer than two pages are handled separately. With five ships, page 2 is
        // 50%: in a view 1280 wide the container moves to x = -2560, where update() also finds
        // page 2.
        _scrollView->jumpToPercentHorizontal(100.0f * static_cast<float>(shown) / static_cast<float>(count - 1));
        // Set right away instead of leaving it to update(), which then sees no change of page and
        // plays no page sound.
        setCurrentShipPage(shown);
        return;
    }
    _scrollView->jumpToPercentHorizontal(0.0f);
    setCurrentShipPage(0);
}

void MenuShipyard::setCurrentShipPage(int page) {
    ShipList* list = activeList();
    if (!list) {
        return;
    }
    // For an empty list both limits are -1, so the 0 passed by jumpToPage() is stored as -1, the
    // same value update() works out for no ships.
    list->page = std::clamp(page, -1, static_cast<int>(list->ships.size()) - 1);
    MenuShipUI* current = getCurrentShipPage();
    // Set before the calls below, which read the ID: createTopShipName() for the custom name,
    // makeCurrentShipActive() for its checks. 0 stands for no current ship.
    _currentShipID = current ? current->getShipID() : 0;
    createTopShipName();
    updateShipStatus();
    makeCurrentShipActive();
    // With an empty list an open panel keeps the parameters of the ship shown before.
    if (_bottomInfo && current) {
        _bottomInfo->setShipTRVQ(player()->getPlayerShipType(_currentShipID), 0);
    }
    checkTutorialArrows();
}

// Only a ship that can sail now becomes the active one: built, in no fleet or city,
// not restoring and not locked for service.
void MenuShipyard::makeCurrentShipActive() {
    GamePlayer* account = player();
    if (account->isShipBuilt(_currentShipID) && account->isPlayerShipFree(_currentShipID) &&
        account->getShipRepairTime(_currentShipID) == 0 && account->getShipTimeToServiceUnlock(_currentShipID) == 0) {
        account->setActiveShip(_currentShipID);
    }
}

// ---- Every frame.

void MenuShipyard::update(float /*dt*/) {
    updateScrollCameraPosition();
    ShipList* list = activeList();
    if (!list) {
        return;
    }
    const int count = static_cast<int>(list->ships.size());
    const float x = _scrollView->getInnerContainerPosition().x;
    // Half a page is added to the distance scrolled, so the page changes midway between two
    // centres: x = -600 gives 1240 / 1280, page 0, and x = -640 gives page 1. The clamp holds the
    // result in range while the view bounces past either end.
    const int page = count == 0 ? -1 : std::clamp(static_cast<int>((kPageCentre - x) / kPageWidth), 0, count - 1);
    if (page != list->page) {
        setCurrentShipPage(page);
        AudioManager::getInstance()->playEffect(kPageSound);
    }
}

void MenuShipyard::updateScrollCameraPosition() {
    const float x = _scrollView->getInnerContainerPosition().x;
    // x is 0 at the first page and falls as the player moves on, so this shift points down and to
    // the left, against the direction of the quay.
    const engine::Vec2 along(x * kQuayCos, x * kQuaySin);
    if (_water) {
        _water->setOffset(engine::Vec2(-along.x, -along.y));
    }
    _dockSprite->setPosition(_dockBasePosition + along);
    if (ShipList* list = activeList()) {
        // At x = 0 the first page's centre stands at about (701, 379); at x = -1280 the second
        // page's centre reaches that same point. Only the shown list is moved, and another one
        // takes its place on the first frame after it is shown.
        list->content->setPosition(kListBase + along);
    }
}

// ---- The top name and the parameter panel.

void MenuShipyard::createTopShipName() {
    if (_topNameButton) {
        _topNameButton->runAction(
            engine::Sequence::create({engine::FadeOut::create(kNameFadeSeconds), engine::RemoveSelf::create()}));
        // The old button removes itself after its fade, so both pointers are dropped now. The icon
        // was inside that button, and btnInfoTapped() would otherwise recolour it.
        _topNameButton = nullptr;
        _infoIcon = nullptr;
    }
    MenuShipUI* current = getCurrentShipPage();
    if (!current || current->getShipData().count("Class") == 0) {
        return;
    }
    const VariantMap& data = current->getShipData();
    MenuLayoutBoxHorizontal* content = MenuLayoutBoxHorizontal::create(kNameSpacing);
    if (MenuGrade* grade = MenuGrade::create(static_cast<ShipGrade>(Helper::getMapInt(data, "Grade")))) {
        content->addChild(grade);
    }
    MenuLayoutBoxVerticalReverse* names = MenuLayoutBoxVerticalReverse::create(0.0f);
    names->addChild(
        createNameLabel(player()->getPlayerShipCustomName(_currentShipID), "Roboto-Bold", kNameFontSize, true));
    char classText[256];
    // Text that does not fit is cut to 255 bytes and still ends in a terminator.
    std::snprintf(classText, sizeof(classText), "%s %s",
                  localized(Zarezaduv::getShipClassName(Helper::getMapInt(data, "Class"))).c_str(),
                  localized(Helper::getMapString(data, "FrameName")).c_str());
    names->addChild(createNameLabel(classText, "Roboto-Regular", kClassFontSize, false));
    content->addChild(names);
    _infoIcon = engine::Sprite::createWithSpriteFrameName("menu_icon_info.png");
    // An empty sprite replaces a missing icon, so the layout and the colour changes need no
    // special case.
    if (!_infoIcon) {
        _infoIcon = engine::Sprite::create();
    }
    _infoIcon->setColor(_bottomInfoOpen ? kInfoOpenColour : kInfoClosedColour);
    content->addChild(_infoIcon);
    // The layout has to run before its size is read below, because the button is sized to fit it.
    content->doLayout();

    _topNameButton = ButtonSimple::create("menu_button_box_opacity_50h.png", "", "", engine::ui::TextureResType::PLIST);
    if (!_topNameButton) {
        // The icon sits in a layout that will never join the scene, so the pointer must not
        // outlive this call.
        _infoIcon = nullptr;
        return;
    }
    // Read before the button is resized, because the cap insets are measured in the image's own
    // size.
    const engine::Size image = _topNameButton->getContentSize();
    _topNameButton->setScale9Enabled(true);
    _topNameButton->setCapInsets(engine::Rect(image.width * kNameCapInset, image.height * kNameCapInset,
                                              image.width * (1.0f - 2.0f * kNameCapInset),
                                              image.height * (1.0f - 2.0f * kNameCapInset)));
    const engine::Size inner = content->getContentSize();
    // Content 200 wide would need 240 and gets the minimum of 300; content 400 wide gets 440.
    const engine::Size size(std::max(kNameMinWidth, inner.width + kNamePaddingX), inner.height + kNamePaddingY);
    _topNameButton->setContentSize(size);
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    content->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    _topNameButton->addChild(content);
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    _topNameButton->setPosition(
        engine::Vec2(origin.x + visible.width * 0.5f, origin.y + visible.height - kTopNameFromTop));
    _topNameButton->addClickEventListener([this](engine::Ref*) { btnInfoTapped(); });
    addChild(_topNameButton, kButtonZ);
}

void MenuShipyard::btnInfoTapped() {
    if (!player()->hasActiveShip()) {
        return;
    }
    if (_bottomInfoOpen) {
        if (_bottomInfo) {
            _bottomInfo->runAction(engine::Sequence::create(
                {engine::FadeOut::create(kBottomInfoFadeSeconds), engine::RemoveSelf::create()}));
            // Dropped while the panel is still fading, so page changes no longer update it and a
            // quick second tap creates a new panel.
            _bottomInfo = nullptr;
        }
    } else {
        _bottomInfo = MenuBottomInfo::create(player()->getPlayerShipType(_currentShipID), 0);
        if (_bottomInfo) {
            const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
            _bottomInfo->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            // With its anchor on the bottom edge, the panel starts just above the screen, out of
            // sight, and the move brings it down from there.
            _bottomInfo->setPosition(engine::Vec2(_screenSize.width * 0.5f, _screenSize.height));
            addChild(_bottomInfo, kBottomInfoZ);
            _bottomInfo->runAction(engine::EaseElasticOut::create(engine::MoveTo::create(
                kBottomInfoDropSeconds, engine::Vec2(_screenSize.width * 0.5f, origin.y + kBottomInfoFromBottom))));
        }
    }
    _bottomInfoOpen = !_bottomInfoOpen;
    // Null when the current page shows no name. createTopShipName() picks the colour from
    // _bottomInfoOpen again, so the next name shows the right state.
    if (_infoIcon) {
        _infoIcon->setColor(_bottomInfoOpen ? kInfoOpenColour : kInfoClosedColour);
    }
}
