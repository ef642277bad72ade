/*
 * Runs the life of a banner at the window's top edge, from its entry to its removal. Derived kinds
 * call init() for the background and then showContent(), which lays out the content, starts the
 * lifetime and slides the banner in. From then on update() counts down while the touch handlers
 * collect an upward drag in _drag. Expiry and a long swipe end in closeUp(), a tap in closeDown().
 * Both switch touches off, and the touch handlers read that as the sign that the banner is
 * leaving. A scene change moves the same banner to the new node with its remaining lifetime.
 */
#include "community/MenuInviteTop.h"

#include "battle/scene/BattleScene.h"
#include "community/ChatView.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "ui/MenuLabelStyle.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVertical.h"
#include "ui/MenuMemberClanIcon.h"
#include "ui/MenuMemberIcon.h"
#include "ui/MenuSimple.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kFleetRowSpacing = 5.0f;
constexpr float kFleetNameSize = 28.0f;
constexpr float kFleetEmblemScale = 0.5f;
constexpr float kInviteTextSize = 22.0f;
constexpr float kInviterNameSize = 20.0f;
constexpr float kInviterRowSpacing = 6.0f;
constexpr float kInviterAvatarSize = 64.0f;

} // namespace

// Each banner listens for scene changes from construction to destruction, whether or not it is on
// screen.
MenuInviteTop::MenuInviteTop() { GameLogic::getInstance()->addSceneChangeListener(this); }

MenuInviteTop::~MenuInviteTop() {
    // Asks for an existing instance only, so a banner destroyed late, during shutdown, does not
    // create the game logic anew.
    if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
        logic->deleteSceneChangeListener(this);
    }
}

std::string MenuInviteTop::getDescription() const { return "MenuInviteTop"; }

// 4.5 gives 5 and 4.4 gives 4.
int MenuInviteTop::roundedSeconds(float lifetime) { return static_cast<int>(lifetime + 0.5f); }

// The cast cuts towards zero: 4.9 gives 4, and a lifetime slightly below zero, such as -0.01,
// gives 0 and not -1.
int MenuInviteTop::truncatedSeconds(float lifetime) { return static_cast<int>(lifetime); }

bool MenuInviteTop::init(const std::string& background, const engine::Size& size) {
    _winSize = engine::Director::getInstance()->getWinSize();
    // Kept as the lower limit that doLayout() applies when the content is smaller.
    _minSize = size;
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    // closeDown() fades the banner node alone; its children follow only because every level down
    // to the labels passes its opacity on.
    setCascadeOpacityEnabled(true);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The atlas is loaded only when the frame is not cached yet.
    if (!frames->findSpriteFrame(background)) {
        frames->addSpriteFramesWithFile(kAtlas);
    }
    engine::ui::Scale9Sprite* sprite = engine::ui::Scale9Sprite::createWithSpriteFrameName(background);
    // Without its picture the banner gets a plain node, so the layout and the content still have a
    // parent to work with.
    _background = sprite ? static_cast<engine::Node*>(sprite) : engine::Node::create();
    _background->setCascadeOpacityEnabled(true);
    // Set explicitly because a plain node and a sprite start with different anchors, and the
    // position below expects the centre.
    _background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _background->setContentSize(size);
    _background->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(_background);
    setContentSize(_background->getContentSize());
    return true;
}

void MenuInviteTop::addContent(engine::Node* node) {
    if (_content) {
        _content->removeFromParent();
        _content = nullptr;
    }
    // Passing null just takes the old content off; the banner keeps its present size.
    if (!node) {
        return;
    }
    _content = node;
    _background->addChild(node);
    doLayout();
}

void MenuInviteTop::showContent(engine::Node* content, float lifetime) {
    addContent(content);
    _lifetime = lifetime;
    // Must follow addContent(), because the start position and the distance come from the size
    // that the layout has just set.
    doStartAnimation();
    AudioManager::getInstance()->playEffect(kSound);
}

void MenuInviteTop::doLayout() {
    const engine::Size content = _content ? _content->getContentSize() : engine::Size();
    // With a minimum of 300 x 80 and content of 320 x 50, the width becomes 340 and the height
    // stays 80.
    const engine::Size size(std::max(_minSize.width, content.width + 2.0f * kContentMargin),
                            std::max(_minSize.height, content.height + 2.0f * kContentMargin));
    _background->setContentSize(size);
    _background->setPosition(size.width * 0.5f, size.height * 0.5f);
    setContentSize(size);
    if (_content) {
        _content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The content rests on the bottom margin instead of being centred: 50 high, it sits at y
        // 35, and spare height is left above it.
        _content->setPosition(size.width * 0.5f, content.height * 0.5f + kContentMargin);
    }
}

void MenuInviteTop::doStartAnimation() {
    const engine::Size size = getContentSize();
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Starts just out of sight. In a window 640 high, a banner of 80 starts with its centre at 680
    // and ends at 600, its top edge level with the window's.
    setPosition(_winSize.width * 0.5f, _winSize.height + size.height * 0.5f);
    runAction(engine::EaseBackOut::create(engine::MoveBy::create(kSlideInSeconds, engine::Vec2(0.0f, -size.height))));
}

void MenuInviteTop::onEnter() {
    Widget::onEnter();
    // Paired with onExit(), so the countdown runs only while the banner is on stage and resumes
    // after a move to another node.
    scheduleUpdate();
}

void MenuInviteTop::onExit() {
    unscheduleUpdate();
    Widget::onExit();
}

void MenuInviteTop::update(float dt) {
    // The guard makes expiry happen once, in the frame that crosses zero. A banner given a
    // lifetime of 0 or less does not expire by itself.
    if (_lifetime > 0.0f) {
        _lifetime -= dt;
        if (_lifetime <= 0.0f) {
            closeUp();
        }
    }
    if (!_countdown) {
        return;
    }
    // Both this and the text come from virtual methods, so a kind can round or word its countdown
    // differently. With the cut used here, a lifetime of 5 shows 4 after the first frame.
    const int seconds = countdownSeconds(_lifetime);
    // The label is rewritten only when the whole second changes, not in every frame.
    if (seconds != _secondsShown) {
        _countdown->setString(formatCountdown(seconds));
        _secondsShown = seconds;
    }
}

void MenuInviteTop::closeUp() {
    // Stops the rest of a swipe from moving the banner and its release from confirming it.
    setTouchEnabled(false);
    runAction(
        engine::Sequence::create({engine::MoveBy::create(kCloseUpSeconds, engine::Vec2(0.0f, getContentSize().height)),
                                  engine::RemoveSelf::create()}));
    AudioManager::getInstance()->playEffect(kSound);
}

void MenuInviteTop::closeDown() {
    // A second tap during the fade must not confirm again.
    setTouchEnabled(false);
    runAction(engine::Sequence::create({engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()}));
}

void MenuInviteTop::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void MenuInviteTop::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchEnded(touch, event);
    if (!isTouchEnabled()) {
        // Already on its way out after a long swipe.
        return;
    }
    // The exact comparison holds because _drag only grows by upward moves and springBack() resets
    // it to 0. A touch that moved only downwards therefore still counts as a tap.
    if (_drag == 0.0f) {
        onConfirmTouch();
        closeDown();
        return;
    }
    springBack();
}

// A cancelled touch never confirms, even without any drag; the banner just returns to its place.
void MenuInviteTop::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchCancelled(touch, event);
    if (isTouchEnabled()) {
        springBack();
    }
}

bool MenuInviteTop::calculateCurrAndPrevTouchPoints(engine::Touch* touch, engine::Vec2& current,
                                                    engine::Vec2& previous) const {
    // Both points are tested, so a move that enters or leaves the banner is dropped as a whole and
    // does not cause a jump.
    if (!hitTest(touch->getLocation()) || !hitTest(touch->getPreviousLocation())) {
        return false;
    }
    current = convertToNodeSpace(touch->getLocation());
    previous = convertToNodeSpace(touch->getPreviousLocation());
    return true;
}

void MenuInviteTop::handleMoveLogic(engine::Touch* touch) {
    engine::Vec2 current;
    engine::Vec2 previous;
    if (!isTouchEnabled() || !calculateCurrAndPrevTouchPoints(touch, current, previous)) {
        return;
    }
    if (current.y <= previous.y) {
        return;
    }
    // The banner itself moves during the drag, but both points were converted at the same
    // position, so their difference is the finger's own movement.
    const float dy = current.y - previous.y;
    _drag += dy;
    setPositionY(getPositionY() + dy);
    // Moves of 25 and 10 make 35, and letting go then springs back; a further 6 makes 41 and
    // closes the banner while the finger is still down.
    if (_drag > kSwipeToClose) {
        closeUp();
    }
}

void MenuInviteTop::springBack() {
    // Undoes exactly the distance dragged, so _drag may be cleared only after the action has taken
    // its value.
    runAction(engine::EaseBackOut::create(engine::MoveBy::create(kSpringBackSeconds, engine::Vec2(0.0f, -_drag))));
    _drag = 0.0f;
}

void MenuInviteTop::onSceneChange(engine::Node* node) {
    if (!node || BattleScene::_instance || ChatView::staysBehindOn(node)) {
        return;
    }
    // Leaving the parent may drop the last reference, so the banner holds itself until the new
    // node has taken it.
    retain();
    // Passing false keeps the banner's running actions, so a slide or fade under way carries on
    // under the new parent.
    removeFromParentAndCleanup(false);
    node->addChild(this, kZ);
    Helper::resetTouchEventsRecursively(this);
    release();
}

engine::Label* MenuInviteTop::createTextInBox(const std::string& key, float fontSize, const engine::Size& size) {
    MenuLabelStyle::Style style;
    style.font = "Roboto-Regular";
    style.size = fontSize;
    style.colour = engine::Color4B(0, 0, 0, 255);
    style.outline = false;
    style.shadow = engine::Size(1.0f, -1.0f);
    style.shadowColour = engine::Color4B(255, 255, 255, 255);
    engine::Label* label =
        MenuLabelStyle::createLabel(LocalizationSystem::getInstance()->getLocalizedString(key), style);
    label->setDimensions(size.width, size.height);
    label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return label;
}

engine::Node* MenuInviteTop::createFleetIconAndName(int icon, const std::string& name) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kFleetRowSpacing);
    row->setCascadeOpacityEnabled(true);
    // An icon of 0 or less means no emblem, and the row then holds the name alone.
    if (icon > 0) {
        if (MenuMemberClanIcon* emblem = MenuMemberClanIcon::create(icon, 0.0f)) {
            emblem->setScale(kFleetEmblemScale);
            row->addChild(emblem);
        }
    }
    MenuLabelStyle::Style style;
    style.size = kFleetNameSize;
    style.outline = false;
    style.shadow = engine::Size(2.0f, -2.0f);
    row->addChild(MenuLabelStyle::createLabel(name, style));
    return row;
}

engine::Node* MenuInviteTop::createDelimiterLineHorizontalBlack(float width) {
    engine::Node* line = MenuSimple::createDelimiterLineHorizontalBlack(width);
    // Needed for the line to fade along with the banner in closeDown().
    line->setCascadeOpacityEnabled(true);
    return line;
}

std::string MenuInviteTop::acceptCountdownText(int seconds) {
    LocalizationSystem* strings = LocalizationSystem::getInstance();
    char text[256];
    // Text that does not fit is cut to 255 bytes. The temporary strings behind c_str() live until
    // the call has finished.
    std::snprintf(text, sizeof(text), "%s (%d %s)", strings->getLocalizedString("LS_ACCEPT").c_str(), seconds,
                  strings->getLocalizedString("LS_TIME_SHORT_SECONDS").c_str());
    return text;
}

engine::Label* MenuInviteTop::createAcceptLabel() {
    // An empty size sets no box, so the label takes the size of its text.
    return createTextInBox("LS_ACCEPT", kInviteTextSize, engine::Size());
}

void MenuInviteTop::setCountdown(engine::Label* label, int secondsShown) {
    // Stored without a retain, so the label has to stay within the banner's content for as long as
    // update() runs.
    _countdown = label;
    // This should be what the label shows now. With a number the countdown cannot give, such as
    // -1, the first update() replaces the starting text.
    _secondsShown = secondsShown;
}

engine::Node* MenuInviteTop::createInviterRow(int icon, int paid, const std::string& textKey, float wrap,
                                              const std::string& name, const engine::Color4B& nameColour) {
    MenuLayoutBoxHorizontal* row = MenuLayoutBoxHorizontal::create(kInviterRowSpacing);
    row->setCascadeOpacityEnabled(true);
    if (MenuMemberIcon* avatar = MenuMemberIcon::create(icon, paid, kInviterAvatarSize)) {
        row->addChild(avatar);
    }
    MenuLayoutBoxVertical* texts = MenuLayoutBoxVertical::create(0.0f);
    texts->setHAlign(MenuLayoutBox::HLeft);
    texts->setCascadeOpacityEnabled(true);
    // A height of 0 lets the text wrap at the given width and grow downwards.
    engine::Label* text = createTextInBox(textKey, kInviteTextSize, engine::Size(wrap, 0.0f));
    // createTextInBox() centres its text; here it has to line up with the name below it.
    text->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    texts->addChild(text);
    MenuLabelStyle::Style style;
    style.size = kInviterNameSize;
    style.colour = nameColour;
    style.outline = false;
    texts->addChild(MenuLabelStyle::createLabel(name, style));
    row->addChild(texts);
    return row;
}
