/*
 * Shows the seven days of the beginner bonus on one picture and asks for the bonus when OK is
 * touched. init loads the atlases, makes the back picture, puts one block on it for each row of
 * the day table and then adds the checks, so all positions are in the picture's coordinates. The
 * day index alone decides what the checks show. The gold amounts are for display: the OK handler
 * passes none of them on.
 */
#include "screens/harbour/MenuBeginnerBonus.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "ui/ButtonPrice.h"
#include "ui/MenuLayoutBoxHorizontal.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>

namespace {

const engine::Size kPanelSize(520.0f, 200.0f);
constexpr const char* kBackFrame = "menu_beginner_back.png";
constexpr float kFontSize = 22.0f;
constexpr float kAmountSpacing = 10.0f;
// Today's check appears a moment after the popup, so the player sees it land.
constexpr float kCheckDelaySeconds = 2.0f;
constexpr float kCheckFadeSeconds = 0.5f;

// titleKey must not be null, as it is turned into a std::string. The table's size is fixed at
// kDays, so a row left out would still compile and leave a null there.
struct Day {
    const char* titleKey;
    int gold;
    engine::Vec2 position;
};

// The seven days of the bonus: what each gives and where its block stands on the back picture.
const std::array<Day, MenuBeginnerBonus::kDays> kDayTable = {{{"LS_1ST", 10, {110.0f, 300.0f}},
                                                              {"LS_2ND", 15, {290.0f, 300.0f}},
                                                              {"LS_3RD", 20, {470.0f, 300.0f}},
                                                              {"LS_4TH", 25, {110.0f, 110.0f}},
                                                              {"LS_5TH", 30, {290.0f, 110.0f}},
                                                              {"LS_6TH", 40, {470.0f, 110.0f}},
                                                              {"LS_7TH", 200, {700.0f, 210.0f}}}};

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

engine::Label* createBlackText(const std::string& text, const std::string& font) {
    engine::Label* label = engine::Label::createWithSystemFont(text, font, kFontSize);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    return label;
}

std::string dayTitle(const std::string& titleKey) { return localized(titleKey) + " " + localized("LS_DAY"); }

// A picture of the atlas, or an empty sprite when the frame is missing, so the popup
// keeps its parts.
engine::Sprite* createSprite(const std::string& frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Sprite::create();
}

// A day block: the title at `titleY` over the gold amount at `amountY`.
engine::Node* createDayBlock(engine::Label* title, engine::Label* amount, const engine::Vec2& position, float titleY,
                             float amountY) {
    // The children are placed around the block's own origin: a block at (110, 300) with offsets 56
    // and -50 has its title at y 356 and its gold at y 250.
    engine::Node* block = engine::Node::create();
    block->setPosition(position);
    title->setPosition(0.0f, titleY);
    block->addChild(title);
    MenuLayoutBox* row = MenuLayoutBoxHorizontal::create(kAmountSpacing);
    row->addChild(createSprite("menu_mark_gold.png"));
    row->addChild(amount);
    row->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    row->setPosition(0.0f, amountY);
    block->addChild(row);
    return block;
}

} // namespace

MenuBeginnerBonus* MenuBeginnerBonus::create(int dayIndex) {
    auto* popup = new (std::nothrow) MenuBeginnerBonus();
    if (popup && popup->init(dayIndex)) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuBeginnerBonus::~MenuBeginnerBonus() { KVLog("MenuBeginnerBonus destroy (%p)", static_cast<void*>(this)); }

std::string MenuBeginnerBonus::getDescription() const { return "MenuBeginnerBonus"; }

bool MenuBeginnerBonus::init(int dayIndex) {
    if (!MenuSimple::init(kPanelSize)) {
        return false;
    }
    KVLog("MenuBeginnerBonus create (%p)", static_cast<void*>(this));
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlases are loaded before the first createSprite call; a frame not yet in the cache
    // would quietly come out as an empty sprite.
    for (const char* atlas : {"menu/menu_store.plist", kButtonAtlas, "menu/menu_beginner.plist"}) {
        frames->addSpriteFramesWithFile(atlas);
    }
    setBlick(ButtonPrice::kBlickImage);
    createHeaderWithText("LS_BEGINNER_BONUS_TITLE");
    createBottomWithButton(
        "LS_OK", [this](engine::Node* sender) { btnOKTouched(sender); }, true);

    engine::Sprite* back = createSprite(kBackFrame);
    for (size_t day = 0; day < kDayTable.size(); ++day) {
        const Day& entry = kDayTable[day];
        // The big layout goes to the last row of the table, whatever its number.
        const bool last = day + 1 == kDayTable.size();
        back->addChild(last ? createDayBonusInfo7th(entry.titleKey, entry.gold, entry.position)
                            : createDayBonusInfo(entry.titleKey, entry.gold, entry.position));
    }
    createChecks(back, dayIndex);
    addContent(back, false);
    setBlockCancel(true);
    return true;
}

void MenuBeginnerBonus::createChecks(engine::Node* back, int dayIndex) {
    // _checks holds plain pointers to sprites that the back picture owns, with day 1 at index 0. A
    // missing frame still adds an entry, so positions in the vector keep matching the days.
    _checks.clear();
    for (int i = 0; i < kDays; ++i) {
        engine::Sprite* check = createSprite("menu_beginner_check" + std::to_string(i + 1) + ".png");
        // All seven are centred on the back picture, so where a check appears comes from its own
        // image and not from kDayTable.
        check->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        check->setVisible(i < dayIndex);
        back->addChild(check);
        _checks.push_back(check);
    }
    // Past the seventh day every check is already shown and none fades in. Without this return an
    // index of 8 would read the eighth of seven entries.
    if (dayIndex > kDays) {
        return;
    }
    // Today's check: the day of the index, the first one before any day was taken.
    engine::Sprite* today = _checks[static_cast<size_t>(std::max(dayIndex, 1) - 1)];
    // With a dayIndex of 3 the loop shows days 1 to 3, and the third is now made transparent to
    // fade in. Both 0 and 1 fade in the first check; for 0 the loop left it hidden, hence this
    // call.
    today->setVisible(true);
    // Starting from zero keeps the check unseen through the delay. It is fully shown after 2 + 0.5
    // = 2.5 seconds.
    today->setOpacity(0);
    today->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kCheckDelaySeconds), engine::FadeIn::create(kCheckFadeSeconds)}));
}

engine::Node* MenuBeginnerBonus::createDayBonusInfo(const std::string& titleKey, int gold,
                                                    const engine::Vec2& position) {
    return createDayBlock(createBlackText(dayTitle(titleKey), "Roboto-Regular"),
                          createBlackText(std::to_string(gold), "Roboto-Regular"), position, 56.0f, -50.0f);
}

engine::Node* MenuBeginnerBonus::createDayBonusInfo7th(const std::string& titleKey, int gold,
                                                       const engine::Vec2& position) {
    engine::Label* title = engine::Label::createWithSystemFont(dayTitle(titleKey), "Roboto-Bold", kFontSize);
    title->setTextColor(engine::Color4B(255, 255, 255, 255));
    title->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    // The offsets are wider than those of the other days: with the block at y 210 the title stands
    // at 320 and the gold at 120.
    return createDayBlock(title, createBlackText(std::to_string(gold), "Roboto-Bold"), position, 110.0f, -90.0f);
}

// The day is not passed on either, and the handler leaves the popup and its checks as they are.
void MenuBeginnerBonus::btnOKTouched(engine::Node* /*sender*/) { GamePlayer::getInstance()->pickupBeginnerBonus(); }
