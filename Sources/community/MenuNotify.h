// The chat notification strip: while the chat panel is closed, a live message slides
// in at the top left as a notice (MenuNotifyMessage) and stays 8 s. A tap opens the
// chat panel; a swipe to the left puts the strip away and mutes notices for 10 minutes.
// The chat store decides which messages raise a notice. One instance, made on the
// topmost node on first use and carried from screen to screen; `_instance` points to it
// while it exists. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "community/ChatNoticeStrip.h"
#include "engine/ActionTween.h"
#include "engine/UIWidget.h"
#include "foundation/SceneChangeListener.h"

class MenuNotifyMessage;

class MenuNotify : public engine::ui::Widget,
                   public engine::ActionTweenDelegate,
                   public SceneChangeListener,
                   public ChatNoticeStrip {
public:
    static MenuNotify* _instance;

    // Above the screen's widgets, with the chat panel.
    static constexpr int kZ = 11;
    static constexpr const char* kAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kBackgroundFrame = "menu_button_white.png";
    // The largest the strip gets; closed, it waits just left of the screen.
    static constexpr float kWidth = 380.0f;
    static constexpr float kHeight = 90.0f;
    static constexpr float kHomeTopInset = 120.0f;
    static constexpr float kOpenX = -5.0f;
    static constexpr float kDisplaySeconds = 8.0f;
    // A notice lives a little longer than the strip shows it, so it never vanishes first.
    static constexpr float kNoticeSeconds = 9.0f;
    // A leftward swipe longer than this dismisses the strip and mutes it.
    static constexpr float kSwipeToMute = 30.0f;
    static constexpr float kMuteSeconds = 600.0f;
    // The strip's resize animation: a new notice stops the one of the notice before.
    static constexpr int kResizeTag = 1;
    static constexpr const char* kWidthKey = "Width";

    // The strip; made on the topmost node on first use. Null without a screen.
    static MenuNotify* getOrCreateInstance();
    // Autoreleased, or null.
    static MenuNotify* create();
    ~MenuNotify() override;

    std::string getDescription() const override;

    void addMessage(int playerID, const std::string& name, int icon, int paid, int status,
                    const std::string& text) override;

    void setContentSize(const engine::Size& size) override;
    void update(float dt) override;
    void onEnter() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onSceneChange(engine::Node* node) override;
    void updateTweenAction(float value, const std::string& key) override;

    MenuNotifyMessage* getCurrentMessage() const { return _current; }
    float getMuteTime() const { return _muteTime; }
    float getDisplayTime() const { return _displayTime; }
    bool isOpen() const { return _opened; }
    engine::Vec2 getHomePosition() const;

protected:
    MenuNotify();
    using engine::ui::Widget::init;
    bool init() override;

private:
    void openNotify();
    void closeLastMessage();
    void closeUp();
    void closeConfirm();
    void resizeTo(float width, bool waitFirst);
    void snapBack();

    MenuNotifyMessage* _current = nullptr;
    float _muteTime = 0.0f;
    engine::Size _winSize;
    float _displayTime = 5.0f;
    bool _opened = false;
    float _swipeTotal = 0.0f;
    engine::Node* _background = nullptr;
};
