// The battle result screen (screen type 9). For now it keeps the battle type and the
// result map it was made with, and tells whether it exists, since no game-event
// banner may cover a battle's result; its panels, counters and buttons are not
// built. Not built by the screen factory. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "foundation/GameLogic.h"
#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

class MenuResult : public MenuSceneLayer {
public:
    static constexpr Type kType = 9;

    // The result screen while it exists, or null.
    static MenuResult* _instance;

    // Autoreleased, or null.
    static MenuResult* create(GameLogic::BattleType battleType, const VariantMap& results);

    MenuResult();
    ~MenuResult() override;
    MenuResult(const MenuResult&) = delete;
    MenuResult& operator=(const MenuResult&) = delete;

    GameLogic::BattleType getBattleType() const { return _battleType; }
    const VariantMap& getResults() const { return _results; }

private:
    GameLogic::BattleType _battleType = GameLogic::BattleType();
    VariantMap _results;
};
