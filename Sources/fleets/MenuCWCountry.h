// The conquest-war map of one country (screen type 24): its cities painted in their
// owners' colours with their capital, war and pillage marks, and for the selected city
// its level, owner, manager and store, the locks that keep the player's fleet away and
// the buttons that manage it, pillage it or declare war on it. All it shows comes from
// ConquerManager's copy and every action goes through its checks and commands; the
// bottom panel (MenuCWBottomInfo) shows the war or pillage on the selected city.
// The rules that pick a lock, an owner's colour and the attack times are static and
// need no node. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "fleets/ConquerManagerDelegate.h"
#include "foundation/Variant.h"
#include "player/ClanManagerDelegate.h"
#include "ui/MenuPsdSceneLayer.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class Widget;
}
} // namespace engine
class MenuCWBottomInfo;

class MenuCWCountry : public MenuPsdSceneLayer, public ConquerManagerDelegate, public ClanManagerDelegate {
public:
    static constexpr Type kType = 24;
    enum CityState { CITY_EMPTY = 0, CITY_OCCUPIED = 1, CITY_CAPITAL = 2 };

    // Owners take these colours in the order the map meets them, wrapping after the last.
    static constexpr int kPaletteSize = 7;
    static const engine::Color3B kPalette[kPaletteSize];
    // Cities without owner alternate two greys by the parity of their index.
    static const engine::Color3B kEmptyEven;
    static const engine::Color3B kEmptyOdd;
    static const engine::Color4B kTimeOpen;
    static const engine::Color4B kTimeClosed;
    static constexpr const char* kStatusScheduleKey = "updateSelectedCityStatus";
    static constexpr float kStatusSeconds = 1.0f;
    static constexpr int kBottomInfoZ = 100;
    static constexpr int kNoticeZ = 15;
    static constexpr float kMapIconSize = 48.0f;
    static constexpr float kInfoIconSize = 34.0f;
    static constexpr const char* kHarbourButtons = "#bottom_harbor_buttons";
    static constexpr const char* kButtonManagement = "#button_managment";
    static constexpr const char* kButtonPillage = "#button_sa";
    static constexpr const char* kButtonWar = "#button_cw";
    static constexpr const char* kButtonCloseInfo = "#button_closeinfo";

    // The screen that is open, or null.
    static MenuCWCountry* _instance;
    // The country shown last, which a rebuilt stack reopens.
    static int _lastCountryID;

    // The lock that keeps the selected city closed: the node that shows it and its time.
    struct Lock {
        int seconds;
        std::string node;
    };
    // The longest of the city's pillage lock and general lock ("CLOSED") and the
    // fleet's own lock ("FIASCO"); of equal times the fleet lock wins.
    static Lock selectLock(int pillageLock, int cityLock, int fleetLock);
    // The palette index of each owning fleet, given the owners in city-row order
    // (0 for a city without owner).
    static std::map<int, int> assignFleetColours(const std::vector<int>& owners);
    static engine::Color3B getEmptyCityColour(int index);

    // What the pillage and war buttons show: a time, green while the attack is
    // possible for that long, red while it has to wait that long.
    struct AttackTimes {
        int pillageSeconds;
        bool pillageOpen;
        int warSeconds;
        bool warOpen;
    };
    // From the seconds until the owner's battle window opens (0 while open), until it
    // closes (0 while closed) and until the player's fleet may pillage again.
    static AttackTimes getAttackTimes(int open, int close, int fleetPillageLock);

    // Shows exactly one of the marker's children "empty", "occuped" and "BASE".
    static void setCityState(engine::Node* marker, CityState state);

    // ---- Drawing a country's cities, shared with every map of them. Any node may be missing.
    // The row of that city among `cities`; null for city 0 or a city without row.
    static const VariantMap* findCityRow(const std::vector<VariantMap>& cities, int cityID);
    // The node "CITY" + the row's "Index" under `root`'s child at `path`.
    static engine::Node* findCityChild(engine::Node* root, const std::string& path, const VariantMap* row);
    // The palette index of each fleet owning one of the country's cities, in row order.
    static std::map<int, int> assignCountryColours(int countryID, const std::vector<VariantMap>& cities);
    // The city's "PILLAGE" and "WAR" marks.
    static void showCityWarStatus(engine::Node* city, int cityID);
    // A city's localised name, from its country's rows; empty for an unknown city.
    static std::string getCityName(int cityID);
    // A city's name under "CITYNAME" of `city`, and of the two marks under `marks` the
    // capital's (`capitalMark`) or the other city's (`otherMark`).
    static void showCityNameAndKind(engine::Node* city, engine::Node* marks, int cityID, const char* capitalMark,
                                    const char* otherMark);
    // The city's localised name and its owner: the marker's state, the area's colour
    // (the owner's from `colours`, else the grey of the row's index) and the owner's
    // emblem and name under the city node. False when the owner is a fleet the manager
    // does not hold (logged): its emblem and name are left as they were.
    static bool paintCity(int countryID, const VariantMap& row, engine::Node* city, engine::Node* marker,
                          engine::Node* area, const std::map<int, int>& colours);

    // Autoreleased, or null when the country's layout cannot be loaded.
    static MenuCWCountry* create(int countryID);
    ~MenuCWCountry() override;
    std::string getDescription() const override;

    using MenuPsdSceneLayer::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;
    void cwCountryChanged(int countryID, const std::string& reason, int senderID) override;
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override;
    void clanChanged(int clanID, const VariantMap& clan, const std::string& reason, int senderID) override;

    // 0 deselects.
    void setSelectedCity(int cityID);
    int getSelectedCity() const { return _selectedCity; }
    int getCountryID() const { return _countryID; }

    // Null for city 0 or a city without game-data row.
    engine::Node* getCityNode(int cityID) const;
    engine::Node* getCityAreaNode(int cityID) const;
    engine::Node* getCityBorderNode(int cityID) const;
    // The first city whose row names that button, 0 when none.
    int getCityFromButtonName(const std::string& name) const;
    static bool isCityInWarOrPillage(int cityID);

    void updateTopInfo();
    void updateCountry();
    void updateSelectedCity();
    void updateSelectedCityStatus();

    MenuCWBottomInfo* getBottomInfo() const { return _bottomInfo; }
    engine::Node* getHarbourInfo() const { return _harbourInfo; }
    engine::Node* getHarbourButtons() const { return _harbourButtons; }

private:
    friend class MenuSceneLayer;
    explicit MenuCWCountry(int countryID);

    const VariantMap* findCityRow(int cityID) const;
    engine::Node* findCityChild(const std::string& path, int cityID) const;
    void updateCity(const VariantMap& row, const std::map<int, int>& colours);
    void updateCityWarStatus(int cityID);
    void updateHarbourInfo(int cityID);
    void updateHarbourOwner(int cityID);
    void updateHarbourManager(int cityID);
    void updateAttackButtons(int cityID);
    // The label "VALUE" of a button, or null.
    static engine::Node* findValue(engine::Node* button);
    void btnManagementTapped();
    void btnWarTapped();
    void btnPillageTapped();

    int _countryID;
    std::vector<VariantMap> _cities;
    int _selectedCity = 0;
    MenuCWBottomInfo* _bottomInfo = nullptr;
    engine::Node* _harbourInfo = nullptr;
    engine::Node* _harbourButtons = nullptr;
    engine::ui::Widget* _buttonManagement = nullptr;
    engine::ui::Widget* _buttonPillage = nullptr;
    engine::ui::Widget* _buttonWar = nullptr;
};
