/*
 * Builds one achievement card as a tree of nodes: shadowed frame, flat inner panel, then name,
 * description and stars on that panel. The card is laid out once, in `init`, from the progress map
 * passed in, and nothing here redraws it later. Two levels from the achievements table steer the
 * layout: the one progress has led to and the one whose reward is recorded. Comparing them decides
 * between a claim button, a progress bar or neither. A tap on the button goes to the player
 * object, not back into the card.
 */
#include "community/MenuAchievementItem.h"

#include "community/MenuAchievementReward.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "server/AchievementsManager.h"
#include "ui/ButtonTextGreen.h"

#include <cstdio>
#include <new>

namespace {

const engine::Size kSizeWithReward(640.0f, 140.0f);
const engine::Size kSizeWithoutReward(470.0f, 140.0f);
// Taken off the full width and height, so the rim is half of it, 6, on each side.
constexpr float kInnerInset = 12.0f;
const engine::Color4B kInnerColour(218, 210, 199, 255);
const engine::Color4B kTextColour(42, 51, 57, 255);
const engine::Color4B kRewardTitleColour(122, 48, 16, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kTopLeft(0.0f, 1.0f);
constexpr float kTextX = 162.0f;
constexpr float kMiddleX = 308.0f;
// Measured down from the panel's top, as y grows upwards: a panel 128 high puts the button or bar
// at y = 28.
constexpr float kMiddleDrop = 100.0f;
constexpr float kButtonMinWidth = 180.0f;
constexpr float kEdge = 10.0f;

// May return null, as label creation can fail; callers test the result before placing it.
engine::Label* createText(const std::string& text, const std::string& font, float size, const engine::Color4B& colour) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, size);
    if (label) {
        label->setTextColor(colour);
    }
    return label;
}

engine::Label* createOutlinedText(const std::string& text, float size) {
    engine::Label* label = createText(text, "Roboto-Bold", size, kWhite);
    if (label) {
        label->enableOutline(kBlack, 1);
    }
    return label;
}

} // namespace

// Two-step construction: an item that fails `init` is deleted here and null returned, so the
// caller gets either a complete autoreleased item or nothing.
MenuAchievementItem* MenuAchievementItem::create(int achievementID, const VariantMap& progress, bool withReward) {
    auto* item = new (std::nothrow) MenuAchievementItem();
    if (item && item->init(achievementID, progress, withReward)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

std::string MenuAchievementItem::getDescription() const { return "MenuAchievementItem"; }

// Fails only when the base node or the inner panel can't be made. Any other missing piece is left
// out and the card still counts as built.
bool MenuAchievementItem::init(int achievementID, const VariantMap& progress, bool withReward) {
    if (!engine::Node::init()) {
        return false;
    }
    // Set before the helpers run, since they read the id and progress from these members rather
    // than from arguments.
    _achievementID = achievementID;
    _progress = progress;
    _withReward = withReward;

    const engine::Size size = withReward ? kSizeWithReward : kSizeWithoutReward;
    setContentSize(size);
    setAnchorPoint(kCentre);
    if (engine::ui::Scale9Sprite* back =
            engine::ui::Scale9Sprite::createWithSpriteFrameName("menu_rounded_box_shadow.png")) {
        back->setContentSize(size);
        back->setPosition(size.width * 0.5f, size.height * 0.5f);
        addChild(back);
    }
    engine::LayerColor* inner =
        engine::LayerColor::create(kInnerColour, size.width - kInnerInset, size.height - kInnerInset);
    if (!inner) {
        return false;
    }
    // Half the inset centres the panel on the card: 640 by 140 gives a panel of 628 by 128 placed
    // at (6, 6).
    inner->setPosition(kInnerInset * 0.5f, kInnerInset * 0.5f);
    addChild(inner);

    const AchievementsManager* table = AchievementsManager::GetInstance();
    const int level = table->GetAchievementLevel(achievementID, progress);
    const int rewardLevel = AchievementsManager::GetAchievementRewardLevel(achievementID, progress);
    createTexts(inner, rewardLevel);

    const float height = inner->getContentSize().height;
    // A reward is waiting while its level trails the level reached, for example 1 against 2. Once
    // they are equal, the bar appears unless the whole achievement is completed, in which case
    // neither is shown.
    if (rewardLevel < level) {
        // The narrow card offers no claim, so with a reward waiting it ends at the texts and
        // stars, without a bar.
        if (!withReward) {
            return true;
        }
        // The callback keeps a bare `this`, so the button must not outlive the card; it is placed
        // inside the card's own panel.
        _rewardButton = ButtonTextGreen::create(
            "LS_ACH_GET_REWARD", [this](engine::Ref*) { touchReward(); }, kButtonMinWidth);
        if (_rewardButton) {
            _rewardButton->setPosition(kMiddleX, height - kMiddleDrop);
            inner->addChild(_rewardButton);
        }
    } else if (!table->IsAchievementCompleted(achievementID, progress)) {
        createProgress(inner, level);
    }
    if (withReward) {
        createRewardColumn(inner, rewardLevel);
    }
    return true;
}

// Description and stars follow the reward level, not the level reached, so they stay on the old
// level until the reward is claimed.
void MenuAchievementItem::createTexts(engine::Node* inner, int rewardLevel) {
    const AchievementsManager* table = AchievementsManager::GetInstance();
    const float height = inner->getContentSize().height;
    if (engine::Label* name =
            createText(table->GetAchievementName(_achievementID), "Roboto-Bold", 20.0f, kTextColour)) {
        name->setAnchorPoint(kTopLeft);
        name->setPosition(kTextX, height - kEdge);
        inner->addChild(name);
    }
    // The sized overload confines the text to a 300 by 50 box, which ends above the button or bar.
    engine::Label* description =
        engine::Label::createWithSystemFont(table->GetAchievementDescription(_achievementID, rewardLevel),
                                            "Roboto-Medium", 16.0f, engine::Size(300.0f, 50.0f));
    if (description) {
        description->setTextColor(kTextColour);
        description->setAnchorPoint(kTopLeft);
        description->setPosition(kTextX, height - 36.0f);
        inner->addChild(description);
    }
    char stars[32];
    // The level picks the frame: 2 gives "menu_stars2.png". If there is no such frame, the card
    // has no stars.
    std::snprintf(stars, sizeof(stars), "menu_stars%d.png", rewardLevel);
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(stars)) {
        sprite->setAnchorPoint(kTopLeft);
        sprite->setPosition(kEdge, height - kEdge);
        inner->addChild(sprite);
    }
}

// Measures progress against the target of `level`, the level reached, while the texts use the
// reward level. Without the bar's background nothing is drawn, as bar and counter are its
// children.
void MenuAchievementItem::createProgress(engine::Node* inner, int level) {
    const float height = inner->getContentSize().height;
    engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("menu_achievements_item_bar_back.png");
    if (!back) {
        return;
    }
    back->setPosition(kMiddleX, height - kMiddleDrop);
    inner->addChild(back);

    const int achieved = AchievementsManager::GetAchievedValue(_achievementID, _progress);
    const int target = AchievementsManager::GetInstance()->GetAchievementLevelValue(_achievementID, level);
    engine::ProgressTimer* bar =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName("menu_achievements_item_bar.png"));
    // In the background's own coordinates, because both the bar and the counter are attached to
    // it.
    const engine::Vec2 centre(back->getContentSize().width * 0.5f, back->getContentSize().height * 0.5f);
    if (bar) {
        bar->setType(engine::ProgressTimer::Type::BAR);
        // Midpoint at the left edge and change along x only make the bar fill from left to right
        // at full height.
        bar->setMidpoint(engine::Vec2(0.0f, 0.5f));
        bar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
        // A level without a target counts as reached rather than dividing by zero.
        bar->setPercentage(target > 0 ? static_cast<float>(achieved) / static_cast<float>(target) * 100.0f : 100.0f);
        bar->setPosition(centre);
        back->addChild(bar);
    }
    char text[48];
    std::snprintf(text, sizeof(text), "%d/%d", achieved, target);
    if (engine::Label* label = createOutlinedText(text, 14.0f)) {
        label->setPosition(centre);
        back->addChild(label);
    }
}

// Used only for the wide card. Title and column are anchored by their right edges, so both end 10
// short of the panel's right side whatever their width.
void MenuAchievementItem::createRewardColumn(engine::Node* inner, int rewardLevel) {
    const engine::Size size = inner->getContentSize();
    if (engine::Label* title = createText(LocalizationSystem::getInstance()->getLocalizedString("LS_ACH_REWARD"),
                                          "Roboto-Bold", 20.0f, kRewardTitleColour)) {
        title->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
        title->setPosition(size.width - kEdge, size.height - kEdge);
        inner->addChild(title);
    }
    const AchievementsManager* table = AchievementsManager::GetInstance();
    MenuAchievementReward* column = MenuAchievementReward::create(
        table->GetAchievementGold(_achievementID, rewardLevel), table->GetAchievementXP(_achievementID, rewardLevel));
    if (!column) {
        return;
    }
    column->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    column->setPosition(size.width - kEdge, kEdge);
    inner->addChild(column);
}

// Passes only the id on; the card keeps its button and stars as they were, so showing the new
// state takes a newly built card.
void MenuAchievementItem::touchReward() { GamePlayer::getInstance()->addAchievRewardLevel(_achievementID); }
