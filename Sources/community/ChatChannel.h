// The chat channels every message is filed under.
#pragma once

enum ChatChannel : int {
    CHAT_CHANNEL_GLOBAL = 0,
    CHAT_CHANNEL_LANGUAGE = 1,
    CHAT_CHANNEL_CLAN = 2,
    CHAT_CHANNEL_ADMIN = 3,
    CHAT_CHANNEL_PRIVATE = 4,
};
