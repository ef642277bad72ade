// The result screen of a league battle (screen type 9). For now it keeps the battle
// type, play time, map name and game-over data it was made with; its tables and
// league points are not built. Not built by the screen factory. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <string>

class MenuResultWof : public MenuSceneLayer {
public:
    static constexpr Type kType = 9;

    // Autoreleased, or null.
    static MenuResultWof* create(int onlineBattleType, int playTime, const std::string& mapName,
                                 const VariantMap& gameOverData);

    int getOnlineBattleType() const { return _onlineBattleType; }
    int getPlayTime() const { return _playTime; }
    const std::string& getMapName() const { return _mapName; }
    const VariantMap& getGameOverData() const { return _gameOverData; }

private:
    MenuResultWof() : MenuSceneLayer(kType) {}

    int _onlineBattleType = 0;
    int _playTime = 0;
    std::string _mapName;
    VariantMap _gameOverData;
};
