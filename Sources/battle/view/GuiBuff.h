// One active buff's icon with its remaining seconds, in the buff pad and under the
// ship indicators. For now it keeps the buff's id and the seconds it was given; the
// icon from the buff table, the seconds label and the positive/negative tint are not
// built. Reference-counted node owned by its row; engine thread.
#pragma once

#include "engine/Node.h"

class GuiBuff : public engine::Node {
public:
    // Autoreleased, or null.
    static GuiBuff* create(int buffID);

    void setSeconds(int seconds) { _seconds = seconds; }
    int getSeconds() const { return _seconds; }
    int getBuffID() const { return _buffID; }

protected:
    GuiBuff() = default;

private:
    int _buffID = 0;
    int _seconds = 0;
};
