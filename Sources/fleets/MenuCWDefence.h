// The conquest-war defence screen of one city (screen type 26), on which the city's
// manager places the fleet members' defender ships into the two defence stages that
// fight a pillage. Each stage has ten slots in rows of four; a slot shows its ship with
// class, names, grade and state, each stage's tab counts its ships per class, and the
// top bar the total of both stages. An empty slot opens the picker of the defenders not
// yet placed; a filled one takes its ship out. Placing and removing go through
// ConquerManager's command and change nothing here until its notification arrives.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "fleets/ConquerManagerDelegate.h"
#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <string>
#include <vector>

namespace engine {
namespace ui {
class ScrollView;
}
} // namespace engine
class ButtonSimple;
class ButtonToggle;

class MenuCWDefence : public MenuPsdSceneLayer, public ConquerManagerDelegate {
public:
    static constexpr Type kType = 26;
    static constexpr const char* kLayoutPath = "menu_psd/menu_cw_defence.xml";
    static constexpr const char* kSlotTemplate = "#scrollH_stage1/#button_slot_#fullLeft";
    static constexpr const char* kSlotTemplateName = "#button_slot_#fullLeft";
    static constexpr int kStageCount = 2;
    static constexpr int kSlotsPerRow = 4;
    static constexpr float kSlotGap = 10.0f;
    static constexpr int kSlotZ = 5;
    static constexpr int kPickerZ = 15;
    static constexpr const char* kImageName = "image";

    // One defence stage: its tab, its slot area and its slot buttons (slot = index + 1).
    struct DefenceStage {
        int stage = 0;
        int shipCount = 0;
        ButtonToggle* tglStage = nullptr;
        engine::ui::ScrollView* scrollStage = nullptr;
        std::vector<ButtonSimple*> btnSlots;
    };

    // The screen that is open, or null.
    static MenuCWDefence* _instance;
    // The country and city shown last, which a rebuilt stack reopens.
    static int _lastCountryID;
    static int _lastCityID;

    // Autoreleased, or null when the layout cannot be loaded.
    static MenuCWDefence* create(int countryID, int cityID);
    ~MenuCWDefence() override;
    std::string getDescription() const override;
    int getCountryID() const { return _countryID; }
    int getCityID() const { return _cityID; }

    using MenuPsdSceneLayer::init;
    bool init() override;
    void cwCityChanged(int countryID, int cityID, const std::string& reason, int senderID) override;
    void cwCityDefenderShipChanged(int countryID, int cityID, int playerID, const VariantMap& defenderShip,
                                   const std::string& reason, int senderID) override;

    void setCurrStage(int stage);
    int getCurrStage() const { return _currStage; }
    // Null for a number that is not a stage.
    DefenceStage* getStage(int stage);
    // The slot number of a button in a stage, 0 when it is none of its slots.
    int getBtnSlot(int stage, const engine::Node* button) const;
    // Shows the entry on the slot button, or the empty slot for null.
    void setSlotShip(ButtonSimple* button, const VariantMap* entry);

    void updateTopInfo();
    void updateDefenceStage(int stage);
    void btnSlotTapped(engine::Ref* sender);

private:
    friend class MenuSceneLayer;
    MenuCWDefence(int countryID, int cityID);

    void initDefenceStage(DefenceStage& stage, engine::Node* slotTemplate);
    void updateDefenceStageCounts(DefenceStage& stage, const VariantVector& entries);
    void tglStageTapped(engine::Ref* sender);
    void openPicker(ButtonSimple* button);
    void placeChosenShip(const VariantMap& entry, const engine::Node* button);

    int _countryID;
    int _cityID;
    std::vector<DefenceStage> _stages;
    int _currStage = 0;
};
