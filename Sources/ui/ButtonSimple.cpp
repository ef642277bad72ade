/*
 * Adds press feedback, long touches, custom hit areas and decorations to the engine's button. The
 * press-state hooks go through handlePressState, which hides the shadow, plays the sound and runs
 * one sequence that grows the button and, if not stopped in time, ends in longTouchAction. Leaving
 * the highlighted state stops that sequence. _longTouchFired belongs to one touch: onTouchBegan
 * clears it and longTouchAction sets it. Decorations are child nodes held by plain pointers, while
 * the touch mask and polygon are retained and released here. The open and idle animations are
 * static, so other node types can run them.
 */
#include "ui/ButtonSimple.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Label.h"
#include "engine/ProgressTimer.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UIScale9Sprite.h"
#include "foundation/AudioManager.h"
#include "foundation/GameLogic.h"
#include "ui/BitMap.h"
#include "ui/PolygonNode.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr const char* kPressSound = "sounds/ui/light_typing.ogg";
constexpr const char* kLongTouchSound = "sounds/ui/heavy_button_click.ogg";
constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
constexpr const char* kBadgeFrame = "menu_button_label.png";
constexpr float kTitleFontSize = 22.0f;
constexpr float kBadgeFontSize = 22.0f;
constexpr float kBadgeStartScale = 0.1f;
constexpr float kBadgeFadeIn = 0.5f;
constexpr float kBadgeGrow = 1.0f;
// The badge falls out of sight when it goes.
constexpr float kBadgeDrop = -100.0f;
constexpr float kBadgeDropDuration = 1.0f;
constexpr float kBadgeFadeOut = 0.5f;
// Appear bounce: a dip to 0.9 and a bounce back, stretched by up to half at random
// so that a row of buttons does not move in step.
constexpr float kAppearDipScale = 0.9f;
constexpr float kAppearDipDuration = 0.25f;
constexpr float kAppearBounceDuration = 0.5f;
constexpr float kAppearEaseRate = 4.0f;
constexpr float kOpenDuration = 0.8f;
constexpr float kIdleMaxBob = 5.0f;
constexpr float kIdleStepDuration = 2.0f;
constexpr float kIdleJitter = 0.2f;

float random01() { return engine::Random::presentation().nextFloat01(); }

float applicationTime() {
    GameLogic* logic = GameLogic::getInstanceIfExists();
    return logic ? logic->_time : 0.0f;
}

void playSound(const std::string& path) {
    if (!path.empty()) {
        AudioManager::getInstance()->playEffect(path);
    }
}

engine::Vec2 worldOrigin(const engine::Node* node) { return node->convertToWorldSpace(engine::Vec2()); }

} // namespace

ButtonSimple::ButtonSimple() = default;

ButtonSimple* ButtonSimple::create() { return create("", "", "", engine::ui::TextureResType::PLIST); }

ButtonSimple* ButtonSimple::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                   engine::ui::TextureResType type) {
    auto* button = new (std::nothrow) ButtonSimple();
    if (button && button->init(normal, selected, disabled, type)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

// Only the mask and the polygon are retained by this class; the sprite, label and timer members
// are plain pointers and must not be released here.
ButtonSimple::~ButtonSimple() {
    if (_touchPixels) {
        _touchPixels->release();
    }
    if (_touchPolygon) {
        _touchPolygon->release();
    }
}

bool ButtonSimple::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                        engine::ui::TextureResType type) {
    if (!Button::init(normal, selected, disabled, type)) {
        return false;
    }
    _soundPress = kPressSound;
    _soundLongTouch = kLongTouchSound;
    setPressedActionEnabled(false);
    if (!getRendererClicked() && !normal.empty()) {
        loadTexturePressed(normal, type);
    }
    Button::setTitleFontSize(kTitleFontSize);
    Button::setTitleFontName("Roboto-Regular");
    setCascadeOpacityEnabled(true);
    // One factor stretches both halves and keeps their 1:2 ratio. A draw of 0.5 gives 1.25: a dip
    // of 0.3125 s and a bounce of 0.625 s.
    const float stretch = 1.0f + 0.5f * random01();
    engine::Action* appear = engine::Sequence::create(
        {engine::EaseIn::create(engine::ScaleTo::create(kAppearDipDuration * stretch, kAppearDipScale),
                                kAppearEaseRate),
         engine::EaseBounceOut::create(engine::ScaleTo::create(kAppearBounceDuration * stretch, 1.0f))});
    // The tag lets setScaleAnimationsDisabled stop this bounce alone and leave other actions
    // running.
    appear->setTag(kAppearActionTag);
    runAction(appear);
    return true;
}

std::string ButtonSimple::getDescription() const { return "ButtonSimple"; }

// ---- Title and size.

void ButtonSimple::setTitleText(const std::string& text) {
    if (getTitleText() == text) {
        return;
    }
    Button::setTitleText(text);
    engine::Label* title = getTitleLabel();
    title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = getContentSize();
    const engine::Size titleSize = title->getBoundingBox().size;
    // A title can enlarge the button but not shrink it. With a 100 x 40 button and a 170 x 24
    // title, the width is the largest of 180, 100 and 190, so 190, and the height the larger of 40
    // and 34, so 40.
    setContentSize(engine::Size(std::max({kMinTitleWidth, size.width, titleSize.width + kTitlePaddingX}),
                                std::max(size.height, titleSize.height + kTitlePaddingY)));
}

void ButtonSimple::setTitleFontName(const std::string& name) {
    Button::setTitleFontName(name);
    onSizeChanged();
}

void ButtonSimple::setContentSize(const engine::Size& size) {
    const engine::Size image = getNormalTextureSize();
    Button::setContentSize(engine::Size(std::max(image.width, size.width), std::max(image.height, size.height)));
    // The strip keeps its own height and hangs from the top edge by its top-left anchor, so a new
    // size changes only its width and its y.
    if (_blickSprite) {
        const engine::Size& own = getContentSize();
        _blickSprite->setPreferredSize(engine::Size(own.width, _blickSprite->getContentSize().height));
        _blickSprite->setPosition(0.0f, own.height);
    }
}

void ButtonSimple::setWidth(float width) { setContentSize(engine::Size(width, getContentSize().height)); }

void ButtonSimple::setColor(const engine::Color3B& colour) {
    if (engine::Sprite* normal = getRendererNormal()) {
        normal->setColor(colour);
    }
}

void ButtonSimple::setOpacity(uint8_t opacity) {
    Button::setOpacity(opacity);
    // The shadow stays at half strength, rounded down: 255 gives 127. updateShadowSprite takes the
    // same half.
    if (_shadowSprite) {
        _shadowSprite->setOpacity(static_cast<uint8_t>(opacity / 2));
    }
    if (_progressTimer) {
        _progressTimer->setOpacity(opacity);
    }
}

void ButtonSimple::onSizeChanged() {
    Button::onSizeChanged();
    engine::Sprite* normal = getRendererNormal();
    if (!normal) {
        return;
    }
    for (engine::ui::Scale9Sprite* part : {_shadowSprite, _coverSprite}) {
        if (part) {
            part->setPreferredSize(normal->getContentSize());
        }
    }
}

// ---- Enabling.

void ButtonSimple::setEnabled(bool enabled) {
    if (enabled == isEnabled()) {
        return;
    }
    Button::setEnabled(enabled);
    if (enabled) {
        // FadeIn starts from the present opacity, so without the zero an opaque button would show
        // no fade. The scale is lowered first for the same reason, and both actions run side by
        // side for 0.25 s.
        setOpacity(0);
        runAction(engine::FadeIn::create(kEnableDuration));
        if (!_scaleAnimationsDisabled) {
            setScale(kEnableStartScale);
            runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(kEnableDuration, 1.0f)));
        }
    }
    setBright(enabled);
}

void ButtonSimple::setScaleAnimationsDisabled(bool disabled) {
    _scaleAnimationsDisabled = disabled;
    if (disabled) {
        // A bounce cut short can leave the scale below 1, so it is put back by hand. Passing false
        // only clears the flag: the zoom scale stays 0.
        stopActionByTag(kAppearActionTag);
        setScale(1.0f);
        setZoomScale(0.0f);
    }
}

// ---- Touches.

bool ButtonSimple::hitTest(const engine::Vec2& worldPoint) const {
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    // The first area that is set decides alone, in the order mask, polygon, touchBounds, then the
    // widget's own test; a miss in the mask is not retried against the others. The stored offset
    // turns a point in button coordinates into one in the mask's or polygon's own.
    if (_touchPixels) {
        const engine::Vec2 point = local - _touchPixelsOffset;
        return _touchPixels->getPixel(static_cast<int>(point.x), static_cast<int>(point.y)) != 0;
    }
    if (_touchPolygon) {
        return _touchPolygon->contains(local - _touchPolygonOffset);
    }
    if (!(touchBounds == engine::Rect())) {
        return touchBounds.containsPoint(local);
    }
    return Button::hitTest(worldPoint);
}

bool ButtonSimple::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (isEnabled()) {
        // Cleared before the base call: a press state change inside it would otherwise meet the
        // last touch's flag, and handlePressState would skip the sound, the growth and the long
        // touch.
        _longTouchFired = false;
    }
    return Button::onTouchBegan(touch, event);
}

void ButtonSimple::onTouchEnded(engine::Touch* touch, engine::Event* event) { Button::onTouchEnded(touch, event); }

void ButtonSimple::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Button::onTouchCancelled(touch, event);
}

void ButtonSimple::onPressStateChangedToNormal() {
    handlePressState();
    Button::onPressStateChangedToNormal();
}

void ButtonSimple::onPressStateChangedToPressed() {
    handlePressState();
    Button::onPressStateChangedToPressed();
}

void ButtonSimple::onPressStateChangedToDisabled() {
    handlePressState();
    Button::onPressStateChangedToDisabled();
}

void ButtonSimple::handlePressState() {
    if (!isEnabled()) {
        return;
    }
    if (_shadowSprite) {
        _shadowSprite->setVisible(!isHighlighted());
    }
    if (isHighlighted()) {
        // Highlighted again within a touch whose long touch has fired: no second sound, growth or
        // timer.
        if (_longTouchFired) {
            return;
        }
        const float now = applicationTime();
        // Only a press that passes the guard moves the mark. After one at 10.0 s, a press at 10.4
        // is silent and one at 10.6 plays, although just 0.2 s separate those two.
        if (now - _lastSoundTime > kPressSoundGuard) {
            _lastSoundTime = now;
            playSound(_soundPress);
        }
        // With scale animations off the target is 1.0, but the sequence still runs because it also
        // times the long touch.
        runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kPressGrowDuration, _scaleAnimationsDisabled ? 1.0f : _pressedScale),
             engine::DelayTime::create(kLongTouchDelay), engine::CallFunc::create([this]() { longTouchAction(); })}));
        _pressAnimating = true;
    } else if (_pressAnimating) {
        // Stops the long-touch timer along with the growth. It takes the button's other actions
        // too, so _pressAnimating keeps a change to normal that follows no press from killing the
        // appear or idle animation.
        stopAllActions();
        setScale(1.0f);
        _pressAnimating = false;
    }
}

void ButtonSimple::longTouchAction() {
    if (!longTouchCallback || _longTouchFired) {
        return;
    }
    playSound(_soundLongTouch);
    // Kept alive through the callback, which may take the button off the screen.
    retain();
    // A copy, so the running function stays whole even if it assigns a new longTouchCallback.
    LongTouchCallback callback = longTouchCallback;
    callback(this);
    _longTouchFired = true;
    // No longer highlighted: lifting the finger is not a tap.
    setHighlighted(false);
    release();
}

void ButtonSimple::setTouchPixels(engine::Node* node, uint8_t alphaThreshold) {
    // The old mask goes first, so a null node or a failed BitMap::create leaves no mask and
    // hitTest falls through to the next area.
    if (_touchPixels) {
        _touchPixels->release();
        _touchPixels = nullptr;
    }
    _touchPixelsOffset = engine::Vec2();
    if (!node) {
        return;
    }
    _touchPixels = BitMap::create(node, alphaThreshold);
    if (_touchPixels) {
        _touchPixels->retain();
        // Measured once, as the distance between the two world origins. Later moves of the node
        // are not followed; shiftTouchAreas adjusts the offset.
        _touchPixelsOffset = worldOrigin(node) - worldOrigin(this);
    }
}

void ButtonSimple::setTouchPolygon(PolygonNode* polygon) {
    if (polygon == _touchPolygon) {
        return;
    }
    // Retained before the old one is released, in case the old polygon was all that kept the new
    // one alive.
    if (polygon) {
        polygon->retain();
    }
    if (_touchPolygon) {
        _touchPolygon->release();
    }
    _touchPolygon = polygon;
    if (polygon) {
        _touchPolygonOffset = worldOrigin(polygon) - worldOrigin(this);
    }
}

void ButtonSimple::shiftTouchAreas(const engine::Vec2& delta) {
    // hitTest subtracts the offsets, so adding delta moves the areas by delta: with an x offset of
    // 10 and a delta of 5, local x 20 reads mask column 5 instead of 10. touchBounds stays where
    // it is.
    _touchPixelsOffset += delta;
    _touchPolygonOffset += delta;
}

// ---- The badge.

void ButtonSimple::setLabelNumber(int number) {
    if (number == _labelNumber) {
        return;
    }
    // Both show "...": nothing to redraw.
    if (labelNumberLimit && number >= 10 && _labelNumber >= 10) {
        _labelNumber = number;
        return;
    }
    // With the limit on, going from 9 to 12 changes the text and builds a new badge, while 12 to
    // 15 has already returned above. The number is stored before the frame is looked up, so
    // getLabelNumber is right even when the frame is missing.
    clearLabelNumber();
    _labelNumber = number;
    if (number == 0) {
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(kBadgeFrame);
    if (!badge) {
        return;
    }
    _labelNumberSprite = badge;
    placeBadge();
    badge->setColor(_labelNumberColor);
    addChild(badge, kBadgeZ);
    const std::string text = labelNumberLimit && number >= 10 ? std::string("...") : std::to_string(number);
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Bold", kBadgeFontSize);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& badgeSize = badge->getContentSize();
    label->setPosition(badgeSize.width * 0.5f, badgeSize.height * 0.5f);
    badge->addChild(label);
    badge->setScale(kBadgeStartScale);
    // Hidden and transparent until the spawn starts; the opacity cascade lets the text fade in
    // with the sprite. The badge is opaque after 0.5 s and full size after 1 s.
    badge->setVisible(false);
    badge->setCascadeOpacityEnabled(true);
    badge->setOpacity(0);
    badge->runAction(engine::Spawn::create({engine::Show::create(), engine::FadeIn::create(kBadgeFadeIn),
                                            engine::EaseBounceOut::create(engine::ScaleTo::create(kBadgeGrow, 1.0f))}));
}

void ButtonSimple::clearLabelNumber() {
    if (!_labelNumberSprite) {
        return;
    }
    _labelNumberSprite->runAction(engine::Spawn::create(
        {engine::EaseBounceOut::create(engine::MoveBy::create(kBadgeDropDuration, engine::Vec2(0.0f, kBadgeDrop))),
         engine::FadeOut::create(kBadgeFadeOut),
         engine::Sequence::create({engine::DelayTime::create(kBadgeFadeOut), engine::RemoveSelf::create()})}));
    // Forgotten at once, while the sprite plays out its exit and removes itself, so a new badge
    // can already rise in its place.
    _labelNumberSprite = nullptr;
}

void ButtonSimple::setLabelNumberColor(const engine::Color3B& colour) {
    _labelNumberColor = colour;
    if (_labelNumberSprite) {
        _labelNumberSprite->setColor(colour);
    }
}

void ButtonSimple::setLabelNumberNormalPosition(const engine::Vec2& position) {
    _labelNumberNormalPosition = position;
    placeBadge();
}

void ButtonSimple::placeBadge() {
    if (_labelNumberSprite) {
        const engine::Size& size = getContentSize();
        // At the default (0.7, 0.3) a 200 x 60 button puts the badge at (140, 18).
        _labelNumberSprite->setPosition(size.width * _labelNumberNormalPosition.x,
                                        size.height * _labelNumberNormalPosition.y);
    }
}

// ---- Parts.

void ButtonSimple::setIcon(const std::string& frameName) {
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!icon) {
        return;
    }
    const engine::Size& size = getContentSize();
    icon->setPosition(size.width * 0.5f, size.height * 0.5f);
    addChild(icon, kIconZ);
    _iconSprite = icon;
}

void ButtonSimple::setProgress(engine::ProgressTimer* timer) {
    if (timer) {
        addChild(timer, kProgressZ);
    }
    _progressTimer = timer;
}

void ButtonSimple::setProgressLabel(engine::Label* label) {
    if (label) {
        addChild(label, kProgressLabelZ);
    }
    _progressLabel = label;
}

void ButtonSimple::setCoverSpriteName(const std::string& frameName) {
    // The old cover goes before the new name is looked up, so an unknown frame leaves the button
    // without one.
    if (_coverSprite) {
        _coverSprite->removeFromParent();
        _coverSprite = nullptr;
    }
    if (frameName.empty()) {
        return;
    }
    engine::ui::Scale9Sprite* cover = engine::ui::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!cover) {
        return;
    }
    engine::Sprite* normal = getRendererNormal();
    cover->setPreferredSize(normal ? normal->getContentSize() : getContentSize());
    cover->setAnchorPoint(engine::Vec2());
    cover->setPosition(0.0f, 0.0f);
    addChild(cover, kCoverZ);
    _coverSprite = cover;
}

void ButtonSimple::setBlick(const std::string& frameName) {
    removeBlick();
    engine::ui::Scale9Sprite* blick = engine::ui::Scale9Sprite::createWithSpriteFrameName(frameName);
    if (!blick) {
        return;
    }
    const engine::Size& size = getContentSize();
    blick->setPreferredSize(engine::Size(size.width, blick->getOriginalSize().height));
    blick->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    blick->setPosition(0.0f, size.height);
    // The strip's colour, weighted by its alpha, is added to what lies beneath, so it can brighten
    // the button but not darken it.
    engine::BlendFunc additive;
    additive.src = engine::BlendFunc::SRC_ALPHA;
    additive.dst = engine::BlendFunc::ONE;
    blick->setBlendFunc(additive);
    addChild(blick, kBlickZ);
    _blickSprite = blick;
}

void ButtonSimple::removeBlick() {
    if (_blickSprite) {
        _blickSprite->removeFromParent();
        _blickSprite = nullptr;
    }
}

void ButtonSimple::setShadowOffset(const engine::Vec2& offset) {
    _shadowOffset = offset;
    updateShadowSprite();
}

void ButtonSimple::updateShadowSprite() {
    if (_shadowSprite) {
        removeProtectedChild(_shadowSprite);
        _shadowSprite = nullptr;
    }
    engine::ui::Scale9Sprite* normal = getRendererNormal();
    if (!normal || _shadowOffset == engine::Vec2()) {
        return;
    }
    engine::SpriteFrame* frame = normal->getSpriteFrame();
    // Same frame and cap insets as the normal image, so both stretch alike and the outlines match.
    engine::ui::Scale9Sprite* shadow =
        frame ? engine::ui::Scale9Sprite::createWithSpriteFrame(frame, normal->getCapInsets()) : nullptr;
    if (!shadow) {
        return;
    }
    shadow->setPreferredSize(normal->getContentSize());
    shadow->setAnchorPoint(engine::Vec2());
    shadow->setPosition(_shadowOffset);
    shadow->setColor(engine::Color3B(0, 0, 0));
    shadow->setOpacity(static_cast<uint8_t>(getOpacity() / 2));
    addProtectedChild(shadow, kShadowZ);
    _shadowSprite = shadow;
}

// ---- Animations.

void ButtonSimple::makeButtonOpenAnimation(float delay, const std::string& soundPath) {
    runOpenAnimation(this, delay, soundPath);
}

void ButtonSimple::makeButtonAnimationIdle() { runIdleAnimation(this); }

void ButtonSimple::runOpenAnimation(engine::Node* node, float delay, const std::string& soundPath) {
    node->setVisible(false);
    node->stopAllActions();
    // After the delay the width is set to 0 before Show, so the node is first seen edge-on and not
    // at full width. The callbacks get the node as an argument and hold a copy of the path,
    // because the sequence outlives this call.
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::CallFuncN::create([](engine::Node* target) { target->setScaleX(0.0f); }), engine::Show::create(),
         engine::CallFunc::create([soundPath]() { playSound(soundPath); }),
         engine::EaseBounceOut::create(engine::ScaleTo::create(kOpenDuration, 1.0f)),
         engine::CallFuncN::create([](engine::Node* target) { runIdleAnimation(target); })}));
}

void ButtonSimple::runIdleAnimation(engine::Node* node) {
    // A draw of 0.8 gives a bob of 5 * 0.6 = 3 points, and one of 0.75 an angle of 0.5 degrees.
    // Draws under 0.5 turn the sign and mirror the motion.
    const float bob = kIdleMaxBob * (random01() * 2.0f - 1.0f);
    const float angle = random01() * 2.0f - 1.0f;
    auto step = [](float degrees, float dy) {
        return engine::Spawn::create(
            {engine::RotateBy::create(kIdleStepDuration + kIdleJitter * random01(), degrees),
             engine::MoveBy::create(kIdleStepDuration + kIdleJitter * random01(), engine::Vec2(0.0f, dy))});
    };
    // The steps are relative and add up to zero, so a full cycle ends where it began and endless
    // repeats do not drift. With 0.5 degrees and 3 points the node passes through (-0.5, -3), (0,
    // 0), (0.5, -3) and (0, 0). The jitter is drawn while building, so the same cycle of about 8
    // to 9 s repeats.
    engine::ActionInterval* rock =
        engine::Sequence::create({engine::DelayTime::create(kIdleJitter * random01()), step(-angle, -bob),
                                  step(angle, bob), step(angle, -bob), step(-angle, bob)});
    // Calling this again replaces a running loop; two at once would add their moves together.
    node->stopAllActions();
    node->runAction(engine::RepeatForever::create(rock));
}
