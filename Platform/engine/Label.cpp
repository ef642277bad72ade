/*
 * Turns text into measured lines, sizes the node to them and queues their glyph masks. A setter
 * that affects layout stores its value and calls updateContent, which splits the text at newlines,
 * wraps each paragraph and rebuilds _lines and _lineWidths in step, one width per line, before
 * fitContentSize derives the content size. A label with a bitmap font path takes a separate route
 * that measures with the glyph table and never wraps. draw only reads the finished lines, so
 * whatever changes their breaks or widths has to go through updateContent first.
 */
#include "engine/Label.h"

#include "engine/BMFontConfiguration.h"
#include "engine/FontFreeType.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

// Breaks one paragraph (no line breaks in it) into lines no wider than `maxWidth`:
// at spaces where possible, between characters inside a word that is wider alone.
// The spaces at a break are dropped. Each line is a run [lineStart, at) of the
// paragraph whose width is kept as it grows, so every character is measured a
// bounded number of times: linear in the paragraph's length.
void wrapParagraph(const std::u32string& paragraph, float maxWidth, const std::string& font, float size,
                   std::vector<Line>& out) {
    using LineMeter = FontFreeType::LineMeter;
    FontFreeType* fonts = FontFreeType::getInstance();
    // Without a width limit the paragraph stays whole, however long it is.
    if (maxWidth <= 0.0f) {
        out.push_back({paragraph, fonts->measureLine(font, size, paragraph)});
        return;
    }
    const size_t length = paragraph.size();
    size_t lineStart = 0;
    size_t at = 0;
    LineMeter line(font, size);
    while (at < length) {
        // The next word with the spaces before it.
        size_t end = at;
        while (end < length && paragraph[end] == U' ') {
            ++end;
        }
        while (end < length && paragraph[end] != U' ') {
            ++end;
        }
        // The word is tried on a copy of the meter, so line still holds the width up to at if the
        // word doesn't fit.
        LineMeter candidate = line;
        for (size_t i = at; i < end; ++i) {
            candidate.add(paragraph[i]);
        }
        // The first word of a line is never pushed down, even when too wide, or the loop would
        // emit empty lines without advancing. With 10 units per character and a limit of 35, "aa
        // bb" would measure 50, so "aa" goes out with width 20 and "bb" is measured afresh on the
        // next pass.
        if (at != lineStart && candidate.width() > maxWidth) {
            out.push_back({paragraph.substr(lineStart, at - lineStart), line.width()});
            // The new line starts at the word, not at the spaces before it.
            while (at < length && paragraph[at] == U' ') {
                ++at;
            }
            lineStart = at;
            line.reset();
            continue;
        }
        line = candidate;
        at = end;
        // A single character can't be cut further, so it stays on its line even when wider than
        // the limit.
        if (line.width() <= maxWidth || at - lineStart <= 1) {
            continue;
        }
        // A single word wider than the line: cut it between characters, each piece
        // as long as fits (one character at least); the rest stays the line.
        LineMeter piece(font, size);
        // Only a line's first word gets here too wide, since later ones were moved down above. At
        // 10 units per character and a limit of 30, "abcdefg" puts out "abc" and "def"; "g"
        // remains as the open line, so the next word can still join it.
        size_t pieceStart = lineStart;
        for (size_t i = lineStart; i < at; ++i) {
            LineMeter longer = piece;
            longer.add(paragraph[i]);
            // Requiring i to be past pieceStart gives every piece at least one character.
            if (i > pieceStart && longer.width() > maxWidth) {
                out.push_back({paragraph.substr(pieceStart, i - pieceStart), piece.width()});
                pieceStart = i;
                piece.reset();
                piece.add(paragraph[i]);
            } else {
                piece = longer;
            }
        }
        lineStart = pieceStart;
        line = piece;
    }
    // The open line is still unwritten here. An empty paragraph skips the loop and yields one
    // empty line, so blank lines in the text keep their height.
    out.push_back({paragraph.substr(lineStart, at - lineStart), line.width()});
}

// Breaks one paragraph into lines no wider than `maxWidth`, each as long as fits (one
// character at least), wherever the width runs out; a space at a break is dropped.
void fillParagraph(const std::u32string& paragraph, float maxWidth, const std::string& font, float size,
                   std::vector<Line>& out) {
    using LineMeter = FontFreeType::LineMeter;
    size_t lineStart = 0;
    LineMeter line(font, size);
    for (size_t i = 0; i < paragraph.size(); ++i) {
        LineMeter longer = line;
        longer.add(paragraph[i]);
        // A line's first character is accepted whatever its width, otherwise a narrow limit would
        // produce empty lines.
        if (i == lineStart || longer.width() <= maxWidth) {
            line = longer;
            continue;
        }
        out.push_back({paragraph.substr(lineStart, i - lineStart), line.width()});
        line.reset();
        // The space that overflowed is skipped rather than carried over: at 10 units per character
        // and a limit of 20, "ab cd" becomes "ab" and "cd". Only this one space is dropped;
        // further ones start the next line.
        if (paragraph[i] == U' ') {
            lineStart = i + 1;
            continue;
        }
        lineStart = i;
        line.add(paragraph[i]);
    }
    // A paragraph that ended on the space of a break has no further line.
    if (lineStart < paragraph.size() || lineStart == 0) {
        // The test for lineStart 0 lets an empty paragraph through, which gives an empty line as
        // in wrapParagraph.
        out.push_back({paragraph.substr(lineStart), line.width()});
    }
}

} // namespace

Label* Label::create() {
    auto* label = new (std::nothrow) Label();
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    auto* label = new (std::nothrow) Label();
    if (!label || !label->init()) {
        delete label;
        return nullptr;
    }
    label->_text = text;
    label->_fontName = font;
    label->_fontSize = fontSize;
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    // init already laid out an empty label with the default font, so the layout is redone once all
    // the fields are in place.
    label->updateContent();
    label->autorelease();
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text) {
    auto* label = new (std::nothrow) Label();
    if (!label || !label->init()) {
        delete label;
        return nullptr;
    }
    // The path is stored even if loading fails, because updateContent chooses the bitmap route by
    // it. A broken font therefore gives no lines instead of falling back to the system font.
    label->_bmFontFile = fntFile;
    label->_bmFont = BMFontConfiguration::createWithFile(fntFile);
    if (label->_bmFont) {
        label->_text = text;
    }
    label->updateContent();
    label->autorelease();
    return label;
}

bool Label::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    updateContent();
    return true;
}

std::string Label::getDescription() const { return "Label"; }

void Label::setString(const std::string& text) {
    // Unchanged text skips the whole measuring pass, which makes repeated calls with the same
    // string cheap.
    if (text == _text) {
        return;
    }
    _text = text;
    updateContent();
}

void Label::setSystemFontName(const std::string& font) {
    _fontName = font;
    updateContent();
}

void Label::setSystemFontSize(float size) {
    _fontSize = size;
    updateContent();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(width, height);
    updateContent();
}

// No new layout is needed: alignment changes neither the breaks nor the size, and draw reads it
// when placing the lines.
void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    _hAlignment = hAlignment;
    _vAlignment = vAlignment;
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    _lineBreakWithoutSpace = breakWithoutSpace;
    updateContent();
}

void Label::setLineSpacing(float spacing) {
    _lineSpacing = spacing;
    updateContent();
}

float Label::getLineHeight() const {
    // With a bitmap path but no loaded font this falls through to the system font's height; the
    // content size is unaffected, as such a label has no lines.
    if (_bmFont) {
        return _bmFont->getLineHeight();
    }
    return FontFreeType::getInstance()->lineHeight(_fontName, _fontSize);
}

void Label::enableOutline(const Color4B& color, int size) {
    _outlineColor = color;
    // A negative size becomes 0, which is also the value that means no outline.
    _outlineSize = std::max(0, size);
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = blur;
}

// Colours, shadow offset and blur keep their last values; only the switches are cleared.
void Label::disableEffect() {
    _outlineSize = 0;
    _shadowEnabled = false;
    _underline = false;
    _strikethrough = false;
}

void Label::layoutBitmapLines() {
    _lines.clear();
    _lineWidths.clear();
    if (!_bmFont || _text.empty()) {
        return;
    }
    const std::u32string text = FontFreeType::toUtf32(_text);
    size_t start = 0;
    while (true) {
        // Text ending in a newline gets a final empty line, so "a\n" gives "a" and "".
        const size_t newline = text.find(U'\n', start);
        const size_t end = newline == std::u32string::npos ? text.size() : newline;
        float width = 0.0f;
        for (size_t i = start; i < end; ++i) {
            if (const BMFontConfiguration::Glyph* glyph = _bmFont->getGlyph(static_cast<uint32_t>(text[i]))) {
                width += glyph->xAdvance;
            }
        }
        _lines.push_back(FontFreeType::toUtf8(text.substr(start, end - start)));
        _lineWidths.push_back(width);
        if (newline == std::u32string::npos) {
            break;
        }
        start = newline + 1;
    }
}

void Label::updateContent() {
    // The test is on the path and not on _bmFont, so that a font that failed to load is still
    // handled as a bitmap label.
    if (!_bmFontFile.empty()) {
        layoutBitmapLines();
        fitContentSize();
        return;
    }
    std::vector<Line> lines;
    if (!_text.empty()) {
        const std::u32string text = FontFreeType::toUtf32(_text);
        size_t start = 0;
        while (true) {
            const size_t newline = text.find(U'\n', start);
            const std::u32string paragraph =
                text.substr(start, newline == std::u32string::npos ? std::u32string::npos : newline - start);
            // Filling needs a positive width; without one, wrapParagraph takes over and keeps the
            // paragraph on one line.
            if (_lineBreakWithoutSpace && _dimensions.width > 0.0f) {
                fillParagraph(paragraph, _dimensions.width, _fontName, _fontSize, lines);
            } else {
                wrapParagraph(paragraph, _dimensions.width, _fontName, _fontSize, lines);
            }
            if (newline == std::u32string::npos) {
                break;
            }
            start = newline + 1;
        }
    }
    _lines.clear();
    _lineWidths.clear();
    for (const Line& line : lines) {
        _lines.push_back(FontFreeType::toUtf8(line.text));
        _lineWidths.push_back(line.width);
    }
    fitContentSize();
}

void Label::fitContentSize() {
    float widest = 0.0f;
    for (float width : _lineWidths) {
        widest = std::max(widest, width);
    }
    const float count = static_cast<float>(_lines.size());
    // Spacing goes between lines only: three lines of height 20 with spacing 5 take 3 * 20 + 2 * 5
    // = 70. No lines means zero height, not minus one spacing.
    const float textHeight = count > 0.0f ? count * getLineHeight() + (count - 1.0f) * _lineSpacing : 0.0f;
    // Each axis is decided alone, so a fixed width can go with a height that follows the text.
    setContentSize(Size(_dimensions.width > 0.0f ? _dimensions.width : widest,
                        _dimensions.height > 0.0f ? _dimensions.height : textHeight));
}

// Bitmap pages are not rasterised: a bitmap-font label queues nothing.
void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer || _lines.empty() || !renderer->getCurrentTarget() || !_bmFontFile.empty()) {
        return;
    }
    FontFreeType* fonts = FontFreeType::getInstance();
    const Size& size = getContentSize();
    const float lineHeight = getLineHeight();
    const float count = static_cast<float>(_lines.size());
    const float textHeight = count * lineHeight + (count - 1.0f) * _lineSpacing;
    // top is the upper edge of the text block, with y growing upwards. For a height of 100 and
    // text of 60 it is 100 at TOP, 80 at CENTER (20 free above and below) and 60 at BOTTOM.
    float top = size.height;
    if (_vAlignment == TextVAlignment::CENTER) {
        top = (size.height + textHeight) * 0.5f;
    } else if (_vAlignment == TextVAlignment::BOTTOM) {
        top = textHeight;
    }
    const float ascender = fonts->ascender(_fontName, _fontSize);
    for (size_t i = 0; i < _lines.size(); ++i) {
        FontFreeType::LineCoverage line;
        // A line that yields no coverage is skipped but keeps its slot, since positions come from
        // the index i.
        if (!fonts->rasterizeLine(_fontName, _fontSize, FontFreeType::toUtf32(_lines[i]), &line)) {
            continue;
        }
        float x = 0.0f;
        if (_hAlignment == TextHAlignment::CENTER) {
            x = (size.width - _lineWidths[i]) * 0.5f;
        } else if (_hAlignment == TextHAlignment::RIGHT) {
            x = size.width - _lineWidths[i];
        }
        const float baseline = top - static_cast<float>(i) * (lineHeight + _lineSpacing) - ascender;
        // The mask is placed by its lower edge: with the baseline at 50, an ascent of 15 and a
        // height of 20, it starts at 45.
        const float bottom = baseline + line.ascent - static_cast<float>(line.height);
        CoverageMask mask;
        mask.width = line.width;
        mask.height = line.height;
        mask.coverage = std::move(line.coverage);
        // The offset is rounded in the label's own space, before the node's transform applies.
        mask.transform = transform * AffineTransform(1.0f, 0.0f, 0.0f, 1.0f, std::round(x), std::round(bottom));
        // Channels are multiplied as fractions of 255 and truncated: 200 under a displayed 128
        // gives 100. The text's alpha passes unscaled because the node's opacity travels
        // separately in the mask.
        mask.color = Color4B(static_cast<uint8_t>(_textColor.r * getDisplayedColor().r / 255),
                             static_cast<uint8_t>(_textColor.g * getDisplayedColor().g / 255),
                             static_cast<uint8_t>(_textColor.b * getDisplayedColor().b / 255), _textColor.a);
        mask.opacity = getDisplayedOpacity();
        renderer->addMask(std::move(mask));
    }
}

} // namespace engine
