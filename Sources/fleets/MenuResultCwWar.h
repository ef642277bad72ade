// The result screen of a conquest-war battle (screen type 9). For now it keeps the play time
// and game-over data it was made with; its panels are not built. Not built by the
// screen factory. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

class MenuResultCwWar : public MenuSceneLayer {
public:
    static constexpr Type kType = 9;

    // Autoreleased, or null.
    static MenuResultCwWar* create(int playTime, const VariantMap& gameOverData);

    int getPlayTime() const { return _playTime; }
    const VariantMap& getGameOverData() const { return _gameOverData; }

private:
    MenuResultCwWar() : MenuSceneLayer(kType) {}

    int _playTime = 0;
    VariantMap _gameOverData;
};
