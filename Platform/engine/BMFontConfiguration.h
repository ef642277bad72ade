// The glyph table of a bitmap font: the text ".fnt" form the font tools export
// ("common", "page", "chars" and "char" lines of key=value pairs). It keeps the line
// height, the page images and, per glyph id, the glyph's rectangle on its page, its
// offsets and its advance. A font file can come from a downloaded pack, so every
// count, id and metric is bounded and a file that breaks a bound is refused whole.
// A plain value, shared read-only by the labels that use it; engine thread.
#pragma once

#include "engine/Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class BMFontConfiguration {
public:
    struct Glyph {
        Rect rect;
        float xOffset = 0.0f;
        float yOffset = 0.0f;
        float xAdvance = 0.0f;
        int page = 0;
    };

    // More glyphs than any font of the game has; a larger declared count is broken.
    static constexpr int kMaxGlyphs = 4096;
    // The last Unicode code point.
    static constexpr long kMaxGlyphId = 0x10FFFF;
    static constexpr int kMaxPages = 16;
    // No page of a mobile texture is wider; any size, offset or advance beyond it is broken.
    static constexpr long kMaxMetric = 8192;

    // The table of a font file found through the file utilities; null, with a log
    // line naming the file, when it is missing or broken.
    static std::shared_ptr<const BMFontConfiguration> createWithFile(const std::string& file);

    // Reads the text of a font file; false, with the reason in `error`, when it is
    // broken (the table is then empty).
    bool parse(const std::string& text, std::string* error);

    float getLineHeight() const { return _lineHeight; }
    float getBase() const { return _base; }
    const std::vector<std::string>& getPages() const { return _pages; }
    // Null for a glyph the font lacks.
    const Glyph* getGlyph(uint32_t id) const;
    size_t getGlyphCount() const { return _glyphs.size(); }
    const std::map<uint32_t, Glyph>& getGlyphs() const { return _glyphs; }

private:
    bool parseLine(const std::string& line, std::string* error);
    bool parseCommon(const std::map<std::string, std::string>& fields, std::string* error);
    bool parsePage(const std::map<std::string, std::string>& fields, std::string* error);
    bool parseChars(const std::map<std::string, std::string>& fields, std::string* error);
    bool parseChar(const std::map<std::string, std::string>& fields, std::string* error);
    void clear();

    float _lineHeight = 0.0f;
    float _base = 0.0f;
    bool _haveCommon = false;
    int _pageCount = 0;
    int _declaredGlyphs = -1;
    std::vector<std::string> _pages;
    std::map<uint32_t, Glyph> _glyphs;
};

} // namespace engine
