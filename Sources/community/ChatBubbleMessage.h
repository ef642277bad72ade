// The bubble of one chat text: a tinted speech bubble holding an optional quote and
// the text, with the time it was written in its bottom-right corner. The text takes one
// line up to the width limit and wraps from there, breaking inside words too; the room
// the time needs is measured with the text. Engine thread; reference-counted node owned
// by its message widget.
#pragma once

#include "engine/Types.h"
#include "engine/UIWidget.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

class ChatMessageData;
class ChatMessageQuote;
class MenuLayoutBox;

class ChatBubbleMessage : public engine::ui::Widget {
public:
    // Wider texts wrap: a bubble beside an avatar still fits a phone held upright.
    static constexpr float kTextWidthLimit = 420.0f;
    // Room around the text inside the bubble's picture.
    static constexpr float kPaddingWidth = 20.0f;
    static constexpr float kPaddingHeight = 6.0f;
    static constexpr int kTimeFontSize = 14;
    // The time's corner inside the bubble.
    static constexpr float kTimeInset = 5.0f;
    static constexpr const char* kBubbleFrame = "menu_bubble_20.png";
    static constexpr const char* kFont = "Roboto-Regular";
    static constexpr const char* kItalicFont = "Roboto-Italic";

    // The time of day as the bubble shows it: 24-hour local "HH:MM".
    static std::string timeText(int64_t time);
    // What the text label measures: the text, a space and the time.
    static std::string measuredText(const std::string& text, int64_t time);
    // True when a text whose one-line width (with its time) is `oneLineWidth` wraps.
    static bool wraps(float oneLineWidth) { return oneLineWidth >= kTextWidthLimit; }
    // The label's width: the one-line width below the limit, else the limit.
    static float labelWidth(float oneLineWidth) { return wraps(oneLineWidth) ? kTextWidthLimit : oneLineWidth; }
    // The stretchable bubble picture in `colour`, centred on its position; a plain
    // sprite of the same role when the picture is missing.
    static engine::Node* createBubbleSprite(const engine::Color3B& colour);

    // Autoreleased, or null. `quote` (may be null) is shown above the text.
    static ChatBubbleMessage* create(int64_t time, const std::string& text, ChatMessageData* quote);

    std::string getDescription() const override;

    void setBackgroundColor(const engine::Color3B& colour);
    void setTextColor(const engine::Color4B& colour);
    // The text in the italic face, laid out again.
    void enableItalics();

    int64_t getTime() const { return _time; }
    const engine::Color3B& getBackgroundColor() const { return _backgroundColor; }
    engine::Node* getBubble() const { return _bubble; }
    engine::Label* getTextLabel() const { return _textLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    ChatMessageQuote* getQuote() const { return _quote; }

protected:
    ChatBubbleMessage() = default;
    using engine::ui::Widget::init;
    // `withTime`: the time label is shown in the corner.
    bool init(int64_t time, const std::string& text, ChatMessageData* quote, bool withTime);

private:
    // The text label sized by the width rule, the box, the bubble and the time label.
    void build();

    int64_t _time = 0;
    std::string _text;
    bool _withTime = true;
    std::string _fontName = kFont;
    engine::Color3B _backgroundColor{255, 255, 255};
    engine::Color4B _textColor{0, 0, 0, 255};
    engine::Node* _bubble = nullptr;
    MenuLayoutBox* _box = nullptr;
    engine::Label* _textLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    ChatMessageQuote* _quote = nullptr;
};
