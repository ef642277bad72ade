// One active buff's icon with its remaining time, in the buff pad, under the ship
// indicators and in the reward box: the buff's "Icon" frame from the buff table,
// tinted red for a negative buff, with the seconds left written under its middle.
// Reference-counted sprite owned by its row; engine thread.
#pragma once

#include "engine/Sprite.h"

#include <functional>
#include <map>

namespace engine {
class Label;
}
class Ship;

class GuiBuff : public engine::Sprite {
public:
    // Autoreleased; null when the buff table has no row for the ID or its icon frame
    // is missing.
    static GuiBuff* create(int buffID);

    // Negative seconds show as 0.
    void setSeconds(int seconds);
    int getSeconds() const { return seconds; }
    int getBuffID() const { return buffID; }
    bool isPositive() const { return positive; }
    engine::Label* getSecondsLabel() const { return secondsLabel; }

    // The buff's icon in `icons`, else a new one at `scale` added to `row` and kept in
    // `icons`; null when the buff has no icon.
    static GuiBuff* findOrAdd(std::map<int, GuiBuff*>& icons, int buffID, engine::Node* row, float scale);
    // Brings a row of icons in line with the ship's buffs: every running buff gets its
    // icon (from `getOrCreate`) with the whole seconds left; the icons of buffs that
    // ended fade out over a second, remove themselves and leave `icons`.
    static void syncWithShip(const Ship& ship, std::map<int, GuiBuff*>& icons,
                             const std::function<GuiBuff*(int)>& getOrCreate);

protected:
    GuiBuff() = default;
    bool initWithBuff(int id);

private:
    int buffID = 0;
    int seconds = 0;
    engine::Label* secondsLabel = nullptr;
    bool positive = true;
};
