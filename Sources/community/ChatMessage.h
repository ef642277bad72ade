// One item of a chat list: the widget a ChatScrollView shows for a message, or a day
// separator. It holds its message (retained as long as the widget lives) and the time it
// shows, and lays out its content (built by its kind) with a margin around it. A drag to
// the right quotes the message in a new input, a tap opens the message menu; the widget
// then slides back. It keeps its touches from the panel but hands them on to its list,
// which scrolls with a vertical drag. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "engine/UIWidget.h"

#include <cstdint>
#include <ctime>
#include <new>
#include <string>

class ChatBubbleMessage;
class ChatMessageData;
class ChatPlayer;
class MenuLayoutBox;
class ChatScrollView;

class ChatMessage : public engine::ui::Widget {
public:
    enum Alignment { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

    // Room around the content: a widget is its content's size plus this each way.
    static constexpr float kMargin = 20.0f;
    // The slide back after a drag.
    static constexpr float kReturnSeconds = 0.8f;
    static constexpr int kReturnActionTag = 0x43484d52;
    // The avatar beside another player's message.
    static constexpr float kAvatarSize = 64.0f;
    static constexpr int kNameFontSize = 20;
    static constexpr int kMarkFontSize = 14;
    static constexpr engine::Color3B kPrivateMarkColor{200, 200, 255};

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
    static engine::Color4B getSenderNameColor(const ChatMessageData& message);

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

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Where the list places the widget across its width.
    virtual Alignment getAlignment() const { return ALIGN_LEFT; }
    // `worldPoint` lies on the quote of the main bubble, or on the complaint block.
    virtual bool isTouchOnQuote(const engine::Vec2& worldPoint) const;
    virtual bool isTouchOnComplaint(const engine::Vec2& worldPoint) const;
    // When the message or its quote has that id, builds the content again (a new
    // translation, a deletion); true when it did.
    virtual bool onUpdateMessage(int msgID);
    virtual bool onDeleteMessage(int msgID);
    // The content of the kind, autoreleased; null shows nothing.
    virtual engine::Node* createContent() { return nullptr; }

    // The block that shows a reported message inside a complaint; null without one.
    static engine::Node* createComplaint(ChatMessageData* reported);
    // Adds to `box` the bubbles the message shows: its text (with its quote when
    // `withQuote`) in `colour`, its translation, the deletion note. The text bubble
    // becomes the main bubble.
    void addBubblesMessage(engine::Node* box, const engine::Color3B& colour, bool withQuote);

    engine::Node* getContent() const { return _content; }
    ChatBubbleMessage* getMainBubble() const { return _mainBubble; }
    engine::Node* getComplaintBlock() const { return _complaintBlock; }
    // The list the widget is in, or null.
    ChatScrollView* getList() const;
    bool isReturning() const { return _returning; }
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
    // Holds the message, takes its time and builds the content.
    virtual bool initWithMessage(ChatMessageData* message);
    void setShownTime(int64_t time);
    // Replaces the content by a new createContent() and takes its size plus the margin.
    void rebuildContent();
    // The frame of a message beside an avatar: a row (top-aligned), a column in it
    // (first child on top, spacing 2) and, when asked, a header row (spacing 5) at the
    // column's top. The column is not in the row yet, so the avatar can go on either
    // side. All null when a box cannot be made.
    struct Frame {
        MenuLayoutBox* row = nullptr;
        MenuLayoutBox* column = nullptr;
        MenuLayoutBox* header = nullptr;
    };
    static Frame createFrame(float rowSpacing, int columnAlignment, bool withHeader);
    // A name bubble (margins 10 x 5) of a localisation key or a name.
    static engine::Node* createNameBubble(const std::string& text, const char* font, int size,
                                          const engine::Color4B& textColour, const engine::Color3B& background);
    // The player's avatar beside a message.
    static engine::Node* createAvatar(const ChatPlayer& player);
    // The localised text of a key.
    static std::string localized(const std::string& key);
    // Kinds that show a complaint keep its block for isTouchOnComplaint().
    void setComplaintBlock(engine::Node* block) { _complaintBlock = block; }
    // Message widgets take touches; separators and server notices do not.
    virtual bool acceptsTouches() const { return _message != nullptr; }

private:
    bool quotes(int msgID) const;
    void handTouchToList(TouchEventType type, engine::Touch* touch);
    // Opens the input quoting the message.
    void quote();
    void tap();
    void startReturnBackAnimation();

    ChatMessageData* _message = nullptr;
    int64_t _time = 0;
    std::tm _localTime{};
    engine::Vec2 _touchStart;
    Drag _drag;
    engine::Vec2 _positionBeforeDrag;
    bool _returning = false;
    engine::Node* _content = nullptr;
    ChatBubbleMessage* _mainBubble = nullptr;
    engine::Node* _complaintBlock = nullptr;
};
