/*
 * Shows a modal window whose content is built once, in init, and then only animated. A veil and a
 * window-sized button lie at the bottom; everything visible of the panel hangs under _centre, so
 * scaling that one node opens and closes the whole panel. createPanel has to run before
 * fillScrollView, which fills the scroll view made there with cards from the player's quests or
 * with a text when none qualifies. Each way of closing ends in close(), which plays the shrinking
 * and removes the window when it is over.
 */
#include "screens/harbour/MenuQuests.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIButton.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/harbour/QuestItem.h"
#include "ui/ButtonSimple.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuSceneLayer.h"

#include <algorithm>
#include <new>

namespace {

const engine::Color4B kVeil(25, 25, 25, 128);
constexpr const char* kPanelFrame = "menu_panel_back_blue.png";
// The panel's borders and its title band keep their size when it stretches.
constexpr float kPanelInsetLeft = 25.0f;
constexpr float kPanelInsetRight = 25.0f;
constexpr float kPanelInsetBottom = 24.0f;
constexpr float kPanelInsetTop = 74.0f;
// The list sits 26 below the panel's centre, leaving the title band free.
const engine::Vec2 kScrollOrigin(-324.0f, -251.0f);
const engine::Vec2 kTitlePosition(0.0f, 238.0f);
constexpr float kCloseButtonX = 300.0f;
constexpr float kCloseButtonTopInset = 35.0f;

std::string localized(const std::string& key) { return LocalizationSystem::getInstance()->getLocalizedString(key); }

} // namespace

MenuQuests* MenuQuests::_instance = nullptr;

MenuQuests* MenuQuests::create() {
    auto* popup = new (std::nothrow) MenuQuests();
    // The constructor has already set _instance here. If init fails, the delete below runs the
    // destructor, which clears it again.
    if (popup && popup->init()) {
        popup->autorelease();
        return popup;
    }
    delete popup;
    return nullptr;
}

MenuQuests::MenuQuests() {
    _instance = this;
    KVLog("MenuQuests create (%p)", static_cast<void*>(this));
}

MenuQuests::~MenuQuests() {
    // Clears the pointer only if it still names this window, so a newer one stays reachable.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("MenuQuests destroy (%p)", static_cast<void*>(this));
}

std::string MenuQuests::getDescription() const { return "MenuQuests"; }

bool MenuQuests::init() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!initWithColor(kVeil, window.width, window.height)) {
        return false;
    }
    // Added before _centre, so it lies beneath the panel, and the close button and the list get
    // their touches first.
    createOutsideButton(window);
    // Both atlases must be in the cache before the panel, the cards and the close button ask for
    // their frames.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAchievementsAtlas);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);

    _centre = engine::Node::create();
    _centre->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(_centre);
    createPanel();
    fillScrollView();
    createTitleAndCloseButton();

    // Set at once, so the panel is not seen at full size before the action starts. The easing
    // carries the scale a little past 1 and then settles on it.
    _centre->setScale(kOpenScale);
    _centre->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::EaseBackOut::create(engine::ScaleTo::create(kAnimationDuration, 1.0f))}));
    return true;
}

// A transparent button over the whole window takes the taps that miss the panel.
void MenuQuests::createOutsideButton(const engine::Size& window) {
    engine::ui::Button* outside = engine::ui::Button::create();
    // Lets the button, which has no picture, take the window's size as its touch area.
    outside->setScale9Enabled(true);
    outside->setContentSize(window);
    outside->setAnchorPoint(engine::Vec2());
    outside->setPosition(engine::Vec2());
    outside->addClickEventListener([this](engine::Ref*) { close(); });
    addChild(outside);
}

void MenuQuests::createPanel() {
    if (engine::ui::Scale9Sprite* panel = engine::ui::Scale9Sprite::createWithSpriteFrameName(kPanelFrame)) {
        const engine::Size picture = panel->getOriginalSize();
        // Marks the middle part that may stretch. A picture 60 wide leaves 60 - 25 - 25 = 10; one
        // 40 wide would give -10, which the max turns into 0. Without the panel's frame the window
        // opens with its list and no background.
        panel->setCapInsets(engine::Rect(kPanelInsetLeft, kPanelInsetTop,
                                         std::max(0.0f, picture.width - kPanelInsetLeft - kPanelInsetRight),
                                         std::max(0.0f, picture.height - kPanelInsetTop - kPanelInsetBottom)));
        panel->setPreferredSize(engine::Size(kPanelWidth, kPanelHeight));
        _centre->addChild(panel);
    }
    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceEnabled(true);
    _scrollView->setContentSize(engine::Size(kScrollWidth, kScrollHeight));
    _scrollView->setAnchorPoint(engine::Vec2());
    _scrollView->setPosition(kScrollOrigin);
    _centre->addChild(_scrollView);
}

// Builds the cards without giving them a parent; fillScrollView adds them to the scroll view.
// Quests that are null as a whole give the same empty result as quests that are all rewarded.
std::vector<QuestItem*> MenuQuests::createItems() const {
    std::vector<QuestItem*> items;
    const VariantVector* quests = GamePlayer::getInstance()->getQuests();
    if (quests == nullptr) {
        return items;
    }
    for (const Variant& quest : *quests) {
        if (quest.getType() != Variant::Type::MAP) {
            KVLog("MenuQuests::createItems() -> skipped a quest that is not a map");
            continue;
        }
        if (Helper::getMapBool(quest.asValueMap(), "Reward")) {
            continue;
        }
        // A quest the game data does not know is left out (its card logs why).
        if (QuestItem* item = QuestItem::create(quest.asValueMap())) {
            items.push_back(item);
        }
    }
    return items;
}

// The first card stands at the top of the list, and the list opens on it.
void MenuQuests::fillScrollView() {
    _items = createItems();
    // Handled apart and left early, as the code below takes the first card's height and front()
    // must not be called on an empty vector.
    if (_items.empty()) {
        MenuLabelStyle::Style style;
        style.size = 24.0f;
        style.colour = engine::Color4B(240, 80, 80, 255);
        style.shadow = engine::Size(2.0f, -2.0f);
        _emptyLabel = MenuLabelStyle::createLabel(localized("LS_QUESTS_EMPTY"), style);
        _emptyLabel->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
        _scrollView->addChild(_emptyLabel);
        return;
    }
    // The first card's height stands for all of them, so the column is even only while the cards
    // are equally high.
    const float height = _items.front()->getContentSize().height;
    const float count = static_cast<float>(_items.size());
    for (size_t i = 0; i < _items.size(); ++i) {
        // Positions count upwards from the bottom, so the first card gets the highest one. Five
        // cards of 120 make 600, with centres at 540, 420, 300, 180 and 60.
        _items[i]->setPosition(kScrollWidth * 0.5f, height * count - (static_cast<float>(i) + 0.5f) * height);
        _scrollView->addChild(_items[i]);
    }
    _scrollView->setInnerContainerSize(engine::Size(kScrollWidth, height * count));
    // Has to follow the inner size, from which the top position is worked out.
    _scrollView->jumpToTop();
}

void MenuQuests::createTitleAndCloseButton() {
    MenuLabelStyle::Style style;
    style.size = 32.0f;
    engine::Label* title = MenuLabelStyle::createLabel(localized("LS_DAILY_QUESTS"), style);
    title->setPosition(kTitlePosition);
    _centre->addChild(title);
    ButtonSimple* closeButton = ButtonSimple::create("menu_button_close.png", "menu_button_close_sel.png", "",
                                                     engine::ui::TextureResType::PLIST);
    if (closeButton) {
        // Measured from the panel's centre: 540 / 2 - 35 puts the button at a height of 235, close
        // to the title's 238.
        closeButton->setPosition(kCloseButtonX, kPanelHeight * 0.5f - kCloseButtonTopInset);
        closeButton->addClickEventListener([this](engine::Ref*) { close(); });
        _centre->addChild(closeButton);
    }
}

bool MenuQuests::backButtonPressed() {
    close();
    return true;
}

void MenuQuests::close() {
    // The buttons and the back key still answer during the half second of shrinking. Without this
    // flag each further call would stop the animation and start it again.
    if (_closing) {
        return;
    }
    _closing = true;
    if (MenuSceneLayer* top = GameLogic::getInstance()->getTopSceneLayer()) {
        top->tutorialRemoveLayerDark();
    }
    // The opening animation may still be running; left alone, it would set the same scale as the
    // closing one.
    _centre->stopAllActions();
    // The window stays in the tree, and _instance stays set, until the shrinking ends. Removal is
    // the last step of the sequence, since removing the window earlier would cut the animation
    // off.
    _centre->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::EaseBackIn::create(engine::ScaleTo::create(kAnimationDuration, kClosedScale)),
         engine::CallFunc::create([this]() { removeFromParent(); })}));
}
