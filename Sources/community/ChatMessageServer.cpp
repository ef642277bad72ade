#include "community/ChatMessageServer.h"

std::string ChatMessageServer::getDescription() const { return "ChatMessageServer"; }
