// The radio message panel every screen carries: short announcements of the game and
// of other players that scroll by at the top. For now the panel draws nothing: it
// keeps the newest messages posted to it (picture, text, seconds) in the order they
// came, and the one posted last is the one shown; the scrolling strip, its portraits and the
// players' messages come with the community screens.
// Engine thread; reference-counted node owned by the screen.
#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

class MenuRadio : public engine::Node {
public:
    struct Message {
        std::string image;
        std::string text;
        float seconds = 0.0f;
    };

    // The newest messages kept.
    static constexpr size_t kKeptMessages = 32;

    // Autoreleased, or null.
    static MenuRadio* create();
    std::string getDescription() const override;

    // A message beside a speaker's picture for that many seconds; it replaces the one
    // shown.
    void addMessage(const std::string& image, const std::string& text, float seconds);
    const std::vector<Message>& getMessages() const { return _messages; }

private:
    MenuRadio() = default;

    std::vector<Message> _messages;
};
