/*
 * Builds the mission map of one chapter once, in init, and afterwards reacts to taps and a
 * per-frame tutorial check. The mission rows are loaded before runScene builds the map, because
 * each mission button walks those rows to find out whether it is locked. A button carries its
 * mission number as tag, and a tap turns that tag into a details panel. The briefing and
 * debriefing are named children, and update looks for those names to hold the tutorial back while
 * either is open. The button and bar members are plain pointers to nodes that the scene tree keeps
 * alive.
 */
#include "missions/MenuCampaignMission.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "missions/MenuCampaignChapterBriefing.h"
#include "missions/MenuCampaignChapterDebriefing.h"
#include "missions/MenuCampaignMissionDetails.h"
#include "player/GamePlayer.h"
#include "ui/ButtonBack.h"
#include "ui/MenuLabelStyle.h"

#include <string>

namespace {

// Distance from the button's centre, where the number sits, down to the centre of the stars
// picture.
constexpr float kStarsDrop = 40.0f;
// The bottom bar rises this far above the work area's bottom.
constexpr float kLineHeight = 80.0f;
const engine::Color4B kLineColour(25, 25, 25, 128);
// createBriefingLine halves the unscaled picture width with a literal 0.5 to place the story, so
// that factor and this scale have to change together.
constexpr float kAdmiralScale = 0.5f;
constexpr float kStoryFontSize = 18.0f;
constexpr float kStoryHeight = 40.0f;
constexpr float kStoryInset = 20.0f;
constexpr float kStoryTop = 10.0f;
constexpr float kStoryRightRoom = 40.0f;
constexpr float kMoreFontSize = 24.0f;
constexpr float kMoreMargin = 10.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

MenuCampaignMission* MenuCampaignMission::create(int nation, int chapter) {
    return createScreen<MenuCampaignMission>(nation, chapter);
}

MenuCampaignMission::MenuCampaignMission(int nation, int chapter)
    : MenuCampaignMap(kType, kButtonName), _nation(nation), _chapter(chapter) {
    KVLog("MenuCampaignMission create (%p)", static_cast<void*>(this));
}

MenuCampaignMission::~MenuCampaignMission() { KVLog("MenuCampaignMission destroy (%p)", static_cast<void*>(this)); }

std::string MenuCampaignMission::getDescription() const { return "MenuCampaignMission"; }

bool MenuCampaignMission::init() {
    if (!MenuCampaignMap::init()) {
        return false;
    }
    // Has to precede runScene: getParentMission reads these rows while the buttons are made, and
    // without them every mission would seem to have no parent and be unlocked.
    _missions = Zarezaduv::getInstance()->getCampaignMissionsData(_nation, _chapter);
    runScene();
    scheduleUpdate();
    return true;
}

void MenuCampaignMission::onCurrent() {
    MenuCampaignMap::onCurrent();
    // Lets update run the tutorial check once more, so the target is chosen again from the current
    // step and wins.
    _tutorialCheckDone = false;
}

// The tutorial waits until the chapter's dialog is closed.
void MenuCampaignMission::update(float /*dt*/) {
    // A closed dialog has left the child list, so its name is no longer found and it needs no
    // callback to release the tutorial.
    if (_tutorialCheckDone || getChildByName(kBriefingName) || getChildByName(kDebriefingName)) {
        return;
    }
    checkForTutorial();
    _tutorialCheckDone = true;
}

void MenuCampaignMission::runScene() {
    KVLog("MenuCampaignMission runScene() -> nation:%i chapter:%i", _nation, _chapter);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    GamePlayer* player = GamePlayer::getInstance();
    // Both flags are taken once, while the screen is built, and decide which dialogs open by
    // themselves. The bar's button asks the player data again at each tap instead.
    _showBriefing = player->getCampaignMissionsCompleted(_chapter) == 0;
    _showDebriefing = player->isCampaignChapterCompleted(_chapter);
    const VariantMap chapter = Zarezaduv::getInstance()->getCampaignChapterData(_nation, _chapter);
    createBackgroundMap(mapPath(Helper::getMapString(chapter, "LocalCSB")));
    createTopLineButtons();
    createBriefingLine();
    if (_showBriefing) {
        showChapterDialog(false);
    }
    if (_showDebriefing) {
        showChapterDialog(true);
    }
}

void MenuCampaignMission::createMissionButton(engine::Node* node) {
    const int mission = node->getTag();
    engine::ui::Button* button = createMapButton(node, kButtonOnImage, kButtonOffImage);
    const engine::Size size = button->getContentSize();
    const int stars = GamePlayer::getInstance()->getCampaignMissionProgress(_chapter, mission);
    // A mission without stars gets no picture at all, although createMissionButtonStars can make
    // one for 0.
    if (stars > 0) {
        if (engine::Sprite* picture = createMissionButtonStars(stars)) {
            picture->setName(kStarsName);
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            picture->setPosition(size.width * 0.5f, size.height * 0.5f - kStarsDrop);
            button->addChild(picture);
        }
    }
    engine::Label* number = createNumberLabel(mission);
    number->setPosition(size.width * 0.5f, size.height * 0.5f);
    button->addChild(number);
    button->setEnabled(true);
    // A locked mission loses its number as well as its touch, leaving the disabled image alone.
    if (isLockedByParents(mission)) {
        button->setEnabled(false);
        button->removeChildByName(kNumberName);
    }
    // Locked missions are kept too, so an index here is the order in which the buttons were made,
    // which checkForTutorial relies on.
    _missionButtons.push_back(button);
}

bool MenuCampaignMission::isLockedByParents(int mission) const {
    const GamePlayer* player = GamePlayer::getInstance();
    const size_t longest = _missions.size();
    size_t steps = 0;
    // Walks from the mission's direct parent to the root, whose parent is 0. If mission 3 has
    // parent 2 and 2 has parent 1, missions 2 and 1 both need stars; the stars of mission 3 itself
    // play no part.
    for (int parent = getParentMission(mission); parent != 0; parent = getParentMission(parent)) {
        // In a chapter of 3 missions, three parents may be visited and a fourth proves a loop.
        // Without this limit, a loop of missions that all have stars would never end.
        if (steps++ == longest) {
            KVLog("MenuCampaignMission::isLockedByParents() -> parent chain broken by a loop [chapter %d mission %d]",
                  _chapter, mission);
            return true;
        }
        if (player->getCampaignMissionProgress(_chapter, parent) == 0) {
            return true;
        }
    }
    return false;
}

int MenuCampaignMission::getParentMission(int mission) const {
    for (const VariantMap& row : _missions) {
        if (Helper::getMapInt(row, "Mission") == mission) {
            return Helper::getMapInt(row, "Parent");
        }
    }
    // A parent number that has no row therefore ends the chain, after its own stars have been
    // checked.
    return 0;
}

engine::Sprite* MenuCampaignMission::createMissionButtonStars(int stars) {
    const int shown = stars >= 0 && stars <= kMaxStars ? stars : 0;
    return engine::Sprite::createWithSpriteFrameName("menu_campaign_stars_" + std::to_string(shown) + ".png");
}

void MenuCampaignMission::showMissionButtons(bool show) {
    for (engine::ui::Button* button : _missionButtons) {
        button->setVisible(show);
    }
}

void MenuCampaignMission::touchMissionButton(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) {
        return;
    }
    KVLog("touchMissionButton mission:%d", button->getTag());
    if (MenuCampaignMissionDetails* details = MenuCampaignMissionDetails::create(_nation, _chapter, button->getTag())) {
        addChild(details, kDialogZ);
    }
}

void MenuCampaignMission::createBriefingLine() {
    // The bar starts at the screen's bottom edge, not the work area's: with a work area beginning
    // at y 20 it is 100 high, and the lower 20 lie outside that area.
    const float height = _workArea.getMinY() + kLineHeight;
    const engine::Size band(_screenSize.width, height);
    _briefingLine = engine::Node::create();
    _briefingLine->setContentSize(band);
    _briefingLine->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    _briefingLine->setPosition(_centre.x, 0.0f);
    _briefingLine->addChild(engine::LayerColor::create(kLineColour, band.width, band.height));

    _briefingLineButton = engine::ui::Button::create();
    // Keeps the button at the size set next; otherwise it would adapt to its own content, and it
    // has no image.
    _briefingLineButton->ignoreContentAdaptWithSize(false);
    _briefingLineButton->setContentSize(band);
    _briefingLineButton->setPosition(engine::Vec2(band.width * 0.5f, band.height * 0.5f));
    _briefingLineButton->addClickEventListener(
        [this](engine::Ref*) { showChapterDialog(GamePlayer::getInstance()->isCampaignChapterCompleted(_chapter)); });
    _briefingLine->addChild(_briefingLineButton);

    float pictureWidth = 0.0f;
    if (engine::Sprite* admiral = engine::Sprite::create(Zarezaduv::getInstance()->getNationAdmiralFileName(_nation))) {
        admiral->setAnchorPoint(engine::Vec2());
        admiral->setPosition(_workArea.getMinX(), 0.0f);
        admiral->setScale(kAdmiralScale);
        pictureWidth = admiral->getContentSize().width;
        _briefingLine->addChild(admiral);
    }
    const VariantMap chapter = Zarezaduv::getInstance()->getCampaignChapterData(_nation, _chapter);
    const bool completed = GamePlayer::getInstance()->isCampaignChapterCompleted(_chapter);
    // The text begins 20 right of the scaled picture and ends 20 before the bar's right edge: for
    // a bar of 1000 and a picture 200 wide it runs from 120 over 860 units to 980. Without a
    // picture the width counts as 0.
    engine::Label* story = engine::Label::createWithSystemFont(
        localized(Helper::getMapString(chapter, completed ? "Debrief" : "Brief")), "Roboto-Regular", kStoryFontSize,
        engine::Size(band.width - pictureWidth * 0.5f - kStoryRightRoom, kStoryHeight));
    story->setTextColor(engine::Color4B(255, 255, 255, 255));
    story->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    story->setPosition(kStoryInset + pictureWidth * 0.5f, band.height - kStoryTop);
    _briefingLine->addChild(story);

    MenuLabelStyle::Style style;
    style.size = kMoreFontSize;
    style.outline = false;
    engine::Label* more = MenuLabelStyle::createLabel(localized("LS_TAP_TO_MORE"), style);
    more->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    more->setPosition(_workArea.getMaxX() - kMoreMargin, _workArea.getMinY() + kMoreMargin);
    _briefingLine->addChild(more);
    addChild(_briefingLine);
}

void MenuCampaignMission::showChapterDialog(bool debriefing) {
    MenuSimple* dialog = debriefing ? static_cast<MenuSimple*>(MenuCampaignChapterDebriefing::create(_nation, _chapter))
                                    : MenuCampaignChapterBriefing::create(_nation, _chapter);
    if (dialog) {
        // The name is what update searches for, so a dialog added without it would not hold the
        // tutorial back.
        addChild(dialog, kDialogZ, debriefing ? kDebriefingName : kBriefingName);
    }
}

void MenuCampaignMission::checkForTutorial() {
    const int step = GamePlayer::getInstance()->getTutorialStep();
    if (step > kLastTutorialStep) {
        return;
    }
    // At a step that belongs elsewhere the player is pointed to the way out of this screen.
    if (!isTutorialStepOfCampaign(step)) {
        tutorialShouldGoTo("LS_TUT_TOUCH", _buttonBack);
        return;
    }
    // With no win in chapter 1 the target is the first button made, after that the second. A map
    // with too few buttons passes null.
    const size_t index = GamePlayer::getInstance()->getCampaignMissionsCompleted(1) == 0 ? 0 : 1;
    tutorialShouldGoTo("LS_TUT_TOUCH_CAMPAIGN", index < _missionButtons.size() ? _missionButtons[index] : nullptr);
}
