// One notice of the chat notification strip: the sender's avatar, name and the start
// of the message's text on a light bubble, with a "..." mark in its corner. Made by
// the strip for each live message; it slides in, stays and removes itself under the
// strip's control. Engine thread; reference-counted node owned by the strip.
#pragma once

#include "engine/UIWidget.h"

#include <string>

namespace engine {
class ClippingRectangleNode;
class Label;
} // namespace engine

class MenuNotifyMessage : public engine::ui::Widget {
public:
    static constexpr const char* kAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kBackgroundFrame = "menu_message_white_shadow.png";
    // The text shows no more than this box of the message: about two short lines.
    static constexpr float kTextMaxWidth = 280.0f;
    static constexpr float kTextHeight = 44.0f;
    // The widest a notice gets: the strip is not wider.
    static constexpr float kMaxWidth = 380.0f;
    static constexpr float kAvatarSize = 64.0f;
    // Staff (status 1 and above) are named in dark red.
    static constexpr engine::Color4B kStaffNameColour{180, 10, 10, 255};

    // Autoreleased, or null.
    static MenuNotifyMessage* creatChatMessage(int playerID, const std::string& name, int icon, int paid, int status,
                                               const std::string& text);

    std::string getDescription() const override;

    engine::Label* getTextLabel() const { return _text; }
    engine::Label* getNameLabel() const { return _name; }
    engine::ClippingRectangleNode* getTextBox() const { return _textBox; }
    engine::Label* getMoreMark() const { return _more; }

protected:
    MenuNotifyMessage() = default;
    using engine::ui::Widget::init;
    bool init(int playerID, const std::string& name, int icon, int paid, int status, const std::string& text);

private:
    engine::Node* createTextBox(const std::string& text);
    engine::Node* createName(int playerID, const std::string& name, int status);
    void addBackground(const engine::Size& rowSize);

    engine::Label* _text = nullptr;
    engine::Label* _name = nullptr;
    engine::ClippingRectangleNode* _textBox = nullptr;
    engine::Label* _more = nullptr;
};
