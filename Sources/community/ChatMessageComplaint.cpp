#include "community/ChatMessageComplaint.h"

std::string ChatMessageComplaint::getDescription() const { return "ChatMessageComplaint"; }
