#include "community/ChatMessageFromPlayerPrivate.h"

std::string ChatMessageFromPlayerPrivate::getDescription() const { return "ChatMessageFromPlayerPrivate"; }
