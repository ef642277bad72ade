// The screen shown when an online battle ends for lack of a connection, with its
// message. For now only the scene with its text, which logs its creation.
// Reference-counted scene owned by the director; engine thread.
#pragma once

#include "engine/Scene.h"

#include <string>

class MenuBattleInterrupt : public engine::Scene {
public:
    static MenuBattleInterrupt* create(const std::string& text);
    ~MenuBattleInterrupt() override;

    const std::string& getText() const { return _text; }

protected:
    explicit MenuBattleInterrupt(const std::string& text);

private:
    std::string _text;
};
