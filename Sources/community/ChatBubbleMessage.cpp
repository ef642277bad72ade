#include "community/ChatBubbleMessage.h"

#include "engine/Clock.h"

std::string ChatBubbleMessage::timeText(int64_t time) { return engine::Clock::formatLocalTime(time, "%R"); }

std::string ChatBubbleMessage::measuredText(const std::string& text, int64_t time) {
    return text + " " + timeText(time);
}
