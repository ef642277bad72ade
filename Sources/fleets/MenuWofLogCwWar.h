// The log popup of one conquest-war entry (a fight for a city,
// "menu_psd/menu_replay_popup.xml"): city, date, both fleets, the stages won by each,
// the winner and one replay button per stage, which shows whether its replay is
// still to be downloaded or downloading; the buttons follow the replay cache every
// half second, so a finished download turns back into a ready button. Opened by the
// history pages. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/MenuWofLogPopup.h"

#include <vector>

namespace engine {
class Ref;
}
class ButtonSimple;

class MenuWofLogCwWar : public MenuWofLogPopup {
public:
    static constexpr const char* kLayout = "menu_psd/menu_replay_popup.xml";
    static constexpr const char* kReplayButtonPrefix = "#button_pvp_";
    static constexpr const char* kUpdateKey = "updateReplayButtons";
    static constexpr float kUpdateSeconds = 0.5f;
    static constexpr float kLoadingTurnSeconds = 4.0f;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuWofLogCwWar* create(const VariantMap& logEntry);
    ~MenuWofLogCwWar() override;
    std::string getDescription() const override;

    using MenuWofLogPopup::init;
    bool init() override;

    void updateLogData();
    void updateReplayButtons();
    void updateReplayButton(int stage);
    void btnReplayTapped(engine::Ref* sender);

    int getLogID() const { return _logID; }
    // In stage order, each tagged with its stage.
    const std::vector<ButtonSimple*>& getReplayButtons() const { return _replayButtons; }

protected:
    explicit MenuWofLogCwWar(const VariantMap& logEntry);

private:
    ButtonSimple* findReplayButton(int stage) const;

    int _logID = 0;
    std::vector<ButtonSimple*> _replayButtons;
};
