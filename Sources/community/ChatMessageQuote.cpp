/*
 * Turns a quoted message into a small widget that no longer needs that message. create() refuses
 * null and hands the message to init(), which copies the ids, name and texts into the quote's own
 * fields, then stacks the lines in a column beside the bar. chooseLines() decides which lines
 * appear from the deletion mark and the viewer's status, and shownText() shortens the original
 * text.
 */
#include "community/ChatMessageQuote.h"

#include "community/ChatMessageData.h"
#include "community/ChatTranslatedMessage.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "foundation/Helper.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"

#include <algorithm>
#include <new>

std::string ChatMessageQuote::shownText(const std::string& text) {
    const std::string shown = Helper::truncateString(text, kShownCodePoints);
    // The sizes are in bytes while the cut is in code points; a shorter result means something was
    // cut. Twenty-five letters become twenty and the dots, twenty stay as they are.
    return shown.size() < text.size() ? shown + "..." : shown;
}

ChatMessage::Bubbles ChatMessageQuote::chooseLines(const ChatMessageData& quoted, int viewerStatus) {
    ChatMessage::Bubbles lines;
    const bool deleted = quoted.getDeleted() > 0;
    // A deleted message gives the note alone to status 0, and text and note to status 1; a live
    // one gives the text, plus the translation if wanted.
    lines.text = !deleted || viewerStatus >= 1;
    lines.translation = !deleted && quoted.showTranslate();
    lines.deletedNote = deleted;
    return lines;
}

ChatMessageQuote* ChatMessageQuote::create(ChatMessageData* quoted) {
    if (!quoted) {
        return nullptr;
    }
    auto* quote = new (std::nothrow) ChatMessageQuote();
    if (quote && quote->init(*quoted)) {
        quote->autorelease();
        return quote;
    }
    // Nothing else owns a quote that failed to set up, so it is deleted here; deleting null does
    // nothing.
    delete quote;
    return nullptr;
}

bool ChatMessageQuote::init(const ChatMessageData& quoted) {
    if (!Widget::init()) {
        return false;
    }
    _messageID = quoted.getMessageID();
    _senderID = quoted.getSender().getID();
    _deleted = quoted.getDeleted() > 0;
    _senderName = quoted.getSender().getName();
    _text = quoted.getText();
    _translatedText = quoted.getTranslatedText();

    auto* row = MenuLayoutBoxHorizontal::create(kSpacing);
    auto* column = MenuLayoutBoxVerticalReverse::create(0.0f);
    if (!row || !column) {
        return false;
    }
    column->setHAlign(MenuLayoutBox::HLeft);
    const engine::Color4B nameColour = ChatMessage::getSenderNameColor(quoted);
    const auto textSize = static_cast<float>(ChatMessage::getMessageTextFontSize());
    engine::Label* name = engine::Label::createWithSystemFont(_senderName, "Roboto-Bold", kNameFontSize);
    name->setTextColor(nameColour);
    column->addChild(name);
    const ChatMessage::Bubbles lines = chooseLines(quoted, GamePlayer::getInstance()->getStatus());
    if (lines.text) {
        engine::Label* text = engine::Label::createWithSystemFont(shownText(_text), "Roboto-Regular", textSize);
        text->setTextColor(engine::Color4B(0, 0, 0, 255));
        column->addChild(text);
    }
    if (lines.translation) {
        column->addChild(ChatTranslatedMessage::create(_translatedText));
    }
    if (lines.deletedNote) {
        const std::string note = LocalizationSystem::getInstance()->getLocalizedString("LS_CHAT_MESSAGE_WAS_DELETED");
        engine::Label* label = engine::Label::createWithSystemFont(note, ChatBubbleMessage::kItalicFont, textSize);
        label->setTextColor(engine::Color4B(0, 0, 0, 255));
        column->addChild(label);
    }
    // Measured after the last line is in, as the column's height sets the bar's: 60 gives 52, and
    // anything under 8 gives 0.
    const float barHeight = std::max(0.0f, column->getContentSize().height - kBarShortening);
    row->addChild(engine::LayerColor::create(nameColour, kBarWidth, barHeight));
    row->addChild(column);
    row->setVAlign(MenuLayoutBox::VCentre);
    setContentSize(row->getContentSize());
    row->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(row);
    return true;
}

std::string ChatMessageQuote::getDescription() const { return "ChatMessageQuote"; }
