// A banner that drops in from the top edge over whatever screen is open, counts its
// lifetime down and leaves by itself: a tap confirms it (the kind decides what that
// sends) and fades it out, an upward swipe of more than 40 points dismisses it. The
// invitation and game-event banners are its kinds; whoever makes one adds it to the
// topmost node at z 15, and it follows every change of the top screen layer except into
// a battle, the loading screen and the nation selection screen. Engine thread; a
// reference-counted node of the scene graph.
#pragma once

#include "engine/UIWidget.h"
#include "foundation/SceneChangeListener.h"

#include <new>
#include <string>

namespace engine {
class Label;
}

class MenuInviteTop : public engine::ui::Widget, public SceneChangeListener {
public:
    static constexpr int kZ = 15;
    static constexpr const char* kAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kSound = "sounds/ui/button_scroll.ogg";
    static constexpr float kDefaultLifetime = 5.0f;
    // An upward drag longer than this dismisses the banner; a shorter one springs back.
    static constexpr float kSwipeToClose = 40.0f;
    static constexpr float kSlideInSeconds = 0.5f;
    static constexpr float kCloseUpSeconds = 0.1f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kSpringBackSeconds = 0.8f;
    // The content keeps this much room to the background's edges, on each side.
    static constexpr float kContentMargin = 10.0f;

    ~MenuInviteTop() override;
    std::string getDescription() const override;

    // The whole seconds a banner with `lifetime` left shows: the battle invitation rounds
    // to the nearest second, the duel and fleet invitations cut to the second below.
    static int roundedSeconds(float lifetime);
    static int truncatedSeconds(float lifetime);

    using engine::ui::Widget::init;
    virtual bool init(const std::string& background, const engine::Size& size);
    // What a tap confirms; nothing here.
    virtual void onConfirmTouch() {}
    void onSceneChange(engine::Node* node) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The countdown label of an invitation (null for a game event) and the whole seconds
    // it shows now.
    engine::Label* getCountdownLabel() const { return _countdown; }
    int getSecondsShown() const { return _secondsShown; }

    void doStartAnimation();
    // Up and out in 0.1 s, without confirming.
    void closeUp();
    // Faded out in 0.5 s.
    void closeDown();
    void addContent(engine::Node* node);
    void doLayout();

    float getLifetime() const { return _lifetime; }
    float getDrag() const { return _drag; }
    engine::Node* getBackgroundNode() const { return _background; }
    engine::Node* getContent() const { return _content; }

protected:
    MenuInviteTop();

    // Initialises and autoreleases a banner made with new (std::nothrow) and its init
    // arguments; null when it could not be made.
    template <typename Banner, typename... Args> static Banner* make(Banner* banner, const Args&... args) {
        if (banner && banner->init(args...)) {
            banner->autorelease();
            return banner;
        }
        delete banner;
        return nullptr;
    }

    // Puts the content on the banner, sets its lifetime and slides it in with its sound.
    void showContent(engine::Node* content, float lifetime);
    // The moves of a touch that count: the upward ones, while both points hit the banner.
    void handleMoveLogic(engine::Touch* touch);
    // The touch's current and previous points in the banner's space; false when either
    // misses the banner.
    bool calculateCurrAndPrevTouchPoints(engine::Touch* touch, engine::Vec2& current, engine::Vec2& previous) const;

    // The localised key, centred in a box of `size` (a height of 0 grows with the text),
    // black with a white shadow.
    static engine::Label* createTextInBox(const std::string& key, float fontSize, const engine::Size& size);
    // The fleet's emblem, when it has one, beside its name.
    static engine::Node* createFleetIconAndName(int icon, const std::string& name);
    // The screens' black divider line, fading with the banner.
    static engine::Node* createDelimiterLineHorizontalBlack(float width);
    // The countdown of the invitations that are accepted with a tap: "Accept (11 s)".
    static std::string acceptCountdownText(int seconds);
    // The countdown label of those invitations, reading "Accept" until the first frame.
    static engine::Label* createAcceptLabel();
    // The countdown that update() writes whenever its whole seconds change, the first
    // frame included when `secondsShown` differs from them.
    void setCountdown(engine::Label* label, int secondsShown);
    // The whole seconds the countdown shows for the lifetime left, and their text: cut to
    // the second below on "Accept" here.
    virtual int countdownSeconds(float lifetime) const { return truncatedSeconds(lifetime); }
    virtual std::string formatCountdown(int seconds) const { return acceptCountdownText(seconds); }
    // A player's invitation: the avatar (64) beside the text, wrapped to `wrap`, over the
    // inviter's name.
    static engine::Node* createInviterRow(int icon, int paid, const std::string& textKey, float wrap,
                                          const std::string& name, const engine::Color4B& nameColour);

private:
    void springBack();

    engine::Size _winSize;
    engine::Size _minSize;
    engine::Node* _background = nullptr;
    engine::Node* _content = nullptr;
    float _drag = 0.0f;
    float _lifetime = kDefaultLifetime;
    engine::Label* _countdown = nullptr;
    int _secondsShown = 0;
};
