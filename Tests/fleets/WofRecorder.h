// A league observer that writes every notification as one line, and may act inside it.
#pragma once

#include "fleets/WofManagerDelegate.h"
#include "foundation/Helper.h"

#include <functional>
#include <string>
#include <vector>

class WofRecorder : public WofManagerDelegate {
public:
    void wofSeasonChanged(const std::string& reason, int senderID) override { note("season", reason, senderID); }
    void wofWarChanged(const VariantMap& war, const std::string& reason, int senderID) override {
        wars.push_back(war);
        note("war " + std::to_string(Helper::getMapInt(war, "ID")), reason, senderID);
    }
    void wofStartedMastersRound(int senderID, int round) override {
        note("round " + std::to_string(round), "wofStartMastersRound", senderID);
    }

    std::vector<std::string> heard;
    // The war maps the observer was given, in order.
    std::vector<VariantMap> wars;
    // Runs inside every notification, after it was written down.
    std::function<void()> onHeard;

private:
    void note(const std::string& what, const std::string& reason, int senderID) {
        heard.push_back(what + " " + reason + " " + std::to_string(senderID));
        if (onHeard) {
            onHeard();
        }
    }
};
