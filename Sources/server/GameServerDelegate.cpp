/*
 * Keeps the destructor out of line, giving the polymorphic base one home.
 */
#include "server/GameServerDelegate.h"

GameServerDelegate::~GameServerDelegate() = default;
