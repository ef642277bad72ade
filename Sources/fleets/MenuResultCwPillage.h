// The result screen of a conquest-war pillage (screen type 9). For now it keeps the play time
// and game-over data it was made with; its panels are not built. Not built by the
// screen factory. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

class MenuResultCwPillage : public MenuSceneLayer {
public:
    static constexpr Type kType = 9;

    // Autoreleased, or null.
    static MenuResultCwPillage* create(int playTime, const VariantMap& gameOverData);

    int getPlayTime() const { return _playTime; }
    const VariantMap& getGameOverData() const { return _gameOverData; }

private:
    MenuResultCwPillage() : MenuSceneLayer(kType) {}

    int _playTime = 0;
    VariantMap _gameOverData;
};
