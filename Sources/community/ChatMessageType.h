// A chat message from a player (or the fleet's event feed), or a server notice.
#pragma once

enum ChatMessageType : int {
    CHAT_MESSAGE_REGULAR = 0,
    CHAT_MESSAGE_SERVER = 1,
};
