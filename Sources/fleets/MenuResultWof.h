// The result screen of a league battle (Expert or Master war): the mode and the map, both
// fleets (in the surrender panel when a fleet gave up), the outcome, the player's ship
// and the date, on the shared panels of MenuResultClan. Closing it leads to the league
// screen of the battle's league. Screen type 9, not built by the screen factory. Engine
// thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuResultClan.h"
#include "player/EClanLeague.h"

#include <string>

class MenuResultWof : public MenuResultClan {
public:
    static constexpr const char* kLayout = "menu_psd/menu_result_wof.xml";

    // Autoreleased, or null when the layout does not load.
    static MenuResultWof* create(int onlineBattleType, int playTime, const std::string& mapName,
                                 const VariantMap& gameOverData);

    std::string getDescription() const override;
    // Master for a Master war, Expert otherwise.
    EClanLeague getLeague() const;
    // Stops the auto-close and fades to the league screen.
    void close();

    int getOnlineBattleType() const { return _onlineBattleType; }
    const std::string& getMapName() const { return _mapName; }

protected:
    void closeResult() override { close(); }
    void fillPlace(engine::Node* top) override;
    engine::Node* getClanPanel(engine::Node* content) override;

private:
    MenuResultWof(int onlineBattleType, int playTime, const std::string& mapName, const VariantMap& gameOverData);

    int _onlineBattleType = 0;
    std::string _mapName;
};
