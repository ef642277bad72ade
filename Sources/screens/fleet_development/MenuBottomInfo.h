// The ship parameter panel: the battle parameters of one ship type as the player's own
// ship of that type has them (hull strength, upgrades in use, crew), one a row in
// columns of at most 7, each with its difference to a second ship in a green or red
// bracket. Without a second ship it compares with the bare ship type, so the brackets
// show what strength, upgrades and crew add. The shipyard and the ship store own it as
// a child. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "screens/fleet_development/ShipParameterTable.h"

#include <string>

class MenuLayoutBox;

class MenuBottomInfo : public engine::Node {
public:
    static constexpr int kRowsPerColumn = 7;
    static constexpr float kRowWidth = 300.0f;
    static constexpr float kRowHeight = 20.0f;
    static constexpr float kColumnSpacing = 10.0f;
    static constexpr float kRowSpacing = 2.0f;
    // The background reaches this far past the columns, in total over both sides.
    static constexpr float kBackgroundMarginWidth = 40.0f;
    static constexpr float kBackgroundMarginHeight = 20.0f;
    static constexpr const char* kBackgroundFrame = "menu_button_box_opacity_50h.png";

    // Autoreleased, or null. `compareShipType` 0 compares with the bare ship type.
    static MenuBottomInfo* create(int shipType, int compareShipType);
    ~MenuBottomInfo() override;

    using engine::Node::init;
    virtual bool init(int shipType, int compareShipType);
    std::string getDescription() const override;

    // Refreshes only when the pair differs from the one shown.
    void setShipTRVQ(int shipType, int compareShipType);
    // Reads the account and the game data again and rebuilds every row.
    void updateInfo();

    int getShipType() const { return _shipType; }
    int getCompareShipType() const { return _compareShipType; }
    EShipClass getShipClass() const { return _shipClass; }
    const ShipParameterTable& getTable() const { return _table; }
    // The nine-slice panel behind the rows (a plain node when its picture is missing);
    // null until a ship was shown.
    engine::Node* getBackground() const { return _background; }
    MenuLayoutBox* getColumns() const { return _columns; }

protected:
    MenuBottomInfo() = default;

private:
    void readShipData();
    void calculateValues();
    void doLayout();
    void doLayoutRows(const std::vector<ShipParameterTable::Row>& rows);
    engine::Node* createBackground(const engine::Size& size) const;

    void addLine(const std::string& nameKey, const std::string& dataKey, bool higherIsBetter);
    void addLineFloat(const std::string& nameKey, float value, float difference, bool higherIsBetter);
    engine::Node* createLine(const std::string& nameKey, int value, int difference, bool higherIsBetter);
    engine::Node* createLineFloat(const std::string& nameKey, float value, float difference, bool higherIsBetter);
    // An empty value text leaves the row without numbers, an empty difference text
    // without the bracket.
    engine::Node* createRow(const std::string& nameKey, const std::string& valueText, const std::string& differenceText,
                            bool improvement);
    // Null is a column break.
    void addLine(engine::Node* line);

    engine::Size _windowSize;
    int _shipType = 0;
    int _compareShipType = 0;
    EShipClass _shipClass = SHIP_CLASS_MAX;
    VariantMap _shipData;
    VariantMap _compareData;
    ShipParameterTable _table;
    engine::Node* _background = nullptr;
    MenuLayoutBox* _columns = nullptr;
    MenuLayoutBox* _column = nullptr;
};
