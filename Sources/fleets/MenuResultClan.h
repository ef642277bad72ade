// The base of the three fleet battle result screens (league, conquest war, pillage;
// screen type 9, not built by the screen factory). It keeps the battle's play time and
// the server's whole "gameOver" map, and fills what the three layouts share: the mode,
// the player, the battle time, both fleets with their ship counts per class, damage,
// kills, rating reward and winner, the outcome, the player's ship and the local date.
// A tap on the close button or anywhere else, or 20 s without one, closes it through
// closeResult(), which each kind routes to the league screen or the conquest map.
// Missing keys read as 0, false or empty; missing layout nodes are skipped. Engine
// thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <string>

class MenuResultClan : public MenuPsdSceneLayer {
public:
    static constexpr Type kType = 9;
    // The screen closes by itself after this long.
    static constexpr float kAutoCloseSeconds = 20.0f;
    static constexpr float kTransitionSeconds = 1.0f;

    int getPlayTime() const { return _playTime; }
    const VariantMap& getGameOverData() const { return _gameOverData; }
    std::string getDescription() const override;

    // Fills a fleet's ship counts, damage and kills into a "TEAMA"/"TEAMB" panel.
    static void updateTeamData(engine::Node* node, const VariantMap& fleetData);
    // Fills a fleet's names, emblem, admiral and rating reward into a "CLANLEFT"/"CLANRIGHT" panel.
    static void updateClanData(engine::Node* node, const VariantMap& fleetData);

protected:
    MenuResultClan(int playTime, const VariantMap& gameOverData);

    // Loads `layout` and fills the screen; false when the layout does not load.
    bool initResult(const std::string& layout);
    // Leaves the screen for the next one.
    virtual void closeResult() = 0;
    // The place of the battle in the top panel: the map, or the city.
    virtual void fillPlace(engine::Node* top) = 0;
    // What a kind adds before the battle time (the pillage's loot).
    virtual void fillExtra() {}
    // The label of the battle time.
    virtual engine::Node* getTimeLabel();
    // The panel under "content" that holds "CLANLEFT" and "CLANRIGHT".
    virtual engine::Node* getClanPanel(engine::Node* content);

    // The conquest kinds' place: the city's name, its capital mark and the stages reached.
    void fillCity(engine::Node* top);
    // The screen to show after a conquest battle for the city: its country's map with the
    // city selected, or the Conqueror league when there is no city or no such map.
    static MenuSceneLayer* createConquestScreen(int cityID, const char* caller);
    // The 1 s fade through white to `screen`; nothing for none.
    static void transitionTo(MenuSceneLayer* screen);
    engine::Node* findNode(const std::string& name) const;

    int _playTime = 0;
    VariantMap _gameOverData;

private:
    void fillTop();
    void fillFleets();
    void updateBottomInfo();
};
