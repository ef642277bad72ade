#include "community/ChatMessagePublic.h"

std::string ChatMessagePublic::getDescription() const { return "ChatMessagePublic"; }
