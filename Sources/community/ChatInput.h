// The chat's input line. One at a time; `_instance` points to it while it exists.
// It moves above the soft keyboard while the keyboard is shown and back to the
// bottom of the screen's work area when it hides.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class ChatInput : public engine::Node {
public:
    // The input line, or null.
    static ChatInput* _instance;

    // Autoreleased, or null.
    static ChatInput* create();
    ~ChatInput() override;

    std::string getDescription() const override;

    // `rect` is the keyboard's rectangle in design points (empty when hidden).
    void softKeyboardAppeared(bool shown, const engine::Rect& rect);
    bool isKeyboardShown() const { return _keyboardShown; }

protected:
    ChatInput();

private:
    bool _keyboardShown = false;
};
