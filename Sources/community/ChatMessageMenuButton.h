// The actions of the chat message menu, in the order its buttons are shown.
#pragma once

enum ChatMessageMenuButton : int {
    CHAT_MENU_TRANSLATE = 0,
    CHAT_MENU_COPY = 1,
    CHAT_MENU_PRIVATE_MSG = 2,
    CHAT_MENU_DUEL = 3,
    CHAT_MENU_IGNORE = 4,
    CHAT_MENU_ABUSE = 5,
    CHAT_MENU_BLOCK = 6,
    CHAT_MENU_DELETE = 7,
};
