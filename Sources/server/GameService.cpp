/*
 * Binds the abstract service to its Android backend; the caller owns the object.
 */
#include "server/GameService.h"

#include "server/android/PlayGamesService.h"

GameService* GameService::create() { return new PlayGamesService(); }
