/*
 * Builds one chat text's bubble as a widget in three layers: the tinted picture at the back, a box
 * with the optional quote and the text, and the time in the corner. init makes the parts that
 * last, then build makes the text label and sizes the bubble from it. build runs again when the
 * font face changes, so the text colour and font name are kept in fields and outlive the replaced
 * label.
 */
#include "community/ChatBubbleMessage.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageQuote.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/UIScale9Sprite.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <new>

namespace {

constexpr int kBubbleZ = 0;
constexpr int kBoxZ = 1;
constexpr int kTimeZ = 2;

} // namespace

std::string ChatBubbleMessage::timeText(int64_t time) { return engine::Clock::formatLocalTime(time, "%R"); }

// "Hi" written at 14:05 is measured as "Hi 14:05", so the space and the time widen the label
// though it shows just "Hi".
std::string ChatBubbleMessage::measuredText(const std::string& text, int64_t time) {
    return text + " " + timeText(time);
}

engine::Node* ChatBubbleMessage::createBubbleSprite(const engine::Color3B& colour) {
    engine::Sprite* bubble = engine::ui::Scale9Sprite::createWithSpriteFrameName(kBubbleFrame);
    if (!bubble) {
        // Without its picture the bubble is its content alone.
        bubble = engine::Sprite::create();
    }
    bubble->setColor(colour);
    bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return bubble;
}

ChatBubbleMessage* ChatBubbleMessage::create(int64_t time, const std::string& text, ChatMessageData* quote) {
    auto* bubble = new (std::nothrow) ChatBubbleMessage();
    if (bubble && bubble->init(time, text, quote, true)) {
        bubble->autorelease();
        return bubble;
    }
    delete bubble;
    return nullptr;
}

bool ChatBubbleMessage::init(int64_t time, const std::string& text, ChatMessageData* quote, bool withTime) {
    if (!Widget::init()) {
        return false;
    }
    _time = time;
    _text = text;
    _withTime = withTime;
    _bubble = createBubbleSprite(_backgroundColor);
    addChild(_bubble, kBubbleZ);
    _box = MenuLayoutBoxVerticalReverse::create(0.0f);
    if (!_box) {
        return false;
    }
    _box->setHAlign(MenuLayoutBox::HLeft);
    addChild(_box, kBoxZ);
    if (quote) {
        _quote = ChatMessageQuote::create(quote);
        _box->addChild(_quote);
    }
    if (_withTime) {
        _timeLabel = engine::Label::createWithSystemFont(timeText(time), kFont, kTimeFontSize);
        _timeLabel->setTextColor(engine::Color4B(0, 0, 0, 255));
        _timeLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        addChild(_timeLabel, kTimeZ);
    }
    build();
    return true;
}

std::string ChatBubbleMessage::getDescription() const { return "ChatBubbleMessage"; }

// The label is as wide as the text with its time on one line, up to the limit; from
// the limit on it is that wide and as high as the text with its time wrapped there,
// so the last line keeps room for the time in the corner.
void ChatBubbleMessage::build() {
    // On a rebuild the old label leaves the box first, or both texts would be stacked in it.
    if (_textLabel) {
        _textLabel->removeFromParent();
    }
    const auto fontSize = static_cast<float>(ChatMessage::getMessageTextFontSize());
    // Never added to the tree: this label just supplies sizes and goes with the autorelease pool.
    engine::Label* measured = engine::Label::createWithSystemFont(measuredText(_text, _time), _fontName, fontSize);
    const float oneLineWidth = measured->getContentSize().width;
    _textLabel = engine::Label::createWithSystemFont(_text, _fontName, fontSize);
    _textLabel->setTextColor(_textColor);
    _textLabel->setLineBreakWithoutSpace(true);
    // Both labels must break lines by the same rule, else the measured height would not fit the
    // shown text. A width of 419 stays on one line, 420 already wraps.
    if (wraps(oneLineWidth)) {
        measured->setLineBreakWithoutSpace(true);
        measured->setWidth(kTextWidthLimit);
        _textLabel->setDimensions(kTextWidthLimit, measured->getContentSize().height);
    } else {
        _textLabel->setDimensions(oneLineWidth, measured->getContentSize().height);
    }
    _box->addChild(_textLabel);

    // A box of 300 by 40 gives a bubble of 320 by 46, both positioned at (160, 23), with the
    // time's bottom-right corner at (315, 5).
    const engine::Size size = _box->getContentSize() + engine::Size(kPaddingWidth, kPaddingHeight);
    setContentSize(size);
    _bubble->setContentSize(size);
    _bubble->setPosition(size.width / 2.0f, size.height / 2.0f);
    _box->setPosition(size.width / 2.0f, size.height / 2.0f);
    if (_timeLabel) {
        _timeLabel->setPosition(size.width - kTimeInset, kTimeInset);
    }
}

void ChatBubbleMessage::setBackgroundColor(const engine::Color3B& colour) {
    _backgroundColor = colour;
    _bubble->setColor(colour);
}

// Needs the label that build makes, so init must have succeeded; the stored colour is put on the
// next label too.
void ChatBubbleMessage::setTextColor(const engine::Color4B& colour) {
    _textColor = colour;
    _textLabel->setTextColor(colour);
}

void ChatBubbleMessage::enableItalics() {
    _fontName = kItalicFont;
    build();
}
