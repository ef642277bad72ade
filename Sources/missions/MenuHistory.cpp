/*
 * Shows historical missions as swipeable pages and keeps the page view, the indicators and the
 * start button in step through one shared index, _missionIndex. init ends in runScene, which
 * settles that index before it builds the pages, the indicators and the buttons. A swipe arrives
 * in pageViewEvent and an indicator tap in btnPageTapped; both pass through
 * setPageIndicatorSelected, which needs the old index to switch the old indicator off.
 * btnSailTapped makes the mission active before it builds the briefing, because the briefing reads
 * the active mission while it sets itself up.
 */
#include "missions/MenuHistory.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UILayout.h"
#include "engine/UIPageView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "missions/MenuHistoryBriefing.h"
#include "player/GamePlayer.h"
#include "ui/ButtonStart.h"

namespace {

constexpr const char* kFont = "Roboto-Bold";
constexpr const char* kCompletedKey = "LS_TUT_STAGE_COMPLETED";
// The name's line lies this far below the top of a 768-point screen.
constexpr float kNameBelowTop = 160.0f;
// Unlike kNameBelowTop, the distances from here on are used as they stand, without the _scale
// factor.
constexpr float kLeftMargin = 30.0f;
constexpr float kStarsAfterName = 40.0f;
constexpr float kStarGap = 10.0f;
constexpr float kBandBelowName = 50.0f;
constexpr float kPictureLeft = 22.0f;
constexpr float kPictureBelowBand = 30.0f;
constexpr float kDescriptionBelowPicture = 10.0f;
constexpr float kDescriptionMargin = 100.0f;
constexpr float kIndicatorX = 460.0f;
constexpr float kIndicatorY = 40.0f;
constexpr float kIndicatorGap = 10.0f;
const engine::Color4B kNameColour(252, 227, 149, 255);
const engine::Color4B kBandColour(17, 16, 15, 56);
const engine::Color4B kStageColour(192, 185, 166, 255);
const engine::Color4B kDescriptionColour(247, 244, 234, 255);
const engine::Color4B kShadow(0, 0, 0, 255);
const engine::Size kShadowOffset(0.0f, -2.0f);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* text(const std::string& value, float size, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(value, kFont, size);
    label->setTextColor(colour);
    return label;
}

// The number of stars on a page and the start button's state both come from this count.
int stageCount(const VariantMap& mission) { return static_cast<int>(Helper::getMapVector(mission, "Stages").size()); }

// The name of the stage to play next, or that every stage is done.
std::string nextStageText(const VariantMap& mission) {
    const VariantVector& stages = Helper::getMapVector(mission, "Stages");
    const int done = Helper::getMapInt(mission, "Stage");
    // Stage counts the stages won, so it is also the index of the next one: of 3 stages, 1 gives
    // the name of stages[1] and 3 gives the completed text. A negative value or an empty stage
    // list gets the completed text too.
    if (done >= 0 && done < static_cast<int>(stages.size())) {
        return localized(Helper::getMapString(stages[static_cast<size_t>(done)].asValueMap(), "Name"));
    }
    return localized(kCompletedKey);
}

} // namespace

MenuHistory* MenuHistory::create(int missionIndex) { return createScreen<MenuHistory>(missionIndex); }

MenuHistory::MenuHistory(int missionIndex) : MenuSceneLayer(kType), _missionIndex(missionIndex) {
    KVLog("MenuHistory create (%p)", static_cast<void*>(this));
}

MenuHistory::~MenuHistory() { KVLog("MenuHistory destroy (%p)", static_cast<void*>(this)); }

std::string MenuHistory::getDescription() const { return "MenuHistory"; }

bool MenuHistory::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    createBackGroundPatternTiled(kBackgroundImage);
    createTopLinePatternTiled(kTopLineImage);
    createTitle("LS_MENU_TITLE_TUTORIAL");
    runScene();
    return true;
}

void MenuHistory::onEnter() {
    MenuSceneLayer::onEnter();
    // Set here and not in init, so that it is repeated each time the screen enters the running
    // scene.
    GamePlayer::getInstance()->setActiveCaptain(-1);
}

void MenuHistory::runScene() {
    KVLog("MenuHistory runScene");
    // The stars and page indicators are looked up by frame name, so the atlas has to be loaded
    // before any page is built.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    GameLogic* logic = GameLogic::getInstance();
    if (_missionIndex < 0) {
        _missionIndex = logic->getFirstIncompletedHistoryMissionNumber();
    }
    _pageView = engine::ui::PageView::create();
    _pageView->setBounceEnabled(true);
    _pageView->setContentSize(_screenSize);
    _pageView->setPositionNormalized(engine::Vec2());
    // Until the first mission is done, it is the only one shown.
    const int missions = logic->getHistoryMissionCount();
    const int pages = _missionIndex == 0 ? 1 : missions;
    // The index must fit before the page view and the indicators use it. With 5 missions, an index
    // of 7 becomes 4; with no missions, an index above 0 becomes -1.
    if (_missionIndex >= pages) {
        KVLog("MenuHistory::runScene() -> mission index out of range, last page shown [%d]", _missionIndex);
        _missionIndex = pages - 1;
    }
    for (int index = 0; index < pages; ++index) {
        // A mission that cannot be found still gets a page, built from an empty map, so page
        // numbers and mission indices stay equal.
        const VariantMap* mission = logic->getHistoryMission(index);
        _pageView->addPage(createNodeForMission(mission ? *mission : engine::ValueMapNull));
    }
    _pageView->addEventListener(
        [this](engine::Ref* sender, engine::ui::PageView::EventType event) { pageViewEvent(sender, int(event)); });
    _pageView->setCurrentPageIndex(_missionIndex);
    addChild(_pageView);

    // A single page gets no indicators; _pageIndicators then stays empty and
    // setPageIndicatorSelected returns at once.
    if (pages >= 2) {
        createPageIndicators(pages);
    }
    createButtonOptions();
    createButtonBack();
    createStartButton();
    // Comes after createStartButton, as it sets the state of the button made there.
    updateStartButton();
}

engine::ui::Widget* MenuHistory::createNodeForMission(const VariantMap& mission) {
    engine::ui::Layout* page = engine::ui::Layout::create();
    page->setContentSize(_screenSize);

    engine::Label* name = text(localized(Helper::getMapString(mission, "Name")), 30.0f, kNameColour);
    name->enableShadow(kShadow, kShadowOffset);
    name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // On a screen 768 high with _scale 1 the name's line is at 768 - 160 = 608, the band at 558
    // and the picture's top at 528. Everything below the name is placed from this point.
    const engine::Vec2 namePosition(kLeftMargin, _screenSize.height - kNameBelowTop * _scale);
    name->setPosition(namePosition);
    page->addChild(name);

    const int done = Helper::getMapInt(mission, "Stage");
    float starX = namePosition.x + name->getContentSize().width + kStarsAfterName;
    for (int stage = 0; stage < stageCount(mission); ++stage) {
        // With Stage at 2 and three stages, stars 0 and 1 are lit and star 2 is off.
        engine::Node* star = engine::Sprite::createWithSpriteFrameName(stage < done ? kStarOn : kStarOff);
        if (star == nullptr) {
            // A missing frame must not end the row: an empty node takes the star's place and the
            // next star is set from its width.
            star = engine::Node::create();
        }
        star->setPosition(starX, namePosition.y);
        starX += star->getContentSize().width + kStarGap;
        page->addChild(star);
    }

    engine::Label* next = text(nextStageText(mission), 18.0f, kStageColour);
    const engine::Size bandSize = next->getContentSize();
    engine::LayerColor* band = engine::LayerColor::create(kBandColour, bandSize.width, bandSize.height);
    // Makes the layer honour the anchor set next, so the band starts at the left margin and is
    // centred on its line.
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    band->setPosition(namePosition - engine::Vec2(0.0f, kBandBelowName));
    next->setPosition(bandSize.width / 2.0f, bandSize.height / 2.0f);
    band->addChild(next);
    page->addChild(band);

    engine::Node* picture = nullptr;
    const std::string image = Helper::getMapString(mission, "Image");
    if (!image.empty()) {
        picture = engine::Sprite::create(image);
    }
    if (picture == nullptr) {
        // The description is placed from the picture's position and height, so an empty node
        // stands in when there is no image or it fails to load.
        picture = engine::Node::create();
    }
    picture->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    picture->setPosition(kPictureLeft, band->getPosition().y - kPictureBelowBand);
    page->addChild(picture);

    engine::Label* description =
        text(localized(Helper::getMapString(mission, "Description")), 24.0f, kDescriptionColour);
    description->enableShadow(kShadow, kShadowOffset);
    // Fixing the width wraps the text: a screen 1024 wide leaves 924 for a line. With the anchor
    // at the top left, a longer text grows downwards and not into the picture.
    description->setWidth(_screenSize.width - kDescriptionMargin);
    description->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    description->setPosition(kLeftMargin,
                             picture->getPosition().y - picture->getContentSize().height - kDescriptionBelowPicture);
    page->addChild(description);
    return page;
}

void MenuHistory::createPageIndicators(int pages) {
    float x = kIndicatorX;
    for (int page = 0; page < pages; ++page) {
        engine::ui::Button* indicator =
            engine::ui::Button::create(kPageOff, kPageOn, "", engine::ui::TextureResType::PLIST);
        // The tag carries the page number to btnPageTapped and equals the button's place in
        // _pageIndicators.
        indicator->setTag(page);
        indicator->setPosition(x, kIndicatorY);
        indicator->addClickEventListener([this](engine::Ref* sender) { btnPageTapped(sender); });
        // With indicators 20 wide the row runs 460, 490, 520.
        x += indicator->getContentSize().width + kIndicatorGap;
        addChild(indicator);
        // The vector holds plain pointers; addChild is what keeps the buttons alive.
        _pageIndicators.push_back(indicator);
    }
    // From here on the lit indicator is the one at _missionIndex, which setPageIndicatorSelected
    // relies on to find the one to switch off.
    if (_missionIndex >= 0 && _missionIndex < pages) {
        _pageIndicators[static_cast<size_t>(_missionIndex)]->setHighlighted(true);
    }
}

void MenuHistory::createStartButton() {
    _startButton = ButtonStart::create("LS_SET_SAIL", [this](engine::Ref* sender) { btnSailTapped(sender); });
    // The button may fail to be created; the screen then works without it, and updateStartButton
    // checks for that.
    if (_startButton) {
        addChild(_startButton, kStartButtonZ);
    }
}

void MenuHistory::updateStartButton() {
    if (_startButton == nullptr) {
        return;
    }
    const VariantMap* mission = GameLogic::getInstance()->getHistoryMission(_missionIndex);
    _startButton->setEnabled(mission != nullptr && stageCount(*mission) > 0);
}

void MenuHistory::pageViewEvent(engine::Ref* /*sender*/, int /*eventType*/) {
    KVLog("pageViewEvent");
    const int page = _pageView->getCurrentPageIndex();
    // Must run before _missionIndex changes, or the indicator of the page just left would stay
    // lit.
    setPageIndicatorSelected(page);
    // Repeats what setPageIndicatorSelected has done when there are indicators, but is needed when
    // there are none, since that method then returns before storing the index.
    _missionIndex = page;
    KVLog("_nMission %d", _missionIndex);
    updateStartButton();
}

void MenuHistory::btnPageTapped(engine::Ref* sender) {
    auto* indicator = dynamic_cast<engine::Node*>(sender);
    if (indicator == nullptr) {
        return;
    }
    KVLog("btnPageTapped");
    _pageView->scrollToPage(indicator->getTag());
    // Moves the highlight, the index and the start button to the target page at once, without
    // waiting for an event from the page view.
    setPageIndicatorSelected(indicator->getTag());
}

void MenuHistory::setPageIndicatorSelected(int index) {
    const int count = static_cast<int>(_pageIndicators.size());
    if (index < 0 || index >= count) {
        return;
    }
    if (_missionIndex >= 0 && _missionIndex < count) {
        // Old off first, then new on: when both are the same page, the indicator ends up lit.
        _pageIndicators[static_cast<size_t>(_missionIndex)]->setHighlighted(false);
    }
    _pageIndicators[static_cast<size_t>(index)]->setHighlighted(true);
    _missionIndex = index;
    updateStartButton();
}

void MenuHistory::btnSailTapped(engine::Ref* /*sender*/) {
    GameLogic* logic = GameLogic::getInstance();
    const VariantMap* mission = logic->getHistoryMission(_missionIndex);
    // Checked again here although the button is disabled for such missions, so that a direct call
    // cannot make a mission without stages active.
    if (mission == nullptr || stageCount(*mission) == 0) {
        KVLog("MenuHistory::btnSailTapped() -> no stage to sail into [%d]", _missionIndex);
        return;
    }
    // Has to come before the briefing is created, because its runScene picks the stage from the
    // active mission.
    logic->setActiveHistoryMission(_missionIndex);
    if (MenuHistoryBriefing* briefing = MenuHistoryBriefing::create()) {
        logic->pushSceneLayer(briefing, true, true);
    }
}
