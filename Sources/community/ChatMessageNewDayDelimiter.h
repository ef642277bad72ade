// The day separator of a chat list: a grey line with a small bubble naming the day of
// the messages below it ("today", "yesterday", a weekday, then a date). The text is
// checked once a second, so a separator made before midnight turns to "yesterday" by
// itself. Engine thread; reference-counted node owned by its ChatScrollView.
#pragma once

#include "community/ChatMessage.h"

#include <cstdint>
#include <ctime>
#include <string>

class ChatMessageNewDayDelimiter : public ChatMessage {
public:
    // Room around the line and its bubble.
    static constexpr float kMargin = 20.0f;
    static constexpr float kLineHeight = 20.0f;

    // Autoreleased, or null.
    static ChatMessageNewDayDelimiter* create(float width);

    std::string getDescription() const override;
    Alignment getAlignment() const override { return ALIGN_CENTER; }

    // Shows the day of `time` (Unix seconds) and keeps the text current.
    void setTime(int64_t time);
    // The text shown now; empty before setTime().
    std::string getText() const;

    // Calendar days from the local date `then` to the local date `today`: 0 for the
    // same date, 1 for the day before, also across the turn of a (leap) year.
    static int daysAgo(const std::tm& today, const std::tm& then);
    // Days from a fixed epoch to a local calendar date (year, month, day of month).
    static int64_t dayNumber(const std::tm& date);
    // The same local calendar date.
    static bool isSameDay(const std::tm& a, const std::tm& b);
    // The localisation key or the weekday or date text for a day `days` ago.
    static std::string dayText(int days, int64_t time, const std::string& language);

private:
    ChatMessageNewDayDelimiter() = default;
    using ChatMessage::init;
    bool init(float width);

    void checkDateChange();
    int currentDaysAgo() const;
    void showText();

    int _daysAgo = -1;
};
