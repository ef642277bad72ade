#include "foundation/BackButtonHandler.h"

#include <algorithm>

std::vector<BackButtonHandler*>& BackButtonHandler::handlers() {
    // Never destroyed: handlers may die during process exit after it would have.
    static auto* list = new std::vector<BackButtonHandler*>();
    return *list;
}

BackButtonHandler::BackButtonHandler() { handlers().push_back(this); }

BackButtonHandler::~BackButtonHandler() {
    auto& list = handlers();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

BackButtonHandler* BackButtonHandler::getNewest() { return handlers().empty() ? nullptr : handlers().back(); }
