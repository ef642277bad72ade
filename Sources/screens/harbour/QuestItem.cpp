/*
 * Builds a quest card in one pass and claims its reward on a tap. init() copies the account's
 * quest, finds its game data row by the quest's id, then lays out description, class icons,
 * progress or claim button, and rewards, all as children of the face that createBackground() makes
 * first. Only one of createProgress() and createRewardButton() runs, so the getters of the other
 * branch's widgets return null. The texts and the bar are set at build time and this class does
 * not refresh them.
 */
#include "screens/harbour/QuestItem.h"

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/ResourceType.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "screens/harbour/MenuQuests.h"
#include "server/GameServer.h"
#include "ui/ButtonPrice.h"
#include "ui/ButtonTextGreen.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuLayoutTableHorizontal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <new>
#include <utility>

namespace {

constexpr const char* kBackgroundFrame = "menu_rounded_box_shadow.png";
constexpr const char* kBarBackFrame = "menu_achievements_item_bar_back.png";
constexpr const char* kBarFrame = "menu_achievements_item_bar.png";
const engine::Color4B kFaceColour(218, 210, 199, 255);
const engine::Color4B kDescriptionColour(42, 51, 57, 255);
const engine::Size kDescriptionBox(300.0f, 50.0f);
// The insets apply to the face, 628 by 128 (the 640 by 140 card less 12 each way), with y counted
// from its bottom. The description hangs from y 108 down to 58, the bar is centred at y 38, the
// time text at y 12 and the claim button at y 28.
constexpr float kDescriptionX = 162.0f;
constexpr float kDescriptionTopInset = 20.0f;
constexpr float kClassesInset = 10.0f;
constexpr float kProgressX = 308.0f;
constexpr float kBarTopInset = 90.0f;
constexpr float kTimeBelowBar = 26.0f;
constexpr float kRewardButtonTopInset = 100.0f;
constexpr float kRewardButtonMinWidth = 180.0f;
constexpr float kRewardsInset = 10.0f;
constexpr float kRewardsSpacing = 5.0f;
constexpr float kRewardSpacing = 10.0f;
constexpr int kClassesPerRow = 2;
constexpr float kClassSpacing = 10.0f;
const engine::Vec2 kClassNameAnchor(0.6f, 1.0f);

// The class columns of the game data, in the order the icons are shown.
const std::array<const char*, 6> kClassColumns = {"PlayerDD", "PlayerCL", "PlayerCA",
                                                  "PlayerBB", "PlayerCV", "PlayerSS"};
// Matched by index with kClassColumns, so both arrays must keep the same order and length. Each
// entry builds a picture name and, in upper case, a text key.
const std::array<const char*, 6> kClassNames = {"dd", "cl", "ca", "bb", "cv", "ss"};

// The reward columns with their resource types, top row first.
const std::array<std::pair<const char*, int>, 6> kRewards = {{{"Debris", RESOURCE_DEBRIS},
                                                              {"Gold", RESOURCE_GOLD},
                                                              {"Steel", RESOURCE_STEEL},
                                                              {"Fuel", RESOURCE_FUEL},
                                                              {"XP", RESOURCE_XP},
                                                              {"CrewPoint", RESOURCE_CREW_POINTS}}};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

// The bar's fill: progress past the target fills it, and a quest without a target
// to reach counts as done.
int reachedOf(int progress, int target) { return std::max(0, std::min(progress, target)); }

// The early return also keeps a zero target out of the division. With a target of 8, progress 3
// gives 37.5, progress 12 is clamped to 8 and gives 100, and progress -1 gives 0.
float progressPercent(int progress, int target) {
    if (target <= 0) {
        return 100.0f;
    }
    return static_cast<float>(reachedOf(progress, target)) * 100.0f / static_cast<float>(target);
}

} // namespace

// autorelease() is called only after init() succeeds; a failed card is still solely owned here and
// is deleted directly.
QuestItem* QuestItem::create(const VariantMap& quest) {
    auto* item = new (std::nothrow) QuestItem();
    if (item && item->init(quest)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

QuestItem::~QuestItem() = default;

std::string QuestItem::getDescription() const { return "QuestItem"; }

// Reads the copied map, so the id means something only once init() has stored the quest.
int QuestItem::getQuestID() const { return Helper::getMapInt(_quest, "QuestID"); }

bool QuestItem::init(const VariantMap& quest) {
    if (!engine::Node::init()) {
        return false;
    }
    // Stored before the lookup because getQuestID() on the next line reads it from _quest.
    _quest = quest;
    const VariantMap* row = Zarezaduv::getInstance()->getQuestData(getQuestID());
    // Without its row the quest has no description, target or rewards to show.
    if (row == nullptr) {
        KVLog("QuestItem::init() -> quest data not found [%d]", getQuestID());
        return false;
    }
    _questData = *row;
    // Creates _face, which everything below measures and adds children to, so it has to stay ahead
    // of them.
    createBackground();
    const engine::Size face = _face->getContentSize();

    engine::Label* description = engine::Label::createWithSystemFont(
        localized(Helper::getMapString(_questData, "Desc")), MenuLabelStyle::kFont, 18.0f, kDescriptionBox,
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    description->setTextColor(kDescriptionColour);
    description->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    description->setPosition(kDescriptionX, face.height - kDescriptionTopInset);
    _face->addChild(description);

    _classes = createLayoutClasses();
    _classes->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _classes->setPosition(kClassesInset, face.height - kClassesInset);
    _face->addChild(_classes);

    // The same key has two meanings: in the game data "Value" is the target, in the account's
    // quest it is the progress so far.
    const int target = Helper::getMapInt(_questData, "Value");
    const int progress = Helper::getMapInt(_quest, "Value");
    // A set "Reward" flag keeps the bar even at the target, so no claim is offered. With a target
    // of 10, progress 7 shows the bar, and progress 10 shows the button when the flag is clear but
    // a full bar when it is set.
    if (Helper::getMapBool(_quest, "Reward") || progress < target) {
        createProgress(progress, target);
    } else {
        createRewardButton();
    }
    createRewards();
    return true;
}

// The card takes the background's size; the face inside it holds everything else.
void QuestItem::createBackground() {
    const engine::Size size(kWidth, kHeight);
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Without the background frame the card itself holds the face. The background has the card's
    // size, so the face's offset of 6 from the left and bottom fits either parent.
    engine::Node* holder = this;
    if (engine::ui::Scale9Sprite* background = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBackgroundFrame)) {
        background->setPreferredSize(size);
        background->setColor(engine::Color3B(255, 255, 255));
        background->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        addChild(background);
        holder = background;
    }
    _face = engine::LayerColor::create(kFaceColour, size.width - kFaceInset, size.height - kFaceInset);
    _face->setPosition(kFaceInset * 0.5f, kFaceInset * 0.5f);
    holder->addChild(_face);
}

void QuestItem::createProgress(int progress, int target) {
    const engine::Size face = _face->getContentSize();
    engine::Node* barBack = engine::Sprite::createWithSpriteFrameName(kBarBackFrame);
    if (barBack == nullptr) {
        // An empty node stands in for a missing frame. Its size is zero, so the fill placed at its
        // normalized centre still lands on the bar position.
        barBack = engine::Node::create();
        barBack->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    const engine::Vec2 barPosition(kProgressX, face.height - kBarTopInset);
    barBack->setPosition(barPosition);
    _face->addChild(barBack);

    // The server's end time may already have passed when the window opens.
    const int secondsLeft =
        std::max(0, Helper::getMapInt(_quest, "TimeEnd") - GameServer::getInstance()->getServerTime());
    MenuLabelStyle::Style timeStyle;
    timeStyle.size = 14.0f;
    timeStyle.colour = engine::Color4B(0, 0, 0, 255);
    timeStyle.outline = false;
    // Written once from the server time at creation; the card schedules no countdown.
    _timeLabel = MenuLabelStyle::createLabel(Helper::SecondsToTimeString(secondsLeft), timeStyle);
    _timeLabel->setPosition(barPosition.x, barPosition.y - kTimeBelowBar);
    _face->addChild(_timeLabel);

    if (engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(kBarFrame)) {
        _progress = engine::ProgressTimer::create(bar);
        _progress->setType(engine::ProgressTimer::Type::BAR);
        // The midpoint at x 0 with a change rate along x only makes the bar grow from left to
        // right at full height.
        _progress->setMidpoint(engine::Vec2(0.0f, 1.0f));
        _progress->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        _progress->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _progress->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        _progress->setPercentage(progressPercent(progress, target));
        barBack->addChild(_progress);
    }
    // Two ints take at most 11 characters each, so with the slash and the terminator 24 bytes are
    // enough. The first number is clamped like the bar: progress 12 of 8 reads "8/8".
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", reachedOf(progress, target), target);
    MenuLabelStyle::Style textStyle;
    textStyle.size = 14.0f;
    _progressLabel = MenuLabelStyle::createLabel(text, textStyle);
    _progressLabel->setPosition(barPosition);
    // Added to the face after the bar's back, so at equal z order the count is drawn over the
    // fill. It is shown even when the fill's frame is missing and _progress stays null.
    _face->addChild(_progressLabel);
}

void QuestItem::createRewardButton() {
    // The callback captures the card by raw pointer; the button is a descendant of the card and
    // takes no reference to it here.
    _rewardButton = ButtonTextGreen::create(
        "LS_ACH_GET_REWARD", [this](engine::Ref* sender) { btnRewardTapped(sender); }, kRewardButtonMinWidth);
    if (_rewardButton) {
        _rewardButton->setPosition(kProgressX, _face->getContentSize().height - kRewardButtonTopInset);
        _face->addChild(_rewardButton);
    }
}

void QuestItem::createRewards() {
    MenuLayoutBoxVerticalReverse* column = MenuLayoutBoxVerticalReverse::create(kRewardsSpacing);
    column->setHAlign(MenuHAlignment::HRight);
    MenuLabelStyle::Style style;
    style.size = 20.0f;
    style.shadow = engine::Size(2.0f, -2.0f);
    for (const auto& reward : kRewards) {
        const int amount = Helper::getMapInt(_questData, reward.first);
        // Only a zero amount drops the row, so the remaining rewards close up without a gap.
        if (amount == 0) {
            continue;
        }
        MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kRewardSpacing);
        row->addChild(MenuLabelStyle::createLabel(Helper::toStringShort(amount), style));
        // A resource without an icon still gets its row, with the amount alone.
        if (engine::Sprite* icon = ButtonPrice::createIconByType(reward.second)) {
            row->addChild(icon);
        }
        column->addChild(row);
    }
    // Anchored by its bottom right corner at (618, 10) on the face, so more rows extend it upwards
    // and longer amounts to the left.
    column->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    column->setPosition(_face->getContentSize().width - kRewardsInset, kRewardsInset);
    _face->addChild(column);
    _rewards = column;
}

engine::Node* QuestItem::createLayoutClasses() {
    // A class counts when its column is at least 1. All six must pass for the single icon; with
    // five, the table below shows five separate icons.
    const bool allClasses = std::all_of(kClassColumns.begin(), kClassColumns.end(), [this](const char* column) {
        return Helper::getMapInt(_questData, column) >= 1;
    });
    if (allClasses) {
        return createSingleClassIcon("menu_ship_class_all.png", "LS_CLASS_NAME_SHORT_ALL");
    }
    // A quest with no class column set gets this table empty, so the caller still receives a node
    // to place.
    MenuLayoutTableHorizontal* table = MenuLayoutTableHorizontal::createWithCount(kClassesPerRow, kClassSpacing);
    int icons = 0;
    for (size_t i = 0; i < kClassColumns.size(); ++i) {
        if (Helper::getMapInt(_questData, kClassColumns[i]) < 1) {
            continue;
        }
        const std::string name = kClassNames[i];
        // For "dd" this asks for menu_ship_class_dd.png and the text LS_CLASS_NAME_SHORT_DD.
        table->addChild(createSingleClassIcon("menu_ship_class_" + name + ".png",
                                              "LS_CLASS_NAME_SHORT_" + Helper::toUpperCaseString(name)));
        ++icons;
    }
    table->setScale(icons <= 1 ? 1.0f : kClassIconsScale);
    return table;
}

engine::Node* QuestItem::createSingleClassIcon(const std::string& frameName, const std::string& textKey) {
    engine::Node* icon = engine::Sprite::createWithSpriteFrameName(frameName);
    // A missing picture becomes an empty node, so the class name is still shown.
    if (icon == nullptr) {
        icon = engine::Node::create();
    }
    MenuLabelStyle::Style style;
    style.size = 16.0f;
    engine::Label* name = MenuLabelStyle::createLabel(localized(textKey), style);
    // Hung by its top centre from a point on the icon's top edge, 0.6 of the way across, so the
    // text lies over the picture slightly right of the middle.
    name->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    name->setPositionNormalized(kClassNameAnchor);
    icon->addChild(name);
    return icon;
}

void QuestItem::btnRewardTapped(engine::Ref* /*sender*/) {
    // The id is read and handed over before the window closes, and nothing of the card is touched
    // after close(). The window pointer is tested afterwards, since the tap must also work with no
    // window registered.
    GamePlayer::getInstance()->rewardQuest(getQuestID());
    if (MenuQuests::_instance) {
        MenuQuests::_instance->close();
    }
}
