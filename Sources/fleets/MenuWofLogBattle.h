// The battle log popup of one league battle: both fleets with their results and
// totals, every ship of both sides and the kills. For now what the league manager
// opens: the popup node with the battle's kind, its log entry and its battle data,
// and the one open log its class keeps; its content comes with the popup itself.
// Reference-counted node owned by the scene graph; engine thread.
#pragma once

#include "engine/Node.h"
#include "fleets/WofBattleType.h"
#include "foundation/Variant.h"

class MenuWofLogBattle : public engine::Node {
public:
    // The popup constructed last while it exists; cleared by its destructor.
    static MenuWofLogBattle* _instance;

    // Autoreleased, or null.
    static MenuWofLogBattle* create(WofBattleType type, const VariantMap& logEntry, const VariantMap& battleData);
    ~MenuWofLogBattle() override;

    WofBattleType getType() const { return _type; }
    const VariantMap& getLogEntry() const { return _logEntry; }
    const VariantMap& getBattleData() const { return _battleData; }

protected:
    MenuWofLogBattle(WofBattleType type, const VariantMap& logEntry, const VariantMap& battleData);

private:
    WofBattleType _type;
    VariantMap _logEntry;
    VariantMap _battleData;
};
