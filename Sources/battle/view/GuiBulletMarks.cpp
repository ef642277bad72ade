#include "battle/view/GuiBulletMarks.h"

#include <new>

GuiBulletMarks* GuiBulletMarks::create() {
    auto* marks = new (std::nothrow) GuiBulletMarks();
    if (marks && marks->init()) {
        marks->autorelease();
        return marks;
    }
    delete marks;
    return nullptr;
}

void GuiBulletMarks::addMark(int turretIndex, int salvoIndex, const engine::Vec2& point) {
    _marks[turretIndex] = Mark{salvoIndex, point};
}

const GuiBulletMarks::Mark* GuiBulletMarks::getMark(int turretIndex) const {
    auto it = _marks.find(turretIndex);
    return it == _marks.end() ? nullptr : &it->second;
}
