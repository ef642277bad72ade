// The chat panel: a tab per channel over one message list per channel, a title strip
// with the tabs and a bottom strip that invites the player to write. It slides in from
// the left edge as a small bar and grows to a full-height column; a tap opens the
// input, a swipe to the left closes it. It holds no messages of its own and mirrors
// the chat store. One at a time; `_instance` points to it while it exists. Made on the
// topmost node by the first need of a screen with a chat button and carried from
// screen to screen. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "community/ChatPanel.h"
#include "engine/ActionTween.h"
#include "engine/UIWidget.h"
#include "foundation/SceneChangeListener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class LayerColor;
} // namespace engine

class ButtonToggle;
class ChatScrollView;
class MenuLayoutBox;

class ChatView : public engine::ui::Widget,
                 public engine::ActionTweenDelegate,
                 public SceneChangeListener,
                 public ChatPanel {
public:
    enum Mode {
        kModeClosed = 0,     // hidden, anchor middle-right, size factor 0
        kModeBarIn = 1,      // the bar slides in from the left edge
        kModeCollapsing = 2, // size factor running down to 0
        kModeBar = 3,        // the bar reached: expanding or sliding out follows at once
        kModeExpanding = 4,  // size factor running up to 1
        kModeOpen = 5,       // full height
        kModeSwipeClose = 6, // closing after a swipe
    };

    // The panel, or null.
    static ChatView* _instance;

    // Above the screen's widgets, below its dialogs.
    static constexpr int kZ = 11;
    static constexpr int kChannelCount = 5;
    static constexpr const char* kAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kBackgroundFrame = "menu_rounded_box_shadow.png";
    static constexpr const char* kTabOffFrame = "menu_rounded_chat.png";
    static constexpr const char* kTabOnFrame = "menu_rounded_chat_sel.png";
    static constexpr const char* kTabBlickFrame = "menu_button_blick.png";
    static constexpr const char* kScrollSound = "sounds/ui/button_scroll.ogg";
    static constexpr const char* kKFactorKey = "KFactor";
    static constexpr const char* kAnchorPointXKey = "AnchorPointX";
    // The bar, and the full column's narrowest width and width per tab.
    static constexpr float kBarWidth = 370.0f;
    static constexpr float kBarHeight = 80.0f;
    static constexpr float kMinFullWidth = 510.0f;
    static constexpr float kWidthPerTab = 160.0f;
    // The bar's centre line below the top of the window.
    static constexpr float kBarTopInset = 140.0f;
    static constexpr float kStripHeight = 60.0f;
    // A leftward drag starts to move the panel past this, and closes it this much further.
    static constexpr float kSwipeStart = 50.0f;
    static constexpr float kSwipeClose = 100.0f;
    // A touch that moved less than this up or down is a tap.
    static constexpr float kTapVertical = 10.0f;
    // An input closed this recently still counts as open for a new tap.
    static constexpr float kInputGrace = 0.1f;

    // Autoreleased, or null. Starts closed.
    static ChatView* create();
    // The panel; when there is none, a new one on the topmost node, but only while a
    // chat button exists (a screen without one has no chat). Else null.
    static ChatView* getOrCreateInstance();
    // The loading and nation selection screens keep the chat overlays where they were.
    static bool staysBehindOn(engine::Node* node);
    // The tinted nine-slice background of the chat overlays, centred on its position; a
    // plain node of the same role when the frame is missing.
    static engine::Node* createTintedBackground(const std::string& frame, const engine::Color3B& tint, uint8_t opacity);
    ~ChatView() override;

    std::string getDescription() const override;

    // ---- State.
    bool isOpened() const override { return _mode == kModeExpanding || _mode == kModeOpen; }
    bool isClosed() const override { return _mode == kModeClosed; }
    int getMode() const { return _mode; }
    float getKFactor() const { return _k; }
    const engine::Size& getSizeMin() const { return _sizeMin; }
    const engine::Size& getSizeMax() const { return _sizeMax; }
    int getShownChannel() const override { return _channel; }
    // Slides open (from closed or the incoming bar) or grows again (while collapsing);
    // closing collapses an open panel. Anything else does nothing.
    void open(bool opened);
    void open() { open(true); }
    void close() { open(false); }
    // At once, without animation.
    void show(bool shown) override;

    // ---- Channels.
    void reloadAllChannels() override;
    void addChannel(int channel, const std::string& title);
    void setChannel(int channel);
    void btnChannelTapped(engine::Ref* button);
    ChatScrollView* getList(int channel) const;
    // The channel's list jumps to its newest message (after sending).
    void scrollToBottom(int channel);
    ButtonToggle* getTab(int channel) const;
    // The tabs left to right.
    std::vector<ButtonToggle*> getTabs() const;
    engine::LayerColor* getTitleStrip() const { return _titleStrip; }
    engine::LayerColor* getBottomStrip() const { return _bottomStrip; }
    bool areStripsShown() const { return _stripsShown; }

    // ---- The store's updates; a channel without a tab ignores them.
    void setUnreadedCount(int channel, int count) override;
    void clearMessages(int channel) override;
    void addMessages(int channel, const std::vector<ChatMessageData*>& messages, bool atEnd) override;
    void updateMessage(int channel, int msgID) override;
    void updateMessageDeleted(int channel, int msgID) override;

    // Opens the panel on the private channel and the private input to `playerID` once
    // the panel is fully open.
    void beginWritingPrivateMessage(int playerID);

    void onSceneChange(engine::Node* node) override;
    void updateTweenAction(float value, const std::string& key) override;
    void onEnter() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    ChatView();
    using engine::ui::Widget::init;
    bool init() override;

private:
    struct Slot {
        int channel = -1;
        ChatScrollView* list = nullptr;
        ButtonToggle* tab = nullptr;
    };

    static bool isChannel(int channel) { return channel >= 0 && channel < kChannelCount; }
    const Slot* slot(int channel) const;
    void createBackground();
    void createTitleStrip();
    void createBottomStrip();
    ButtonToggle* createChannelButton(const std::string& title, int channel);
    void removeAllChannels();
    void setSizeMax(const engine::Size& size);
    void applyKFactor(float k);
    void showTopAndBottomBoxes(bool shown);
    void putAway();
    void startShowBarAction();
    void expand();
    void collapse();
    void startHideBarAction();
    void setMode(int mode);
    void stopActions();
    void markShownChannelRead() const;
    static void closeMenuAndInput();
    static bool isInputOrMenuOpen();
    bool hitsPanel(engine::Touch* touch) const;
    void finishTap();

    engine::Size _winSize;
    engine::Rect _workArea;
    int _mode = kModeClosed;
    float _k = 0.0f;
    engine::Size _sizeMin{kBarWidth, kBarHeight};
    engine::Size _sizeMax;
    engine::Vec2 _barPosition;
    engine::Vec2 _fullPosition;
    std::array<Slot, kChannelCount> _slots;
    int _channel = 0;
    bool _stripsShown = false;
    bool _inputAliveAtTouch = false;
    engine::Node* _background = nullptr;
    engine::LayerColor* _titleStrip = nullptr;
    engine::LayerColor* _bottomStrip = nullptr;
    MenuLayoutBox* _tabBar = nullptr;
    float _touchTotalX = 0.0f;
    float _touchTotalY = 0.0f;
    float _followedX = 0.0f;
    std::function<void()> _pendingAction;
};
