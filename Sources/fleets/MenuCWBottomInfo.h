// The bottom panel of the conquest map for the selected city under attack: the
// attacking and the defending fleet, the score of the battles fought so far, the time
// to the next battle (each second), and the button that opens the member assignment
// of the war or pillage. One panel of its layout shows per mode (war, pillage or
// none). "captured_by" announces a city that changed hands for a few seconds. A child
// of the conquest map's layout; observes ConquerManager while it lives. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "fleets/ConquerManagerDelegate.h"
#include "foundation/Variant.h"

#include <map>
#include <string>

class PsdScene;

class MenuCWBottomInfo : public engine::Node, public ConquerManagerDelegate {
public:
    enum Mode { MODE_NONE = 0, MODE_PILLAGE = 1, MODE_WAR = 2 };

    static constexpr const char* kLayout = "menu_psd/menu_cw_country_war_info.xml";
    static constexpr const char* kButtonSelectMembers = "#button_select_members";
    static constexpr const char* kTimeScheduleKey = "updateTimeToBattle";
    static constexpr float kTimeSeconds = 1.0f;
    static constexpr float kFleetIconSize = 47.0f;
    static constexpr int kFleetIconZ = 2;
    static constexpr float kCapturedByFadeSeconds = 0.3f;

    // The panel that exists, or null.
    static MenuCWBottomInfo* _instance;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWBottomInfo* create(int countryID, int cityID);
    ~MenuCWBottomInfo() override;
    std::string getDescription() const override;

    using engine::Node::init;
    virtual bool init(int countryID, int cityID);
    void cwCityChanged(int countryID, int cityID, const std::string& reason, int senderID) override;
    void cwWarChanged(const VariantMap& war, const std::string& reason, int senderID) override;
    void cwPillageChanged(const VariantMap& pillage, const std::string& reason, int senderID) override;

    // Stores the city and refreshes.
    void setCityID(int cityID);
    int getCityID() const { return _cityID; }
    // Fades "captured_by" in with the names, keeps it `seconds`, fades it out and hides it.
    void showCapturedBy(const std::string& cityName, const std::string& fleetName, float seconds);

    void updateInfo();
    void updateTimeToBattle();
    void btnSelectMembersTapped();

    Mode getMode() const { return _mode; }
    // Null for the mode none.
    engine::Node* getPanel(Mode mode) const;
    PsdScene* getPsdScene() const { return _psdScene; }
    engine::Node* getCapturedBy() const { return _capturedBy; }

private:
    MenuCWBottomInfo();

    void setMode(Mode mode);
    void updateModeWar();
    void updateModePillage();
    void updateFleets(engine::Node* panel, int attackerID, int defenderID);
    static void updateWarFleetInfo(engine::Node* side, int fleetID);
    // Of the marks "star1" to "star<marks>" under `group`, shows the first `count`.
    static void showStars(engine::Node* group, int count, int marks);
    // The war or pillage of the current mode on the city, or null.
    const VariantMap* findAttack() const;

    int _countryID = 0;
    int _cityID = 0;
    PsdScene* _psdScene = nullptr;
    std::map<Mode, engine::Node*> _panels;
    Mode _mode = MODE_NONE;
    engine::Node* _capturedBy = nullptr;
};
