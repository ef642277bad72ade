#include "community/ChatMessageQuote.h"

#include "community/ChatMessageData.h"
#include "foundation/Helper.h"

std::string ChatMessageQuote::shownText(const std::string& text) {
    const std::string shown = Helper::truncateString(text, kShownCodePoints);
    return shown.size() < text.size() ? shown + "..." : shown;
}

ChatMessage::Bubbles ChatMessageQuote::chooseLines(const ChatMessageData& quoted, int viewerStatus) {
    ChatMessage::Bubbles lines;
    const bool deleted = quoted.getDeleted() > 0;
    lines.text = !deleted || viewerStatus >= 1;
    lines.translation = !deleted && quoted.showTranslate();
    lines.deletedNote = deleted;
    return lines;
}
