// One item of a chat list: the widget a ChatScrollView shows for a message, or a day
// separator. It holds its message (retained as long as the widget lives) and the time it
// shows. For now it draws nothing of the message: the bubbles, quotes, translations, the
// kinds per sender and the swipe-to-quote and tap-for-menu touches come with the chat
// lists. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <cstdint>
#include <ctime>
#include <new>
#include <string>

class ChatMessageData;

class ChatMessage : public engine::Node {
public:
    enum Alignment { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

    // A rightward drag this long quotes the message in a new input.
    static constexpr float kQuoteDragDistance = 100.0f;
    // A drag more vertical than this is the list scrolling, not a swipe.
    static constexpr float kCancelDragDistance = 20.0f;
    // Movement below this either way still counts as a tap.
    static constexpr float kTapSlop = 10.0f;

    // The totals of one drag on a message.
    struct Drag {
        float horizontal = 0.0f; // rightward only, never below 0
        float vertical = 0.0f;
        bool finished = false;
    };
    enum class DragStep { MOVE, QUOTE, CANCEL };
    // Adds one move to the drag: MOVE follows the finger by dx, QUOTE and CANCEL
    // finish the drag (the widget then goes back).
    static DragStep stepDrag(Drag& drag, float dx, float dy);
    // A touch that ended without finishing a drag or moving far.
    static bool isTap(const Drag& drag);

    // Staff write in red; every other sender keeps the colour the store gave them.
    engine::Color4B getSenderNameColor() const;

    // The label of a server channel code: a language code for the language channel
    // (100 plus the language's index), else a localisation key; "UNKNOWN" otherwise.
    static std::string getChannelName(int channelCode);

    // The bubbles a message shows.
    struct Bubbles {
        bool text = false;
        bool translation = false;
        bool deletedNote = false;
    };
    // A deleted message hides its text behind the note, except from staff (viewer
    // status above 0) in the admin channel, who see both.
    static Bubbles chooseBubbles(const ChatMessageData& message, int viewerStatus);

    // Autoreleased, or null without a message.
    static ChatMessage* create(ChatMessageData* message);
    ~ChatMessage() override;

    std::string getDescription() const override;
    // Where the list places the widget across its width.
    virtual Alignment getAlignment() const { return ALIGN_LEFT; }
    // Null for a day separator.
    ChatMessageData* getMessage() const { return _message; }
    // The time shown (the message's, copied at creation) and its local calendar date.
    int64_t getTime() const { return _time; }
    const std::tm& getLocalTime() const { return _localTime; }

    // The size of message texts and quotes, from the player's chat font option.
    static int getMessageTextFontSize();
    // The text size of a chat font option value; an unknown value reads as medium.
    static int fontSizeForOption(int option);

protected:
    ChatMessage() = default;
    // Construction followed by the set-up from the message, for each kind.
    template <class Kind> static Kind* createKind(ChatMessageData* message) {
        if (!message) {
            return nullptr;
        }
        auto* widget = new (std::nothrow) Kind();
        if (widget && widget->initWithMessage(message)) {
            widget->autorelease();
            return widget;
        }
        delete widget;
        return nullptr;
    }
    // Holds the message and takes its time.
    virtual bool initWithMessage(ChatMessageData* message);
    void setShownTime(int64_t time);

private:
    ChatMessageData* _message = nullptr;
    int64_t _time = 0;
    std::tm _localTime{};
};
