/*
 * Shows the stages of one class's operation as pages and launches the battle of the selected one.
 * init reads how far the player has got, builds the pages, then the dots, the start button and the
 * tutorial arrow. Swipes and dot taps both end in setPageIndicatorSelected, which keeps the lit
 * dot and _currentStage in step, and launch hands that stage to the battle. A start runs through
 * btnStartTouched, which settles the ship, then runBattleMission, which checks it, then launch
 * after a short delay. The ship travels between them as the player's active ship, not as an
 * argument.
 */
#include "missions/MenuOperationDetails.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UILayout.h"
#include "engine/UIPageView.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/EShipClass.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/fleet_development/MenuSelectPlayerShipByClass.h"
#include "ui/ButtonStart.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuSceneLayer.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <new>
#include <utility>

namespace {

constexpr const char* kDetailsAtlas = "menu/menu_details_def.plist";
constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
constexpr uint8_t kOverlayOpacity = 180;
constexpr float kPanelWidth = 800.0f;
constexpr float kDotsAboveBottom = 25.0f;
constexpr float kStartFromCorner = 70.0f;
constexpr const char* kBold = "Roboto-Bold";
constexpr const char* kRegular = "Roboto-Regular";
const engine::Color3B kBrown(75, 67, 55);
const engine::Color3B kDescColour(108, 84, 57);
const engine::Color3B kCompletedColour(75, 160, 55);
const engine::Color3B kStartTitleColour(85, 20, 20);
const engine::Color3B kOwnSide(64, 137, 64);
const engine::Color3B kEnemySide(141, 64, 64);
const engine::Color3B kWhite(255, 255, 255);
// Indexed by ship class, like kTutorialMissions below; createClassSprite checks the range before
// it reads an entry.
const char* const kPhotos[] = {"menu_details_photo_dd.png", "menu_details_photo_cl.png", "menu_details_photo_ca.png",
                               "menu_details_photo_bb.png", "menu_details_photo_cv.png", "menu_details_photo_ss.png"};
// The stage the tutorial plays per operation, -1 for none.
const int kTutorialMissions[] = {0, -1, -1, -1, 2, 1};
// Must equal the length of both tables above, since the range checks in createClassSprite and
// getTutorialMission rest on it.
constexpr int kClassCount = 6;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* text(const std::string& value, const char* font, float size, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(value, font, size);
    label->setTextColor(engine::Color4B(colour, 255));
    return label;
}

// A window-sized button that draws nothing.
engine::ui::Button* invisibleButton(const engine::Size& size) {
    engine::ui::Button* button = engine::ui::Button::create();
    // With no image the button has no size of its own. Scale-nine mode and switching off the
    // adaptation to the content let setContentSize decide the area that takes taps.
    button->setScale9Enabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    return button;
}

} // namespace

MenuOperationDetails* MenuOperationDetails::create(int shipClass) {
    // The nothrow form gives null when memory runs out. Only an overlay whose init succeeded goes
    // to the autorelease pool; a failed one is deleted directly, and deleting null does nothing.
    auto* overlay = new (std::nothrow) MenuOperationDetails();
    if (overlay && overlay->init(shipClass)) {
        overlay->autorelease();
        return overlay;
    }
    delete overlay;
    return nullptr;
}

std::string MenuOperationDetails::getDescription() const { return "MenuOperationDetails"; }

bool MenuOperationDetails::init(int shipClass) {
    _windowSize = engine::Director::getInstance()->getWinSize();
    // The pages, the panel, the dots and the start button are all laid out from the window size
    // and this area, so both are set before anything is built.
    _workArea = GameLogic::getScreenWorkArea();
    if (!initWithColor(engine::Color4B(0, 0, 0, kOverlayOpacity), _windowSize.width, _windowSize.height)) {
        return false;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kDetailsAtlas);
    frames->addSpriteFramesWithFile(kButtonAtlas);
    // The page builders read _shipClass and _reachedStage from the members, so both must be set
    // before the page loop below.
    _shipClass = shipClass;
    _reachedStage = GamePlayer::getInstance()->getOperationMission(shipClass);
    const int count = Zarezaduv::getInstance()->getOperationStageCount(shipClass);
    // The last page is the newest open stage, kept inside the table. With 10 stages, 3 reached
    // gives pages 0 to 3, and 10 reached gives pages 0 to 9. The outer max keeps one page even for
    // a count of 0, where count - 1 is -1.
    const int lastPage = std::max(0, std::min(_reachedStage, count - 1));
    _currentStage = lastPage;

    _pageView = engine::ui::PageView::create();
    _pageView->setBounceEnabled(true);
    _pageView->setContentSize(_windowSize);
    _pageView->setPosition(engine::Vec2());
    for (int stage = 0; stage <= lastPage; ++stage) {
        _pageView->addPage(createContentDetails(stage));
    }
    _pageView->addEventListener(
        [this](engine::Ref* view, engine::ui::PageView::EventType event) { scrollViewEvent(view, int(event)); });
    // Should this already raise a page event, setPageIndicatorSelected ignores it, because there
    // are no dots yet. The matching dot is lit explicitly once they exist.
    _pageView->setCurrentPageIndex(_currentStage);
    addChild(_pageView);

    createPageIndicators(lastPage + 1);
    // _selectedIndicator is still -1 here, so the call passes the test for an unchanged index even
    // when the stage is 0.
    setPageIndicatorSelected(_currentStage);
    createStartButton();
    // Must follow createStartButton, because the arrow is hung on that button.
    checkForTutorial();
    scheduleUpdate();
    return true;
}

// ---- Pages.

engine::ui::Widget* MenuOperationDetails::createContentDetails(int stage) {
    const VariantMap row = Zarezaduv::getInstance()->getOperationData(_shipClass, stage);
    engine::ui::Layout* page = engine::ui::Layout::create();
    page->setContentSize(_windowSize);
    // Fills the whole page, so a tap that reaches it closes the overlay. It is added before the
    // panel so that the panel and its close button lie above it.
    engine::ui::Button* outside = invisibleButton(_windowSize);
    outside->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    outside->addClickEventListener([this](engine::Ref* sender) { btnCloseTapped(sender); });
    page->addChild(outside);
    engine::Node* panel = createPanel(stage, row);
    panel->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    page->addChild(panel);
    return page;
}

engine::Node* MenuOperationDetails::createPanel(int stage, const VariantMap& row) {
    const engine::Size size(kPanelWidth, _workArea.size.height);
    engine::Node* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_rounded_box.png");
    // A missing frame costs only the box graphic. A plain node takes its place, and the children
    // are laid out from the size set below in either case.
    if (panel == nullptr) {
        panel = engine::Node::create();
    }
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setContentSize(size);

    engine::LayerColor* header = engine::LayerColor::create(engine::Color4B(kBrown, 255), 790.0f, 60.0f);
    // A colour layer ignores its anchor point by default; without this line the header would not
    // hang from its top centre.
    header->setIgnoreAnchorPointForPosition(false);
    header->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // 400 is half of kPanelWidth, and a header 790 wide leaves 5 on each side. This x, the one of
    // the heading and the 770 of the close button are all tied to a panel width of 800.
    header->setPosition(400.0f, size.height - 2.0f);
    engine::Label* name = text(localized(Helper::getMapString(row, "Name")), kBold, 40.0f, kWhite);
    name->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    header->addChild(name);
    panel->addChild(header);

    MenuLayoutBoxVerticalReverse* dates = MenuLayoutBoxVerticalReverse::create(5.0f);
    dates->setHAlign(MenuLayoutBox::HLeft);
    for (const char* key : {"LS_MISSION_DETAIL_DATE", "LS_MISSION_DETAIL_FROM"}) {
        dates->addChild(text(localized(key), kBold, 12.0f, kBrown));
        dates->addChild(MenuSimple::createDelimiterLineHorizontal(120.0f));
    }
    dates->setAnchorPoint(engine::Vec2());
    dates->setPosition(10.0f, 40.0f);
    panel->addChild(dates);

    MenuLayoutBoxVerticalReverse* heading = MenuLayoutBoxVerticalReverse::create(0.0f);
    heading->addChild(text(localized("LS_OPERATION"), kRegular, 32.0f, kBrown));
    char number[32];
    // Both numbers are shown counting from 1: class 4, stage 2 reads 5-3.
    std::snprintf(number, sizeof(number), "%d-%d", _shipClass + 1, stage + 1);
    heading->addChild(text(number, kRegular, 32.0f, kBrown));
    heading->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    heading->setPosition(400.0f, size.height - 70.0f);
    panel->addChild(heading);

    engine::Node* body = createBody(stage, row);
    body->setPosition(size.width / 2.0f, size.height / 2.0f);
    panel->addChild(body);

    // Null for a class out of range or a missing frame; the panel then goes without the photo and
    // its clip.
    if (engine::Sprite* photo = createClassSprite(_shipClass)) {
        photo->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        // The negative x lets the photo stick out 80 beyond the panel's left edge, with its top
        // level with the panel's.
        photo->setPosition(-80.0f, size.height);
        if (engine::Sprite* clip = engine::Sprite::createWithSpriteFrameName("menu_details_clip.png")) {
            clip->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            clip->setPosition(photo->getContentSize().width / 2.0f, photo->getContentSize().height);
            photo->addChild(clip);
        }
        panel->addChild(photo);
    }

    engine::ui::Button* close = engine::ui::Button::create("menu_button_close.png", "menu_button_close_sel.png", "",
                                                           engine::ui::TextureResType::PLIST);
    close->setPosition(770.0f, size.height - 30.0f);
    close->addClickEventListener([this](engine::Ref* sender) { btnCloseTapped(sender); });
    panel->addChild(close);
    return panel;
}

engine::Node* MenuOperationDetails::createBody(int stage, const VariantMap& row) {
    MenuLayoutBoxVerticalReverse* body = MenuLayoutBoxVerticalReverse::create(10.0f);
    body->addChild(text(localized("LS_OPERATION_TARGET"), kRegular, 32.0f, kBrown));
    body->addChild(MenuSimple::createDelimiterLineHorizontal(400.0f));
    engine::Label* desc = text(localized(Helper::getMapString(row, "Desc")), kBold, 22.0f, kDescColour);
    // A fixed width makes a long description wrap into several lines instead of running out of the
    // panel.
    desc->setWidth(580.0f);
    desc->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    body->addChild(desc);
    // Of all the stage's ships, only the rows whose Critical column is 1 are listed as targets.
    body->addChild(getMissionTargets(1, Zarezaduv::getInstance()->getOperationShips(_shipClass, stage)));
    body->addChild(MenuSimple::createDelimiterLineHorizontal(300.0f));
    // No page lies beyond _reachedStage, so the others are earlier stages and read as completed.
    // Once 10 of 10 are done the last page is 9, no page equals 10, and the reward is not shown on
    // any of them.
    if (stage == _reachedStage) {
        body->addChild(drawReward(row));
    } else {
        body->addChild(text(localized("LS_OPERATION_COMPLETED"), kBold, 32.0f, kCompletedColour));
    }
    return body;
}

engine::Node* MenuOperationDetails::drawReward(const VariantMap& row) {
    MenuLayoutBoxVerticalReverse* box = MenuLayoutBoxVerticalReverse::create(0.0f);
    MenuLayoutBoxHorizontal* amounts = MenuLayoutBoxHorizontal::create(10.0f);
    const struct {
        const char* column;
        const char* mark;
    } resources[] = {{"Steel", "menu_mark_steel.png"}, {"Gold", "menu_mark_gold.png"}};
    for (const auto& resource : resources) {
        const int amount = Helper::getMapInt(row, resource.column);
        // An amount of 0 is left out together with its mark, so a stage without gold shows steel
        // alone. A missing mark frame still leaves the number visible.
        if (amount != 0) {
            if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(resource.mark)) {
                amounts->addChild(mark);
            }
            amounts->addChild(text(std::to_string(amount), kBold, 23.0f, kBrown));
        }
    }
    box->addChild(amounts);
    box->addChild(text(localized("LS_MISSION_DETAIL_REWARD"), kBold, 23.0f, kBrown));
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return box;
}

MenuLayoutBox* MenuOperationDetails::getMissionTargets(int level, const std::vector<VariantMap>& ships) {
    // Per side, the count of each class's critical ships.
    std::map<std::string, int> counts[2];
    for (const VariantMap& ship : ships) {
        if (Helper::getMapInt(ship, "Critical") != level) {
            continue;
        }
        // Team 0 counts for side 0 and any other team for side 1. A class met for the first time
        // starts at 0, so three rows of one class and team end as 3.
        ++counts[Helper::getMapInt(ship, "Team") == 0 ? 0 : 1][Helper::getMapString(ship, "Class")];
    }
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(10.0f);
    // Side 0 is added first. Within a side the map yields the classes sorted by their
    // abbreviation, not in the order of the ship rows.
    for (int side = 0; side < 2; ++side) {
        for (const auto& entry : counts[side]) {
            // The rows carry the class as an abbreviation, while the localised name is looked up
            // by class number, hence the conversion.
            const EShipClass shipClass = Ship::classFromAbbr(entry.first);
            char line[128];
            std::snprintf(line, sizeof(line), "%s X %d",
                          localized(Zarezaduv::getShipClassNameShort(static_cast<int>(shipClass))).c_str(),
                          entry.second);
            box->addChild(text(line, kBold, 28.0f, side == 0 ? kOwnSide : kEnemySide));
        }
    }
    return box;
}

engine::Sprite* MenuOperationDetails::createClassSprite(int shipClass) {
    if (shipClass < 0 || shipClass >= kClassCount) {
        KVLog("Error! Unknown nClass:%d", shipClass);
        return nullptr;
    }
    return engine::Sprite::createWithSpriteFrameName(kPhotos[shipClass]);
}

int MenuOperationDetails::getTutorialMission() const {
    if (_shipClass < 0 || _shipClass >= kClassCount) {
        return -1;
    }
    return kTutorialMissions[_shipClass];
}

// ---- Page dots.

void MenuOperationDetails::createPageIndicators(int pages) {
    MenuLayoutBoxHorizontal* dots = MenuLayoutBoxHorizontal::create(0.0f);
    for (int page = 0; page < pages; ++page) {
        engine::ui::Button* dot =
            engine::ui::Button::create("menu_page_off.png", "menu_page_on.png", "", engine::ui::TextureResType::PLIST);
        dot->setTag(page);
        dot->addClickEventListener([this](engine::Ref* sender) { btnPageTapped(sender); });
        dots->addChild(dot);
        // The tag and the place in this list are both the page index, so either leads to the same
        // dot. The list does not own the dots; the box does, as their parent.
        _pageIndicators.push_back(dot);
    }
    dots->setPosition(_windowSize.width / 2.0f, _workArea.getMinY() + kDotsAboveBottom);
    addChild(dots);
}

void MenuOperationDetails::setPageIndicatorSelected(int index) {
    // An unchanged index ends here, so a page event that reports the page a dot tap has just
    // selected changes nothing.
    if (index < 0 || _pageIndicators.empty() || index == _selectedIndicator) {
        return;
    }
    const int count = static_cast<int>(_pageIndicators.size());
    // Skips the first call, when _selectedIndicator is -1 and there is no earlier dot to switch
    // off.
    if (_selectedIndicator >= 0 && _selectedIndicator < count) {
        _pageIndicators[static_cast<size_t>(_selectedIndicator)]->setHighlighted(false);
    }
    // An index past the end falls back to the last dot: with 4 dots, 7 becomes 3. _currentStage
    // therefore stays within the pages that were built.
    index = std::min(index, count - 1);
    _pageIndicators[static_cast<size_t>(index)]->setHighlighted(true);
    _selectedIndicator = index;
    _currentStage = index;
}

void MenuOperationDetails::scrollViewEvent(engine::Ref* /*view*/, int event) {
    // A moving container can report many times during one swipe, so the event is dropped before
    // the log line as well.
    if (event == kContainerMovedEvent) {
        return;
    }
    KVLog("ScrollView %d page %d", event, _pageView->getCurrentPageIndex());
    setPageIndicatorSelected(_pageView->getCurrentPageIndex());
}

void MenuOperationDetails::btnPageTapped(engine::Ref* sender) {
    auto* dot = dynamic_cast<engine::Node*>(sender);
    if (dot == nullptr) {
        return;
    }
    KVLog("MenuOperationDetails: btnPageTapped %d", dot->getTag());
    _pageView->scrollToPage(dot->getTag());
    // The stage is selected at once and does not wait for the scroll to end, so a start tapped
    // meanwhile already means the new page.
    setPageIndicatorSelected(dot->getTag());
}

// ---- Start.

void MenuOperationDetails::createStartButton() {
    _startButton = ButtonStart::create("LS_SET_SAIL", [this](engine::Ref* sender) { btnStartTouched(sender); });
    if (_startButton == nullptr) {
        return;
    }
    _startButton->setTitleColor(kStartTitleColour);
    _startButton->setPosition(_workArea.getMaxX() - kStartFromCorner, _workArea.getMinY() + kStartFromCorner);
    // Added to the overlay and not to a page, so one button serves all stages. Its order keeps it
    // above the page view, whose pages are covered by window-sized close buttons.
    addChild(_startButton, kStartButtonZ);
}

void MenuOperationDetails::checkForTutorial() {
    if (_startButton == nullptr || GamePlayer::getInstance()->getTutorialStep() > kLastTutorialStep) {
        return;
    }
    engine::Node* arrow = MenuSceneLayer::createTutorialArrow();
    if (arrow) {
        // The position is in the button's own space: its left edge at half its height.
        arrow->setPosition(0.0f, _startButton->getContentSize().height / 2.0f);
        arrow->setRotation(0.0f);
        _startButton->addChild(arrow);
    }
}

void MenuOperationDetails::update(float /*dt*/) {
    // Polled each frame, because the join timer may start running while the overlay is already
    // open.
    if (_startButton && GameLogic::getInstance()->_battleJoinTimer > 0.0f) {
        _startButton->setEnabled(false);
    }
}

void MenuOperationDetails::btnStartTouched(engine::Ref* /*sender*/) {
    GamePlayer* player = GamePlayer::getInstance();
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap* active = player->getActiveShip();
    // Without an active ship the type is a mere 0; the test of active below keeps it from being
    // looked up.
    const int activeType = active ? Helper::getMapInt(*active, "Type") : 0;
    // The ship's own class is first reduced to a basic one, because _shipClass is one of the six
    // basic classes and a direct comparison could miss a match.
    if (active && Zarezaduv::getShipClassBasic(data->getShipClass(activeType)) == _shipClass) {
        runBattleMission();
        return;
    }
    const VariantVector ships = player->getPlayerBuiltFreeShipsByClass(static_cast<EShipClass>(_shipClass), true);
    // The ships are asked for afresh at each start, so the answer may differ from the one that
    // opened the card; without a ship nothing is launched.
    if (ships.empty()) {
        KVLog("Error player has not ships with class %d", _shipClass);
        return;
    }
    if (ships.size() == 1) {
        // The only ship has to become the active one first, since runBattleMission reads the
        // active ship's ID and takes no ship of its own.
        player->setActiveShip(Helper::getMapInt(ships[0].asValueMap(), "ID"));
        runBattleMission();
        return;
    }
    if (MenuSelectPlayerShipByClass* picker = MenuSelectPlayerShipByClass::create(_shipClass)) {
        // For the same reason the picked ship must be the active one by the time this callback
        // runs.
        picker->callback = [this]() { runBattleMission(); };
        addChild(picker);
    }
}

void MenuOperationDetails::runBattleMission() {
    GameLogic* logic = GameLogic::getInstance();
    const int shipID = GamePlayer::getInstance()->getActiveShipID();
    // Unlike the check below, this one has no flag: an unrepaired ship brings up the popup at
    // every start and does not sail.
    if (!GamePlayer::getInstance()->isShipRepaired(shipID)) {
        logic->showShipRepairPopup(shipID);
        return;
    }
    // The offer to repair or refuel comes once; a second start sails anyway.
    if (!_conditionCheckDone) {
        // Set before the check, because a false result returns straight away; set after it, the
        // same check would come up at every start.
        _conditionCheckDone = true;
        if (!GameLogic::checkShipConditionAndFuel(shipID, true)) {
            return;
        }
    }
    logic->showLoadingScreen(true, "", true);
    // The half second leaves time for the loading screen to be drawn before launch starts building
    // the battle.
    scheduleOnce([this](float) { launch(); }, kLaunchDelay, kLaunchKey);
}

void MenuOperationDetails::launch() {
    // The stage is read here, after the delay, and counts from 0: the page headed 5-3 sends class
    // 4 and stage 2.
    const VariantMap params{{"class", Variant(_shipClass)}, {"stage", Variant(_currentStage)}};
    GameLogic* logic = GameLogic::getInstance();
    logic->createGameController(0);
    BattleScene* scene = BattleScene::create("MissionOperationStage", params, false, true);
    logic->transitionToScene(scene, kTransitionSeconds, engine::Color3B(0, 0, 0));
    AudioManager::getInstance()->playEffect(kBattleAlarm);
}

// ---- Closing.

bool MenuOperationDetails::backButtonPressed() {
    // close takes the overlay out of the scene and may free it, so no member may be used after
    // this call.
    close();
    return true;
}

void MenuOperationDetails::btnCloseTapped(engine::Ref* /*sender*/) { close(); }

// Cleanup also stops the node's scheduled callbacks, the per-frame update among them.
void MenuOperationDetails::close() { removeFromParentAndCleanup(true); }
