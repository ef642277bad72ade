// The text style the small account widgets share: the system font "Roboto-Bold"
// unless told otherwise, an optional black outline of width 1 and an optional
// shadow without blur. Engine thread.
#pragma once

#include "engine/Types.h"

#include <string>

namespace engine {
class Label;
}

class MenuLabelStyle {
public:
    static constexpr const char* kFont = "Roboto-Bold";

    struct Style {
        float size = 20.0f;
        engine::Color4B colour{255, 255, 255, 255};
        bool outline = true;
        // (0, 0) means no shadow.
        engine::Size shadow;
        engine::Color4B shadowColour{0, 0, 0, 255};
        std::string font = kFont;
    };

    // Autoreleased.
    static engine::Label* createLabel(const std::string& text, const Style& style);
};
