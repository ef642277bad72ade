// The battle log popup of one league battle, Expert or Master
// ("menu_psd/menu_wof_popup_battle.xml"): both fleets with their result, rating reward
// and totals, every ship of both sides and the kills with their time. The league
// manager opens it once the battle's data has arrived and closes the one open before,
// so the class keeps the open one. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "fleets/MenuWofLogBattleBase.h"
#include "fleets/WofBattleType.h"

class MenuWofLogBattle : public MenuWofLogBattleBase {
public:
    static constexpr const char* kLayout = "menu_psd/menu_wof_popup_battle.xml";

    // The popup constructed last while it exists; cleared by its destructor.
    static MenuWofLogBattle* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuWofLogBattle* create(WofBattleType type, const VariantMap& logEntry, const VariantMap& battleData);
    ~MenuWofLogBattle() override;
    std::string getDescription() const override;

    using MenuWofLogBattleBase::init;
    bool init() override;

    void updateLog();

    WofBattleType getType() const { return _type; }

protected:
    MenuWofLogBattle(WofBattleType type, const VariantMap& logEntry, const VariantMap& battleData);

private:
    // A side's panel: `side` is "ClanA" or "ClanB", `team` "teamA" or "teamB".
    void updateTeamInfo(engine::Node* node, const std::string& side, const std::string& team,
                        const std::string& result);

    WofBattleType _type;
};
