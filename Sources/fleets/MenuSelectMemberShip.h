// A full-screen ship chooser for one fleet member, its whole layout built in code: the
// class bar on the left, the member's bar with the selected ship and a select button
// on the right, the nation flags at the top and, between them, one wrapping table of
// ship buttons per public nation and basic class. A ship tap makes it the selected
// one; the select button hands the screen to the callback. No screen opens it.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuSceneLayer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;

class MenuSelectMemberShip : public MenuSceneLayer {
public:
    using Callback = std::function<void(MenuSelectMemberShip* screen)>;

    static constexpr Type kType = 34;
    static constexpr float kPlayerBarWidth = 300.0f;
    static constexpr float kTopGap = 80.0f;
    static constexpr float kAreaTopGap = 140.0f;
    static constexpr float kMargin = 20.0f;
    static constexpr float kShipButtonWidth = 220.0f;
    static constexpr float kShipButtonHeight = 140.0f;

    // One ship the screen offers.
    struct ShipData {
        int shipID = 0;
        int serial = 0;
        int nation = 0;
        std::string name;
    };

    // Autoreleased, or null.
    static MenuSelectMemberShip* create(const VariantMap& member, const VariantVector& ships, const Callback& callback);
    std::string getDescription() const override;

    using MenuSceneLayer::init;
    virtual bool init(const VariantMap& member, const VariantVector& ships, const Callback& callback);

    void showScroll(int nation, int shipClass);
    void btnNationTapped(engine::Ref* sender);
    void btnClassTapped(engine::Ref* sender);
    void btnShipTapped(engine::Ref* sender);
    void btnSelectTapped(engine::Ref* sender);

    int getSelectedShipID() const { return _shipID; }
    int getSelectedShipType() const { return _shipType; }
    const std::string& getSelectedShipName() const { return _shipName; }
    int getNation() const { return _nation; }
    int getShipClass() const { return _shipClass; }
    // The view of that nation and class, or null.
    engine::ui::ScrollView* getScroll(int nation, int shipClass) const;
    ButtonToggle* getNationButton(int nation) const;
    ButtonToggle* getClassButton(int shipClass) const;
    engine::LayerColor* getPlayerBar() const { return _playerBar; }

private:
    friend class MenuSceneLayer;
    MenuSelectMemberShip();

    void readNations();
    void updateShipData(const VariantVector& ships);
    void createClassBar();
    void createPlayerBar();
    void updatePlayerShip();
    void createShipArea();
    void createNationBar();
    ButtonSimple* createShipButton(const ShipData& ship);

    VariantMap _member;
    Callback _callback;
    int _shipID = 0;
    int _shipType = 0;
    std::string _shipName;
    int _nation = 0;
    int _shipClass = 0;
    std::vector<int> _publicNations;
    std::map<int, std::string> _nationFlags;
    std::map<int, std::map<int, std::vector<ShipData>>> _shipsByNationClass;
    std::map<int, std::map<int, engine::ui::ScrollView*>> _scrolls;
    std::map<int, ButtonToggle*> _nationButtons;
    std::map<int, ButtonToggle*> _classButtons;
    engine::LayerColor* _playerBar = nullptr;
    engine::LayerColor* _shipArea = nullptr;
    engine::Node* _classBar = nullptr;
    engine::Node* _nationBar = nullptr;
    ButtonSimple* _playerShipButton = nullptr;
};
