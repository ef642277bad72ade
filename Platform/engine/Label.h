// A node that shows text in a system font ("Roboto-Bold" and the like), measured
// with the font's real glyphs: the text is broken into lines at line breaks and,
// with a width set, at spaces (a word wider than the width is cut between
// characters), or, when breaking without spaces is on, at the last character that
// fits, inside words too; the content size is that of the lines (or the dimensions given).
// A label of a bitmap font (".fnt") is measured with the font's glyph table instead;
// a broken font file gives an empty label.
// Headless: nothing is drawn; the lines, colours and effects stay readable.
// Reference counted; engine thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class BMFontConfiguration;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    // Autoreleased. A zero width lets lines grow; a zero height lets the text grow.
    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);

    // A label of the bitmap font `fntFile`; an empty one (logged) when the file is
    // missing or broken. Null only when the node cannot be made.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text);

    bool init() override;
    std::string getDescription() const override;

    // The bitmap font file (empty for a system-font label) and its table (null for a
    // system-font label or a broken font, which lays out no line).
    const std::string& getBMFontFilePath() const { return _bmFontFile; }
    const BMFontConfiguration* getBMFontConfiguration() const { return _bmFont.get(); }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return _fontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    float getWidth() const { return _dimensions.width; }
    // With a width set, fill each line with as many characters as fit, breaking inside
    // words as well as at spaces.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);
    bool isLineBreakWithoutSpace() const { return _lineBreakWithoutSpace; }
    void setAlignment(TextHAlignment hAlignment) { _hAlignment = hAlignment; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment) { _hAlignment = hAlignment; }
    void setVerticalAlignment(TextVAlignment vAlignment) { _vAlignment = vAlignment; }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    // Extra points between lines.
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _lineSpacing; }
    float getLineHeight() const;

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setTextColor(const Color4B& color) { _textColor = color; }
    const Color4B& getTextColor() const { return _textColor; }
    void enableOutline(const Color4B& color, int size);
    void enableShadow(const Color4B& color, const Size& offset, int blur = 0);
    void enableUnderline() { _underline = true; }
    void enableStrikethrough() { _strikethrough = true; }
    void disableEffect();
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    int getShadowBlurRadius() const { return _shadowBlur; }
    bool isUnderlined() const { return _underline; }
    bool isStrikethrough() const { return _strikethrough; }

    // The text as laid out, one entry per line, and the width of each.
    const std::vector<std::string>& getLines() const { return _lines; }
    const std::vector<float>& getLineWidths() const { return _lineWidths; }
    int getStringNumLines() const { return static_cast<int>(_lines.size()); }

    // Queues the glyphs of every line (their coverage in the text colour) for the
    // current render target; outline and shadow are not drawn.
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Label() = default;

    // Breaks the text into lines and sets the content size.
    void updateContent();

private:
    // Lines at line breaks only, measured by the glyphs' advances (glyphs the font
    // lacks take no room).
    void layoutBitmapLines();
    // The size of the laid-out lines, or the dimensions given.
    void fitContentSize();

    std::string _text;
    std::string _fontName = "Roboto-Regular";
    float _fontSize = 12.0f;
    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _lineSpacing = 0.0f;
    bool _lineBreakWithoutSpace = false;
    Color4B _textColor{255, 255, 255, 255};
    int _outlineSize = 0;
    Color4B _outlineColor;
    bool _shadowEnabled = false;
    Color4B _shadowColor;
    Size _shadowOffset;
    int _shadowBlur = 0;
    bool _underline = false;
    bool _strikethrough = false;
    BlendFunc _blendFunc;

    std::vector<std::string> _lines;
    std::vector<float> _lineWidths;
    std::string _bmFontFile;
    std::shared_ptr<const BMFontConfiguration> _bmFont;
};

} // namespace engine
