// The bubble of one chat text: a tinted speech bubble holding an optional quote and
// the text followed by the time it was written, one line up to the width limit and
// wrapped (inside words too) from there. Here so far: the rules that size the text.
// Engine thread.
#pragma once

#include <cstdint>
#include <string>

class ChatBubbleMessage {
public:
    // Wider texts wrap: a bubble beside an avatar still fits a phone held upright.
    static constexpr float kTextWidthLimit = 420.0f;

    // The time of day as the bubble shows it: 24-hour local "HH:MM".
    static std::string timeText(int64_t time);
    // What the text label measures: the text, a space and the time.
    static std::string measuredText(const std::string& text, int64_t time);
    // True when a text whose one-line width (with its time) is `oneLineWidth` wraps.
    static bool wraps(float oneLineWidth) { return oneLineWidth >= kTextWidthLimit; }
    // The label's width: the one-line width below the limit, else the limit.
    static float labelWidth(float oneLineWidth) { return wraps(oneLineWidth) ? kTextWidthLimit : oneLineWidth; }
};
