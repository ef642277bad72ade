/*
 * Shows one mission's briefing as a panel that slides up over a darkened screen, and starts its
 * battle. init lays out the dark layer, a full-screen closing button and the content node, in that
 * drawing order, then runScene fills the content and the opening actions begin. The texts, targets
 * and rewards are read from the campaign data while the panel is built and are not refreshed
 * later. Every way of closing goes through closeMenu, which plays the opening backwards and then
 * removes the panel from its parent. Starting leaves the panel in place behind the loading screen
 * until the battle scene takes over.
 */
#include "missions/MenuCampaignMissionDetails.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonSimple.h"
#include "ui/ButtonStart.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuSceneLayer.h"

#include <cstdio>
#include <map>
#include <new>

namespace {

constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
// The title band and the scroll view hang from the panel's top.
constexpr float kTitleTop = 4.0f;
// Added to the height of the title's text, so the band grows with the font: a text 40 high gives a
// band of 60.
constexpr float kTitlePadding = 20.0f;
constexpr float kTitleSideRoom = 10.0f;
constexpr float kScrollTop = 70.0f;
constexpr float kScrollWidth = 680.0f;
constexpr float kCloseInset = 30.0f;
constexpr float kCloseTop = 40.0f;
constexpr float kTextSpacing = 10.0f;
// Taken off the scroll width for the text column, 680 - 40 = 640, and added to the column's height
// as margin above and below.
constexpr float kTextInset = 40.0f;
// Half of kTextInset, which makes the margins above and below a long text equal.
constexpr float kTextTop = 20.0f;
// A target section: a boxed header, list and footer.
constexpr float kSectionHeight = 140.0f;
// Header and footer share this height. In a section of 140 the header covers 98 to 138 and the
// footer 2 to 42, so the list centred at 70 lies midway between them.
constexpr float kBandHeight = 40.0f;
constexpr float kBandInset = 4.0f;
constexpr float kBandEdge = 2.0f;
constexpr float kListMiddle = 70.0f;
const engine::Vec2 kStarAt(30.0f, 20.0f);
constexpr float kRewardSpacing = 10.0f;
constexpr float kTargetSpacing = 10.0f;

const engine::Color4B kTitleBandColour(50, 50, 50, 255);
const engine::Color4B kTitleColour(255, 255, 240, 255);
const engine::Color4B kNameColour(36, 30, 23, 255);
const engine::Color4B kStoryColour(57, 44, 30, 255);
const engine::Color3B kSectionTint(223, 221, 221);
const engine::Color4B kHeaderBandColour(100, 100, 100, 255);
const engine::Color4B kHeaderColour(241, 237, 231, 255);
const engine::Color4B kFooterBandColour(191, 184, 184, 255);
const engine::Color4B kRewardColour(47, 41, 33, 255);
const engine::Color4B kOwnSideColour(64, 137, 64, 255);
const engine::Color4B kEnemyColour(141, 64, 64, 255);

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createLabel(const std::string& text, const char* font, float size, const engine::Color4B& colour) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = colour;
    style.outline = false;
    style.font = font;
    return MenuLabelStyle::createLabel(text, style);
}

// For pictures looked up by frame name, which are null when the frame is not in the cache; the
// rest of the layout then goes on without them.
void addIfAny(engine::Node* parent, engine::Node* child) {
    if (child) {
        parent->addChild(child);
    }
}

// A band of `colour` across a section, hanging from or standing on `at`.
engine::LayerColor* createBand(const engine::Color4B& colour, float width, const engine::Vec2& anchor,
                               const engine::Vec2& at) {
    engine::LayerColor* band = engine::LayerColor::create(colour, width, kBandHeight);
    // Layers ignore their anchor point by default and would be placed by their lower left corner.
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(anchor);
    band->setPosition(at);
    return band;
}

// A mark, when the atlas has it, and an amount, preceded by a share ("50%") when given.
MenuLayoutBoxHorizontal* createReward(const std::string& share, engine::Sprite* mark, int amount) {
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(kRewardSpacing);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (!share.empty()) {
        box->addChild(createLabel(share, "Roboto-Bold", 30.0f, kRewardColour));
    }
    addIfAny(box, mark);
    box->addChild(createLabel(std::to_string(amount), "Roboto-Bold", 30.0f, kRewardColour));
    return box;
}

} // namespace

// The panel is returned autoreleased, so the caller has to add it to a parent to keep it. When
// init fails it is deleted directly, which is right only because autorelease has not been called
// yet.
MenuCampaignMissionDetails* MenuCampaignMissionDetails::create(int nation, int chapter, int mission) {
    auto* details = new (std::nothrow) MenuCampaignMissionDetails(nation, chapter, mission);
    if (details && details->init()) {
        details->autorelease();
        return details;
    }
    delete details;
    return nullptr;
}

MenuCampaignMissionDetails::MenuCampaignMissionDetails(int nation, int chapter, int mission)
    : _nation(nation), _chapter(chapter), _mission(mission) {
    KVLog("MenuCampaignMissionDetails create (%p)", static_cast<void*>(this));
}

MenuCampaignMissionDetails::~MenuCampaignMissionDetails() {
    KVLog("MenuCampaignMissionDetails destroy (%p)", static_cast<void*>(this));
}

std::string MenuCampaignMissionDetails::getDescription() const { return "MenuCampaignMissionDetails"; }

bool MenuCampaignMissionDetails::init() {
    if (!engine::Scene::init()) {
        return false;
    }
    _windowSize = engine::Director::getInstance()->getWinSize();
    _darkLayer =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kDarkOpacity), _windowSize.width, _windowSize.height);
    addChild(_darkLayer);
    // Lies over the dark layer but under the content, which is added later, so it receives the
    // taps that no widget of the panel takes.
    _outsideButton = engine::ui::Button::create();
    _outsideButton->ignoreContentAdaptWithSize(false);
    _outsideButton->setContentSize(_windowSize);
    _outsideButton->setPosition(engine::Vec2(_windowSize.width * 0.5f, _windowSize.height * 0.5f));
    _outsideButton->addClickEventListener([this](engine::Ref*) { closeMenu(); });
    addChild(_outsideButton);
    // Carries everything that slides, while the dark layer and the closing button stay fixed to
    // the screen.
    _contentNode = engine::Node::create();
    _contentNode->setCascadeOpacityEnabled(true);
    _contentNode->setContentSize(_windowSize);
    _contentNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_contentNode);
    runScene();

    // Made after runScene so that it is drawn over the panel. It may be null, which update and
    // checkForTutorial both allow for.
    _startButton = ButtonStart::create("LS_TUT_SET_SAIL", [this](engine::Ref* sender) { btnStartTapped(sender); });
    if (_startButton) {
        _contentNode->addChild(_startButton);
    }

    const engine::Vec2 centre(_windowSize.width * 0.5f, _windowSize.height * 0.5f);
    // The layer is reset to transparent so that the fade starts from nothing, whatever opacity it
    // was created with.
    _darkLayer->setOpacity(0);
    _darkLayer->runAction(engine::EaseBackOut::create(engine::FadeTo::create(kSlideSeconds, kDarkShownOpacity)));
    // With its anchor in the middle, the content starts exactly below the screen: on a height of
    // 720 its centre moves from -360 to 360.
    _contentNode->setPosition(_windowSize.width * 0.5f, -_windowSize.height * 0.5f);
    _contentNode->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, centre)));
    // Comes after the panel and the start button have been added, since a recursive pass can reach
    // only nodes already in the tree.
    Helper::setCascadeOpacityEnabledRecursive(this, true);
    checkForTutorial();
    scheduleUpdate();
    return true;
}

void MenuCampaignMissionDetails::runScene() {
    KVLog("MenuCampaignMissionDetails runScene (%p)", static_cast<void*>(this));
    // Loaded before the panel is built, because its images are then looked up by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    const float height = GameLogic::getScreenWorkArea().size.height;
    engine::Node* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName(kPanelImage);
    // Without the frame a plain node takes its place, so the size, position and children below
    // still work and only the background is lacking.
    if (!panel) {
        panel = engine::Node::create();
    }
    panel->setContentSize(engine::Size(_panelWidth, height));
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    panel->setPosition(_windowSize.width * 0.5f, _windowSize.height * 0.5f);
    _contentNode->addChild(panel);

    engine::Label* title = createLabel(localized("LS_MISSION_BRIEFING"), "Roboto-Bold", 34.0f, kTitleColour);
    // The title is created first because the band's height comes from its measured text.
    const engine::Size bandSize(_panelWidth - kTitleSideRoom, title->getContentSize().height + kTitlePadding);
    engine::LayerColor* band = engine::LayerColor::create(kTitleBandColour, bandSize.width, bandSize.height);
    band->setIgnoreAnchorPointForPosition(false);
    band->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    band->setPosition(_panelWidth * 0.5f, height - kTitleTop);
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    title->setPosition(bandSize.width * 0.5f, bandSize.height * 0.5f);
    band->addChild(title);
    panel->addChild(band);

    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceEnabled(true);
    _scrollView->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _scrollView->setPosition(engine::Vec2(_panelWidth * 0.5f, height - kScrollTop));
    // The view hangs from 70 below the panel's top and reaches exactly to its bottom: a panel 600
    // high gives a view of 530 with its top at 530. The size has to be set before addTextToScroll,
    // which reads it back.
    _scrollView->setContentSize(engine::Size(kScrollWidth, height - kScrollTop));
    addTextToScroll(_scrollView);
    panel->addChild(_scrollView);

    _closeButton = ButtonSimple::create(kCloseImage, kCloseSelectedImage, "", engine::ui::TextureResType::PLIST);
    if (_closeButton) {
        _closeButton->setPosition(engine::Vec2(_panelWidth - kCloseInset, height - kCloseTop));
        _closeButton->addClickEventListener([this](engine::Ref*) { closeMenu(); });
        panel->addChild(_closeButton);
    }
}

void MenuCampaignMissionDetails::addTextToScroll(engine::ui::ScrollView* scroll) {
    const float w = scroll->getContentSize().width;
    const float h = scroll->getContentSize().height;
    Zarezaduv* data = Zarezaduv::getInstance();
    const VariantMap chapter = data->getCampaignChapterData(_nation, _chapter);
    const VariantMap mission = data->getCampaignMissionData(_nation, _chapter, _mission);
    const std::vector<VariantMap> ships = data->getCampaignShipsData(_nation, _chapter, _mission);

    _textBox = MenuLayoutBoxVerticalReverse::create(kTextSpacing);
    _textBox->addChild(
        createLabel(localized(Helper::getMapString(chapter, "Name")), "Roboto-Bold", 42.0f, kNameColour));
    char stage[256];
    // The mission number is shown between dashes, as in "-4-". Text beyond 255 bytes is cut off,
    // never written past the buffer.
    std::snprintf(stage, sizeof(stage), "%s -%d-", localized("LS_MISSION_STAGE").c_str(), _mission);
    _textBox->addChild(createLabel(stage, "Roboto-Regular", 24.0f, kStoryColour));
    engine::Label* story =
        createLabel(localized(Helper::getMapString(mission, "MissionText")), "Roboto-Regular", 28.0f, kStoryColour);
    // The wrap width is set before the label joins the box, so the box receives it with the height
    // of all its lines.
    story->setWidth(w - kTextInset);
    _textBox->addChild(story);
    _textBox->addChild(createTargetSection(kPrimaryTarget, w - kTextInset, mission, ships));
    _textBox->addChild(createTargetSection(kSecondaryTarget, w - kTextInset, mission, ships));
    addIfAny(_textBox, engine::Sprite::createWithSpriteFrameName(kStampImage));

    // Measured only after every child is in the box. In a view of 530, a box of 700 gives an inner
    // height of 740 with the box's top at 720, leaving 20 above and below. A box of 400 keeps the
    // inner height at 530, so a short text still begins at the top.
    const float innerHeight = std::max(h, _textBox->getContentSize().height + kTextInset);
    scroll->setInnerContainerSize(engine::Size(w, innerHeight));
    _textBox->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    _textBox->setPosition(w * 0.5f, innerHeight - kTextTop);
    scroll->addChild(_textBox);
}

engine::Node* MenuCampaignMissionDetails::createTargetSection(int level, float width, const VariantMap& mission,
                                                              const std::vector<VariantMap>& ships) const {
    // Any level other than the primary one gets the secondary title and the grey star, while the
    // targets are filtered by the exact level.
    const bool primary = level == kPrimaryTarget;
    engine::Node* section = engine::ui::Scale9Sprite::createWithSpriteFrameName(kSectionImage);
    if (!section) {
        section = engine::Node::create();
    }
    section->setContentSize(engine::Size(width, kSectionHeight));
    section->setColor(kSectionTint);

    // The band is 4 narrower than the section and centred, which leaves 2 of the section's edge
    // visible on each side and above.
    engine::LayerColor* header = createBand(kHeaderBandColour, width - kBandInset, engine::Vec2(0.5f, 1.0f),
                                            engine::Vec2(width * 0.5f, kSectionHeight - kBandEdge));
    engine::Label* title = createLabel(localized(primary ? "LS_MISSION_PRIMARY_TARGET" : "LS_MISSION_SECONDARY_TARGET"),
                                       "Roboto-Bold", 34.0f, kHeaderColour);
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Children of the band use its own coordinates, so the centre is half the band's width, not
    // half the section's.
    title->setPosition((width - kBandInset) * 0.5f, kBandHeight * 0.5f);
    header->addChild(title);
    if (engine::Sprite* star =
            engine::Sprite::createWithSpriteFrameName(primary ? "menu_star_gold.png" : "menu_star_grey.png")) {
        star->setPosition(kStarAt);
        header->addChild(star);
    }
    section->addChild(header);

    MenuLayoutBox* targets = getMissionTargets(level, ships);
    targets->setPosition(width * 0.5f, kListMiddle);
    section->addChild(targets);
    section->addChild(createRewardFooter(level, width, mission));
    return section;
}

engine::Node* MenuCampaignMissionDetails::createRewardFooter(int level, float width, const VariantMap& mission) const {
    const float bandWidth = width - kBandInset;
    engine::LayerColor* footer =
        createBand(kFooterBandColour, bandWidth, engine::Vec2(0.5f, 0.0f), engine::Vec2(width * 0.5f, kBandEdge));
    // The primary footer holds one centred reward, the mission's XP, and returns early; otherwise
    // steel and gold are centred in the left and right halves.
    if (level == kPrimaryTarget) {
        MenuLayoutBoxHorizontal* xp =
            createReward("", ButtonPrice::createIconByType(kXPResource), Helper::getMapInt(mission, "XP"));
        xp->setPosition(bandWidth * 0.5f, kBandHeight * 0.5f);
        footer->addChild(xp);
        return footer;
    }
    MenuLayoutBoxHorizontal* steel = createReward(
        "50%", engine::Sprite::createWithSpriteFrameName("menu_mark_steel.png"), Helper::getMapInt(mission, "Steel"));
    steel->setPosition(bandWidth * 0.25f, kBandHeight * 0.5f);
    footer->addChild(steel);
    MenuLayoutBoxHorizontal* gold = createReward(
        "100%", engine::Sprite::createWithSpriteFrameName("menu_mark_gold.png"), Helper::getMapInt(mission, "Gold"));
    gold->setPosition(bandWidth * 0.75f, kBandHeight * 0.5f);
    footer->addChild(gold);
    return footer;
}

// Counts the ships whose "Critical" equals the level and turns each class of each side into one
// label. One ship of the player's side and three enemies of a single class give two labels, ending
// in "X 1" and "X 3". With no matching ship the box is returned empty, not null.
MenuLayoutBox* MenuCampaignMissionDetails::getMissionTargets(int level, const std::vector<VariantMap>& ships) {
    // Per side (0 the player's, 1 the enemy) the count of each class abbreviation.
    std::map<std::string, int> counts[2];
    for (const VariantMap& ship : ships) {
        const int team = Helper::getMapInt(ship, "Team");
        // The team is checked here because it indexes the two-element array below; a row with any
        // other value is left out.
        if (Helper::getMapInt(ship, "Critical") != level || (team != 0 && team != 1)) {
            continue;
        }
        ++counts[team][Helper::getMapString(ship, "Class")];
    }
    MenuLayoutBoxHorizontal* box = MenuLayoutBoxHorizontal::create(kTargetSpacing);
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The player's side comes first, and within a side the map orders the classes by abbreviation,
    // so the order of the rows has no effect.
    for (int team = 0; team < 2; ++team) {
        for (const auto& entry : counts[team]) {
            const std::string name = localized(Zarezaduv::getShipClassNameShort(Ship::classFromAbbr(entry.first)));
            char text[256];
            std::snprintf(text, sizeof(text), "%s X %d", name.c_str(), entry.second);
            box->addChild(createLabel(text, "Roboto-Bold", 28.0f, team == 0 ? kOwnSideColour : kEnemyColour));
        }
    }
    return box;
}

void MenuCampaignMissionDetails::update(float /*dt*/) {
    // Tested each frame, so a join timer that starts while the panel is already open also blocks
    // the start button.
    if (_startButton && GameLogic::getInstance()->_battleJoinTimer > 0.0f) {
        _startButton->setEnabled(false);
    }
}

bool MenuCampaignMissionDetails::backButtonPressed() {
    closeMenu();
    // The press counts as handled even when the panel is already closing.
    return true;
}

void MenuCampaignMissionDetails::closeMenu() {
    // The close button, a tap outside and the back button all arrive here; the flag keeps a second
    // call from restarting the slide and queuing another removal.
    if (_closing) {
        return;
    }
    _closing = true;
    Helper::disableButtonRecursive(this);
    // The opening actions may still be running, and two actions on one node would both set its
    // opacity or position in the same frame.
    _darkLayer->stopAllActions();
    _darkLayer->runAction(engine::EaseBackIn::create(engine::FadeTo::create(kSlideSeconds, 0)));
    _contentNode->stopAllActions();
    _contentNode->runAction(engine::EaseBackIn::create(
        engine::MoveTo::create(kSlideSeconds, engine::Vec2(_windowSize.width * 0.5f, -_windowSize.height * 0.5f))));
    // Runs on the panel itself and waits as long as the slide lasts, so the nodes are not removed
    // while they are still visibly moving.
    runAction(engine::Sequence::create({engine::DelayTime::create(kSlideSeconds), engine::RemoveSelf::create()}));
    AudioManager::getInstance()->playEffect(kCloseSound);
}

void MenuCampaignMissionDetails::btnStartTapped(engine::Ref* /*sender*/) {
    runBattleMission(_nation, _chapter, _mission);
}

void MenuCampaignMissionDetails::runBattleMission(int nation, int chapter, int mission) {
    // The loading screen goes up first and the battle is built only after the delay, which leaves
    // time for frames to be drawn with it in between.
    GameLogic::getInstance()->showLoadingScreen(true, "", true);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kLaunchDelaySeconds), engine::CallFunc::create([nation, chapter, mission]() {
             GameLogic* logic = GameLogic::getInstance();
             const VariantMap params{
                 {"nation", Variant(nation)}, {"chapter", Variant(chapter)}, {"mission", Variant(mission)}};
             logic->createGameController(kOfflineController);
             BattleScene* scene = BattleScene::create(kStageName, params, false, true);
             if (!scene) {
                 KVLog("MenuCampaignMissionDetails::runBattleMission() -> no battle [nation %d chapter %d mission %d]",
                       nation, chapter, mission);
                 // Without a scene there is no transition, so the loading screen has to be taken
                 // down here or it would stay over the panel.
                 logic->showLoadingScreen(false);
                 return;
             }
             logic->transitionToScene(scene, kBattleFadeSeconds, engine::Color3B(0, 0, 0));
             AudioManager::getInstance()->playEffect(kAlarmSound);
         })}));
}

void MenuCampaignMissionDetails::checkForTutorial() {
    // Relies on init having created the start button before this call; without a button there is
    // nothing to attach the arrow to.
    if (!_startButton || GamePlayer::getInstance()->getTutorialStep() > kLastTutorialStep) {
        return;
    }
    engine::Node* arrow = MenuSceneLayer::createTutorialArrow();
    arrow->setName(kTutorialArrowName);
    // In the button's own coordinates this is the middle of its left edge. As a child of the
    // button, the arrow slides in and out with it.
    arrow->setPosition(0.0f, _startButton->getContentSize().height * 0.5f);
    arrow->setRotation(0.0f);
    _startButton->addChild(arrow);
}
