// The radio message panel every screen carries: short announcements of the game and
// of other players that scroll by at the top. For now the panel draws nothing: it
// keeps the newest messages posted to it (picture, text, seconds) in the order they
// came, the one posted last being the one shown, and the admiral's message it was last
// asked to show (the key and for how long); the scrolling strip, its portraits and the
// players' messages come with the community screens. The newest panel is the live one.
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

    // The newest live panel, or null.
    static MenuRadio* _instance;

    // Autoreleased, or null.
    static MenuRadio* create();
    ~MenuRadio() override;
    MenuRadio(const MenuRadio&) = delete;
    MenuRadio& operator=(const MenuRadio&) = delete;
    std::string getDescription() const override;

    // A message beside a speaker's picture for that many seconds; it replaces the one
    // shown.
    void addMessage(const std::string& image, const std::string& text, float seconds);
    const std::vector<Message>& getMessages() const { return _messages; }

    // Shows the localised message of `key` with the nation's admiral for `seconds`.
    void addAdmiralMessage(const std::string& key, float seconds);
    const std::string& getAdmiralMessage() const { return _admiralMessage; }
    float getAdmiralMessageSeconds() const { return _admiralMessageSeconds; }

private:
    MenuRadio();

    std::vector<Message> _messages;
    std::string _admiralMessage;
    float _admiralMessageSeconds = 0.0f;
};
