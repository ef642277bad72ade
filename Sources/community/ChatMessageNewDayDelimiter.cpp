/*
 * Draws a line with a bubble naming a day and keeps that name current as the local date moves on.
 * create() lays out the line, while setTime() stores the time, shows the text at once and starts a
 * repeating check. Each check recounts the calendar days and rebuilds the bubble only when the
 * count differs from `_daysAgo`.
 */
#include "community/ChatMessageNewDayDelimiter.h"

#include "engine/Clock.h"
#include "engine/DrawNode.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/PlatformHelper.h"
#include "ui/MenuBubbleText.h"

#include <new>

namespace {

constexpr const char* kCheckKey = "checkDateChange";
constexpr float kCheckInterval = 1.0f;
constexpr const char* kFont = "Roboto-Regular";
constexpr int kFontSize = 14;
constexpr int kLabelTag = 1;
// Up to six days back the weekday names the day unambiguously; from a week on, a date.
constexpr int kWeekdayDays = 7;

} // namespace

ChatMessageNewDayDelimiter* ChatMessageNewDayDelimiter::create(float width) {
    auto* separator = new (std::nothrow) ChatMessageNewDayDelimiter();
    if (separator && separator->init(width)) {
        separator->autorelease();
        return separator;
    }
    delete separator;
    return nullptr;
}

bool ChatMessageNewDayDelimiter::init(float width) {
    if (!Widget::init()) {
        return false;
    }
    // A width of 300 gives a node of 320 by 40, with the line running from x 10 to 310 at y 20.
    const engine::Size size(width + kMargin, kLineHeight + kMargin);
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (auto* line = engine::DrawNode::create()) {
        const float y = size.height / 2.0f;
        line->drawLine(engine::Vec2(kMargin / 2.0f, y), engine::Vec2(kMargin / 2.0f + width, y),
                       engine::Color4F(0.5f, 0.5f, 0.5f, 1.0f));
        addChild(line);
    }
    return true;
}

std::string ChatMessageNewDayDelimiter::getDescription() const { return "ChatMessageNewDayDelimiter"; }

void ChatMessageNewDayDelimiter::setTime(int64_t time) {
    setShownTime(time);
    // Drops the check left by an earlier call, so setTime() can be used again on the same
    // separator.
    unschedule(kCheckKey);
    // Set and shown directly, not through checkDateChange(): `_daysAgo` starts at -1, which is
    // also the count for a time dated tomorrow, and the first bubble would then be skipped.
    _daysAgo = currentDaysAgo();
    showText();
    schedule([this](float) { checkDateChange(); }, kCheckInterval, kCheckKey);
}

std::string ChatMessageNewDayDelimiter::getText() const {
    auto* bubble = dynamic_cast<MenuBubbleText*>(getChildByTag(kLabelTag));
    return bubble ? bubble->getText() : std::string();
}

void ChatMessageNewDayDelimiter::checkDateChange() {
    const int days = currentDaysAgo();
    if (days != _daysAgo) {
        _daysAgo = days;
        showText();
    }
}

int ChatMessageNewDayDelimiter::currentDaysAgo() const {
    std::tm today{};
    engine::Clock::localTime(engine::Clock::nowSeconds(), today);
    return daysAgo(today, getLocalTime());
}

void ChatMessageNewDayDelimiter::showText() {
    // The tag marks the current bubble, and getText() finds it the same way. Without this removal
    // the old text would stay under the new one.
    removeChildByTag(kLabelTag);
    const std::string text = dayText(_daysAgo, getTime(), LocalizationSystem::getInstance()->getLanguage());
    if (auto* bubble = MenuBubbleText::create(text, kFont, kFontSize)) {
        bubble->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        bubble->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
        addChild(bubble, 1, kLabelTag);
    }
}

// Only calendar dates count, not hours: from 23:59 to 00:01 the next day is 1.
int ChatMessageNewDayDelimiter::daysAgo(const std::tm& today, const std::tm& then) {
    return static_cast<int>(dayNumber(today) - dayNumber(then));
}

// Days since 1 March of year 0 of the proleptic Gregorian calendar, counted in
// 400-year eras, so leap days fall at the end of each counted year.
int64_t ChatMessageNewDayDelimiter::dayNumber(const std::tm& date) {
    int64_t year = static_cast<int64_t>(date.tm_year) + 1900;
    const int64_t month = date.tm_mon + 1;
    // January and February count as months 10 and 11 of the previous year, with March as 0. Thus
    // 29 February 2024 gives 739250 and 1 March 2024 gives 739251.
    if (month <= 2) {
        --year;
    }
    // Integer division rounds toward zero, so a negative year is shifted first: year -1 falls in
    // era -1 as its year 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Five months from March, or from August, have 153 days. For 1 July the month index is 4, and
    // (612 + 2) / 5 gives 122 days since 1 March.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + date.tm_mday - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// Relies on tm_yday, which dayNumber() does not read, so both dates must have it filled in.
bool ChatMessageNewDayDelimiter::isSameDay(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

std::string ChatMessageNewDayDelimiter::dayText(int days, int64_t time, const std::string& language) {
    const LocalizationSystem* strings = LocalizationSystem::getInstance();
    // A time in the future also reads as today. Further back, 6 days still gives a weekday and 7 a
    // date.
    if (days < 1) {
        return strings->getLocalizedString("LS_CHAT_TODAY");
    }
    if (days == 1) {
        return strings->getLocalizedString("LS_CHAT_YESTERDAY");
    }
    if (days < kWeekdayDays) {
        return PlatformHelper::dayOfWeekToString(static_cast<int>(time), language);
    }
    return PlatformHelper::dateToString(static_cast<int>(time), language);
}
