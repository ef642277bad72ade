// The outcome status of a logged league war; only these two have a text of their own.
#pragma once

enum WofWarStatus : int {
    WOF_WAR_STATUS_REJECTED = 2,
    WOF_WAR_STATUS_NOT_HAPPENED = 3,
};
