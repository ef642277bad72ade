/*
 * Shows the ships of the player's nation as cards, one sideways scrolling list per ship class,
 * with a row of class switches and an info panel for the card in the middle. runScene builds the
 * parts once, and the class number ties them together as switch tag and as index of the lists and
 * cards. A tap on a switch only changes which list is visible. The per-frame update then finds the
 * middle card, moves the panel to it, marks it selected and, when the account has no active ship,
 * may make that card's ship active.
 */
#include "screens/fleet_development/MenuShopShip.h"

#include "engine/SpriteFrameCache.h"
#include "engine/UIScrollView.h"
#include "foundation/AudioManager.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuBottomInfo.h"
#include "screens/fleet_development/MenuPlayerShipInfo.h"
#include "server/GameAnalytics.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuTopInfoSmall.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kCreateAtlas = "menu/menu_create_def.plist";
constexpr const char* kBackground = "menu/menu_leather_256.png";
constexpr const char* kTopLine = "menu/menu_leather_top_128.png";
constexpr const char* kSwitchOff = "menu_button_white.png";
constexpr const char* kSwitchOn = "menu_button_yellow.png";
constexpr const char* kSwitchBlick = "menu_button_blick.png";
constexpr const char* kSwitchSound = "sounds/ui/heavy_button_click.ogg";
const engine::Size kSwitchSize(158.0f, 40.0f);
constexpr float kBoxSpacing = 10.0f;
constexpr float kSwitchSpacing = 10.0f;

// The position is the class number: createSwitchButton stores it as the tag, and changeScroll uses
// that tag to pick the list. Reordering the titles alone would put them over the wrong ships.
const char* const kSwitchTitles[MenuShopShip::kSwitchCount] = {
    "LS_MENU_PURCHASE_CLASS_BUTTON_DD", "LS_MENU_PURCHASE_CLASS_BUTTON_CL", "LS_MENU_PURCHASE_CLASS_BUTTON_CA",
    "LS_MENU_PURCHASE_CLASS_BUTTON_BB", "LS_MENU_PURCHASE_CLASS_BUTTON_CV", "LS_MENU_PURCHASE_CLASS_BUTTON_SS"};

} // namespace

MenuShopShip* MenuShopShip::_instance = nullptr;

MenuShopShip::MenuShopShip() : MenuSceneLayer(kType) { _instance = this; }

MenuShopShip::~MenuShopShip() {
    // A newer screen may have registered itself before this one is destroyed; its pointer must
    // then stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuShopShip* MenuShopShip::create() { return createScreen<MenuShopShip>(); }

std::string MenuShopShip::getDescription() const { return "MenuShopShip"; }

bool MenuShopShip::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    scheduleUpdate();
    return true;
}

int MenuShopShip::activeShipType() {
    GamePlayer* player = GamePlayer::getInstance();
    const int active = player->getActiveShipID();
    // Type 0 stands for no active ship, and the lookup is skipped for it.
    return active != 0 ? player->getPlayerShipType(active) : 0;
}

void MenuShopShip::runScene() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kCreateAtlas);
    createBackGroundPatternTiled(kBackground);
    createTopLinePatternTiled(kTopLine);

    _layout = MenuLayoutBoxVertical::create(kBoxSpacing);
    _layout->setReverseSortMode(true);
    // The order matters: createScrollView sets _firstShipType, which createBottomInfo reads, and
    // the tutorial check at the end needs the list container and the back button.
    initSwitches();
    createScrollView();
    createBottomInfo();
    _layout->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _layout->setPosition(_centre);
    addChild(_layout);

    if (MenuTopInfoSmall* top = MenuTopInfoSmall::create()) {
        addChild(top, kTopInfoZ);
    }
    createButtonBack();
    createButtonOptions();
    createButtonChat();
    checkForTutorial();
}

void MenuShopShip::initSwitches() {
    _switchBox = MenuLayoutBoxHorizontal::create(kSwitchSpacing);
    for (int shipClass = 0; shipClass < kSwitchCount; ++shipClass) {
        ButtonToggle* button = createSwitchButton(kSwitchTitles[shipClass], shipClass);
        if (button == nullptr) {
            continue;
        }
        _switches[static_cast<size_t>(shipClass)] = button;
        _switchBox->addChild(button);
    }
    // Matches class 0, whose list createScrollView makes visible.
    _switchOn = _switches[0];
    if (_switchOn) {
        _switchOn->setToggleState(true);
    }
    _layout->addChild(_switchBox);
}

ButtonToggle* MenuShopShip::createSwitchButton(const std::string& titleKey, int shipClass) {
    ButtonToggle* button = ButtonToggle::create(titleKey, titleKey, kSwitchOff, kSwitchOn);
    if (button == nullptr) {
        return nullptr;
    }
    button->setBlick(kSwitchBlick);
    button->setScale9Enabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(kSwitchSize);
    button->setTag(shipClass);
    // The store turns the switches itself, so a tap on the one that is on keeps it on.
    button->toggleOnTouch = false;
    button->addClickEventListener([this](engine::Ref* sender) { btnShipClassClick(sender); });
    return button;
}

void MenuShopShip::createScrollView() {
    // Slots count from 0 and nations from 1, so slot 0 lists the ships of nation 1.
    const int nation = GamePlayer::getInstance()->getSlot() + 1;
    const float width = _screenSize.width;
    const engine::Size viewSize(width, kListHeight);
    _listContainer = engine::ui::Widget::create();
    _listContainer->setContentSize(viewSize);
    for (int shipClass = 0; shipClass < kClassCount; ++shipClass) {
        engine::ui::ScrollView* view = engine::ui::ScrollView::create();
        view->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
        view->setBounceEnabled(true);
        view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        view->setContentSize(viewSize);
        view->setPosition(engine::Vec2(width * 0.5f, kListHeight * 0.5f));
        view->setVisible(false);
        const std::vector<int> types = Zarezaduv::getInstance()->getShipListByNation(nation, shipClass);
        std::vector<MenuPlayerShipInfo*>& cards = _cards[static_cast<size_t>(shipClass)];
        for (int type : types) {
            MenuPlayerShipInfo* card = MenuPlayerShipInfo::create(type);
            if (card == nullptr) {
                continue;
            }
            // Placed by the number of cards kept so far, not by the position in types, so a card
            // that could not be created leaves no gap.
            card->setPosition(width * 0.5f + _pageWidth * static_cast<float>(cards.size()), kListHeight * 0.5f);
            view->addChild(card);
            cards.push_back(card);
        }
        // The extra width lets the last card reach the middle as the first does. With a width of
        // 1000, a page width of 300 and 3 cards, the centres are 500, 800 and 1100 and the content
        // is 1600 wide; scrolled by the full 600, the last card stands at 500.
        const float extra = cards.empty() ? 0.0f : _pageWidth * static_cast<float>(cards.size() - 1);
        view->setInnerContainerSize(engine::Size(width + extra, kListHeight));
        _scrollViews[static_cast<size_t>(shipClass)] = view;
        _listContainer->addChild(view);
    }
    _scrollViews[0]->setVisible(true);
    // The panel opens on the most demanding destroyer; none when there is none.
    _firstShipType = _cards[0].empty() ? 0 : _cards[0].back()->getShipType();
    _layout->addChild(_listContainer);
}

void MenuShopShip::createBottomInfo() {
    // The holder has a fixed size and stays in the layout, while showBottomInfo may replace the
    // panel inside it.
    _bottomHolder = engine::Node::create();
    _bottomHolder->setContentSize(engine::Size(_screenSize.width, kPanelHolderHeight));
    _layout->addChild(_bottomHolder);
    showBottomInfo(_firstShipType);
}

void MenuShopShip::showBottomInfo(int shipType) {
    // A real type is given to the existing panel in place. Only type 0 over a panel that shows a
    // ship, or having no panel yet, gets as far as creating one.
    if (_bottomInfo != nullptr && shipType != 0) {
        _bottomInfo->setShipTRVQ(shipType, activeShipType());
        return;
    }
    // A panel told type 0 keeps what it showed: without a card, a new empty one.
    if (_bottomInfo != nullptr && _bottomInfo->getShipType() == 0) {
        return;
    }
    if (_bottomInfo != nullptr) {
        _bottomInfo->removeFromParent();
    }
    _bottomInfo = MenuBottomInfo::create(shipType, activeShipType());
    if (_bottomInfo == nullptr) {
        return;
    }
    _bottomInfo->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _bottomInfo->setPosition(_screenSize.width * 0.5f, kPanelHolderHeight);
    _bottomHolder->addChild(_bottomInfo);
}

int MenuShopShip::middleCardIndex(float contentX, int count) {
    if (count <= 0) {
        return -1;
    }
    // The content moves left, to negative x, as the player scrolls on, and the half makes the
    // index change midway between two cards. With a spacing of 300, -100 gives 250 / 300, so card
    // 0, and -200 gives 350 / 300, so card 1. Bouncing past either end is held to the first or
    // last card; an empty list gives -1.
    const float half = kCardSpacing * 0.5f;
    const int index = static_cast<int>((half - contentX) / kCardSpacing);
    return std::max(0, std::min(count - 1, index));
}

void MenuShopShip::update(float dt) {
    MenuSceneLayer::update(dt);
    engine::ui::ScrollView* view = _scrollViews[static_cast<size_t>(_shownClass)];
    const std::vector<MenuPlayerShipInfo*>& cards = _cards[static_cast<size_t>(_shownClass)];
    const int middle = middleCardIndex(view->getInnerContainerPosition().x, static_cast<int>(cards.size()));
    MenuPlayerShipInfo* card = middle >= 0 ? cards[static_cast<size_t>(middle)] : nullptr;
    // The panel and layout are touched only when the middle card changes. A class switch ends up
    // here too, since the other list brings other cards.
    if (card != _middleCard) {
        _middleCard = card;
        showBottomInfo(card ? card->getShipType() : 0);
        _layout->forceDoLayout();
    }
    GamePlayer* player = GamePlayer::getInstance();
    // The loop may make a ship active, which refreshes this screen's cards; the list
    // itself stays as it is.
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->setSelected(static_cast<int>(i) == middle);
        cards[i]->updateBuildProgress();
    }
    // Applies only while no ship is active, so browsing does not replace the player's choice. The
    // ship must also be owned, built and free.
    if (_middleCard && _middleCard->getShipID() != 0 && _middleCard->isBuilt() && player->getActiveShipID() == 0 &&
        player->isPlayerShipFree(_middleCard->getShipID())) {
        player->setActiveShip(_middleCard->getShipID());
    }
}

void MenuShopShip::onCurrent() {
    MenuSceneLayer::onCurrent();
    updateInfo();
}

void MenuShopShip::updateInfo() {
    // Goes through the hidden lists as well, so a list is up to date when its switch is tapped.
    for (const std::vector<MenuPlayerShipInfo*>& cards : _cards) {
        for (MenuPlayerShipInfo* card : cards) {
            card->updateShipInfo();
        }
    }
    checkForTutorial();
}

void MenuShopShip::btnShipClassClick(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonToggle*>(sender);
    if (button == nullptr) {
        return;
    }
    AudioManager::getInstance()->playEffect(kSwitchSound);
    changeScroll(button->getTag(), button);
}

void MenuShopShip::changeScroll(int shipClass, ButtonToggle* button) {
    // Checked before anything changes, so a refused class leaves the switch and the list as they
    // were.
    if (shipClass < 0 || shipClass >= kClassCount) {
        KVLog("MenuShopShip::changeScroll() -> no such class [%d]", shipClass);
        return;
    }
    // Off comes before on, and hide before show further down, so a tap on the switch already on
    // ends with it on and its list visible. The panel follows in the next update.
    if (_switchOn) {
        _switchOn->setToggleState(false);
    }
    _switchOn = button;
    if (_switchOn) {
        _switchOn->setToggleState(true);
    }
    _scrollViews[static_cast<size_t>(_shownClass)]->setVisible(false);
    _shownClass = shipClass;
    _scrollViews[static_cast<size_t>(_shownClass)]->setVisible(true);
    _switchBox->forceDoLayout();
}

void MenuShopShip::checkForTutorial() {
    GamePlayer* player = GamePlayer::getInstance();
    if (player->getActiveShipID() == 0) {
        tutorialShouldGoTo("LS_SHIPYARD_EMPTY_ADD_SHIP", _listContainer);
        return;
    }
    const int step = player->getTutorialStep();
    // The step is moved on together with the analytics event, because updateInfo calls this method
    // again and the event belongs to the first step alone.
    if (step == kTutorialFirstStep) {
        GameAnalytics::getInstance()->eventProgress(kTutorialAnalyticsStage);
        player->setNextTutorialStep();
        tutorialShouldGoTo("LS_TUT_TOUCH", getButtonBack());
    } else if (step <= kTutorialLastBackStep) {
        tutorialShouldGoTo("LS_TUT_TOUCH", getButtonBack());
    } else {
        tutorialRemoveLayerDark();
    }
}

engine::ui::ScrollView* MenuShopShip::getScrollView(int shipClass) const {
    if (shipClass < 0 || shipClass >= kClassCount) {
        return nullptr;
    }
    return _scrollViews[static_cast<size_t>(shipClass)];
}

const std::vector<MenuPlayerShipInfo*>& MenuShopShip::getCards(int shipClass) const {
    // The method returns a reference, so the empty result has to outlive the call; a local vector
    // would be gone by then.
    static const std::vector<MenuPlayerShipInfo*> kNone;
    if (shipClass < 0 || shipClass >= kClassCount) {
        return kNone;
    }
    return _cards[static_cast<size_t>(shipClass)];
}

ButtonToggle* MenuShopShip::getSwitch(int shipClass) const {
    if (shipClass < 0 || shipClass >= kSwitchCount) {
        return nullptr;
    }
    return _switches[static_cast<size_t>(shipClass)];
}
