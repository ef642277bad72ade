// The battle log popup of one pillage stage ("menu_psd/menu_cw_pa_popup_battle.xml"):
// the city when there is one, the date, the winner, both fleets with their totals,
// every ship of both sides and the kills with their time. The league manager opens it
// once the stage's data has arrived and closes the one open before, so the class
// keeps the open one. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuWofLogBattleBase.h"

class MenuWofLogBattleCwPillage : public MenuWofLogBattleBase {
public:
    static constexpr const char* kLayout = "menu_psd/menu_cw_pa_popup_battle.xml";

    // The popup constructed last while it exists; cleared by its destructor.
    static MenuWofLogBattleCwPillage* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuWofLogBattleCwPillage* create(const VariantMap& logEntry, const VariantMap& battleData);
    ~MenuWofLogBattleCwPillage() override;
    std::string getDescription() const override;

    using MenuWofLogBattleBase::init;
    bool init() override;

    void updateLog();

protected:
    MenuWofLogBattleCwPillage(const VariantMap& logEntry, const VariantMap& battleData);
};
