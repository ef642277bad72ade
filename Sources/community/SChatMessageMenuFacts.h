// What decides which buttons the chat message menu shows: the tapped message, the
// message its translate and copy act on, the viewer and where the tap fell. A plain
// value gathered once when the menu opens.
#pragma once

#include "community/ChatChannel.h"

struct SChatMessageMenuFacts {
    // The tapped message.
    bool serverNotice = false;
    ChatChannel channel = CHAT_CHANNEL_GLOBAL;
    bool mine = false;
    bool senderIgnored = false;
    // The tap fell on the complaint block of a complaint.
    bool onComplaint = false;
    // The message translate and copy act on.
    int targetID = 0;
    bool targetLocalized = false;
    bool targetTranslated = false;
    // The sender of the message private message, ignore and ban act on is the viewer.
    bool subjectSenderIsViewer = false;
    // The viewer.
    bool viewerStaff = false;
    int viewerClanRole = 0;
    bool showTranslateOption = false;
};
