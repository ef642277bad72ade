// The popup about one harbour building, opened by a tap on it in the harbour: its
// name, picture and description, the figures of its current level and what the next
// level adds, and a bottom bar that offers the upgrade for steel, says why none can
// start, or, while one runs, offers to finish it at once for gold. The command centre
// and the defence command show instead what their next level unlocks (their own
// subclasses fill the information column). The account is read once at opening:
// every action that changes the building closes the popup, and the harbour's
// one-second refresh shows the new state. The harbour adds it under the name
// "buildingInfo". Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Types.h"
#include "foundation/Variant.h"
#include "player/EBuildingType.h"
#include "ui/MenuSimple.h"

#include <string>

namespace engine {
class Label;
}

class MenuBuildingInfo : public MenuSimple {
public:
    static constexpr float kPanelWidth = 520.0f;
    static constexpr float kPanelHeight = 200.0f;
    static constexpr const char* kBlickFrame = "menu_button_blick.png";
    static constexpr const char* kBuildingAtlas = "menu/menu_building.plist";
    static constexpr const char* kTimeBoxFrame = "menu_rounded_box.png";
    static constexpr float kSpacing = 10.0f;
    // The information column's delimiters and wrapped texts.
    static constexpr float kColumnWidth = 300.0f;
    static constexpr float kLineWidth = 400.0f;
    static constexpr float kLineHeight = 30.0f;
    static constexpr float kTextSize = 20.0f;
    static constexpr float kTitleSize = 22.0f;
    static constexpr int kDialogZ = 15;
    // The range keeps its points in hundredths.
    static constexpr int kRangePointsScale = 100;

    // A dialog of the command centre's or the defence command's kind for those types,
    // the plain one otherwise. Autoreleased, or null when the active nation has no such
    // building.
    static MenuBuildingInfo* create(EBuildingType type);
    ~MenuBuildingInfo() override;
    std::string getDescription() const override;

    using MenuSimple::init;
    virtual bool init(EBuildingType type);
    // The column right of the picture.
    virtual engine::Node* createInfoLayout();
    virtual engine::Node* createNextLevelInfo();
    virtual engine::Node* createCurrentLevelInfo();

    // The bottom buttons' taps; each receives the price button.
    void btnUpgradeTouched(engine::Node* sender);
    void btnUpgradeFinishTouched(engine::Node* sender);
    // The gold confirmation's tap.
    void btnUpgradeFinishNowTouched(engine::Node* sender);

    // The picture column: the upgrade time (while built) under the building's picture.
    engine::Node* createIconLayout();
    static engine::Node* createBuildTime(int seconds);
    // A line of kLineWidth x kLineHeight: the localised key at the left, the value at
    // the right (blue figures, green additions).
    static engine::Node* createLine(const std::string& key, int value);
    static engine::Node* createLinePercent(const std::string& key, int value);
    static engine::Node* createLineDelta(const std::string& key, int value);
    static engine::Node* createLinePercentDelta(const std::string& key, int value);

    EBuildingType getType() const { return _type; }
    int getBuiltLevel() const { return _builtLevel; }
    int getLevelCount() const { return _levelCount; }
    bool isBuilt() const { return _built; }

protected:
    MenuBuildingInfo() = default;

    // Black on a white shadow, as every text of the popup's body.
    static engine::Label* createText(const std::string& text, const std::string& font, float size);
    // The game data row of the building at its built level.
    const VariantMap& currentRow() const;
    bool isLastLevel() const { return _builtLevel >= _levelCount; }

    EBuildingType _type = BUILDING_NONE;
    int _builtLevel = 0;
    int _levelCount = 0;
    // False while an upgrade is running.
    bool _built = true;

private:
    void createBody();
    void createBottomBar();
    static engine::Node* createLineWithValue(const std::string& key, const std::string& value,
                                             const engine::Color4B& colour);
};
