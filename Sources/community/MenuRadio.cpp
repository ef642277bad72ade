/*
 * Builds each message as a button that carries its own life as an action sequence: fade in, wait,
 * fade out, remove itself. The strip made by `addMessage` is also remembered in `_message`, a
 * plain pointer that owns nothing, so whatever removes that strip has to clear the pointer as
 * well. Admiral messages are not remembered and end by their sequence or a tap. The panel sits at
 * the top left corner of its parent, so messages extend downwards from y 0.
 */
#include "community/MenuRadio.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/UIButton.h"
#include "foundation/AudioManager.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "ui/MenuLabelStyle.h"

#include <algorithm>
#include <new>

MenuRadio* MenuRadio::_instance = nullptr;

namespace {

const engine::Color4B kBackground(25, 25, 25, 255);
constexpr uint8_t kMessageAlpha = 200;
constexpr uint8_t kAdmiralAlpha = 128;
constexpr uint8_t kAdmiralStripAlpha = 150;

// The fixed width makes a long line wrap, and the callers size their strips from the resulting
// height. The anchor is the middle of the right edge, so a position given to the label is where
// its right edge goes.
engine::Label* createText(const std::string& key, float width) {
    MenuLabelStyle::Style style;
    style.size = MenuRadio::kFontSize;
    engine::Label* label =
        MenuLabelStyle::createLabel(LocalizationSystem::getInstance()->getLocalizedString(key), style);
    label->setAlignment(engine::TextHAlignment::LEFT);
    label->setWidth(std::max(0.0f, width));
    label->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    return label;
}

} // namespace

MenuRadio* MenuRadio::create() {
    auto* radio = new (std::nothrow) MenuRadio();
    if (radio && radio->init()) {
        radio->autorelease();
        return radio;
    }
    delete radio;
    return nullptr;
}

MenuRadio::MenuRadio() { _instance = this; }

MenuRadio::~MenuRadio() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool MenuRadio::init() {
    if (!engine::Node::init()) {
        return false;
    }
    // Read once; later messages of this panel are laid out for this size.
    _windowSize = engine::Director::getInstance()->getWinSize();
    setPositionNormalized(engine::Vec2(0.0f, 1.0f));
    return true;
}

std::string MenuRadio::getDescription() const { return "MenuRadio"; }

engine::ui::Button* MenuRadio::createMessageButton(const engine::Size& size, uint8_t backgroundAlpha, float seconds,
                                                   bool current) {
    engine::ui::Button* button = engine::ui::Button::create();
    button->setScale9Enabled(true);
    // Lets the picture, text and background fade with the button, which alone runs the fade
    // actions.
    button->setCascadeOpacityEnabled(true);
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(size);
    engine::LayerColor* background = engine::LayerColor::create(
        engine::Color4B(kBackground.r, kBackground.g, kBackground.b, backgroundAlpha), size.width, size.height);
    background->setName("background");
    button->addChild(background);
    button->setOpacity(0);
    // With `seconds` at 3 the message is gone after 0.2 + 3 + 0.2 = 3.4 seconds.
    std::vector<engine::FiniteTimeAction*> steps{engine::FadeIn::create(kFadeSeconds),
                                                 engine::DelayTime::create(seconds),
                                                 engine::FadeOut::create(kFadeSeconds)};
    if (current) {
        button->addClickEventListener([this](engine::Ref*) { deleteMessage(); });
        // Runs before the removal at the end of the sequence, so that `_message` does not point to
        // a destroyed button. The comparison keeps a newer strip's pointer untouched.
        steps.push_back(engine::CallFunc::create([this, button] {
            if (_message == button) {
                _message = nullptr;
            }
        }));
    } else {
        button->addClickEventListener([button](engine::Ref*) { button->removeFromParent(); });
    }
    steps.push_back(engine::RemoveSelf::create());
    button->runAction(engine::Sequence::create(steps));
    return button;
}

void MenuRadio::addMessage(const std::string& image, const std::string& textKey, float seconds) {
    // Comes before the check for an empty key, which is how an empty key clears the strip.
    deleteMessage();
    if (textKey.empty()) {
        return;
    }
    AudioManager::getInstance()->playEffect(kSound);
    engine::Size size(_windowSize.width, kMessageHeight);
    // In a window 1024 wide the text gets 824 beside a picture and 1014 without one. The room is
    // reserved by the image name, even if the picture then fails to load.
    engine::Label* text =
        createText(textKey, _windowSize.width - (image.empty() ? kTextRoomWithoutImage : kTextRoomWithImage));
    text->setName("text");
    const float textHeight = text->getContentSize().height;
    // A text 80 high needs exactly 100 and leaves the strip at that; one of 90 makes it 110.
    if (textHeight + kTextMargin > kMessageHeight) {
        size.height = textHeight + kTextMargin;
    }
    _message = createMessageButton(size, kMessageAlpha, seconds, true);
    _message->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    _message->setPosition(engine::Vec2());
    if (!image.empty()) {
        if (engine::Sprite* picture = engine::Sprite::create(image)) {
            picture->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            // Measured from the strip's bottom, so it needs the grown height to put the picture at
            // the top edge.
            picture->setPosition(kImageLeft, size.height);
            picture->setName("image");
            _message->addChild(picture);
        }
    }
    text->setPosition(size.width, size.height * 0.5f);
    _message->addChild(text);
    addChild(_message);
}

void MenuRadio::addGirlMessage(const std::string& textKey, float seconds) {
    // Unlike `addMessage`, an empty key here leaves the current strip alone.
    if (!textKey.empty()) {
        addMessage(kGirlImage, textKey, seconds);
    }
}

void MenuRadio::addAdmiralMessage(const std::string& textKey, float seconds) {
    if (textKey.empty()) {
        return;
    }
    AudioManager::getInstance()->playEffect(kSound);
    engine::ui::Button* button = createMessageButton(_windowSize, kAdmiralAlpha, seconds, false);
    button->setName("admiralMessage");
    button->setAnchorPoint(engine::Vec2());
    // With the anchor at the bottom left, a window 768 high is covered from y -768 up to the panel
    // at 0.
    button->setPosition(0.0f, -_windowSize.height);
    float pictureWidth = 0.0f;
    const int nation = GamePlayer::getInstance()->getNation();
    const std::string file = Zarezaduv::getInstance()->getNationAdmiralFileName(nation);
    // Without a file or a loadable picture `pictureWidth` stays 0, and the text gets the window's
    // width less the left margin. A picture 300 wide in a window of 1024 leaves 704.
    if (engine::Sprite* admiral = file.empty() ? nullptr : engine::Sprite::create(file)) {
        admiral->setAnchorPoint(engine::Vec2());
        admiral->setPosition(kImageLeft, 0.0f);
        admiral->setOpacity(255);
        admiral->setName("image");
        pictureWidth = admiral->getContentSize().width;
        // Drawn above the strip and the text, which are added at the default z.
        button->addChild(admiral, kAdmiralImageZ);
    }
    engine::Label* text = createText(textKey, _windowSize.width - (pictureWidth + kImageLeft));
    text->setName("text");
    float stripHeight = kAdmiralStripHeight;
    // A text 80 high keeps the strip at 120; one of 90 makes it 130.
    if (text->getContentSize().height + kAdmiralTextMargin > kAdmiralStripHeight) {
        stripHeight = text->getContentSize().height + kAdmiralTextMargin;
    }
    engine::LayerColor* strip =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kAdmiralStripAlpha), _windowSize.width, stripHeight);
    strip->setName("strip");
    // A layer ignores its anchor when placed unless told otherwise; the strip needs it to be
    // centred on the middle of the window.
    strip->setIgnoreAnchorPointForPosition(false);
    strip->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    strip->setPosition(0.0f, _windowSize.height * 0.5f);
    button->addChild(strip);
    text->setPosition(_windowSize.width, _windowSize.height * 0.5f);
    button->addChild(text);
    addChild(button);
}

void MenuRadio::deleteMessage() {
    if (_message == nullptr) {
        return;
    }
    engine::ui::Button* message = _message;
    // Cleared before the removal, which may destroy the button, so the field does not hold a dead
    // pointer even for a moment.
    _message = nullptr;
    message->removeFromParent();
}
