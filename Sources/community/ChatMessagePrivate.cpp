#include "community/ChatMessagePrivate.h"

std::string ChatMessagePrivate::getDescription() const { return "ChatMessagePrivate"; }
