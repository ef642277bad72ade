/*
 * Runs the sliding chat panel: one list and one tab per channel, two strips, and a background, all
 * sized by a single factor _k from 0 (a small bar) to 1 (full height). Opening slides the bar in
 * through the anchor point, then grows _k; closing runs the same steps backwards, and _mode
 * records the stage. The store's updates are passed to the channel's list or tab through slot(),
 * which ignores channels that have none. Touches drag the panel away or open the input, and a
 * scene change moves the same panel to the new screen.
 */
#include "community/ChatView.h"

#include "community/ChatChannel.h"
#include "community/ChatInput.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageMenu.h"
#include "community/ChatScrollView.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/UIScale9Sprite.h"
#include "engine/UIScrollView.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuLoading.h"
#include "screens/start/MenuSelectNation.h"
#include "ui/ButtonChat.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuPopupPsd.h"

#include <algorithm>
#include <cmath>
#include <new>

// A plain pointer that owns nothing: the constructor sets it, and the parent node keeps the panel
// alive.
ChatView* ChatView::_instance = nullptr;

namespace {

constexpr float kBarSlideSeconds = 0.25f;
constexpr float kCollapseSeconds = 1.0f;
constexpr float kBarEaseRate = 2.0f;
constexpr float kSizeEaseRate = 4.0f;
constexpr float kStripSeconds = 0.15f;
constexpr float kSwipeOutSeconds = 0.2f;
constexpr float kSnapBackSeconds = 0.8f;
// The strips appear only when the panel is all but full.
constexpr float kStripsFromK = 0.95f;
// The background's shadow reaches past the panel.
const engine::Size kBackgroundMargin(14.0f, 10.0f);
const engine::Color3B kBackgroundTint(0, 30, 50);
constexpr uint8_t kBackgroundOpacity = 180;
const engine::Color4B kStripColour(60, 60, 60, 255);
constexpr float kTabSpacing = 10.0f;
constexpr float kTabPadding = 10.0f;
constexpr float kTabMinWidth = 140.0f;

} // namespace

ChatView* ChatView::create() {
    auto* view = new (std::nothrow) ChatView();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ChatView* ChatView::getOrCreateInstance() {
    // An existing panel is returned as it is; without one, no chat button means no panel, so the
    // result is null.
    if (_instance || ButtonChat::_instances.empty()) {
        return _instance;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return nullptr;
    }
    ChatView* view = create();
    if (view) {
        // The new panel is autoreleased, so it must join a parent now to outlive the current
        // frame.
        topmost->addChild(view, kZ);
    }
    return view;
}

bool ChatView::staysBehindOn(engine::Node* node) {
    return dynamic_cast<MenuLoading*>(node) || dynamic_cast<MenuSelectNation*>(node);
}

// A newer panel takes the place of an older one.
ChatView::ChatView() {
    // Set before init() runs, so code called during the set-up already finds this panel, half
    // built; reloadAllChannels() checks for that.
    _instance = this;
    GameLogic::getInstance()->addSceneChangeListener(this);
    KVLog("create ChatView");
}

ChatView::~ChatView() {
    // Asks for the game logic only if it still exists, so that destroying the panel late in
    // shutdown does not create it again.
    if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
        logic->deleteSceneChangeListener(this);
    }
    closeMenuAndInput();
    // An older panel may be destroyed after a newer one has taken over, and must not clear the
    // newer one's pointer.
    if (_instance == this) {
        _instance = nullptr;
    }
    KVLog("destroy ChatView");
}

std::string ChatView::getDescription() const { return "ChatView"; }

bool ChatView::init() {
    if (!Widget::init()) {
        return false;
    }
    _winSize = engine::Director::getInstance()->getWinSize();
    _workArea = GameLogic::getScreenWorkArea();
    _sizeMin = engine::Size(kBarWidth, kBarHeight);
    _barPosition = engine::Vec2(0.0f, _winSize.height - kBarTopInset);
    _fullPosition = engine::Vec2(_workArea.origin.x, _winSize.height * 0.5f);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAtlas);
    // The background and strips come first because setSizeMax(), reloadAllChannels() and
    // applyKFactor() use them without a null test.
    createBackground();
    createTitleStrip();
    createBottomStrip();
    // A starting width; reloadAllChannels() sets it again once the number of tabs is known.
    setSizeMax(engine::Size(kMinFullWidth, _winSize.height));
    setVisible(false);
    // With x 1 the panel lies wholly to the left of its position, so a bar placed at x 0 is off
    // the screen. Moving the anchor to 0 brings it in without touching the position, which belongs
    // to applyKFactor().
    setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    setTouchEnabled(true);
    setSwallowTouches(true);
    reloadAllChannels();
    applyKFactor(0.0f);
    return true;
}

engine::Node* ChatView::createTintedBackground(const std::string& frame, const engine::Color3B& tint, uint8_t opacity) {
    engine::Node* background = engine::ui::Scale9Sprite::createWithSpriteFrameName(frame);
    if (background) {
        background->setColor(tint);
        background->setOpacity(opacity);
    } else {
        // A missing picture gives an empty node instead of null, so callers can size and place the
        // background without a test.
        background = engine::Node::create();
    }
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return background;
}

void ChatView::createBackground() {
    _background = createTintedBackground(kBackgroundFrame, kBackgroundTint, kBackgroundOpacity);
    addChild(_background, -1);
}

namespace {

engine::LayerColor* createStrip(float width) {
    engine::LayerColor* strip = engine::LayerColor::create(kStripColour, width, ChatView::kStripHeight);
    // A layer ignores its anchor point by default; the strips are placed by their top or bottom
    // edge and need it honoured.
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setCascadeOpacityEnabled(true);
    strip->setVisible(false);
    return strip;
}

engine::LayerColor* addLine(engine::Node* strip, const engine::Color4B& colour, float width, float height, float y) {
    engine::LayerColor* line = engine::LayerColor::create(colour, width, height);
    // setSizeMax() finds the line by this name when the panel's width changes.
    line->setName("line");
    line->setPosition(0.0f, y);
    strip->addChild(line);
    return line;
}

} // namespace

void ChatView::createTitleStrip() {
    _titleStrip = createStrip(kMinFullWidth);
    // The title strip is placed by its top edge, so a position at the panel's height puts it just
    // inside the panel.
    _titleStrip->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    addLine(_titleStrip, engine::Color4B(0, 0, 0, 255), kMinFullWidth, 2.0f, 0.0f);
    _tabBar = MenuLayoutBoxHorizontal::create(kTabSpacing);
    _tabBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _titleStrip->addChild(_tabBar, 1);
    addChild(_titleStrip, 2);
}

void ChatView::createBottomStrip() {
    _bottomStrip = createStrip(kMinFullWidth);
    _bottomStrip->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    // One unit high and one unit below the strip's top, so the line forms its upper edge.
    addLine(_bottomStrip, engine::Color4B(128, 128, 128, 255), kMinFullWidth, 1.0f, kStripHeight - 1.0f);
    engine::Label* text = engine::Label::createWithSystemFont(
        LocalizationSystem::getInstance()->getLocalizedString("LS_TAP_FOR_MESSAGE"), "Roboto-Bold", 30.0f);
    text->setName("text");
    text->setTextColor(engine::Color4B(0, 0, 0, 255));
    text->enableShadow(engine::Color4B(128, 128, 128, 255), engine::Size(1.0f, -1.0f));
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _bottomStrip->addChild(text, 1);
    addChild(_bottomStrip, 2);
}

void ChatView::setSizeMax(const engine::Size& size) {
    _sizeMax = size;
    for (engine::LayerColor* strip : {_titleStrip, _bottomStrip}) {
        strip->setContentSize(engine::Size(size.width, kStripHeight));
        if (engine::Node* line = strip->getChildByName("line")) {
            // The width follows the panel while each line keeps the thickness it was made with.
            line->setContentSize(engine::Size(size.width, line->getContentSize().height));
        }
    }
    _tabBar->setPosition(size.width * 0.5f, kStripHeight * 0.5f);
    if (engine::Node* text = _bottomStrip->getChildByName("text")) {
        text->setPosition(size.width * 0.5f, kStripHeight * 0.5f);
    }
}

// ---- Channels.

const ChatView::Slot* ChatView::slot(int channel) const {
    // The range test comes before the array is indexed. A slot is filled with both list and tab or
    // not at all, so a caller that gets one may use either without a test.
    if (!isChannel(channel) || !_slots[static_cast<size_t>(channel)].list) {
        return nullptr;
    }
    return &_slots[static_cast<size_t>(channel)];
}

ChatScrollView* ChatView::getList(int channel) const {
    const Slot* s = slot(channel);
    return s ? s->list : nullptr;
}

// A list that is not a scroll view shows every message already.
void ChatView::scrollToBottom(int channel) {
    if (auto* list = dynamic_cast<engine::ui::ScrollView*>(static_cast<engine::Node*>(getList(channel)))) {
        list->jumpToBottom();
    }
}

ButtonToggle* ChatView::getTab(int channel) const {
    const Slot* s = slot(channel);
    return s ? s->tab : nullptr;
}

std::vector<ButtonToggle*> ChatView::getTabs() const {
    std::vector<ButtonToggle*> tabs;
    // Taken from the tab bar's children, so the tabs come in the order they were added, not by
    // channel number.
    for (engine::Node* child : _tabBar->getChildren()) {
        if (auto* tab = dynamic_cast<ButtonToggle*>(child)) {
            tabs.push_back(tab);
        }
    }
    return tabs;
}

void ChatView::removeAllChannels() {
    for (Slot& s : _slots) {
        if (s.list) {
            s.list->removeFromParent();
        }
        if (s.tab) {
            s.tab->removeFromParent();
        }
        // Cleared at once, since the list and tab may be gone after leaving their parents.
        s = Slot();
    }
}

void ChatView::reloadAllChannels() {
    // Asked for by a service the panel's own set-up makes before the tab bar exists.
    if (!_tabBar) {
        return;
    }
    // The old lists leave first; addChannel() would otherwise overwrite their slots and leave them
    // on the panel.
    removeAllChannels();
    ChatMessageCache* store = ChatMessageCache::getInstance();
    LocalizationSystem* localization = LocalizationSystem::getInstance();
    std::vector<std::pair<int, std::string>> tabs;
    // The order here is the order of the tabs. Three are fixed, and the clan and admin tabs join
    // if the store enables them, giving three to five.
    tabs.emplace_back(CHAT_CHANNEL_LANGUAGE,
                      localization->getLanguageDisplayName(GamePlayer::getInstance()->getChatLang()));
    tabs.emplace_back(CHAT_CHANNEL_PRIVATE, localization->getLocalizedString("LS_CHAT_PRIVATE_MARK"));
    tabs.emplace_back(CHAT_CHANNEL_GLOBAL, localization->getLocalizedString("LS_CHAT_GLOBAL"));
    if (store->isChannelEnabled(CHAT_CHANNEL_CLAN)) {
        tabs.emplace_back(CHAT_CHANNEL_CLAN, localization->getLocalizedString("LS_CHAT_CLAN"));
    }
    if (store->isChannelEnabled(CHAT_CHANNEL_ADMIN)) {
        tabs.emplace_back(CHAT_CHANNEL_ADMIN, localization->getLocalizedString("LS_CHAT_ADMIN"));
    }
    _sizeMin = engine::Size(kBarWidth, kBarHeight);
    // Set before the channels are added, because each list takes its full size from _sizeMax.
    setSizeMax(engine::Size(std::max(kMinFullWidth, kWidthPerTab * static_cast<float>(tabs.size())), _winSize.height));
    for (const auto& [channel, title] : tabs) {
        addChannel(channel, title);
    }
    // Needs the new slots in place; it picks the channel the store remembers, so a rebuild keeps
    // the player's tab.
    setChannel(store->getChannel());
    // The factor is unchanged but the full size may not be. With k equal to _k neither strip
    // condition holds, so the strips stay as they are.
    applyKFactor(_k);
}

void ChatView::addChannel(int channel, const std::string& title) {
    if (!isChannel(channel)) {
        KVLog("ChatView::addChannel() -> invalid channel [%d]", channel);
        return;
    }
    ChatScrollView* list = ChatScrollView::create(this, static_cast<ChatChannel>(channel));
    ButtonToggle* tab = createChannelButton(title, channel);
    // Nothing has been attached or stored yet, so a failure leaves the slot empty; what was made
    // is autoreleased.
    if (!list || !tab) {
        return;
    }
    list->setVisible(false);
    list->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // From the bar's size at its centre (k 0) to the column between the strips (k 1).
    const engine::Size full(_sizeMax.width, _sizeMax.height - 2.0f * kStripHeight);
    list->setSizeMinMax(_sizeMin, full);
    list->setPosMinMax(engine::Vec2(_sizeMin.width * 0.5f, _sizeMin.height * 0.5f),
                       engine::Vec2(full.width * 0.5f, kStripHeight + full.height * 0.5f));
    // Sizes and limits are set before messages arrive, as the list uses its full width for
    // separators and layout.
    list->setKFactor(_k);
    addChild(list, 1);
    // Filled before the store is asked for messages, so that an answer passed to addMessages()
    // finds its list.
    _slots[static_cast<size_t>(channel)] = Slot{channel, list, tab};

    ChatMessageCache* store = ChatMessageCache::getInstance();
    list->addMessages(store->getMessages(channel), true);
    tab->setLabelNumber(store->getUnreadCount(channel));
    _tabBar->addChild(tab);
    // The stored messages are already shown; 0 asks for the newest page.
    store->requestMessages(channel, 0);
}

ButtonToggle* ChatView::createChannelButton(const std::string& title, int channel) {
    ButtonToggle* tab = ButtonToggle::create("", "", kTabOffFrame, kTabOnFrame);
    if (!tab) {
        return nullptr;
    }
    tab->setToggleTitles(title, title);
    // A tap must not flip the tab by itself: setChannel() sets the states, so tapping the shown
    // tab leaves it on.
    tab->toggleOnTouch = false;
    const float titleWidth = tab->getTitleLabel() ? tab->getTitleLabel()->getContentSize().width : 0.0f;
    tab->setWidth(std::max(titleWidth + kTabPadding, kTabMinWidth));
    // The tag carries the channel number to btnChannelTapped().
    tab->setTag(channel);
    tab->setBlick(kTabBlickFrame);
    tab->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    tab->addClickEventListener([this](engine::Ref* sender) { btnChannelTapped(sender); });
    return tab;
}

void ChatView::setChannel(int channel) {
    // Turned off before the new one is turned on, so choosing the same channel again ends with it
    // shown. After a rebuild the old channel may have no slot.
    if (const Slot* old = slot(_channel)) {
        old->list->setVisible(false);
        old->tab->setToggleState(false);
    }
    _channel = channel;
    ChatMessageCache* store = ChatMessageCache::getInstance();
    store->setChannel(channel);
    if (const Slot* shown = slot(channel)) {
        shown->list->setVisible(true);
        shown->tab->setToggleState(true);
        // applyKFactor() resizes just the shown list, so a list that was hidden catches up with
        // the present factor here.
        shown->list->setKFactor(_k);
        shown->list->chatModeChanged();
    }
    store->updateLastReadMsgID(channel);
    if (engine::Node* text = _bottomStrip->getChildByName("text")) {
        // A tap on the private tab opens no input, so the hint to tap is hidden there.
        text->setVisible(channel != CHAT_CHANNEL_PRIVATE);
    }
}

void ChatView::btnChannelTapped(engine::Ref* button) {
    auto* tab = dynamic_cast<engine::Node*>(button);
    if (!tab) {
        return;
    }
    // An open input or menu belongs to the channel being left, so it closes before the switch.
    closeMenuAndInput();
    KVLog("btnChannelTapped() -> %i", tab->getTag());
    setChannel(tab->getTag());
}

// ---- The store's updates.

void ChatView::setUnreadedCount(int channel, int count) {
    if (const Slot* s = slot(channel)) {
        s->tab->setLabelNumber(count);
    }
}

void ChatView::clearMessages(int channel) {
    if (const Slot* s = slot(channel)) {
        s->list->clearMessages();
    }
}

void ChatView::addMessages(int channel, const std::vector<ChatMessageData*>& messages, bool atEnd) {
    if (const Slot* s = slot(channel)) {
        s->list->addMessages(messages, atEnd);
    }
}

void ChatView::updateMessage(int channel, int msgID) {
    KVLog("ChatView::updateMessage ch:%d [%d]", channel, msgID);
    if (const Slot* s = slot(channel)) {
        s->list->updateMessage(msgID);
    }
}

void ChatView::updateMessageDeleted(int channel, int msgID) {
    KVLog("ChatView::updateMessageDeleted ch:%d [%d]", channel, msgID);
    if (const Slot* s = slot(channel)) {
        // Passing true makes the list lay itself out again even if no widget reports a change.
        s->list->updateMessageDeleted(msgID, true);
    }
}

// ---- Size factor and strips.

void ChatView::applyKFactor(float k) {
    // A straight blend of the two places: at k 0.25 the panel is a quarter of the way from the
    // bar's position to the full one.
    setPosition(_barPosition * (1.0f - k) + _fullPosition * k);
    const engine::Size size(_sizeMin.width + (_sizeMax.width - _sizeMin.width) * k,
                            _sizeMin.height + (_sizeMax.height - _sizeMin.height) * k);
    setContentSize(size);
    _background->setContentSize(
        engine::Size(size.width + kBackgroundMargin.width, size.height + kBackgroundMargin.height));
    _background->setPosition(size.width * 0.5f, size.height * 0.5f);
    if (const Slot* shown = slot(_channel)) {
        shown->list->setKFactor(k);
    }
    // Compares with the previous factor, so _k must be updated last. Going from 0.94 to 0.96 shows
    // the strips and from 1 to 0.99 hides them, while growing from 0.5 to 0.6 does neither.
    if (k > std::max(_k, kStripsFromK)) {
        showTopAndBottomBoxes(true);
    } else if (k < std::min(_k, 1.0f)) {
        showTopAndBottomBoxes(false);
    }
    _k = k;
}

void ChatView::showTopAndBottomBoxes(bool shown) {
    // applyKFactor() may ask on every frame of a tween; without this test each frame would restart
    // the slide.
    if (_stripsShown == shown) {
        return;
    }
    _stripsShown = shown;
    _titleStrip->stopAllActions();
    _bottomStrip->stopAllActions();
    // The strips show only about the full size, so they line up with the full column's top.
    const float top = _sizeMax.height;
    // The title strip hangs from its top edge, so one strip height higher puts it entirely above
    // the panel.
    const float aboveTop = top + kStripHeight;
    if (shown) {
        _titleStrip->setVisible(true);
        _titleStrip->setPosition(0.0f, aboveTop);
        _titleStrip->runAction(engine::MoveTo::create(kStripSeconds, engine::Vec2(0.0f, top)));
        _bottomStrip->setVisible(true);
        _bottomStrip->setPosition(0.0f, -kStripHeight);
        _bottomStrip->runAction(engine::MoveTo::create(kStripSeconds, engine::Vec2(0.0f, 0.0f)));
        return;
    }
    // Hidden at the end of the sequence, so the strip stays visible while it slides out.
    _titleStrip->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kStripSeconds, engine::Vec2(0.0f, aboveTop)), engine::Hide::create()}));
    _bottomStrip->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kStripSeconds, engine::Vec2(0.0f, -kStripHeight)), engine::Hide::create()}));
}

// Receives each step of the panel's tweens; the key tells whether the value is the size factor or
// the anchor's x.
void ChatView::updateTweenAction(float value, const std::string& key) {
    if (key == kKFactorKey) {
        applyKFactor(value);
    } else if (key == kAnchorPointXKey) {
        setAnchorPoint(engine::Vec2(value, 0.5f));
    }
}

// ---- Opening and closing.

void ChatView::open(bool opened) {
    // A bar still sliding in starts its slide again from where it is, and a collapsing panel grows
    // again from its present size. A request to close does nothing unless isOpened() holds.
    if (opened && (_mode == kModeClosed || _mode == kModeBarIn)) {
        startShowBarAction();
    } else if (opened && (_mode == kModeCollapsing || _mode == kModeBar)) {
        expand();
    } else if (!opened && isOpened()) {
        collapse();
    }
}

void ChatView::show(bool shown) {
    // A tween left running would go on changing the size or anchor after the jump to the end
    // state.
    stopActions();
    if (shown) {
        markShownChannelRead();
        applyKFactor(1.0f);
        setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        setMode(kModeOpen);
        // Asked for directly, because applyKFactor(1) does not do so when the factor was already
        // 1.
        showTopAndBottomBoxes(true);
        setVisible(true);
        return;
    }
    putAway();
}

void ChatView::putAway() {
    // Also puts back the position, which a swipe has moved, since applyKFactor() sets it from the
    // factor.
    applyKFactor(0.0f);
    setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    setMode(kModeClosed);
    // Needed when the factor was already 0, where applyKFactor() sees no decrease and leaves the
    // strips alone.
    showTopAndBottomBoxes(false);
    setVisible(false);
}

void ChatView::startShowBarAction() {
    AudioManager::getInstance()->playEffect(kScrollSound);
    setMode(kModeBarIn);
    stopActions();
    setVisible(true);
    // Starts from the present anchor, so a bar caught halfway out does not jump. When it arrives,
    // the callback goes straight on to expand().
    runAction(engine::Sequence::create(
        {engine::EaseOut::create(
             engine::ActionTween::create(kBarSlideSeconds, kAnchorPointXKey, getAnchorPoint().x, 0.0f), kBarEaseRate),
         engine::CallFunc::create([this]() {
             setMode(kModeBar);
             expand();
         })}));
}

void ChatView::expand() {
    markShownChannelRead();
    stopActions();
    setMode(kModeExpanding);
    runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::ActionTween::create(1.0f - _k, kKFactorKey, _k, 1.0f), kSizeEaseRate),
         engine::CallFunc::create([this]() { setMode(kModeOpen); })}));
}

void ChatView::collapse() {
    AudioManager::getInstance()->playEffect(kScrollSound);
    stopActions();
    setMode(kModeCollapsing);
    // Unlike growing, this takes the full kCollapseSeconds from whatever factor it starts at.
    runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::ActionTween::create(kCollapseSeconds, kKFactorKey, _k, 0.0f), kSizeEaseRate),
         engine::CallFunc::create([this]() {
             setMode(kModeBar);
             startHideBarAction();
         })}));
}

void ChatView::startHideBarAction() {
    stopActions();
    // Counts as closed while the bar is still sliding out, so open(true) in that time turns it
    // round. Hide then runs at the end of the slide.
    setMode(kModeClosed);
    setVisible(true);
    runAction(engine::Sequence::create(
        {engine::EaseIn::create(
             engine::ActionTween::create(kBarSlideSeconds, kAnchorPointXKey, getAnchorPoint().x, 1.0f), kBarEaseRate),
         engine::Hide::create()}));
}

void ChatView::setMode(int mode) {
    _mode = mode;
    for (const Slot& s : _slots) {
        if (s.list) {
            s.list->chatModeChanged();
        }
    }
    if (mode == kModeOpen && _pendingAction) {
        // Moved out and cleared before the call, so an action that changes the mode or queues
        // another neither runs twice nor loses the new one. The lists have already been told of
        // the mode.
        std::function<void()> action = std::move(_pendingAction);
        _pendingAction = nullptr;
        action();
    }
}

void ChatView::stopActions() {
    // Stopping the panel's actions does not stop its children's, so the strips are stopped one by
    // one.
    stopAllActions();
    _titleStrip->stopAllActions();
    _bottomStrip->stopAllActions();
}

void ChatView::markShownChannelRead() const { ChatMessageCache::getInstance()->updateLastReadMsgID(_channel); }

// ---- Every frame.

void ChatView::onEnter() {
    Widget::onEnter();
    scheduleUpdate();
}

void ChatView::update(float) {
    // Runs each frame, so an input or menu opened before the panel is fully open would be closed
    // at once; beginWritingPrivateMessage() waits for that reason.
    if (_mode != kModeOpen) {
        closeMenuAndInput();
    }
}

void ChatView::closeMenuAndInput() {
    ChatMessageMenu::closeIfExist();
    ChatInput::closeIfExist();
}

bool ChatView::isInputOrMenuOpen() { return ChatInput::_instance || ChatMessageMenu::_instance; }

// ---- Touches.

bool ChatView::hitsPanel(engine::Touch* touch) const {
    // Both ends of the step must lie on the panel, so a finger entering or leaving it does not
    // drag it.
    return hitTest(touch->getLocation()) && hitTest(touch->getPreviousLocation());
}

bool ChatView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!getParent() || !isOpened() || !Widget::onTouchBegan(touch, event)) {
        return false;
    }
    _touchTotalX = 0.0f;
    _touchTotalY = 0.0f;
    _followedX = 0.0f;
    // Noted when the finger goes down, because the input may close before it lifts; finishTap()
    // then knows that the tap was meant to dismiss it and opens no new one.
    _inputAliveAtTouch = ChatInput::_instance || ChatInput::wasAliveAtTimeAgo(kInputGrace);
    return true;
}

void ChatView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchMoved(touch, event);
    closeMenuAndInput();
    if (!isOpened() || !hitsPanel(touch)) {
        return;
    }
    const engine::Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
    _touchTotalX += delta.x;
    _touchTotalY += delta.y;
    // Movement to the left is negative. Until the total passes kSwipeStart the panel stays put, so
    // a slightly slanted scroll does not drag it.
    if (_touchTotalX >= -kSwipeStart) {
        return;
    }
    // Counts just the distance the panel itself has moved, without the part before the swipe
    // began, so that onTouchEnded() can undo it exactly.
    _followedX += delta.x;
    setPositionX(getPositionX() + delta.x);
    if (_followedX >= -kSwipeClose) {
        return;
    }
    stopActions();
    setMode(kModeSwipeClose);
    // Leaves past the left edge by the panel's full width; putAway() then hides it and restores
    // the bar's size, anchor and position.
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(kSwipeOutSeconds, engine::Vec2(-_sizeMax.width, getPositionY())),
         engine::CallFunc::create([this]() { putAway(); })}));
}

void ChatView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchEnded(touch, event);
    if (isOpened()) {
        // Moves back by what the panel followed: a drag of -30 gives a move of +30, and no drag
        // gives no move.
        runAction(
            engine::EaseBackOut::create(engine::MoveBy::create(kSnapBackSeconds, engine::Vec2(-_followedX, 0.0f))));
    }
    // The vertical limit keeps a scroll of the list from counting as a tap.
    const bool tap = _touchTotalX > -kSwipeStart && std::abs(_touchTotalY) < kTapVertical;
    if (!tap) {
        closeMenuAndInput();
        return;
    }
    finishTap();
}

void ChatView::finishTap() {
    // The first tap just dismisses what is open; it takes another to start writing.
    if (isInputOrMenuOpen()) {
        closeMenuAndInput();
        return;
    }
    // A private message needs a recipient, which a tap on the panel cannot give;
    // beginWritingPrivateMessage() supplies one.
    if (_inputAliveAtTouch || _channel == CHAT_CHANNEL_PRIVATE) {
        return;
    }
    ChatInputPublic::create(static_cast<ChatChannel>(_channel), nullptr);
}

void ChatView::onTouchCancelled(engine::Touch* touch, engine::Event* event) { Widget::onTouchCancelled(touch, event); }

// ---- Private messages and screen changes.

void ChatView::beginWritingPrivateMessage(int playerID) {
    closeMenuAndInput();
    if (engine::Node* topmost = GameLogic::getInstance()->getTopmost()) {
        // A copy, because closing a popup may remove it from the parent's children during the
        // loop.
        const std::vector<engine::Node*> children = topmost->getChildren();
        for (engine::Node* child : children) {
            if (auto* popup = dynamic_cast<MenuPopupPsd*>(child)) {
                popup->close();
            }
        }
    }
    open(true);
    setChannel(CHAT_CHANNEL_PRIVATE);
    // A panel already open can take the input now, as no later change to open would run a waiting
    // action.
    if (_mode == kModeOpen) {
        ChatInputPrivate::create(playerID, nullptr);
        return;
    }
    // Runs from setMode() when the panel is fully open. The id is captured by value, and a later
    // request replaces this one.
    _pendingAction = [playerID]() { ChatInputPrivate::create(playerID, nullptr); };
}

void ChatView::onSceneChange(engine::Node* node) {
    // On such a screen the panel keeps its old parent and does not move.
    if (!node || staysBehindOn(node)) {
        return;
    }
    // The parent may hold the last reference, so the panel holds itself until the new parent has
    // it.
    retain();
    removeFromParentAndCleanup(false);
    node->addChild(this, kZ);
    Helper::resetTouchEventsRecursively(this);
    // Arrives on the new screen closed and hidden, whatever it was doing, with its running actions
    // stopped.
    show(false);
    release();
}
