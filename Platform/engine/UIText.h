// A text widget: a label inside a widget, so text can take touches and be found as
// a widget in layouts and editor files. Its size follows the text unless an area
// is set. Reference counted; engine thread only.
#pragma once

#include "engine/Label.h"
#include "engine/UIWidget.h"

#include <string>

namespace engine {
namespace ui {

class Text : public Widget {
public:
    // Autoreleased.
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);

    bool init() override;
    std::string getDescription() const override;

    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const;
    void setFontSize(float size);
    float getFontSize() const;
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const;
    // Wraps the text into `size` (a height of 0 lets it grow).
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    void enableOutline(const Color4B& color, int size);
    void enableShadow(const Color4B& color, const Size& offset, int blur = 0);

    Label* getVirtualRenderer() const { return _label; }

protected:
    Text() = default;

private:
    void adaptToLabel();

    Label* _label = nullptr;
};

} // namespace ui
} // namespace engine
