// The mark of a ship grade (F to S): the grade's localised name on a small plate, shown
// beside ship names and on ship cards. Engine thread; reference-counted node owned by
// the scene graph.
#pragma once

#include "engine/Node.h"
#include "foundation/ZarezaduvTypes.h"

#include <string>

namespace engine {
class Label;
}

class MenuGrade : public engine::Node {
  public:
    static constexpr float kFontSize = 24.0f;

    // Autoreleased, or null.
    static MenuGrade* create(ShipGrade grade);

    virtual bool init(ShipGrade grade);
    std::string getDescription() const override;

    ShipGrade getGrade() const { return _grade; }
    engine::Label* getLabel() const { return _label; }

  protected:
    MenuGrade() = default;

  private:
    ShipGrade _grade = SHIP_GRADE_F;
    engine::Label* _label = nullptr;
};
