// The developer's map and ship viewer screen: the chosen map (one of the downloaded
// online maps), the chosen ship by serial with a choice of upgrade level per
// equipment line, and a start button that builds a test battle of both. The choice
// is class-wide and kept in the options, so it survives leaving the screen; the
// upgrade levels start again at 0 whenever the ship changes or the screen is built.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "foundation/Variant.h"
#include "ui/MenuPsdSceneLayer.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}
class ButtonEquipUpgrade;
class ButtonTextWhite;
class MenuLayoutBox;

class MenuViewer : public MenuPsdSceneLayer {
public:
    static constexpr Type kType = 32;
    static constexpr int kLineCount = 6;
    static constexpr const char* kLayoutPath = "menu_psd/menu_viewer.xml";
    static constexpr const char* kMapsFolder = "data_online_map/";
    static constexpr const char* kDefaultMapName = "online_middle_1";
    static constexpr const char* kMapsListName = "viewerMaps";
    // The equipment rows start this far right of the work area's left edge.
    static constexpr float kEquipmentLeft = 260.0f;
    static constexpr float kLineSpacing = 30.0f;
    static constexpr float kRowSpacing = 20.0f;
    static constexpr float kUnmountWidth = 140.0f;
    static constexpr float kLabelSize = 20.0f;
    static constexpr const char* kLabelFont = "Roboto-Bold";

    // One equipment line's row.
    struct EquipLine {
        int itemType = 0;
        engine::Label* typeLabel = nullptr;
        engine::Label* levelLabel = nullptr;
        ButtonTextWhite* unmountButton = nullptr;
        std::vector<ButtonEquipUpgrade*> upgradeButtons;
    };

    // The class-wide choice.
    static std::string _mapName;
    static int _shipTRVQ;
    static std::vector<int> _upgrades;
    static MenuViewer* _instance;

    // Autoreleased, or null.
    static MenuViewer* create();
    ~MenuViewer() override;

    using MenuPsdSceneLayer::init;
    bool init() override;
    void buttonPsdTapped(engine::Ref* sender) override;
    std::string getDescription() const override;

    // Each stores the choice, shows it on the live screen and writes its option.
    static void setMapName(const std::string& name);
    static void setShipTRVQ(int serial);
    // The writable folder followed by "data_online_map/".
    static std::string getMapsDirName();

    void updateMapName();
    void updateShipTRVQ();
    void updateEquipments();
    void updateUpgrades();
    void btnUnmountTapped(engine::Ref* sender);
    void btnUpgradeTapped(engine::Ref* sender);

    engine::Node* getEquipmentNode() const { return _equipmentNode; }
    const EquipLine& getEquipLine(int line) const { return _lines[static_cast<size_t>(line)]; }

private:
    friend class MenuSceneLayer;
    MenuViewer();

    engine::Node* findInButton(const std::string& button, const std::string& name) const;
    void setButtonLabel(const std::string& button, const std::string& name, const std::string& text) const;
    MenuLayoutBox* createLineRow(int line, const VariantMap& lineMap);
    void openShipChooser();

    VariantVector _equipmentLines;
    engine::Node* _equipmentNode = nullptr;
    std::vector<EquipLine> _lines;
};
