// The least form of account operations that arrive with later parts of the account
// model. Each one is replaced here, in place, by its real definition in the file of its
// part (and removed from this file).
#include "player/GamePlayer.h"



