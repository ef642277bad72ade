// The chat button of screens: opens the chat panel and shows the unread count as
// its badge. Every live instance is kept in a static list (oldest first), so the
// chat store and the harbour's tutorial check reach it without knowing where it is.
// For now a plain button without images that logs its taps; the images, the badge, the
// panel and the long touch come with the chat.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "ui/ButtonSimple.h"

#include <vector>

class ButtonChat : public ButtonSimple {
public:
    // Autoreleased, or null.
    static ButtonChat* create();
    ~ButtonChat() override;
    std::string getDescription() const override;

    // Live instances, oldest first.
    static std::vector<ButtonChat*> _instances;

protected:
    ButtonChat();
};
