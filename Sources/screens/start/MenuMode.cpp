/*
 * Builds the two columns of battle buttons, works out the reward each offline button shows, and
 * opens the screen behind an offline tap. runScene() loads the atlases and fills _modeBox through
 * addModeButtons(); resetModeButtons() empties the box and takes the same path again, so a button
 * pointer is null whenever its button was not built. Rewards are read while a button is created
 * and change only when it is built again. Two things switch buttons: setAllButtonsEnabled(), which
 * remembers its state for rebuilt buttons, and update(), which turns some of them off without
 * touching that state.
 */
#include "screens/start/MenuMode.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "missions/MenuCampaignChapter.h"
#include "missions/MenuCampaignMission.h"
#include "missions/MenuOperation.h"
#include "missions/MenuSurvival.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuModeOnlineButton.h"
#include "screens/start/MenuModeOnlineButtonExpert.h"
#include "screens/start/MenuModeOnlineButtonExpertRaid.h"
#include "screens/start/MenuModeOnlineButtonGreat.h"
#include "screens/start/MenuModeOnlineButtonRaid.h"
#include "screens/start/MenuModeOnlineButtonRoyal.h"
#include "screens/start/MenuModeOnlineButtonTraining.h"
#include "server/GameServer.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonScale.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuTopInfoFuelFull.h"
#include "ui/MenuTopInfoGold.h"
#include "ui/MenuTopInfoHarbourLevel.h"
#include "ui/MenuTopInfoSteelFull.h"

#include <cstdio>
#include <utility>

namespace {

const engine::Color4B kLabelColour(88, 71, 66, 255);
const engine::Color4B kRewardBarColour(50, 0, 0, 120);
const engine::Color4B kNextRewardColour(80, 255, 255, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
constexpr float kColumnSpacing = 10.0f;
constexpr float kTopInfoSpacing = 10.0f;
// The mode box keeps clear of the top bar.
constexpr float kTopBarHeight = 100.0f;
constexpr float kTopInfoLeft = 120.0f;
constexpr float kTopInfoFromTop = 10.0f;
// The reward bar leaves the button's rounded edges free and sits above its bottom rim.
constexpr float kRewardBarInset = 60.0f;
constexpr float kRewardBarHeight = 12.0f;
constexpr float kRewardBarShift = 6.0f;
constexpr float kRewardBarBottom = 40.0f;
constexpr float kRewardSpacing = 10.0f;
constexpr float kRewardIconSpacing = 2.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The outline setting is left at the style's default here, while createOfflineButton() turns it
// off for the mode names.
engine::Label* outlinedLabel(const std::string& text, const char* font, float size, const engine::Color4B& colour) {
    MenuLabelStyle::Style style;
    style.size = size;
    style.colour = colour;
    style.font = font;
    return MenuLabelStyle::createLabel(text, style);
}

GamePlayer* player() { return GamePlayer::getInstance(); }

Zarezaduv* data() { return Zarezaduv::getInstance(); }

} // namespace

MenuMode* MenuMode::_instance = nullptr;

// The pointer is set in the constructor, so it is valid even for a screen on which init() was not
// called.
MenuMode::MenuMode() : MenuSceneLayer(kType) { _instance = this; }

MenuMode::~MenuMode() {
    // A newer screen may have taken the pointer over before this one is destroyed; clearing it
    // without the comparison would hide that newer screen.
    if (_instance == this) {
        _instance = nullptr;
    }
}

MenuMode* MenuMode::create() { return createScreen<MenuMode>(); }

std::string MenuMode::getDescription() const { return "MenuMode"; }

bool MenuMode::init() {
    if (!MenuSceneLayer::init()) {
        return false;
    }
    runScene();
    scheduleUpdate();
    return true;
}

// Nothing here switches a button on: only the end of a join and a reconnection do.
void MenuMode::update(float /*dt*/) {
    // Without a login, or while the join timer is above zero, the buttons listed below are turned
    // off on each frame, so enabling one of them elsewhere lasts only until the next update.
    // _buttonsEnabled is not changed here.
    if (_lastLoggedIn && GameLogic::getInstance()->_battleJoinTimer <= 0.0f) {
        return;
    }
    for (engine::ui::Widget* button :
         {static_cast<engine::ui::Widget*>(_survivalButton), static_cast<engine::ui::Widget*>(_campaignButton),
          static_cast<engine::ui::Widget*>(_operationButton), static_cast<engine::ui::Widget*>(_royalButton)}) {
        if (button) {
            button->setEnabled(false);
        }
    }
}

// The tutorial hint is chosen again here as well as in runScene(), so it follows a tutorial step
// that has changed since the screen was built.
void MenuMode::onCurrent() {
    MenuSceneLayer::onCurrent();
    GameLogic::checkShipConditionAndFuel(player()->getActiveShipID(), true);
    checkForTutorial();
}

// ---- The switch of the buttons.

std::vector<engine::ui::Widget*> MenuMode::buttons() const {
    // The casts bring unrelated button classes to their common base; pointers of buttons that were
    // not built are left out, so callers need no null check.
    std::vector<engine::ui::Widget*> shown;
    for (engine::ui::Widget* button :
         {static_cast<engine::ui::Widget*>(_trainingButton), static_cast<engine::ui::Widget*>(_beginnerButton),
          static_cast<engine::ui::Widget*>(_greatButton), static_cast<engine::ui::Widget*>(_raidButton),
          static_cast<engine::ui::Widget*>(_royalButton), static_cast<engine::ui::Widget*>(_survivalButton),
          static_cast<engine::ui::Widget*>(_campaignButton), static_cast<engine::ui::Widget*>(_operationButton)}) {
        if (button) {
            shown.push_back(button);
        }
    }
    return shown;
}

void MenuMode::setAllButtonsEnabled(bool enabled) {
    // Stored before the loop because resetModeButtons() reads it to bring new buttons into the
    // same state.
    _buttonsEnabled = enabled;
    for (engine::ui::Widget* button : buttons()) {
        // A button locked by the captain's level stays off.
        const auto* online = dynamic_cast<MenuModeOnlineButton*>(button);
        // For an offline button the cast gives null, so it follows the flag alone. An online
        // button needs both the flag and a high enough level.
        button->setEnabled(enabled && !(online && online->isLevelLocked()));
    }
}

// Removing the children releases the buttons, and addModeButtons() assigns only those that fit the
// current state. Without clearing the pointers first, one could be left dangling: when the royal
// battle opens at level 70, for example, no beginner button is built, and buttons() would still
// return the old one. The box must already exist, so this may be called only after runScene().
void MenuMode::resetModeButtons() {
    _modeBox->removeAllChildren();
    _trainingButton = nullptr;
    _beginnerButton = nullptr;
    _greatButton = nullptr;
    _raidButton = nullptr;
    _royalButton = nullptr;
    _survivalButton = nullptr;
    _campaignButton = nullptr;
    _operationButton = nullptr;
    addModeButtons(_modeBox);
    // A join request may still wait for its reply.
    if (!_buttonsEnabled) {
        // Only the off state is applied again. Applying the on state would also enable the
        // campaign and operation buttons that were just built disabled for want of a login.
        setAllButtonsEnabled(false);
    }
}

// ---- Building the screen.

void MenuMode::runScene() {
    KVLog("MenuMode init");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Both atlases are loaded before any button is built, since the offline buttons look up their
    // images by frame name.
    frames->addSpriteFramesWithFile(kModeAtlas);
    frames->addSpriteFramesWithFile(kButtonAtlas);
    createBackGroundPatternTiled(kBackgroundImage);
    createTopLinePatternTiled(kTopLineImage);

    _modeBox = MenuLayoutBox::create(MenuLayoutBox::Vertical, 0.0f);
    _modeBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addModeButtons(_modeBox);
    // Centred in the height left below the top bar: on a screen 640 high the centre lies at (640 -
    // 100) * 0.5 = 270.
    _modeBox->setPosition(_screenSize.width * 0.5f, (_screenSize.height - kTopBarHeight) * 0.5f);
    addChild(_modeBox);

    createSupportButtons();
    // Comes last because the hint points at buttons that the calls above create.
    checkForTutorial();
}

void MenuMode::createSupportButtons() {
    createButtonBack();
    createButtonOptions();
    createButtonChat();
    createButtonStore();
    MenuLayoutBox* topInfo = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kTopInfoSpacing);
    for (engine::Node* widget : {static_cast<engine::Node*>(MenuTopInfoGold::create()),
                                 static_cast<engine::Node*>(MenuTopInfoHarbourLevel::create()),
                                 static_cast<engine::Node*>(MenuTopInfoSteelFull::create()),
                                 static_cast<engine::Node*>(MenuTopInfoFuelFull::create())}) {
        if (widget) {
            topInfo->addChild(widget);
        }
    }
    topInfo->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    topInfo->setPosition(_workArea.getMinX() + kTopInfoLeft, _screenSize.height - kTopInfoFromTop);
    addChild(topInfo, kButtonZ);
}

void MenuMode::addModeButtons(MenuLayoutBox* box) {
    MenuLayoutBox* columns = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kColumnSpacing);
    MenuLayoutBox* online = MenuLayoutBox::create(MenuLayoutBox::Vertical, 0.0f);
    online->setReverseSortMode(true);
    online->setHAlign(MenuLayoutBox::HRight);
    addOnlineButtons(online);

    MenuLayoutBox* offline = MenuLayoutBox::create(MenuLayoutBox::Vertical, 0.0f);
    _survivalButton = createSurvivalButton();
    // A nation whose "Start" value is zero gets no campaign button; _campaignButton then stays
    // null and the column holds the other two.
    if (Helper::getMapInt(data()->getNationData(player()->getNation()), "Start") != 0) {
        _campaignButton = createCampaignButton();
    }
    _operationButton = createOperationButton();
    for (ButtonScale* button : {_survivalButton, _campaignButton, _operationButton}) {
        if (button) {
            offline->addChild(button);
        }
    }
    columns->addChild(online);
    columns->addChild(offline);
    box->addChild(columns);
}

void MenuMode::addOnlineButtons(MenuLayoutBox* column) {
    // Level 24 gets training, beginner and great; level 25 drops training and adds the expert
    // raid; level 50 swaps that for the normal raid. From level 70 the first place depends on the
    // server: the royal button while that battle is open, otherwise the expert button created with
    // true.
    const int level = player()->getLevel();
    if (level < kExpertRaidLevel) {
        _trainingButton = MenuModeOnlineButtonTraining::create();
        _beginnerButton = MenuModeOnlineButtonExpert::create(false);
        _greatButton = MenuModeOnlineButtonGreat::create();
    } else if (level < kRoyalLevel) {
        _beginnerButton = MenuModeOnlineButtonExpert::create(false);
        _greatButton = MenuModeOnlineButtonGreat::create();
        if (level < kRaidLevel) {
            _raidButton = MenuModeOnlineButtonExpertRaid::create();
        } else {
            _raidButton = MenuModeOnlineButtonRaid::create();
        }
    } else {
        if (GameServer::getInstance()->isRoyalBattleOpen()) {
            _royalButton = MenuModeOnlineButtonRoyal::create();
        } else {
            _beginnerButton = MenuModeOnlineButtonExpert::create(true);
        }
        _greatButton = MenuModeOnlineButtonGreat::create();
        _raidButton = MenuModeOnlineButtonRaid::create();
    }
    // This list, not the order of creation above, sets the order in the column. Royal and beginner
    // are not built together, so either one stands directly before the great button.
    for (engine::Node* button : {static_cast<engine::Node*>(_trainingButton), static_cast<engine::Node*>(_royalButton),
                                 static_cast<engine::Node*>(_beginnerButton), static_cast<engine::Node*>(_greatButton),
                                 static_cast<engine::Node*>(_raidButton)}) {
        if (button) {
            column->addChild(button);
        }
    }
}

// ---- Offline buttons.

struct MenuMode::OfflineButton {
    const char* frame;
    const char* key;
    engine::Vec2 labelAt;
    // Passed to the opening animation; the three values differ, so the operation button opens
    // first (0.1), then campaign (0.3), then survival (0.6).
    float openDelay;
    // Campaigns and operations report to the server as they are played.
    bool needsLogin;
    // The method called on this screen when the button is tapped.
    void (MenuMode::*handler)(engine::Ref*);
};

// Shared by the three offline modes: `kind` supplies what differs between them and `reward` what
// the player can earn next. Returns null when the button cannot be created, which addModeButtons()
// allows for.
ButtonScale* MenuMode::createOfflineButton(const OfflineButton& kind, const Reward& reward) {
    ButtonScale* button = ButtonScale::create(kind.frame, "", "", engine::ui::TextureResType::PLIST);
    if (!button) {
        return nullptr;
    }
    // Copied out so that the listener keeps the method pointer itself and not a reference to
    // `kind`.
    const auto handler = kind.handler;
    button->addClickEventListener([this, handler](engine::Ref* sender) { (this->*handler)(sender); });
    button->makeButtonOpenAnimation(kind.openDelay, kOpenSound);
    if (kind.needsLogin) {
        // This sets only the state at creation; later changes come from update() and
        // setAllButtonsEnabled().
        button->setEnabled(_lastLoggedIn);
    }
    MenuLabelStyle::Style style;
    style.size = 38.0f;
    style.colour = kLabelColour;
    style.outline = false;
    engine::Label* label = MenuLabelStyle::createLabel(localized(kind.key), style);
    label->setPositionNormalized(kind.labelAt);
    button->addChild(label);
    // An all-zero reward is what the next...Reward() functions return when nothing is left to do,
    // and the button then shows no bar at all.
    if (reward.xp != 0 || reward.steel != 0 || reward.gold != 0) {
        engine::Node* bar = createRewardBar(static_cast<int>(button->getContentSize().width));
        engine::Node* layout = createLayoutReward(reward.xp, reward.steel, reward.gold);
        // The amounts are pinned to the bar's right end, while createRewardBar() pins the caption
        // to its left end.
        layout->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
        layout->setPositionNormalized(engine::Vec2(1.0f, 0.5f));
        bar->addChild(layout);
        button->addChild(bar);
    }
    return button;
}

ButtonScale* MenuMode::createSurvivalButton() {
    static const OfflineButton kind{
        "menu_mode_button.png",      "LS_MENU_MODE_SURVIVAL", engine::Vec2(0.5f, 0.7f), 0.6f, false,
        &MenuMode::btnSurvivalTapped};
    return createOfflineButton(kind, nextSurvivalReward());
}

ButtonScale* MenuMode::createCampaignButton() {
    static const OfflineButton kind{
        "menu_mode_campaign.png",    "LS_MENU_MODE_CAMPAIGN", engine::Vec2(0.5f, 0.5f), 0.3f, true,
        &MenuMode::btnCampaignTapped};
    return createOfflineButton(kind, nextCampaignReward());
}

ButtonScale* MenuMode::createOperationButton() {
    static const OfflineButton kind{
        "menu_mode_button.png",       "LS_MENU_MODE_OPERATION", engine::Vec2(0.5f, 0.7f), 0.1f, true,
        &MenuMode::btnOperationTapped};
    return createOfflineButton(kind, nextOperationReward());
}

engine::Node* MenuMode::createRewardBar(int width) {
    engine::LayerColor* bar =
        engine::LayerColor::create(kRewardBarColour, static_cast<float>(width) - kRewardBarInset, kRewardBarHeight);
    bar->setName(kRewardBarName);
    // The anchor has to count for the position, because the bar is centred through its 0.5 anchor.
    // For a button 400 wide, the bar is 340 wide with its centre at x = 194.
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    bar->setPosition(static_cast<float>(width) * 0.5f - kRewardBarShift, kRewardBarBottom);
    engine::Label* caption = outlinedLabel(localized("LS_NEXT_REWARD"), "Roboto-Regular", 16.0f, kNextRewardColour);
    caption->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    caption->setPositionNormalized(engine::Vec2(0.0f, 0.5f));
    bar->addChild(caption);
    return bar;
}

engine::Node* MenuMode::createLayoutReward(int xp, int steel, int gold) {
    MenuLayoutBox* row = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kRewardSpacing);
    row->setName(kRewardLayoutName);
    const std::pair<int, int> values[] = {{RESOURCE_XP, xp}, {RESOURCE_STEEL, steel}, {RESOURCE_GOLD, gold}};
    for (const auto& [type, value] : values) {
        // Kinds of reward worth nothing take no space in the row, so a reward of gold alone shows
        // one icon and one number.
        if (value == 0) {
            continue;
        }
        MenuLayoutBox* item = MenuLayoutBox::create(MenuLayoutBox::Horizontal, kRewardIconSpacing);
        // Without an icon the number is still shown.
        if (engine::Sprite* icon = ButtonPrice::createIconByType(type)) {
            item->addChild(icon);
        }
        // The longest 32-bit value, -2147483648, needs 12 characters with its terminator.
        char text[16];
        std::snprintf(text, sizeof(text), "%d", value);
        item->addChild(outlinedLabel(text, "Roboto-Bold", 23.0f, kWhite));
        row->addChild(item);
    }
    return row;
}

// ---- Next rewards: the first mode, chapter or operation still to be done.

MenuMode::Reward MenuMode::readReward(const VariantMap& row, const char* xp, const char* steel, const char* gold) {
    // The key names are parameters because the survival rows use "RewardXP" and the like, while
    // campaign and operation rows use "XP", "Steel" and "Gold".
    return Reward{Helper::getMapInt(row, xp), Helper::getMapInt(row, steel), Helper::getMapInt(row, gold)};
}

// Modes are tried in order and the first that passes the test decides. The wave number is used
// directly as the row: at wave 3 of 10, row 3 is read.
MenuMode::Reward MenuMode::nextSurvivalReward() {
    for (int mode = 0; mode < kSurvivalModes; ++mode) {
        const int wave = player()->getSurvivalWaveNumber(mode);
        if (wave + 1 < data()->getSurvivalCount(mode)) {
            return readReward(data()->getMissionSurvivalData(mode, wave), "RewardXP", "RewardSteel", "RewardGold");
        }
    }
    return Reward{};
}

// Chapters and missions both count from 1 here, so with 2 of 5 missions done, mission 3 is read. A
// finished chapter fails the comparison and the search moves to the next one.
MenuMode::Reward MenuMode::nextCampaignReward() {
    for (int chapter = 1; chapter <= kCampaignChapters; ++chapter) {
        const int done = player()->getCampaignMissionsCompleted(chapter);
        if (done < player()->getCampaignMissionsCount(chapter)) {
            return readReward(data()->getCampaignMissionData(player()->getNation(), chapter, done + 1), "XP", "Steel",
                              "Gold");
        }
    }
    return Reward{};
}

// Operations and stages count from 0, unlike chapters and missions, so the stage reached is itself
// the row to read: stage 2 of 4 reads row 2, and stage 4 of 4 moves on to the next operation.
MenuMode::Reward MenuMode::nextOperationReward() {
    for (int operation = 0; operation < kOperations; ++operation) {
        const int stage = player()->getOperationMission(operation);
        if (stage < data()->getOperationStageCount(operation)) {
            return readReward(data()->getOperationData(operation, stage), "XP", "Steel", "Gold");
        }
    }
    return Reward{};
}

// ---- Taps of the offline buttons.

void MenuMode::btnCampaignTapped(engine::Ref* /*sender*/) {
    const int nation = player()->getNation();
    const int chapters = player()->getCampaignChaptersCompleted();
    MenuSceneLayer* next = nullptr;
    // Opens the chapter list when every chapter is complete or the next one has not been begun;
    // otherwise goes straight to the missions of the chapter in progress. With 2 chapters complete
    // and 1 mission done in the third, chapter 3 opens. The count is compared first so that, with
    // all chapters complete, no chapter beyond the last is asked about.
    if (chapters == data()->getCampaignChapterCount(nation) ||
        player()->getCampaignMissionsCompleted(chapters + 1) == 0) {
        KVLog("btnCampaignTapped() -> nation[%i]", nation);
        next = MenuCampaignChapter::create(nation);
    } else {
        KVLog("btnCampaignTapped() -> nation[%i] chapter[%i]", nation, chapters + 1);
        next = MenuCampaignMission::create(nation, chapters + 1);
    }
    if (next) {
        GameLogic::getInstance()->pushSceneLayer(next, true, true);
    }
}

void MenuMode::btnSurvivalTapped(engine::Ref* /*sender*/) {
    // When the screen cannot be created, nothing is pushed and this one stays open.
    if (MenuSceneLayer* next = MenuSurvival::create()) {
        GameLogic::getInstance()->pushSceneLayer(next, true, true);
    }
}

void MenuMode::btnOperationTapped(engine::Ref* /*sender*/) {
    if (MenuSceneLayer* next = MenuOperation::create()) {
        GameLogic::getInstance()->pushSceneLayer(next, true, true);
    }
}

// ---- Tutorial.

void MenuMode::checkForTutorial() {
    // The order of the tests matters: the last branch takes whatever steps up to 15 the first two
    // leave over. Step 4 points at operations, step 9 at the campaign, step 5 at the back button,
    // and step 16 at nothing.
    const int step = player()->getTutorialStep();
    if (step == 1 || step == 4) {
        tutorialShouldGoTo("LS_TUT_TOUCH_OPERATION", _operationButton);
    } else if (step == 7 || step == 9) {
        tutorialShouldGoTo("LS_TUT_TOUCH_CAMPAIGN", _campaignButton);
    } else if (step <= kLastTutorialStep) {
        tutorialShouldGoTo("LS_TUT_GO_TO_HARBOUR", _buttonBack);
    }
}
