/*
 * Builds and runs the widget for one chat message: its bubbles, its layout and its touches. The
 * content is thrown away and built again from the message data whenever that message or the one it
 * quotes changes, so the data must be updated before the widget is told. A touch runs from began
 * through moved to ended or cancelled, adding up its movement in one drag record that decides
 * between quoting, giving way to the list and a tap. When the drag or touch ends, the widget
 * slides back to the position it had before, and drag steps are ignored until that slide is over.
 */
#include "community/ChatMessage.h"

#include "community/ChatBubbleMessage.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatMessageMenu.h"
#include "community/ChatMessageQuote.h"
#include "community/ChatScrollView.h"
#include "community/ChatTranslatedMessage.h"
#include "community/ChatView.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "foundation/KVLog.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBoxHorizontal.h"
#include "ui/MenuLayoutBoxVerticalReverse.h"
#include "ui/MenuMemberIcon.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The frame of a complaint block, larger than its column by this.
const engine::Size kComplaintFramePadding(20.0f, 10.0f);
const engine::Color3B kComplaintFrameColor(200, 100, 100);

// The key is built on the first call and shared by both places that show the note, the message
// itself and a complaint about it.
const std::string& deletedNote() {
    static const std::string key = "LS_CHAT_MESSAGE_WAS_DELETED";
    return key;
}

} // namespace

ChatMessage* ChatMessage::create(ChatMessageData* message) { return createKind<ChatMessage>(message); }

bool ChatMessage::initWithMessage(ChatMessageData* message) {
    if (!Widget::init()) {
        return false;
    }
    // This reference is given back in the destructor. The message must be stored before
    // rebuildContent(), because the bubbles are made from it.
    message->retain();
    _message = message;
    _time = message->getTime();
    _localTime = message->getLocalTime();
    rebuildContent();
    if (acceptsTouches()) {
        setTouchEnabled(true);
    }
    return true;
}

// Centres the content in a box kMargin larger each way: content of 300 x 80 gives a widget of 320
// x 100 with the content at (160, 50). Without content the widget is still 20 x 20.
void ChatMessage::rebuildContent() {
    if (_content) {
        _content->removeFromParent();
    }
    // Both point into the content just removed. Left as they were, the touch tests would follow
    // pointers to nodes that may be gone; createContent() sets them again if the kind has them.
    _mainBubble = nullptr;
    _complaintBlock = nullptr;
    _content = createContent();
    engine::Size size(kMargin, kMargin);
    if (_content) {
        size = size + _content->getContentSize();
        _content->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _content->setPosition(size.width / 2.0f, size.height / 2.0f);
        addChild(_content);
    }
    setContentSize(size);
}

// Looks the list up through the parents on each call, so nothing has to be kept in step when the
// widget is moved or detached.
ChatScrollView* ChatMessage::getList() const {
    for (engine::Node* node = getParent(); node; node = node->getParent()) {
        if (auto* list = dynamic_cast<ChatScrollView*>(node)) {
            return list;
        }
    }
    return nullptr;
}

// True for the message's own id and for the id of the message it quotes, since a change to either
// alters what this widget shows.
bool ChatMessage::quotes(int msgID) const {
    return _message && (_message->getMessageID() == msgID ||
                        (_message->getQuote() && _message->getQuote()->getMessageID() == msgID));
}

bool ChatMessage::onUpdateMessage(int msgID) {
    if (!quotes(msgID)) {
        return false;
    }
    rebuildContent();
    return true;
}

// A deletion needs no separate handling: the data already carries the deleted mark, and
// chooseBubbles() picks the note during the rebuild.
bool ChatMessage::onDeleteMessage(int msgID) { return onUpdateMessage(msgID); }

// Only the height is compared, so the whole width beside the quote counts as the quote. With the
// quote at y 50, an anchor 20 above its lower edge and a height of 40, the band runs from 30 to 70
// in its parent's space.
bool ChatMessage::isTouchOnQuote(const engine::Vec2& worldPoint) const {
    if (!_mainBubble || !_mainBubble->getQuote() || !_mainBubble->getQuote()->getParent()) {
        return false;
    }
    const ChatMessageQuote* quote = _mainBubble->getQuote();
    const engine::Vec2 point = quote->getParent()->convertToNodeSpace(worldPoint);
    const float bottom = quote->getPositionY() - quote->getAnchorPointInPoints().y;
    return point.y >= bottom && point.y <= bottom + quote->getContentSize().height;
}

bool ChatMessage::isTouchOnComplaint(const engine::Vec2& worldPoint) const {
    if (!_complaintBlock) {
        return false;
    }
    return _complaintBlock->convertToNodeSpace(worldPoint).y <= _complaintBlock->getContentSize().height;
}

// ---- Content.

void ChatMessage::addBubblesMessage(engine::Node* box, const engine::Color3B& colour, bool withQuote) {
    if (!box || !_message) {
        return;
    }
    // The bubbles go into the box in the order text, translation, note. For a deleted message that
    // shows only the note, no main bubble is set, so isTouchOnQuote() answers false.
    const Bubbles bubbles = chooseBubbles(*_message, GamePlayer::getInstance()->getStatus());
    if (bubbles.text) {
        _mainBubble = ChatBubbleMessage::create(_time, _message->getText(), withQuote ? _message->getQuote() : nullptr);
        if (_mainBubble) {
            _mainBubble->setBackgroundColor(colour);
            box->addChild(_mainBubble);
        }
    }
    if (bubbles.translation) {
        box->addChild(ChatTranslatedMessage::create(_message->getTranslatedText()));
    }
    if (bubbles.deletedNote) {
        if (ChatBubbleMessage* bubble = ChatBubbleMessage::create(_time, localized(deletedNote()), nullptr)) {
            bubble->setBackgroundColor(colour);
            bubble->enableItalics();
            box->addChild(bubble);
        }
    }
}

engine::Node* ChatMessage::createComplaint(ChatMessageData* reported) {
    if (!reported) {
        return nullptr;
    }
    auto* column = MenuLayoutBoxVerticalReverse::create(2.0f);
    auto* header = MenuLayoutBoxHorizontal::create(20.0f);
    if (!column || !header) {
        return nullptr;
    }
    column->setHAlign(MenuLayoutBox::HLeft);
    const int code = reported->getChannelCode();
    // This is a server channel code, the same numbering getChannelName() takes, and not a
    // ChatChannel value.
    constexpr int kPrivateCode = 4;
    const bool isPrivate = code == kPrivateCode;
    header->addChild(createNameBubble(localized(getChannelName(code)), "Roboto-Regular", kNameFontSize,
                                      isPrivate ? engine::Color4B(0, 0, 0, 255) : engine::Color4B(255, 255, 255, 255),
                                      isPrivate ? kPrivateMarkColor : engine::Color3B(0, 0, 0)));
    engine::Label* name =
        engine::Label::createWithSystemFont(reported->getSender().getName(), "Roboto-Bold", kNameFontSize);
    name->setTextColor(getSenderNameColor(*reported));
    header->addChild(name);
    column->addChild(header);
    column->addChild(ChatBubbleMessage::create(reported->getTime(), reported->getText(), nullptr));
    if (reported->showTranslate()) {
        column->addChild(ChatTranslatedMessage::create(reported->getTranslatedText()));
    }
    // Unlike a message in the list, a reported one keeps its text on show when it was deleted; the
    // note is added below the text.
    if (reported->getDeleted() > 0) {
        column->addChild(ChatBubbleMessage::create(reported->getTime(), localized(deletedNote()), nullptr));
    }
    auto* block = engine::ui::Widget::create();
    // Measured only now, with all the bubbles in the column. A column of 200 x 90 gives a block of
    // 220 x 100, with frame and column both placed at (110, 50).
    const engine::Size size = column->getContentSize() + kComplaintFramePadding;
    block->setContentSize(size);
    engine::Node* frame = ChatBubbleMessage::createBubbleSprite(kComplaintFrameColor);
    frame->setContentSize(size);
    frame->setPosition(size.width / 2.0f, size.height / 2.0f);
    block->addChild(frame);
    column->setPosition(size.width / 2.0f, size.height / 2.0f);
    // The higher z-order draws the column over the frame.
    block->addChild(column, 1);
    return block;
}

ChatMessage::Frame ChatMessage::createFrame(float rowSpacing, int columnAlignment, bool withHeader) {
    Frame frame;
    frame.row = MenuLayoutBoxHorizontal::create(rowSpacing);
    frame.column = MenuLayoutBoxVerticalReverse::create(2.0f);
    frame.header = withHeader ? MenuLayoutBoxHorizontal::create(5.0f) : nullptr;
    // If one box is missing the caller gets a frame of nulls, never a partly filled one, so
    // testing a single member is enough.
    if (!frame.row || !frame.column || (withHeader && !frame.header)) {
        return Frame();
    }
    frame.row->setVAlign(MenuLayoutBox::VTop);
    frame.column->setHAlign(columnAlignment);
    frame.column->addChild(frame.header);
    return frame;
}

engine::Node* ChatMessage::createNameBubble(const std::string& text, const char* font, int size,
                                            const engine::Color4B& textColour, const engine::Color3B& background) {
    MenuBubbleText* bubble = MenuBubbleText::create(text, font, size);
    if (bubble) {
        bubble->setTextColor(textColour);
        bubble->setBackgroundColor(background);
    }
    return bubble;
}

engine::Node* ChatMessage::createAvatar(const ChatPlayer& player) {
    return MenuMemberIcon::create(player.getIcon(), player.getPaid(), kAvatarSize);
}

std::string ChatMessage::localized(const std::string& key) {
    return LocalizationSystem::getInstance()->getLocalizedString(key);
}

// ---- Touches.

bool ChatMessage::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A widget scrolled out of its list's window is not under the finger.
    const ChatScrollView* list = getList();
    // The list's window is tested before the base class sees the touch, so a refused touch leaves
    // no pressed state behind. A widget outside any list skips that test.
    if (!acceptsTouches() || (list && !list->hitTest(touch->getLocation())) || !Widget::onTouchBegan(touch, event)) {
        return false;
    }
    // The horizontal total is not cleared here but at the end of the slide back. A touch that
    // lands during the slide after a 60 point drag therefore still carries those 60 and does not
    // count as a tap.
    _drag.finished = false;
    _drag.vertical = 0.0f;
    // During a slide the current position is somewhere on the way back. Taking it as the new
    // origin would leave the widget resting off its place.
    if (!_returning) {
        _positionBeforeDrag = getPosition();
    }
    _touchStart = touch->getLocation();
    return true;
}

// The touch is the widget's alone (the panel does not see it), but its list scrolls
// with the same finger.
void ChatMessage::handTouchToList(TouchEventType type, engine::Touch* touch) {
    if (ChatScrollView* list = getList()) {
        list->interceptTouchEvent(type, this, touch);
    }
}

// The list gets the move first and in every case, so it keeps scrolling after the drag is
// finished. The widget's own drag counts a move only if both its old and its new point lie on the
// widget.
void ChatMessage::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchMoved(touch, event);
    handTouchToList(TouchEventType::MOVED, touch);
    if (_drag.finished || _returning || !hitTest(touch->getLocation()) || !hitTest(touch->getPreviousLocation())) {
        return;
    }
    const engine::Vec2 delta = touch->getLocation() - touch->getPreviousLocation();
    const DragStep step = stepDrag(_drag, delta.x, delta.y);
    KVLog("scroll %d", static_cast<int>(_drag.vertical));
    if (step == DragStep::MOVE) {
        setPositionX(getPositionX() + delta.x);
        return;
    }
    // Both QUOTE and CANCEL end up in the slide back; the finished flag set by stepDrag() stops
    // the rest of this touch from quoting a second time.
    if (step == DragStep::QUOTE) {
        quote();
    }
    startReturnBackAnimation();
}

void ChatMessage::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchEnded(touch, event);
    // Kept alive through the menu, which may rebuild the list.
    retain();
    handTouchToList(TouchEventType::ENDED, touch);
    // Runs for a plain tap as well. The drag totals are cleared only when the slide ends, so
    // isTap() below still reads those of this touch.
    startReturnBackAnimation();
    if (isTap(_drag)) {
        tap();
    }
    release();
}

// Ends the drag like a lifted finger but never opens the menu.
void ChatMessage::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    Widget::onTouchCancelled(touch, event);
    handTouchToList(TouchEventType::CANCELED, touch);
    startReturnBackAnimation();
}

// On the private channel the quote answers the other player of the conversation.
void ChatMessage::quote() {
    const ChatView* panel = ChatView::_instance;
    // The panel's shown channel decides which input opens, so without a panel the drag has no
    // effect beyond the slide back.
    if (!panel || !_message) {
        return;
    }
    if (panel->getShownChannel() == CHAT_CHANNEL_PRIVATE) {
        const ChatPlayer& other = _message->isMine() ? _message->getRecipient() : _message->getSender();
        ChatInputPrivate::create(other.getID(), _message);
        return;
    }
    ChatInputPublic::create(static_cast<ChatChannel>(panel->getShownChannel()), _message);
}

void ChatMessage::tap() {
    // A tap while a menu is open only closes it, whichever message is tapped; opening the menu for
    // this message takes another tap.
    if (ChatMessageMenu::_instance) {
        ChatMessageMenu::closeIfExist();
        return;
    }
    // The point where the finger came down decides what was hit, not where it was lifted.
    ChatMessageMenu::create(this, isTouchOnQuote(_touchStart), isTouchOnComplaint(_touchStart));
}

void ChatMessage::startReturnBackAnimation() {
    // One slide at a time: a second one would run against the first for the widget's position.
    if (_returning) {
        return;
    }
    _returning = true;
    auto* back = engine::Sequence::create(
        {engine::EaseBackOut::create(engine::MoveTo::create(kReturnSeconds, _positionBeforeDrag)),
         engine::CallFunc::create([this]() {
             _returning = false;
             // A touch may have begun during the slide and still be down. The resting position
             // becomes its origin, and its horizontal total starts from 0.
             _positionBeforeDrag = getPosition();
             _drag.horizontal = 0.0f;
         })});
    back->setTag(kReturnActionTag);
    runAction(back);
}

ChatMessage::~ChatMessage() {
    // There is no message when the set-up failed before taking one.
    if (_message) {
        _message->release();
    }
}

std::string ChatMessage::getDescription() const { return "ChatMessage"; }

// Sets the time and its calendar date together, so the two cannot disagree.
void ChatMessage::setShownTime(int64_t time) {
    _time = time;
    engine::Clock::localTime(time, _localTime);
}

int ChatMessage::getMessageTextFontSize() {
    return fontSizeForOption(Options::GetInstance()->GetOption(Options::STORE_CHAT_FONT_SIZE).asInt());
}

int ChatMessage::fontSizeForOption(int option) {
    switch (option) {
    case 0:
        return 16;
    case 2:
        return 26;
    default:
        return 20;
    }
}

// Leftward movement only uses up what was gained: moves of +60, -30 and +70 total 60, 30 and 100,
// and the last one quotes. A move of -50 from 0 stays at 0, so 100 to the right is still enough.
ChatMessage::DragStep ChatMessage::stepDrag(Drag& drag, float dx, float dy) {
    DragStep step = DragStep::MOVE;
    drag.horizontal = std::max(0.0f, drag.horizontal + dx);
    if (drag.horizontal >= kQuoteDragDistance) {
        drag.finished = true;
        step = DragStep::QUOTE;
    }
    // The vertical total is signed, so 15 up and 15 down cancel out. Exactly 20 is still a swipe;
    // only more than that gives way to the list.
    drag.vertical += dy;
    if (std::fabs(drag.vertical) > kCancelDragDistance) {
        drag.finished = true;
        // When one move passes both limits, the quote wins.
        if (step != DragStep::QUOTE) {
            step = DragStep::CANCEL;
        }
    }
    return step;
}

// Both limits are exclusive: a drift of 9 is a tap and one of 10 is not. The horizontal total
// ignores net movement to the left.
bool ChatMessage::isTap(const Drag& drag) {
    return !drag.finished && drag.horizontal < kTapSlop && std::fabs(drag.vertical) < kTapSlop;
}

ChatMessage::Bubbles ChatMessage::chooseBubbles(const ChatMessageData& message, int viewerStatus) {
    Bubbles bubbles;
    const bool deleted = message.getDeleted() > 0;
    // Both conditions are needed: a staff viewer looking at a deleted message in the global
    // channel gets the note alone, like anyone else.
    if (message.getChannel() == CHAT_CHANNEL_ADMIN && viewerStatus > 0) {
        bubbles.text = true;
        bubbles.translation = message.showTranslate();
        bubbles.deletedNote = deleted;
    } else if (!deleted) {
        bubbles.text = true;
        bubbles.translation = message.showTranslate();
    } else {
        bubbles.deletedNote = true;
    }
    return bubbles;
}

std::string ChatMessage::getChannelName(int channelCode) {
    constexpr int kLanguageChannelBase = 100;
    // Tested before the fixed codes, so 102 asks for the language with index 2. Codes from 5 to 99
    // and those below 1 fall through to "UNKNOWN".
    if (channelCode >= kLanguageChannelBase) {
        return LocalizationSystem::getLangCode(channelCode - kLanguageChannelBase);
    }
    switch (channelCode) {
    case 1:
        return "LS_CHAT_GLOBAL";
    case 2:
        return "LS_CHAT_CLAN";
    case 3:
        return "LS_CHAT_ADMIN";
    case 4:
        return "LS_CHAT_PRIVATE_MARK";
    default:
        return "UNKNOWN";
    }
}

engine::Color4B ChatMessage::getSenderNameColor() const {
    if (!_message) {
        return engine::Color4B(255, 255, 255, 255);
    }
    return getSenderNameColor(*_message);
}

engine::Color4B ChatMessage::getSenderNameColor(const ChatMessageData& message) {
    static const engine::Color4B kStaffColor(220, 20, 20, 255);
    // Staff are settled first, so the store does not pick and remember a colour for them here.
    if (message.getStatus() > 0) {
        return kStaffColor;
    }
    return ChatMessageCache::getInstance()->getPlayerNameColor(message.getSender().getID());
}
