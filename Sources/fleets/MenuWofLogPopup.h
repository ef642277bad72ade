// The common part of the fleet battle log popups: a layout popup holding a copy of
// one log entry of the league or conquest-war history, with the pieces every such
// popup shows the same way: the conquest city in the header, a date, a fleet's name
// and emblem, the winner's mark and the stage marks a side won. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPopupPsd.h"

#include <cstdint>
#include <string>

class MenuWofLogPopup : public MenuPopupPsd {
public:
    static constexpr const char* kHeaderName = "#fullTop";
    static constexpr const char* kContentName = "CONTENT";
    static constexpr const char* kDateFormat = "%d/%m/%Y %H:%M";
    static constexpr int kFleetIconSize = 68;
    static constexpr int kFleetIconZ = 10;
    static constexpr const char* kFleetIconName = "icon";

    ~MenuWofLogPopup() override;

    const VariantMap& getLogEntry() const { return _logEntry; }
    // A log's server time in device time, as the logs and their lists show it; empty
    // when it cannot be converted.
    static std::string formatDate(int64_t seconds);

    // The header's "CITY": the city's name and whether it is its country's capital.
    void updateCityHeader(int cityID);
    // The header's "DATE" in local time.
    void updateDate(int64_t time);
    // "FLEETNAME" and, in place of the hidden marker "FLEETICON", the fleet's emblem.
    static void updateFleetInfo(engine::Node* node, const std::string& name, int icon);
    // "ATTACKER_WIN" or "DEFENDER_WIN" inside the content, from the entry's "WinnerClanA".
    void updateWinner();
    // The city, the entry's date and the two fleets in "ATTACKER" and "DEFENDER".
    void updateEntryHeader();
    // The stage marks "star1", "star2" ... inside `node` that `wins` stages earned.
    static void updateStageMarks(engine::Node* node, int wins);

    engine::Node* getHeader() const;
    engine::Node* getContent() const;
    // The content's child of that name, else the first node so named below the content.
    engine::Node* getContentNode(const std::string& name) const;

protected:
    explicit MenuWofLogPopup(const VariantMap& logEntry);

    VariantMap _logEntry;
};
