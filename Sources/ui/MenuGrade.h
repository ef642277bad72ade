// The mark of a ship grade (F to S): the grade's localised name on the grade badge,
// shown beside ship names and on ship cards. Engine thread; reference-counted node
// owned by the scene graph.
#pragma once

#include "engine/Sprite.h"
#include "foundation/ZarezaduvTypes.h"

#include <string>

namespace engine {
class Label;
}

class MenuGrade : public engine::Sprite {
public:
    static constexpr const char* kBadgeFrame = "menu_mark_grade.png";
    static constexpr float kFontSize = 30.0f;

    // Autoreleased, or null.
    static MenuGrade* create(ShipGrade grade);

    using engine::Sprite::init;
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
