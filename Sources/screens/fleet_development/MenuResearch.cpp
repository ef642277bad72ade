/*
 * Builds the research screen, where debris plus a chosen investment of steel, fuel and gold is
 * traded for a ship card. Slider changes are stored as three amounts, and these drive everything
 * else: the price labels, the grade bars with their chances, the confirmation popup and the final
 * request. The research button checks card slots, debris, steel and fuel, then gold, and ends in
 * the popup, the store or a message. The content must be built before the grade bars are updated,
 * since building it fills the grade map and the sliders. Account changes come in through
 * updateResources and handleObtainShipCard, which read the sliders again without moving them.
 */
#include "screens/fleet_development/MenuResearch.h"

#include "engine/ActionEase.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/ProgressTo.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UISlider.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuResearchCollection.h"
#include "screens/fleet_development/MenuResearchList.h"
#include "screens/harbour/MenuStore.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPriceBlue.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuGrade.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMessage.h"
#include "ui/MenuPriceTextGold.h"
#include "ui/MenuSimple.h"
#include "ui/MenuTopInfoDebris.h"
#include "ui/MenuTopInfoFuel.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoShipcard.h"
#include "ui/MenuTopInfoSteel.h"
#include "ui/NumberPrice.h"

#include <algorithm>

namespace {

constexpr const char* kBlueprint = "m_research_blueprint_bl.png";
constexpr const char* kDecoration = "menu/decoration/menu_research_background.png";
constexpr const char* kBarProgress = "m_research_bar_progress.png";
constexpr const char* kBarBack = "m_research_bar_back.png";
constexpr const char* kSliderBar = "menu_slider_64.png";
constexpr const char* kSliderProgress = "menu_slider_64_bar.png";
constexpr const char* kSliderBall = "menu_slider_64_dot.png";
constexpr float kSliderWidth = 256.0f;
const engine::Color3B kBarColour(0, 255, 255);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGray(128, 128, 128);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kRedText(255, 0, 0, 255);
const engine::Size kConfirmSize(520.0f, 200.0f);
// createGradesSimple walks from the first to the last grade by adding one, so the grades between
// these two must have consecutive enum values.
constexpr int kFirstGrade = SHIP_GRADE_E;
constexpr int kLastGrade = SHIP_GRADE_S;
// The last step checkForTutorial handles. Its branch for step 19 uses the bare number, so the two
// must change together.
constexpr int kLastTutorialStep = 19;

// When no sprite comes back for the name, an empty one takes its place. Callers can therefore set
// positions and add children without a null check, and the picture is simply absent.
engine::Sprite* frameSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : engine::Sprite::create();
}

// The key is looked up in the localization. A width of zero leaves the label at its natural size,
// as under the grade bars; a positive width fixes it and centres the text.
engine::Label* createText(const std::string& key, float size, float width) {
    MenuLabelStyle::Style style;
    style.size = size;
    engine::Label* label =
        MenuLabelStyle::createLabel(LocalizationSystem::getInstance()->getLocalizedString(key), style);
    if (width > 0.0f) {
        label->setWidth(width);
        label->setAlignment(engine::TextHAlignment::CENTER);
    }
    return label;
}

// Types without a case count as nothing owned. updateResourceFromSlider compares the chosen amount
// with this to pick the label colour.
int ownedOf(ResourceType type) {
    GamePlayer* player = GamePlayer::getInstance();
    switch (type) {
    case RESOURCE_STEEL:
        return player->getSteel();
    case RESOURCE_FUEL:
        return player->getFuel();
    case RESOURCE_GOLD:
        return player->getGold();
    default:
        return 0;
    }
}

} // namespace

MenuResearch* MenuResearch::_instance = nullptr;

MenuResearch::MenuResearch() : MenuSceneLayer(kType) { _instance = this; }

MenuResearch::~MenuResearch() {
    // If a newer screen has been constructed in the meantime, _instance already points to it.
    // Clearing it without this test would lose the newer screen when the older one is destroyed.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuResearch* MenuResearch::create() { return createScreen<MenuResearch>(); }

std::string MenuResearch::getDescription() const { return "MenuResearch"; }

// Steel and fuel are added on request, the other three always. The anchor is the top left corner,
// so that corner stays put whether the bar has three entries or five.
engine::Node* MenuResearch::createTopBar(const engine::Rect& workArea, bool withSteelAndFuel) {
    MenuLayoutBoxHorizontal* top = MenuLayoutBoxHorizontal::create(10.0f);
    top->addChild(MenuTopInfoDebris::create());
    top->addChild(MenuTopInfoShipcard::create());
    top->addChild(MenuTopInfoGold::create());
    if (withSteelAndFuel) {
        top->addChild(MenuTopInfoSteel::create());
        top->addChild(MenuTopInfoFuel::create());
    }
    top->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    top->setPosition(workArea.origin.x + 120.0f, workArea.size.height - 10.0f);
    return top;
}

// Despite its name, percent is the slider position in steps, from 0 to kSliderSteps. The result is
// not limited by what the player owns; a larger amount is allowed and only turns its label red.
int MenuResearch::sliderAmount(ResourceType type, int percent) {
    switch (type) {
    case RESOURCE_STEEL:
        return percent * kSteelPerStep;
    case RESOURCE_FUEL:
        return percent * kFuelPerStep;
    case RESOURCE_GOLD:
        return percent * kGoldPerStep;
    default:
        return 0;
    }
}

// Maps a chance onto a bar fill from 0 to 1, relative to the grade's own range. With prob 0.3, min
// 0.1 and max 0.5 the fill is 0.5; for grades A and S it is then cubed to 0.125.
float MenuResearch::gradeBarWeight(ShipGrade grade, float prob, float min, float max) {
    float t = 0.0f;
    // An empty or reversed range must not reach the division. The bar is then all or nothing: full
    // when prob is above min, otherwise empty.
    if (max > min) {
        // clamp lets a value that is not a number through, because both of its comparisons are
        // false. That is why the check further down is still needed.
        t = std::clamp((prob - min) / (max - min), 0.0f, 1.0f);
    } else if (prob > min) {
        t = 1.0f;
    }
    // A value that is not a number (a broken table) shows as an empty bar.
    if (!(t == t)) {
        t = 0.0f;
    }
    // Cubing keeps the ends at 0 and 1 but holds the bars of the two top grades low until the
    // chance nears its maximum: 0.5 becomes 0.125 and 0.9 becomes 0.729.
    if (grade == SHIP_GRADE_A || grade == SHIP_GRADE_S) {
        t = t * t * t;
    }
    return t;
}

bool MenuResearch::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    return true;
}

void MenuResearch::onCurrent() {
    MenuSceneLayer::onCurrent();
    checkForTutorial();
}

// The atlases are loaded first because the sprites, buttons and sliders below are looked up by
// frame name. Children with equal z are drawn in the order they are added, so the background comes
// before the decoration and the content.
void MenuResearch::runScene() {
    KVLog("MenuResearch runScene()");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(MenuResearch::kResearchAtlas);
    createBackGroundPatternTiled(MenuResearch::kBackgroundPattern);
    engine::Sprite* blueprint = frameSprite(kBlueprint);
    blueprint->setAnchorPoint(engine::Vec2());
    blueprint->setPosition(0.0f, 0.0f);
    addChild(blueprint);
    if (engine::Sprite* decoration = engine::Sprite::create(kDecoration)) {
        decoration->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        decoration->setPosition(_screenSize.width, _screenSize.height * 0.5f);
        addChild(decoration);
    }
    createContentSimple();
    createTopLinePatternTiled(MenuResearch::kTopLinePattern);
    createButtonBack();

    addChild(createTopBar(_workArea, true), kButtonZ);

    createButtonChat();
    createButtonOptions();
    // Comes after createContentSimple, which fills _grades; with an empty map there would be no
    // bars to set.
    updateGradeInfo();
}

void MenuResearch::createContentSimple() {
    const engine::Rect visible = _workArea;
    MenuLayoutBoxVertical* left = MenuLayoutBoxVertical::create(20.0f);
    left->setReverseSortMode(true);
    _btnList = ButtonSimple::create("m_research_btn_blueprints.png", "m_research_btn_blueprints_sel.png", "",
                                    engine::ui::TextureResType::PLIST);
    _btnList->setLabelNumber(GamePlayer::getInstance()->getNewShipCardCount());
    _btnList->addClickEventListener(
        [](engine::Ref*) { GameLogic::getInstance()->pushSceneLayer(MenuResearchList::create(), true, true); });
    left->addChild(_btnList);
    _btnCollection = ButtonSimple::create("m_research_btn_collection.png", "m_research_btn_collection_sel.png", "",
                                          engine::ui::TextureResType::PLIST);
    _btnCollection->addClickEventListener(
        [](engine::Ref*) { GameLogic::getInstance()->pushSceneLayer(MenuResearchCollection::create(), true, true); });
    left->addChild(_btnCollection);
    left->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    left->setPosition(visible.origin.x + 20.0f, visible.origin.y + visible.size.height - 160.0f);
    addChild(left, kButtonZ);

    MenuLayoutBoxVertical* main = MenuLayoutBoxVertical::create(40.0f);
    main->setReverseSortMode(true);
    main->addChild(createGradesSimple());
    _infoLabel = createText("LS_RESEARCH_NEW_INFO", 20.0f, visible.size.width - 80.0f);
    main->addChild(_infoLabel);
    main->addChild(createSlidersSimple());
    _btnResearch = ButtonPriceBlue::create("LS_RESEARCH_BUTTON", RESOURCE_DEBRIS, kResearchDebris);
    _btnResearch->addClickEventListener([this](engine::Ref*) { btnResearchTapped(); });
    main->addChild(_btnResearch);
    // The height left for the main column once 100 units are kept free at the top. With a visible
    // height of 700 and an origin of 20, room is 580: a column of 640 is cut to 580, one of 500
    // keeps its length, and the centre lies at 20 + 290 = 310.
    const float room = visible.size.height - 100.0f - visible.origin.y;
    main->setLength(std::min(main->getContentSize().height, room));
    main->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    main->setPosition(_screenSize.width * 0.5f, visible.origin.y + room * 0.5f);
    addChild(main, kButtonZ);
}

engine::Node* MenuResearch::createGradesSimple() {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(60.0f);
    for (int grade = kFirstGrade; grade <= kLastGrade; ++grade) {
        row->addChild(createGradeSimple(static_cast<ShipGrade>(grade)));
    }
    return row;
}

// Builds one column and records its parts in _grades so that updateGradeInfo can reach them later.
// The map holds plain pointers; the nodes themselves belong to the column. The grade mark may be
// null and is stored as such, while the bar is used without a check.
engine::Node* MenuResearch::createGradeSimple(ShipGrade grade) {
    MenuLayoutBoxVertical* column = MenuLayoutBoxVertical::create(10.0f);
    column->setReverseSortMode(true);
    SGradeInfo info;
    info.grade = MenuGrade::create(grade);
    if (info.grade) {
        column->addChild(info.grade);
    }
    info.bar = createProgressBar();
    engine::Sprite* back = frameSprite(kBarBack);
    const engine::Size barSize = info.bar->getContentSize();
    back->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
    // The negative z draws the back behind the bar it is a child of. As a child it also moves with
    // the bar, and its position is in the bar's own coordinates.
    info.bar->addChild(back, -1);
    column->addChild(info.bar);
    column->addChild(createText("LS_RESEARCH_BAR_MAX", 18.0f, 0.0f));
    _grades[grade] = info;
    return column;
}

engine::ProgressTimer* MenuResearch::createProgressBar() {
    engine::ProgressTimer* bar = engine::ProgressTimer::create(frameSprite(kBarProgress));
    bar->setType(engine::ProgressTimer::Type::BAR);
    bar->setColor(kBarColour);
    // The midpoint at y 0 and a change rate of 1 in y alone make the bar fill from the bottom
    // upwards at full width: at 25 percent the lowest quarter shows.
    bar->setMidpoint(engine::Vec2(1.0f, 0.0f));
    bar->setBarChangeRate(engine::Vec2(0.0f, 1.0f));
    bar->setPercentage(0.0f);
    return bar;
}

engine::Node* MenuResearch::createSlidersSimple() {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(40.0f);
    row->setVAlign(MenuLayoutBox::VBottom);
    // Each entry ties a type to the addresses of two members. The loop writes the new widgets
    // through them, so getPrice and getSlider can find them by type afterwards.
    const struct {
        ResourceType type;
        NumberPrice** price;
        engine::ui::Slider** slider;
    } columns[] = {{RESOURCE_STEEL, &_priceSteel, &_sliderSteel},
                   {RESOURCE_FUEL, &_priceFuel, &_sliderFuel},
                   {RESOURCE_GOLD, &_priceGold, &_sliderGold}};
    for (const auto& c : columns) {
        MenuLayoutBoxVertical* column = MenuLayoutBoxVertical::create(40.0f);
        column->setReverseSortMode(true);
        *c.price = NumberPrice::create(c.type, 0, 5.0f);
        column->addChild(*c.price);
        *c.slider = createSliderBar(c.type);
        column->addChild(*c.slider);
        row->addChild(column);
    }
    return row;
}

engine::ui::Slider* MenuResearch::createSliderBar(ResourceType type) {
    engine::ui::Slider* slider = engine::ui::Slider::create();
    slider->loadBarTexture(kSliderBar, engine::ui::TextureResType::PLIST);
    slider->loadProgressBarTexture(kSliderProgress, engine::ui::TextureResType::PLIST);
    slider->loadSlidBallTextures(kSliderBall, kSliderBall, "", engine::ui::TextureResType::PLIST);
    // Without nine-patch scaling and with the size still taken from the texture, the width set
    // below would not stretch the bar.
    slider->setScale9Enabled(true);
    slider->ignoreContentAdaptWithSize(false);
    slider->setContentSize(engine::Size(kSliderWidth, slider->getContentSize().height));
    // getPercent now runs from 0 to kSliderSteps instead of 0 to 100, which is the unit
    // sliderAmount expects.
    slider->setMaxPercent(kSliderSteps);
    // The tag carries the resource type; updateResourceFromSlider casts it back, so it must not be
    // used for anything else.
    slider->setTag(type);
    slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType event) {
        handleSliderEvent(sender, static_cast<int>(event));
    });
    return slider;
}

void MenuResearch::handleSliderEvent(engine::Ref* sender, int event) {
    // The slider also reports its ball being pressed and released. Those events do not change the
    // value, so they are dropped.
    if (event != static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        return;
    }
    if (auto* slider = dynamic_cast<engine::ui::Slider*>(sender)) {
        updateResourceFromSlider(slider);
    }
}

// Takes the amount from the slider position and shows it. It also runs when the account changes
// with the slider at rest: 600 chosen with 500 owned is red, and turns white once 600 are owned.
void MenuResearch::updateResourceFromSlider(engine::ui::Slider* slider) {
    const auto type = static_cast<ResourceType>(slider->getTag());
    NumberPrice* price = getPrice(type);
    int* amount = type == RESOURCE_STEEL  ? &_steel
                  : type == RESOURCE_FUEL ? &_fuel
                  : type == RESOURCE_GOLD ? &_gold
                                          : nullptr;
    if (amount && price) {
        *amount = sliderAmount(type, slider->getPercent());
        price->setPrice(*amount);
        price->getPriceLabel()->setTextColor(*amount > ownedOf(type) ? kRedText : kWhite);
    }
    // The chances depend on all three amounts together, so a change to one slider refreshes the
    // bars of all grades.
    updateGradeInfo();
}

void MenuResearch::updateGradeInfo() {
    // The amounts are divided back into the units the chance lookup takes. btnDoResearchTapped
    // uses the same divisions, so the bars match what is requested only while both places agree.
    const std::map<ShipGrade, VariantMap> chances = Zarezaduv::getInstance()->getShipGradeProbabilitiesByGacha(
        _steel / kSteelPerPercent, _fuel / kFuelPerPercent, _gold / kGoldPerPercent);
    for (auto& entry : _grades) {
        auto found = chances.find(entry.first);
        // A grade with no entry in the answer counts as out of reach: its bar is emptied and
        // greyed.
        if (found == chances.end()) {
            setGradeEnable(entry.second, false);
            continue;
        }
        const float prob = Helper::getMapFloat(found->second, "prob");
        const float weight = gradeBarWeight(entry.first, prob, Helper::getMapFloat(found->second, "min"),
                                            Helper::getMapFloat(found->second, "max"));
        engine::ProgressTimer* bar = entry.second.bar;
        // While a slider is dragged, updates can arrive faster than a bar finishes moving. The old
        // action is stopped so that two do not pull the percentage in different directions.
        bar->stopAllActions();
        bar->runAction(
            engine::EaseInOut::create(engine::ProgressTo::create(kBarSeconds, weight * 100.0f), kBarEaseRate));
        // Must follow runAction: at a chance of zero it stops the action just started and empties
        // the bar at once. A chance above zero but equal to min gives an enabled grade with an
        // empty bar.
        setGradeEnable(entry.second, prob > 0.0f);
    }
}

// Enabling changes only the colours and leaves a running animation alone. Disabling also stops it,
// since it would otherwise go on filling the bar after the reset to zero.
void MenuResearch::setGradeEnable(SGradeInfo& info, bool enable) {
    if (info.grade) {
        info.grade->setColor(enable ? kGreen : kRed);
    }
    info.bar->setColor(enable ? kBarColour : kGray);
    if (!enable) {
        info.bar->stopAllActions();
        info.bar->setPercentage(0.0f);
    }
}

// The chosen amounts stay as they are, but the label colours and the count of new cards depend on
// the account and are refreshed here.
void MenuResearch::updateResources() {
    for (engine::ui::Slider* slider : {_sliderSteel, _sliderFuel, _sliderGold}) {
        if (slider) {
            updateResourceFromSlider(slider);
        }
    }
    if (_btnList) {
        _btnList->setLabelNumber(GamePlayer::getInstance()->getNewShipCardCount());
    }
}

void MenuResearch::handleObtainShipCard() {
    updateResources();
    // A new card can complete tutorial step 17, so the tutorial is looked at again.
    checkForTutorial();
}

// Adds the dialog to the topmost node instead of this screen, so it is not tied to this screen
// being in front. A null dialog is ignored, and with no topmost node nothing is shown.
void MenuResearch::showOnTop(engine::Node* dialog) {
    if (dialog == nullptr) {
        return;
    }
    if (engine::Node* top = GameLogic::getInstance()->getTopmost()) {
        top->addChild(dialog, kPopupZ);
    }
}

void MenuResearch::btnResearchTapped() {
    // The popup shows the amounts from when it was built. Removing the old one keeps repeated taps
    // from stacking popups or leaving outdated costs on view.
    if (engine::Node* old = getChildByName(kConfirmPopupName)) {
        old->removeFromParent();
    }
    GamePlayer* player = GamePlayer::getInstance();
    // Checked before any cost, since no amount of resources helps when there is no slot for the
    // card.
    if (player->getShipCardCount() >= player->getShipCardCapacity()) {
        showOnTop(MenuMessage::create("LS_NOT_ENOUGH_SHIPCARD_SLOTS", "LS_UPGRADE_RESEARCH_CENTER", "LS_OK", nullptr));
        return;
    }
    if (player->getDebris() < kResearchDebris) {
        return;
    }
    const int steel = player->getSteel();
    const int fuel = player->getFuel();
    if (steel >= _steel && fuel >= _fuel) {
        // Missing gold leads to the store. Missing steel or fuel can be bought with gold and is
        // handled below.
        if (player->getGold() < _gold) {
            GameLogic::getInstance()->pushSceneLayer(MenuStore::create(kGoldStoreCategory), true, true);
        } else {
            createConfirmPopup();
        }
        return;
    }
    // From here on steel or fuel is short. The depots come first: if 900 steel is chosen and the
    // depot holds 800, buying the difference could not help, so the player is told to upgrade
    // instead.
    const int slot = player->getSlot();
    if (_steel > player->getSteelDepotCapacity(slot)) {
        showOnTop(MenuMessage::create("LS_NOT_ENOUGH_STEEL", "LS_UPGRADE_STEEL_DEPOT", "LS_OK", nullptr));
    } else if (_fuel > player->getFuelDepotCapacity(slot)) {
        showOnTop(MenuMessage::create("LS_NOT_ENOUGH_FUEL", "LS_UPGRADE_FUEL_DEPOT", "LS_OK", nullptr));
    } else {
        Zarezaduv* data = Zarezaduv::getInstance();
        // Only the shortfall is priced. With 500 steel chosen and 300 owned, 200 is converted;
        // with 100 fuel chosen and 400 owned, max gives 0 instead of -300, so a surplus of one
        // does not lower the price of the other.
        const int gold = data->steelToGold(std::max(0, _steel - steel)) + data->fuelToGold(std::max(0, _fuel - fuel));
        showOnTop(MenuPriceTextGold::create("LS_NOT_ENOUGH_RESOURCES", "LS_BUY_THE_MISSING_RESOURCES", gold,
                                            [this](engine::Node*) { btnBuyMissingResourcesTapped(); }));
    }
}

void MenuResearch::createConfirmPopup() {
    MenuSimple* popup = MenuSimple::create(kConfirmSize);
    if (popup == nullptr) {
        return;
    }
    popup->createHeaderWithText("LS_RESEARCH_TITLE");
    popup->createBottomWithButton(
        "LS_RESEARCH", [this](engine::Node*) { btnDoResearchTapped(); }, true);

    MenuLayoutBoxHorizontal* cost = MenuLayoutBoxHorizontal::create(20.0f);
    cost->addChild(NumberPrice::createDebris(kResearchDebris, 5.0f));
    const std::pair<ResourceType, int> invested[] = {
        {RESOURCE_GOLD, _gold}, {RESOURCE_STEEL, _steel}, {RESOURCE_FUEL, _fuel}};
    // Resources left at zero are not listed, so an investment of steel alone shows debris and
    // steel.
    for (const auto& item : invested) {
        if (item.second != 0) {
            cost->addChild(NumberPrice::create(item.first, item.second, 5.0f));
        }
    }
    engine::Node* costBack = engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_rounded_white.png");
    // A plain node stands in when the frame gives no sprite, so the size, the name and the cost
    // row still have a parent.
    if (costBack == nullptr) {
        costBack = engine::Node::create();
    }
    costBack->setColor(engine::Color3B(0, 0, 0));
    costBack->setOpacity(80);
    // Read after the entries are in the row, because the backing is sized from it: a row of 120 x
    // 30 gets 140 x 40, which is 10 free on the left and right and 5 above and below.
    const engine::Size costSize = cost->getContentSize();
    costBack->setContentSize(engine::Size(costSize.width + 20.0f, costSize.height + 10.0f));
    cost->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cost->setPosition(costBack->getContentSize().width * 0.5f, costBack->getContentSize().height * 0.5f);
    costBack->setName("cost");
    costBack->addChild(cost);

    MenuLabelStyle::Style style;
    style.font = "Roboto-Regular";
    style.size = 28.0f;
    style.colour = engine::Color4B(0, 0, 0, 255);
    style.outline = false;
    engine::Label* text =
        MenuLabelStyle::createLabel(LocalizationSystem::getInstance()->getLocalizedString("LS_RESEARCH_TEXT"), style);
    text->setWidth(660.0f);
    text->setAlignment(engine::TextHAlignment::CENTER);

    MenuLayoutBoxVertical* content = MenuLayoutBoxVertical::create(10.0f);
    content->setReverseSortMode(true);
    content->addChild(costBack);
    content->addChild(text);
    popup->addContentWithBorder(content, engine::Size(40.0f, 40.0f));
    // The name is what btnResearchTapped searches for, and it searches this screen's children, so
    // the popup has to be added here and not through showOnTop.
    addChild(popup, kPopupZ, kConfirmPopupName);
}

// Reads the amounts at the moment of confirmation, not those the popup was built with, and sends
// them in the units updateGradeInfo uses.
void MenuResearch::btnDoResearchTapped() {
    GamePlayer::getInstance()->obtainShipCard(_steel / kSteelPerPercent, _fuel / kFuelPerPercent,
                                              _gold / kGoldPerPercent);
}

// The shortfall is worked out again from the present stock, so the cost can differ from the one
// quoted if steel or fuel changed while the offer was open.
void MenuResearch::btnBuyMissingResourcesTapped() {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    player->buyResources(data->steelToGold(std::max(0, _steel - player->getSteel())),
                         data->fuelToGold(std::max(0, _fuel - player->getFuel())), 0, 0);
}

// Points the player to the next thing to touch. Steps below 17 send them back to the harbour, 17
// to the research button and 18 to the list button; 19 removes the dark layer and moves the
// tutorial on.
void MenuResearch::checkForTutorial() {
    GamePlayer* player = GamePlayer::getInstance();
    int step = player->getTutorialStep();
    if (step > kLastTutorialStep) {
        return;
    }
    // A new card means step 17 is done. The step is read again after advancing, so the hint for
    // the following step appears in this same call.
    if (step == 17 && player->getNewShipCardCount() > 0) {
        player->setNextTutorialStep();
        step = player->getTutorialStep();
    }
    if (step == 19) {
        tutorialRemoveLayerDark();
        player->setNextTutorialStep();
    } else if (step == 18) {
        tutorialShouldGoTo("LS_TUT_RESEARCH_TOUCH_TO_LIST", _btnList);
    } else if (step == 17) {
        tutorialShouldGoTo("LS_TUT_RESEARCH_TOUCH_TO_START", _btnResearch);
    } else {
        tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", getButtonBack());
    }
}

engine::ui::Slider* MenuResearch::getSlider(ResourceType type) const {
    return type == RESOURCE_STEEL  ? _sliderSteel
           : type == RESOURCE_FUEL ? _sliderFuel
           : type == RESOURCE_GOLD ? _sliderGold
                                   : nullptr;
}

// Null for types without a slider, which is why updateResourceFromSlider checks the result before
// using it.
NumberPrice* MenuResearch::getPrice(ResourceType type) const {
    return type == RESOURCE_STEEL  ? _priceSteel
           : type == RESOURCE_FUEL ? _priceFuel
           : type == RESOURCE_GOLD ? _priceGold
                                   : nullptr;
}

// The amount currently chosen on the slider, not yet spent; other types give 0.
int MenuResearch::getInvested(ResourceType type) const {
    return type == RESOURCE_STEEL ? _steel : type == RESOURCE_FUEL ? _fuel : type == RESOURCE_GOLD ? _gold : 0;
}
