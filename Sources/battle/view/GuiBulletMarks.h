// The HUD's markers of where the player's primary-gun shells came down: one mark a
// turret, each new impact of that turret replacing its previous mark. For now the
// marks are kept (turret, salvo and world point) and not drawn. A member of the
// battle HUD (GuiLayer); engine thread.
#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

#include <map>

class GuiBulletMarks : public engine::Node {
public:
    struct Mark {
        int salvoIndex = 0;
        engine::Vec2 point;
    };

    static GuiBulletMarks* create();

    void addMark(int turretIndex, int salvoIndex, const engine::Vec2& point);
    // The turret's current mark, or null.
    const Mark* getMark(int turretIndex) const;
    size_t getMarkCount() const { return _marks.size(); }

protected:
    GuiBulletMarks() = default;

private:
    std::map<int, Mark> _marks;
};
