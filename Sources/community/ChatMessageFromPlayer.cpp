#include "community/ChatMessageFromPlayer.h"

std::string ChatMessageFromPlayer::getDescription() const { return "ChatMessageFromPlayer"; }
