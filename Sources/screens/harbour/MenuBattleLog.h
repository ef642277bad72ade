// The popup listing the active captain's harbour battles: the attacks he made and the
// attacks on his harbour. For now a colour layer over the window that keeps the two
// lists of the "requestHarbourBattles" reply it was opened with; the tabs, the entries
// with their ships, resources and revenge button, and closing come with the battle log.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Layer.h"
#include "foundation/Variant.h"

class MenuBattleLog : public engine::LayerColor {
public:
    // The open battle log, or null.
    static MenuBattleLog* _instance;

    // Autoreleased, or null; `reply` holds "battleAttacks" and "battleDefences".
    static MenuBattleLog* create(const VariantMap& reply);
    ~MenuBattleLog() override;
    MenuBattleLog(const MenuBattleLog&) = delete;
    MenuBattleLog& operator=(const MenuBattleLog&) = delete;

    using engine::LayerColor::init;
    virtual bool init(const VariantMap& reply);
    std::string getDescription() const override;

    const VariantVector& getBattleAttacks() const { return _battleAttacks; }
    const VariantVector& getBattleDefences() const { return _battleDefences; }

protected:
    MenuBattleLog();

private:
    VariantVector _battleAttacks;
    VariantVector _battleDefences;
};
