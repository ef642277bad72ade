// Text measurement with real glyph metrics: fonts are found by name ("Roboto-Bold")
// in the resource folder "fonts/" first and then among the system's fonts, opened
// once with FreeType and asked for advances, kerning and line heights at a pixel
// size. A name that no installed font answers to falls back to the regular face;
// without any font at all a fixed-advance model (half the size per character)
// keeps layout deterministic. One instance, created on first use; engine thread
// only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FontFreeType {
    struct Face;

public:
    // Measures a line one character at a time: after each add() the width equals
    // measureLine() of the characters added so far, so text can be laid out without
    // measuring a growing line again and again. A copy goes on from where its
    // original stood. Valid while the FontFreeType instance lives.
    class LineMeter {
    public:
        LineMeter(const std::string& fontName, float size);
        void add(char32_t c);
        float width() const;
        void reset();

    private:
        Face* _face = nullptr;
        float _size = 0.0f;
        double _width = 0.0;
        unsigned _previousGlyph = 0;
        size_t _count = 0;
    };

    static constexpr const char* kFallbackFont = "Roboto-Regular";

    static FontFreeType* getInstance();
    static void destroyInstance();

    // The font file a name stands for ("" when there is none at all).
    std::string findFontFile(const std::string& fontName);

    // Width in points of one line of text (UTF-8, no line breaks).
    float measureLine(const std::string& fontName, float size, const std::u32string& text);
    float measureLine(const std::string& fontName, float size, const std::string& utf8);
    // Distance between two baselines in points.
    float lineHeight(const std::string& fontName, float size);
    // The glyphs of one line drawn as 8-bit coverage, rows from the top; `ascent` is
    // the distance from the picture's top row to the baseline. False (and an empty
    // picture) without a real font or for empty text.
    struct LineCoverage {
        int width = 0;
        int height = 0;
        float ascent = 0.0f;
        std::vector<unsigned char> coverage;
    };
    bool rasterizeLine(const std::string& fontName, float size, const std::u32string& text, LineCoverage* out);
    // Distance from the top of a line to its baseline in points.
    float ascender(const std::string& fontName, float size);
    // Whether the name was found as a real font (not the fallback model).
    bool hasRealFont(const std::string& fontName);
    // How many glyphs have been measured since the instance was made: the work text
    // layout costs, for tests and benchmarks.
    uint64_t getMeasuredGlyphCount() const { return _measuredGlyphs; }

    static std::u32string toUtf32(const std::string& utf8);
    static std::string toUtf8(const std::u32string& text);
    // The first `characters` code points of `utf8` (all of it when shorter).
    static std::string cutToCharacters(const std::string& utf8, size_t characters);

private:
    FontFreeType();
    ~FontFreeType();

    Face* faceFor(const std::string& fontName);

    void* _library = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Face>> _facesByPath;
    std::unordered_map<std::string, std::string> _pathByName;
    uint64_t _measuredGlyphs = 0;
};

} // namespace engine
