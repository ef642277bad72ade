// The chat button of screens and of the battle HUD, left of the options button: a tap
// opens the chat panel or closes it, the badge counts the unread messages, and a long
// touch switches chat notifications on or off. It refreshes itself once a second and
// hides for an account without chat. Every live instance is kept in a static list
// (oldest first); the chat store refreshes the newest one and the harbour's tutorial
// shows the newest. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonToggle.h"

#include <vector>

class ButtonChat : public ButtonToggle {
public:
    static constexpr const char* kOffImage = "menu_button_chat.png";
    static constexpr const char* kOnImage = "menu_button_chat_sel.png";
    static constexpr const char* kUpdateKey = "updateState";
    static constexpr float kUpdateInterval = 1.0f;
    // Its place beside the options button at the top right of the work area.
    static constexpr float kRightInset = 160.0f;
    static constexpr float kTopInset = 40.0f;
    // The notification toast: above the screen, fading as it rises.
    static constexpr int kToastZ = 11;
    static constexpr float kToastSeconds = 2.0f;
    static constexpr float kToastRise = 0.1f;

    // Autoreleased, or null.
    static ButtonChat* create();
    ~ButtonChat() override;

    using ButtonToggle::init;
    bool init() override;
    std::string getDescription() const override;

    // Badge, visibility and toggle state from the chat store and the panel.
    void updateState(float dt);
    void btnChatTapped(engine::Ref* sender);
    void btnChatLongTapped(ButtonSimple* sender);

    const engine::Rect& getWorkArea() const { return workArea; }

    // Live instances, oldest first.
    static std::vector<ButtonChat*> _instances;

protected:
    ButtonChat();

private:
    static void showToast(const std::string& textKey);

    engine::Rect workArea;
};
