// The services the social sign-in tests start from nothing and end with: the social
// manager, the account, the session, the game logic, the engine, the texts and the
// options, destroyed in that order so that none outlives one it uses.
#pragma once

#include "engine/Director.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "server/SocialManager.h"

inline void destroySocialServices() {
    SocialManager::destroyInstance();
    GamePlayer::destroyInstance();
    GameServer::end();
    GameLogic::destroyInstance();
    engine::Director::destroyInstance();
    LocalizationSystem::destroyInstance();
    Options::destroyInstance();
}
