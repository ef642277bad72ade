// The battle log popup of one pillage stage: both fleets with their totals, every
// ship of both sides and the kills. For now what the league manager opens: the popup
// node with its log entry and its battle data, and the one open log its class keeps;
// its content comes with the popup itself. Reference-counted node owned by the scene
// graph; engine thread.
#pragma once

#include "engine/Node.h"
#include "foundation/Variant.h"

class MenuWofLogBattleCwPillage : public engine::Node {
public:
    // The popup constructed last while it exists; cleared by its destructor.
    static MenuWofLogBattleCwPillage* _instance;

    // Autoreleased, or null.
    static MenuWofLogBattleCwPillage* create(const VariantMap& logEntry, const VariantMap& battleData);
    ~MenuWofLogBattleCwPillage() override;

    const VariantMap& getLogEntry() const { return _logEntry; }
    const VariantMap& getBattleData() const { return _battleData; }

protected:
    MenuWofLogBattleCwPillage(const VariantMap& logEntry, const VariantMap& battleData);

private:
    VariantMap _logEntry;
    VariantMap _battleData;
};
