/*
 * Builds and runs the paged weapon detail screen. init fills eight page records in display order
 * and picks the starting one, then runScene adds the background, the page view and the bottom bar
 * in that order. From then on _currentPage is the shared state: page events move it, and the bar,
 * the timer and the upgrade handlers read it whenever they run. Weapon levels and times are not
 * stored here but asked of GamePlayer at every redraw, while prices, texts and figures come from
 * the Zarezaduv tables. A change therefore shows after updateBottomBar for the bar and
 * updateCurrPage for the page.
 */
#include "screens/harbour/MenuDefenceWeaponDetail.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/LayerGradient.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UILayout.h"
#include "engine/UIPageView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/EBuildingType.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/MenuTopInfoSmall.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kDefenceAtlas = "menu/menu_defence_def.plist";
constexpr const char* kBottomInfoAtlas = "menu/menu_bottom_info_def.plist";
constexpr const char* kPriceButtonImage = "menu_button_box_white_50h.png";
constexpr const char* kShadowFrame = "menu/menu_ShadowGradient_32X32.png";
const engine::Color3B kBarGrey(128, 128, 128);
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);
// The bar starts 32 above the visible origin and the strip with the dots ends 52 above it, so the
// strip covers the lowest 20 units of the bar. The dots sit 16 below the strip's top edge, 36
// above the origin.
constexpr float kBarBottomMargin = 32.0f;
constexpr float kShadowHeight = 20.0f;
constexpr float kDotsExtraHeight = 52.0f;
constexpr float kDotsTopMargin = 16.0f;
// The strip must be drawn over the bar it overlaps (9 against 1), yet stay below the top info at
// 10 and the dialogs at 15.
constexpr int kDotsZ = 9;
constexpr int kBarZ = 1;
constexpr float kStatusBandWidth = 100.0f;
constexpr float kInfoLineLength = 420.0f;
constexpr float kNameWidth = 420.0f;
constexpr int kDescOpacity = 140;
// Prices the two buttons are constructed with. updateBottomBar and showUpgradeRunning replace them
// with figures from the tables as soon as the matching state is shown.
constexpr int kPageUpgradeSteel = 1000;
constexpr int kPageFinishGold = 100;

std::string localised(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// A panel behind `content`, sized to it and the margins, with the content centred.
engine::Node* framed(engine::Node* content, const engine::Color3B& colour, int opacity) {
    const engine::Size size = content->getContentSize();
    engine::Node* panel =
        MenuDefenceWeaponArt::createPanel(engine::Size(size.width + 40.0f, size.height + 20.0f), colour, opacity);
    // Lets an opacity set on the panel reach the content too, so both fade together.
    panel->setCascadeOpacityEnabled(true);
    content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    content->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    panel->addChild(content);
    return panel;
}

} // namespace

MenuDefenceWeaponDetail* MenuDefenceWeaponDetail::_instance = nullptr;

// The instance is registered on construction, before init has run, so _instance can briefly point
// at a screen without pages or bar. updateBottomBar copes with that by checking its pointers
// first.
MenuDefenceWeaponDetail::MenuDefenceWeaponDetail() : MenuSceneLayer(kType) { _instance = this; }

MenuDefenceWeaponDetail::~MenuDefenceWeaponDetail() {
    // A newer screen may have taken over _instance before this one is destroyed. Clearing it
    // without the comparison would then lose the pointer to the live screen.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Null is returned both when the allocation fails and when init fails. In the second case the
// delete also runs the destructor, which takes the half-built screen out of _instance.
MenuDefenceWeaponDetail* MenuDefenceWeaponDetail::create(EDefenceWeaponType type) {
    auto* layer = new (std::nothrow) MenuDefenceWeaponDetail();
    if (layer && layer->init(type)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

std::string MenuDefenceWeaponDetail::getDescription() const { return "MenuDefenceWeaponDetail"; }

bool MenuDefenceWeaponDetail::init(EDefenceWeaponType type) {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    // The atlases go in first because the arrows, dots and price buttons built in runScene look up
    // their images by frame name.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kButtonAtlas);
    frames->addSpriteFramesWithFile(kDefenceAtlas);
    frames->addSpriteFramesWithFile(kBottomInfoAtlas);
    const auto& order = MenuDefenceWeaponArt::displayOrder();
    for (size_t i = 0; i < _pages.size(); ++i) {
        // A page's position in the array is also its page view index and its dot's tag, and it
        // follows the display order, not the numeric value of the type.
        _pages[i].type = order[i];
        _pages[i].index = static_cast<int>(i);
    }
    // Must be settled before runScene, because createPageView reads the index of _currentPage. The
    // pointer leads into the member array, which never moves, so it stays valid for the life of
    // the screen.
    _currentPage = getPage(type);
    if (_currentPage == nullptr) {
        _currentPage = &_pages[0];
    }
    runScene();
    return true;
}

void MenuDefenceWeaponDetail::runScene() {
    if (MenuTopInfoSmall* top = MenuTopInfoSmall::create()) {
        addChild(top, kTopInfoZ);
    }
    createBackground();
    // The page view is created before the bar, and both go in after the background, so the
    // coastline stays behind them.
    createPageView();
    createBottomInfoBar();
    createButtonBack();
    createButtonChat();
    createButtonOptions();
    scheduleUpdate();
}

void MenuDefenceWeaponDetail::createBackground() {
    const MenuDefenceWeaponArt::Coastline coastline = MenuDefenceWeaponArt::createCoastline(this);
    _water = coastline.water;
    _foam.assign(coastline.foam.begin(), coastline.foam.end());
}

// Searches by type instead of using the type as an index, since the pages are in display order. A
// type without a page gives null, which init turns into the first page.
MenuDefenceWeaponDetail::Page* MenuDefenceWeaponDetail::getPage(EDefenceWeaponType type) {
    for (Page& page : _pages) {
        if (page.type == type) {
            return &page;
        }
    }
    return nullptr;
}

// An index outside the dots, including any index before createPageDots has run, gives null.
engine::ui::Button* MenuDefenceWeaponDetail::getPageDot(int index) const {
    if (index < 0 || index >= static_cast<int>(_pageDots.size())) {
        return nullptr;
    }
    return _pageDots[static_cast<size_t>(index)];
}

// ---- The pages

void MenuDefenceWeaponDetail::createPageView() {
    _pageView = engine::ui::PageView::create();
    _pageView->setContentSize(_screenSize);
    _pageView->setBounceEnabled(true);
    _pageView->setPositionNormalized(engine::Vec2(0.0f, 0.0f));
    for (Page& page : _pages) {
        engine::ui::Layout* layout = engine::ui::Layout::create();
        layout->setContentSize(_screenSize);
        // The widget has to be stored before updatePage is called, which returns without drawing
        // when it is null.
        page.widget = layout;
        _pageView->addPage(layout);
        updatePage(&page);
    }
    // The listener is in place before the starting page is selected. Should that selection raise
    // an event, the bar does not exist yet, and updateBottomBar returns early.
    _pageView->addEventListener(
        [this](engine::Ref* sender, engine::ui::PageView::EventType event) { pageViewEvent(sender, int(event)); });
    _pageView->setCurrentPageIndex(_currentPage->index);
    addChild(_pageView);
}

void MenuDefenceWeaponDetail::updatePage(Page* page) {
    if (page == nullptr || page->widget == nullptr) {
        return;
    }
    // The page is rebuilt from nothing at every update, so its level, figures and description are
    // read afresh. Pointers to anything inside a page must not be kept across this call; the
    // page's own layout survives it.
    page->widget->removeAllChildren();
    MenuLayoutBoxHorizontal* top = MenuLayoutBoxHorizontal::create(20.0f);
    top->setVAlign(MenuLayoutBox::VTop);
    top->addChild(createDefenceWeaponIcon(page));
    top->addChild(createWeaponStatusInfo(page));
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(10.0f);
    box->addChild(top);
    box->addChild(createWeaponDesc(page));
    box->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    page->widget->addChild(box);
}

void MenuDefenceWeaponDetail::updateCurrPage() { updatePage(_currentPage); }

engine::Node* MenuDefenceWeaponDetail::createDefenceWeaponIcon(Page* page) {
    return MenuDefenceWeaponArt::createPicture(page->type,
                                               GamePlayer::getInstance()->getDefenceWeaponLevel(page->type));
}

engine::Node* MenuDefenceWeaponDetail::createWeaponName(Page* page) {
    // The name is taken from the row of level 1 whatever the weapon's level, so a weapon still at
    // level 0 has a name as well.
    const VariantMap& row = Zarezaduv::getInstance()->getDefenceWeaponData(page->type, 1);
    engine::Label* name =
        MenuDefenceWeaponArt::createText(localised(Helper::getMapString(row, "Name")), "Roboto-Bold", 32.0f, kWhite);
    name->setWidth(kNameWidth);
    name->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    // The white name stands on the white panel made in createWeaponStatusInfo; the black outline
    // and shadow are what make it readable.
    name->enableOutline(engine::Color4B(kBlack, 255), 1);
    name->enableShadow(engine::Color4B(kBlack, 255), engine::Size(2.0f, -2.0f));
    return name;
}

engine::Node* MenuDefenceWeaponDetail::createWeaponStatusInfo(Page* page) {
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(0.0f);
    box->addChild(createWeaponName(page));
    const int level = GamePlayer::getInstance()->getDefenceWeaponLevel(page->type);
    // A weapon at level 0 has no battle figures to show, so its panel holds the name alone.
    if (level >= 1) {
        addFigureLines(box, page->type, level);
    }
    return framed(box, kWhite, 255);
}

// The battle figures of the weapon at its level, each read from the ship row that
// stands for the weapon in battle.
void MenuDefenceWeaponDetail::addFigureLines(MenuLayoutBox* box, EDefenceWeaponType type, int level) {
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap& row = data->getDefenceWeaponData(type, level);
    const int serial = Helper::getMapInt(row, "TRVQ");
    // Types 5 to 8 need one value from the short ship data, types 3 and 4 need the full data
    // because their guns are nested in it, and types 1 and 2 show a count from the weapon's own
    // row. The level line after the switch is added for every type and also reads the weapon row.
    switch (static_cast<int>(type)) {
    case 5:
    case 6:
    case 7:
    case 8:
        box->addChild(createLayoutInfoLine(
            "LS_PARAM_DP", std::to_string(Helper::getMapInt(data->getShipDataShort(serial), "DP_Default"))));
        break;
    case 1:
    case 2:
        box->addChild(
            createLayoutInfoLine("LS_PARAM_NUMBER_OF_INSTALL", std::to_string(Helper::getMapInt(row, "Count"))));
        break;
    case 3:
    case 4: {
        const VariantMap ship = data->getShipDataFull(serial, 0, {}, {});
        box->addChild(createLayoutInfoLine("LS_UNIT_HP", std::to_string(Helper::getMapInt(ship, "DP_Default"))));
        VariantMap gun = Helper::getMapMap(ship, "PRIMARY_WEAPON");
        // A ship without a primary weapon is judged by its secondary one. With neither, the map
        // stays empty and the line for damage per second is left out.
        if (gun.empty()) {
            gun = Helper::getMapMap(ship, "SECONDARY_WEAPON");
        }
        const float reload = Helper::getMapFloat(gun, "ReloadTime");
        // The reload time is a divisor below, so a missing or zero value drops the line instead of
        // dividing by zero.
        if (!gun.empty() && reload != 0.0f) {
            // The reload value is divided by 100 before use. With TurretType 2, HEDamage 300 and
            // ReloadTime 500 this gives 600 / 5 = 120. The cast cuts off any fraction.
            const float damage = Helper::getMapFloat(gun, "TurretType") * Helper::getMapFloat(gun, "HEDamage");
            box->addChild(
                createLayoutInfoLine("LS_GUN_DPS", std::to_string(static_cast<int>(damage / (reload / 100.0f)))));
        }
        break;
    }
    default:
        break;
    }
    box->addChild(createLayoutInfoLine("LS_SHIP_LEVEL", std::to_string(Helper::getMapInt(row, "ShipLevel"))));
}

MenuLayoutBox* MenuDefenceWeaponDetail::createLayoutInfoLine(const std::string& key, const std::string& value) {
    MenuLayoutBoxHorizontal* line = MenuLayoutBoxHorizontal::create(0.0f);
    line->addChild(MenuDefenceWeaponArt::createText(localised(key), "Roboto-Regular", 24.0f, kBlack));
    line->addChild(MenuDefenceWeaponArt::createText(value, "Roboto-Regular", 24.0f, kBlack));
    // Fixed at the same 420 as the name's width, so the lines match each other and the panel keeps
    // its width whatever the length of the texts.
    line->setLength(kInfoLineLength);
    return line;
}

engine::Node* MenuDefenceWeaponDetail::createWeaponDesc(Page* page) {
    // Level 0 is raised to 1, so a weapon not yet built shows the description of its first level;
    // level 3 keeps row 3.
    const int level = std::max(GamePlayer::getInstance()->getDefenceWeaponLevel(page->type), 1);
    const VariantMap& row = Zarezaduv::getInstance()->getDefenceWeaponData(page->type, level);
    engine::Label* text =
        MenuDefenceWeaponArt::createText(localised(Helper::getMapString(row, "Desc")), "Roboto-Regular", 24.0f, kWhite);
    text->setWidth(_screenSize.width * 0.8f);
    text->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    return framed(text, kBlack, kDescOpacity);
}

// ---- The bottom bar

void MenuDefenceWeaponDetail::createBottomInfoBar() {
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    _bottomBar = engine::ui::Layout::create();
    _bottomBar->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    _bottomBar->setBackGroundColor(kBarGrey);
    _bottomBar->setContentSize(engine::Size(_screenSize.width, kBarHeight));
    _bottomBar->setAnchorPoint(engine::Vec2());
    _bottomBar->setPosition(0.0f, origin.y + kBarBottomMargin);
    addChild(_bottomBar, kBarZ);
    engine::Sprite* shadow = MenuDefenceWeaponArt::frameSprite(kShadowFrame);
    const engine::Size shadowSize = shadow->getContentSize();
    // frameSprite gives an empty sprite when the frame is missing, and its zero size would be a
    // divisor here. Otherwise the shadow is stretched to the screen's width and a height of 20: a
    // frame 32 wide on a screen of 1280 is scaled by 40.
    if (shadowSize.width > 0.0f && shadowSize.height > 0.0f) {
        shadow->setScale(_screenSize.width / shadowSize.width, kShadowHeight / shadowSize.height);
    }
    shadow->setAnchorPoint(engine::Vec2());
    shadow->setPosition(0.0f, kBarHeight);
    _bottomBar->addChild(shadow);
    createBarArrows();
    createBarCentre();
    createPageDots();
    // Comes last because it writes to the buttons, the status band and the dots made by the calls
    // above.
    updateBottomBar();
}

void MenuDefenceWeaponDetail::createBarArrows() {
    const engine::Director* director = engine::Director::getInstance();
    // The visible area's edges serve as positions inside the bar without conversion, because the
    // bar itself starts at x 0. The arrows thus stay within the visible part while the bar spans
    // the whole screen.
    const float left = director->getVisibleOrigin().x;
    const float right = left + director->getVisibleSize().width;
    _leftArrow = engine::ui::Button::create("menu_bottom_info_left.png", "", "", engine::ui::TextureResType::PLIST);
    _rightArrow = engine::ui::Button::create("menu_bottom_info_right.png", "", "", engine::ui::TextureResType::PLIST);
    if (_leftArrow) {
        _leftArrow->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        _leftArrow->setPosition(left, kBarHeight * 0.5f);
        _leftArrow->addClickEventListener([this](engine::Ref*) { btnLeftTouched(); });
        _bottomBar->addChild(_leftArrow);
    }
    if (_rightArrow) {
        _rightArrow->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        _rightArrow->setPosition(right, kBarHeight * 0.5f);
        _rightArrow->addClickEventListener([this](engine::Ref*) { btnRightTouched(); });
        _bottomBar->addChild(_rightArrow);
    }
}

void MenuDefenceWeaponDetail::createBarCentre() {
    engine::Node* centre = engine::Node::create();
    centre->setCascadeOpacityEnabled(true);
    // With a bar height of 100 the centre lies at 60, ten above the middle of the bar.
    centre->setPosition(_screenSize.width * 0.5f, 10.0f + kBarHeight * 0.5f);
    _bottomBar->addChild(centre);
    _upgradeButton = ButtonPrice::create(kPriceButtonImage, "LS_UPGRADE", RESOURCE_STEEL, kPageUpgradeSteel);
    _upgradeButton->addClickEventListener([this](engine::Ref* sender) { btnUpgradeTouched(sender); });
    centre->addChild(_upgradeButton, 1);
    _finishButton = ButtonPrice::create(kPriceButtonImage, "LS_FINISH", RESOURCE_GOLD, kPageFinishGold);
    _finishButton->setScale9Enabled(true);
    // Both buttons share one spot and are shown in turn. Giving them the same size keeps the
    // status band attached at the same place when one replaces the other.
    _finishButton->setContentSize(_upgradeButton->getContentSize());
    _finishButton->setVisible(false);
    _finishButton->addClickEventListener([this](engine::Ref* sender) { btnUpgradeFinishTouched(sender); });
    centre->addChild(_finishButton, 1);
    createStatusBand(centre);
}

// A dark band fading out to the right, with its left end under the price button.
void MenuDefenceWeaponDetail::createStatusBand(engine::Node* centre) {
    const engine::Size buttonSize = _upgradeButton->getContentSize();
    const float bandHeight = buttonSize.height * 0.8f;
    engine::LayerGradient* band = engine::LayerGradient::create(engine::Color4B(0, 0, 0, 128),
                                                                engine::Color4B(0, 0, 0, 0), engine::Vec2(1.0f, 0.0f));
    band->setContentSize(engine::Size(kStatusBandWidth, bandHeight));
    // A layer is otherwise placed by its bottom-left corner whatever its anchor; the band needs
    // its left middle as the reference point.
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // This plain piece continues the band to the left with the gradient's starting colour, so no
    // seam shows. For a button 200 wide the band starts at 100 and this piece runs from 0 to 100,
    // hidden behind the button's right half.
    engine::LayerColor* under =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), buttonSize.width * 0.5f, bandHeight);
    under->setPosition(-buttonSize.width * 0.5f, 0.0f);
    band->addChild(under, -1);
    _statusLabel = MenuDefenceWeaponArt::createText("", "Roboto-Bold", 20.0f, kWhite);
    _statusLabel->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    _statusLabel->setPosition(7.0f, bandHeight * 0.5f);
    band->addChild(_statusLabel);
    centre->addChild(band, 0);
    _statusBand = band;
}

void MenuDefenceWeaponDetail::createPageDots() {
    const float height = engine::Director::getInstance()->getVisibleOrigin().y + kDotsExtraHeight;
    engine::LayerColor* strip = engine::LayerColor::create(engine::Color4B(kBarGrey, 255), _screenSize.width, height);
    strip->setPosition(0.0f, 0.0f);
    addChild(strip, kDotsZ);
    MenuLayoutBoxHorizontal* dots = MenuLayoutBoxHorizontal::create(0.0f);
    for (int i = 0; i < kPageCount; ++i) {
        engine::ui::Button* dot =
            engine::ui::Button::create("menu_page_off.png", "menu_page_on.png", "", engine::ui::TextureResType::PLIST);
        // A blank button takes the place of a dot whose image cannot be loaded. Skipping it would
        // shift the later dots against their page indexes.
        if (dot == nullptr) {
            dot = engine::ui::Button::create();
        }
        dot->setTag(i);
        dot->addClickEventListener([this](engine::Ref* sender) { btnPageTapped(sender); });
        dots->addChild(dot);
        _pageDots.push_back(dot);
    }
    dots->setPosition(_screenSize.width * 0.5f, height - kDotsTopMargin);
    strip->addChild(dots);
}

void MenuDefenceWeaponDetail::setPageIndicatorSelected(int index) {
    for (engine::ui::Button* dot : _pageDots) {
        // The selected look is the button's highlighted image, so selecting a page means setting
        // this state on one dot and clearing it on the others.
        dot->setHighlighted(dot->getTag() == index);
    }
}

// Puts the bar into one of three states: upgrade running, next upgrade on offer, or last level
// reached. It may be called at any time and for any change of page, since it starts by undoing
// what the earlier state left behind.
void MenuDefenceWeaponDetail::updateBottomBar() {
    if (_currentPage == nullptr || _upgradeButton == nullptr) {
        return;
    }
    setPageIndicatorSelected(_currentPage->index);
    const EDefenceWeaponType type = _currentPage->type;
    GamePlayer* player = GamePlayer::getInstance();
    const int count = Zarezaduv::getInstance()->getDefenceWeaponsDataCount(type);
    const int level = player->getDefenceWeaponLevel(type);
    // At level 3 of 10 this is row 4, the upgrade on offer. At level 10 it stays at row 10, so the
    // lookup never goes past the table; the row is not used in that case.
    const VariantMap& next = Zarezaduv::getInstance()->getDefenceWeaponData(type, level < count ? level + 1 : count);
    _statusBand->setVisible(true);
    // Stops the timer of the page shown before. It is started again below only if the current
    // weapon is being upgraded.
    _statusLabel->unschedule(kStatusTimerKey);
    const int timeLeft = player->getDefenceWeaponTimeLeft(type);
    // A running upgrade is tested before the level, so its time and finish price take precedence
    // over the offer of a next level.
    if (timeLeft != 0) {
        showUpgradeRunning(timeLeft);
        _statusBand->setPosition(_finishButton->getContentSize().width * 0.5f, 0.0f);
        _statusLabel->schedule([this](float) { tickUpgradeStatus(); }, 1.0f, kStatusTimerKey);
    } else if (level < count) {
        _upgradeButton->setPrice(Helper::getMapInt(next, "CostSteel"));
        _upgradeButton->setVisible(true);
        _finishButton->setVisible(false);
        _statusBand->setPosition(_upgradeButton->getContentSize().width * 0.5f, 0.0f);
        _statusLabel->setString(Helper::SecondsToTimeString(Helper::getMapInt(next, "BuildTime")));
    } else {
        _upgradeButton->setVisible(false);
        _finishButton->setVisible(false);
        _statusBand->setVisible(false);
    }
}

void MenuDefenceWeaponDetail::showUpgradeRunning(int timeLeft) {
    _upgradeButton->setVisible(false);
    _finishButton->setVisible(true);
    // The price is worked out again from the remaining time at every call, so it follows the
    // countdown from tick to tick.
    _finishButton->setPrice(Zarezaduv::getInstance()->timeToGold(timeLeft));
    _statusLabel->setString(localised("LS_UPGRADING") + " " + Helper::SecondsToTimeString(timeLeft));
}

// Each second of a running upgrade; at its end the bar offers the next one.
void MenuDefenceWeaponDetail::tickUpgradeStatus() {
    // Asks for the current page's weapon at every tick, not the one for which the timer was
    // started.
    const int timeLeft = GamePlayer::getInstance()->getDefenceWeaponTimeLeft(_currentPage->type);
    if (timeLeft != 0) {
        showUpgradeRunning(timeLeft);
        return;
    }
    _statusLabel->unschedule(kStatusTimerKey);
    updateBottomBar();
    // The page is redrawn as well, so that its picture, figures and description are read again for
    // the level now reached.
    updateCurrPage();
}

// ---- Turning pages

void MenuDefenceWeaponDetail::pageViewEvent(engine::Ref* /*sender*/, int /*event*/) {
    // The event kind does not matter; the page view's index is simply read again. The clamp keeps
    // the array access valid: -1 becomes 0 and 8 becomes 7.
    const int index = std::clamp(_pageView->getCurrentPageIndex(), 0, kPageCount - 1);
    _currentPage = &_pages[static_cast<size_t>(index)];
    updateBottomBar();
    updateCurrPage();
}

void MenuDefenceWeaponDetail::btnPageTapped(engine::Ref* sender) {
    auto* dot = dynamic_cast<engine::Node*>(sender);
    if (dot == nullptr) {
        return;
    }
    _pageView->scrollToPage(dot->getTag());
    // Marks the dot at once. _currentPage is left alone here and changes in pageViewEvent, as it
    // does for the arrows.
    setPageIndicatorSelected(dot->getTag());
}

void MenuDefenceWeaponDetail::btnLeftTouched() {
    const int index = _pageView->getCurrentPageIndex();
    if (index > 0) {
        _pageView->scrollToPage(index - 1);
    }
}

void MenuDefenceWeaponDetail::btnRightTouched() {
    const int index = _pageView->getCurrentPageIndex();
    // With eight pages the last step starts at index 6 and leads to 7; from 7 the arrow does
    // nothing.
    if (index <= kPageCount - 2) {
        _pageView->scrollToPage(index + 1);
    }
}

// ---- Upgrading

void MenuDefenceWeaponDetail::btnUpgradeTouched(engine::Ref* /*sender*/) {
    const EDefenceWeaponType type = _currentPage->type;
    GamePlayer* player = GamePlayer::getInstance();
    // Equal levels are refused too: a weapon at level 3 needs a defence command of at least level
    // 4 to go further.
    if (player->getDefenceWeaponLevel(type) >= player->getBuildingLevel(BUILDING_DEFENCE_COMMAND)) {
        if (MenuMessage* message = MenuMessage::create("LS_ATTENTION", "LS_UPGRADE_DEFENCE_COMMAND", "LS_OK", {})) {
            addChild(message, kDialogZ);
        }
        KVLog("MenuDefenceWeaponDetail::btnUpgradeTouched() -> insufficient defence command level");
        return;
    }
    // The loop runs over every weapon, the tapped one included, so a single unfinished upgrade
    // anywhere blocks a new one.
    for (int other = DEFENCE_WEAPON_FIRST; other <= DEFENCE_WEAPON_LAST; ++other) {
        if (!player->isDefenceWeaponUpgradeBuilt(static_cast<EDefenceWeaponType>(other))) {
            GameLogic::getInstance()->showMenuMessage("LS_ANOTHER_DEFWEAPON_UPGRADING", "LS_ATTENTION", {}, {}, true);
            return;
        }
    }
    updateCurrPage();
    updateBottomBar();
    // The callback redraws the bar for whichever page is current when it arrives, which need not
    // be the page of `type` any more.
    player->upgradeDefenceWeapon(type, this, [this](const VariantMap&) { updateBottomBar(); });
}

void MenuDefenceWeaponDetail::btnUpgradeFinishTouched(engine::Ref* sender) {
    auto* button = dynamic_cast<ButtonPrice*>(sender);
    // The upgrade may have run out between the last tick and the tap; then there is no time left
    // to sell and no dialog opens.
    if (button == nullptr || GamePlayer::getInstance()->getDefenceWeaponTimeLeft(_currentPage->type) == 0) {
        return;
    }
    if (MenuPriceTextGold* dialog =
            MenuPriceTextGold::create("LS_FINISH_NOW", "LS_BUY_THE_REMAINING_TIME", button->getPrice(),
                                      [this](engine::Node* node) { btnUpgradeFinishNowTouched(node); })) {
        addChild(dialog, kDialogZ);
    }
}

void MenuDefenceWeaponDetail::btnUpgradeFinishNowTouched(engine::Node* /*sender*/) {
    GamePlayer::getInstance()->finishDefenceWeaponUpgrade(_currentPage->type);
    // Both redraws follow the call because they ask the player for the time left and the level.
    updateBottomBar();
    updateCurrPage();
}
