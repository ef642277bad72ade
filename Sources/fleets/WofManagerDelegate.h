// The observer base of the fleet league: a screen that shows the league season or the
// current league war derives from it and overrides the changes it shows. It is
// registered with WofManager from its construction to its destruction, so the manager
// never calls one that is gone. Each change names its reason (the push that caused it)
// and its sender (the acting player). No data of its own. Engine thread only.
#pragma once

#include "foundation/Variant.h"

#include <string>

class WofManagerDelegate {
public:
    virtual ~WofManagerDelegate();

    virtual void wofSeasonChanged(const std::string& reason, int senderID);
    // `war` is the war the push carried, also when it is not the player's fleet's or
    // when it ended the current war.
    virtual void wofWarChanged(const VariantMap& war, const std::string& reason, int senderID);
    virtual void wofStartedMastersRound(int senderID, int round);

protected:
    WofManagerDelegate();
    WofManagerDelegate(const WofManagerDelegate& other);
    WofManagerDelegate& operator=(const WofManagerDelegate&) { return *this; }
};
