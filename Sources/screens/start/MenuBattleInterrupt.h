// The scene shown when an online battle cannot go on: the message it was given, on
// black, for three seconds; then the player returns to the harbour of the current
// nation. Made by the application controller (lost connection, unusable start data)
// and by the session's pushes, with the message already localised.
// Reference-counted scene owned by the director; engine thread.
#pragma once

#include "engine/Scene.h"

#include <string>

class MenuBattleInterrupt : public engine::Scene {
public:
    // How long the message stays before the harbour follows.
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kMessageFontSize = 40.0f;

    // Autoreleased, or null.
    static MenuBattleInterrupt* create(const std::string& text);
    ~MenuBattleInterrupt() override;

    using engine::Scene::init;
    // The text is shown as it is, without further localisation.
    virtual bool init(const std::string& text);
    std::string getDescription() const override;

    const std::string& getText() const { return _text; }

protected:
    MenuBattleInterrupt();

private:
    void openHarbour();

    std::string _text;
};
