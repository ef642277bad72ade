// The battle result screen (screen type 9), shown after every battle without a result
// screen of its own: offline missions, the tutorial, harbour assaults and the online
// modes other than league and conquest battles. It shows victory or defeat, the mode
// and map, the player and fleet, time, damage, kills and the end reason, the rating
// changes, the rewards with the premium and booster marks, the ship's crew rewards
// and the local date and time, all from the result map it was made with. A tap, the
// close button or 20 s without input leave it once, for the next screen of the
// battle's mode. While it exists the account holds back its game-event banners.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/GameLogic.h"
#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <functional>

namespace engine {
class Sprite;
}

class MenuResult : public MenuPsdSceneLayer {
public:
    static constexpr Type kType = 9;
    static constexpr const char* kLayout = "menu_psd/menu_result.xml";
    static constexpr const char* kRandomBoxEffect = "QVHarbour/random_box.csb";
    static constexpr const char* kClickSound = "sounds/ui/wood_button_click.ogg";
    // The screen leaves by itself after this long without input.
    static constexpr float kAutoCloseSeconds = 20.0f;
    static constexpr float kTransitionSeconds = 1.0f;
    // The random-box effect covers the whole screen, its furniture included.
    static constexpr int kEffectZ = 200;
    // A harbour assault returns to the fleet screen when a used ship is this low.
    static constexpr int kLowFuelPercent = 5;
    static constexpr int kLowConditionPercent = 20;

    // The result screen while it exists, or null.
    static MenuResult* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuResult* create(GameLogic::BattleType battleType, const VariantMap& results);

    // Without init(): what the account needs of a shown result.
    MenuResult();
    ~MenuResult() override;
    MenuResult(const MenuResult&) = delete;
    MenuResult& operator=(const MenuResult&) = delete;

    using MenuPsdSceneLayer::init;
    bool init() override;
    std::string getDescription() const override;

    // Leaves the screen for the next one of the battle's mode; acts on the first call
    // only, so a second tap during the transition opens nothing more.
    void close();
    void btnCloseTapped(engine::Ref* sender);
    // The map text of the battle: mode details offline, the map's name online.
    std::string getMapName() const;
    // The "COUNT" label under `node`: "%+d", or "0" for 0.
    static void setNodeCountValue(engine::Node* node, int value);
    // The ship's 400-point picture, or null (with a log line) when it has none.
    static engine::Sprite* createShipImage(int serial);
    void showRandomBoxEffect();
    // Pieces the fleet battle result screens share with this one.
    // The player's name, fleet and avatar under "#left_player".
    static void fillPlayer(engine::Node* player);
    // The ship's class and name, its custom name, its nation flag and picture.
    static void fillShipCard(engine::Node* ship, int serial, int shipID);
    // The local date and time ("%x", "%X") at which the screen opens.
    static void fillDate(engine::Node* date);
    // A transparent button of `size` under the layout (raised to z 2), so a tap that
    // misses the layout's own buttons reaches `onTap`.
    static void addTapAnywhereButton(MenuPsdSceneLayer* layer, const engine::Size& size,
                                     const std::function<void(engine::Ref*)>& onTap);

    GameLogic::BattleType getBattleType() const { return _battleType; }
    const VariantMap& getResults() const { return _results; }
    // A harbour assault's caller hands over the located enemy harbours after create().
    void setLocatedHarbours(const VariantVector& harbours) { _locatedHarbours = harbours; }
    const VariantVector& getLocatedHarbours() const { return _locatedHarbours; }
    bool isClosed() const { return _closed; }

private:
    MenuResult(GameLogic::BattleType battleType, const VariantMap& results);

    void fillTop(engine::Node* top);
    void fillBar(engine::Node* bar);
    void fillContent(engine::Node* content);
    void fillShip(engine::Node* ship);
    void createCloseButtons();
    MenuSceneLayer* createNextSceneLayer() const;
    bool hasUsedShipInNeedOfService() const;

    GameLogic::BattleType _battleType = GameLogic::BattleType();
    VariantMap _results;
    VariantVector _locatedHarbours;
    bool _closed = false;
};
