// A widget that groups other widgets and can carry a background: none or one solid
// colour with its own opacity. Headless: the background is kept, nothing is drawn.
// Reference counted; engine thread only.
#pragma once

#include "engine/UIWidget.h"

namespace engine {
namespace ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE, SOLID };

    // Autoreleased.
    static Layout* create();

    std::string getDescription() const override;

    void setBackGroundColorType(BackGroundColorType type) { _backGroundColorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _backGroundColorType; }
    void setBackGroundColor(const Color3B& colour) { _backGroundColor = colour; }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backGroundColorOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backGroundColorOpacity; }

protected:
    Layout() = default;

private:
    BackGroundColorType _backGroundColorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B(255, 255, 255);
    uint8_t _backGroundColorOpacity = 255;
};

} // namespace ui
} // namespace engine
