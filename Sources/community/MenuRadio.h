// The radio message panel every screen carries: short announcements of the game and
// of other players that scroll by at the top. For now a node that keeps the admiral's
// message it was last asked to show (the key and for how long); the scrolling strip
// and the other messages come with the community screens. The newest panel is the
// live one. Engine thread; reference-counted node owned by the screen.
#pragma once

#include "engine/Node.h"

#include <string>

class MenuRadio : public engine::Node {
public:
    // The newest live panel, or null.
    static MenuRadio* _instance;

    // Autoreleased, or null.
    static MenuRadio* create();
    ~MenuRadio() override;
    MenuRadio(const MenuRadio&) = delete;
    MenuRadio& operator=(const MenuRadio&) = delete;
    std::string getDescription() const override;

    // Shows the localised message of `key` with the nation's admiral for `seconds`.
    void addAdmiralMessage(const std::string& key, float seconds);
    const std::string& getAdmiralMessage() const { return _admiralMessage; }
    float getAdmiralMessageSeconds() const { return _admiralMessageSeconds; }

private:
    MenuRadio();

    std::string _admiralMessage;
    float _admiralMessageSeconds = 0.0f;
};
