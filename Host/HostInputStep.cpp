/*
 * Builds the one-line text of an input step by appending the parts that are set, in a fixed order:
 * kind, node, then what that kind adds. HostPictures makes picture file names from this line, so
 * new wording here renames pictures too.
 */
#include "HostInputStep.h"

#include <cstdio>

namespace {

// Six significant digits without trailing zeros: 1.50 reads "1.5", 1234567 reads "1.23457e+06".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

} // namespace

std::string HostInputTarget::describe() const {
    std::string text;
    for (const std::string& name : path) {
        text += (text.empty() ? "" : "/") + name;
    }
    if (hasTag) {
        text += (text.empty() ? "tag " : " tag ") + std::to_string(tag);
    }
    if (hasPoint) {
        text += (text.empty() ? "at (" : " at (") + number(x) + ", " + number(y) + ")";
    }
    return text;
}

const char* HostInputStep::kindName(Kind kind) {
    switch (kind) {
    case Kind::TAP:
        return "tap";
    case Kind::HOLD:
        return "hold";
    case Kind::DRAG:
        return "drag";
    case Kind::TYPE:
        return "type";
    case Kind::BACK:
        return "back";
    case Kind::WAIT:
        // Leaves the switch for the final return, which gives every path a name.
        break;
    }
    return "wait";
}

std::string HostInputStep::describe() const {
    std::string line = kindName(kind);
    if (!node.isEmpty()) {
        line += " " + node.describe();
    }
    if (kind == Kind::DRAG) {
        line += dragToNode ? " to " + to.describe() : " by (" + number(byX) + ", " + number(byY) + ")";
    }
    if (kind == Kind::TYPE) {
        line += " \"" + text + "\"";
    }
    // Only a wait without a node shows its time.
    if (kind == Kind::WAIT && node.isEmpty()) {
        line += " " + number(seconds) + " s";
    }
    return line;
}
