// The right-hand panel of the ship card list: for the ship type of the selected card
// its name, grade, class and required captain level, the battle parameters as the base
// value beside the fully developed one (hull strength 10, every equipment line at its
// maximum, the best crew), and at the bottom the build button with its price, the
// reason the ship cannot be built yet, or a note that the player has the ship. It also
// carries the card's sell button. Engine thread; reference-counted node owned by the
// card list.
#pragma once

#include "engine/Node.h"
#include "foundation/EShipClass.h"
#include "foundation/Variant.h"
#include "foundation/ZarezaduvTypes.h"
#include "screens/fleet_development/ShipParameterTable.h"

#include <functional>
#include <string>

namespace engine {
class Ref;
}
class ButtonPriceWhite;
class ButtonTextRed;
class MenuLayoutBox;

class MenuResearchShipInfo : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;

    // The pending hide of the tutorial arrow.
    static constexpr int kArrowHideActionTag = 67;
    static constexpr float kRowHeight = 30.0f;
    static constexpr float kBarHeight = 80.0f;
    static constexpr int kFullStrength = 10;
    static constexpr uint8_t kBarAlpha = 200;

    // Autoreleased, or null.
    static MenuResearchShipInfo* create(int shipType, const engine::Size& size);
    ~MenuResearchShipInfo() override;

    using engine::Node::init;
    virtual bool init(int shipType, const engine::Size& size);
    std::string getDescription() const override;

    void setBuildTouchFunction(const Callback& callback);
    void setSellTouchFunction(const Callback& callback);
    // Shows the arrow beside the build button (only when there is one) for `duration`
    // seconds when above 0; a later call replaces the pending hide.
    void showTutorialArrows(bool show, float duration);

    int getShipType() const { return _shipType; }
    ShipGrade getGrade() const { return _grade; }
    bool isGold() const { return _gold; }
    int getPrice() const { return _price; }
    EShipClass getShipClass() const { return _shipClass; }
    const VariantMap& getBaseData() const { return _baseData; }
    const VariantMap& getFullData() const { return _fullData; }
    int getBaseValue(const std::string& key) const;
    int getFullValue(const std::string& key) const;
    ButtonPriceWhite* getBuildButton() const { return _btnBuild; }
    ButtonTextRed* getSellButton() const { return _btnSell; }
    engine::Node* getTutorialArrow() const { return _arrow; }
    engine::Node* getBottomBar() const { return _bottomBar; }
    MenuLayoutBox* getParameters() const { return _parameters; }

protected:
    MenuResearchShipInfo() = default;

private:
    void readShipData();
    void calculateValues();
    void doFullParameters();
    engine::Node* createGradeLevelInfo();
    engine::Node* createLine(const std::string& nameKey, const std::string& dataKey);
    engine::Node* createLineFloat(const std::string& nameKey, float base, float full);
    engine::Node* createRow(const std::string& nameKey, const std::string& baseText, const std::string& fullText);
    void createBottomBar();

    engine::Size _size;
    int _shipType = 0;
    std::string _name;
    int _nation = 0;
    ShipGrade _grade = SHIP_GRADE_F;
    bool _gold = false;
    int _price = 0;
    EShipClass _shipClass = SHIP_CLASS_MAX;
    int _capLevel = 0;
    int _commandCentreLevel = 0;
    ButtonPriceWhite* _btnBuild = nullptr;
    ButtonTextRed* _btnSell = nullptr;
    engine::Node* _arrow = nullptr;
    engine::Node* _bottomBar = nullptr;
    VariantMap _baseData;
    VariantMap _fullData;
    ShipParameterTable _baseTable;
    ShipParameterTable _fullTable;
    MenuLayoutBox* _parameters = nullptr;
};
