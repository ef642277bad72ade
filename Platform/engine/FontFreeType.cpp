/*
 * Finds font files by name, opens them through FreeType, and uses the faces to measure single
 * lines of text, report vertical metrics and draw a line into an 8-bit coverage image; it also
 * converts between UTF-8 and code points. A request goes from font name to path, from path to a
 * shared face, and then to that face set to the wanted size. Paths and faces are both cached,
 * failures included, and the faces belong to the single instance. When FreeType or the font is
 * unavailable, measuring and metrics fall back to simple multiples of the size, while drawing
 * reports failure. Faces and caches are shared without a lock, so calls have to come from one
 * thread at a time.
 */
#include "engine/FontFreeType.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SingletonRegistry.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <sys/stat.h>

namespace engine {

namespace {

FontFreeType* g_fonts = nullptr;

// Where Debian puts fonts; searched in this order, recursively.
const char* const kSystemFontFolders[] = {"/usr/share/fonts/truetype/roboto", "/usr/share/fonts",
                                          "/usr/local/share/fonts"};

// The file named `fileName` somewhere under `folder`, or "".
std::string findUnder(const std::string& folder, const std::string& fileName, int depth) {
    // The starting folder has depth 0, so folders up to six levels below it are read. stat()
    // follows symbolic links, and this limit is what ends a walk through links that form a loop.
    if (depth > 6) {
        return std::string();
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return std::string();
    }
    std::vector<std::string> subfolders;
    std::string found;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        std::string path = folder;
        path += '/';
        path += name;
        struct stat info {};
        // Entries that cannot be examined, such as links whose target is gone, are passed over.
        if (stat(path.c_str(), &info) != 0) {
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            subfolders.push_back(path);
        } else if (name == fileName) {
            found = path;
            break;
        }
    }
    // Closed before descending, so the recursion holds one directory handle open at a time however
    // deep it goes. A match in the folder itself wins over one in a subfolder.
    closedir(dir);
    if (!found.empty()) {
        return found;
    }
    // Sorted, so the same file wins on every machine with the same fonts.
    std::sort(subfolders.begin(), subfolders.end());
    for (const std::string& sub : subfolders) {
        found = findUnder(sub, fileName, depth + 1);
        if (!found.empty()) {
            return found;
        }
    }
    return std::string();
}

// Compares from the last dot on and knows just these four spellings: "Title.ttf" passes, while
// "Title.Ttf" and "Title" count as names without an extension.
bool hasFontExtension(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return false;
    }
    const std::string ext = name.substr(dot);
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

} // namespace

// One opened font with the size it was last set to. It has no destructor that releases the
// FreeType handle; the destructor of FontFreeType does that.
struct FontFreeType::Face {
    FT_Face face = nullptr;
    // The size as requested, before rounding; -1 means none has been set yet.
    float currentSize = -1.0f;

    // FreeType gets whole pixels, at least 1: a size of 23.6 selects 24 pixels, and 0.3 selects 1.
    // Since the face is shared, each user calls this before reading metrics or loading glyphs; a
    // repeated size costs one comparison.
    bool setSize(float size) {
        if (size == currentSize) {
            return true;
        }
        const FT_UInt pixels = static_cast<FT_UInt>(std::lround(std::max(1.0f, size)));
        if (FT_Set_Pixel_Sizes(face, 0, pixels) != 0) {
            return false;
        }
        currentSize = size;
        return true;
    }
};

FontFreeType* FontFreeType::getInstance() {
    if (!g_fonts) {
        g_fonts = new FontFreeType();
        engine::SingletonRegistry::noteCreated(&FontFreeType::destroyInstance);
    }
    return g_fonts;
}

void FontFreeType::destroyInstance() {
    FontFreeType* fonts = g_fonts;
    // Cleared before the delete, so the global never points to an object being destroyed. With no
    // instance this does nothing, as deleting null is allowed.
    g_fonts = nullptr;
    delete fonts;
}

FontFreeType::FontFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        log("FontFreeType -> cannot start FreeType; text is measured without fonts");
        library = nullptr;
    }
    _library = library;
}

// Faces are released before the library, because FT_Done_FreeType also discards the faces still
// open and their handles would then be stale. Null entries stand for files that failed to open.
FontFreeType::~FontFreeType() {
    for (auto& item : _facesByPath) {
        if (item.second && item.second->face) {
            FT_Done_Face(item.second->face);
        }
    }
    _facesByPath.clear();
    if (_library) {
        FT_Done_FreeType(static_cast<FT_Library>(_library));
    }
}

// A name with a font extension is looked up through the search paths as given. Any other name gets
// ".ttf" and is tried under "fonts/" first, then in the system folders. If nothing is found, the
// fallback font's path is returned, or "" when that is missing too.
std::string FontFreeType::findFontFile(const std::string& fontName) {
    auto known = _pathByName.find(fontName);
    if (known != _pathByName.end()) {
        return known->second;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string path;
    if (hasFontExtension(fontName)) {
        path = files->fullPathForFilename(fontName);
    } else {
        const std::string fileName = fontName + ".ttf";
        const bool notify = files->isPopupNotify();
        // A miss here is expected, as the system folders come next, so its log line is suppressed
        // and the earlier setting put back.
        files->setPopupNotify(false);
        path = files->fullPathForFilename("fonts/" + fileName);
        files->setPopupNotify(notify);
        for (const char* folder : kSystemFontFolders) {
            if (!path.empty()) {
                break;
            }
            path = findUnder(folder, fileName, 0);
        }
    }
    // The name check stops the recursion: a missing fallback font does not search for itself
    // again.
    if (path.empty() && fontName != kFallbackFont) {
        path = findFontFile(kFallbackFont);
    }
    // Stored under the requested name even if the path is the fallback's or empty, so the folder
    // walk is not repeated for that name.
    _pathByName[fontName] = path;
    return path;
}

// Returns a pointer the instance keeps owning, or null without library, path or readable font.
// Names that resolve to the same file share one face, and with it the current size.
FontFreeType::Face* FontFreeType::faceFor(const std::string& fontName) {
    if (!_library) {
        return nullptr;
    }
    const std::string path = findFontFile(fontName);
    if (path.empty()) {
        return nullptr;
    }
    auto found = _facesByPath.find(path);
    if (found != _facesByPath.end()) {
        return found->second.get();
    }
    auto face = std::make_unique<Face>();
    if (FT_New_Face(static_cast<FT_Library>(_library), path.c_str(), 0, &face->face) != 0) {
        log("FontFreeType -> cannot open font [%s]", path.c_str());
        // The null entry remembers the failure, so the file is not opened and logged again on each
        // request.
        _facesByPath[path] = nullptr;
        return nullptr;
    }
    Face* result = face.get();
    _facesByPath[path] = std::move(face);
    return result;
}

bool FontFreeType::hasRealFont(const std::string& fontName) { return faceFor(fontName) != nullptr; }

float FontFreeType::measureLine(const std::string& fontName, float size, const std::string& utf8) {
    return measureLine(fontName, size, toUtf32(utf8));
}

float FontFreeType::measureLine(const std::string& fontName, float size, const std::u32string& text) {
    LineMeter meter(fontName, size);
    for (char32_t c : text) {
        meter.add(c);
    }
    return meter.width();
}

// The face is resolved once here and kept as a plain pointer, so a meter must not be used after
// destroyInstance().
FontFreeType::LineMeter::LineMeter(const std::string& fontName, float size)
    : _face(FontFreeType::getInstance()->faceFor(fontName)), _size(size) {}

// Starts a new line with the same font and size; clearing the previous glyph keeps kerning from
// reaching across lines.
void FontFreeType::LineMeter::reset() {
    _width = 0.0;
    _previousGlyph = 0;
    _count = 0;
}

// Unhinted, unrounded advances: widths scale with the size and do not depend on a
// hinting engine's pixel snapping.
void FontFreeType::LineMeter::add(char32_t c) {
    // Counted even without a usable face, because width() then works from the number of characters
    // alone.
    ++_count;
    if (!_face || !_face->setSize(_size)) {
        return;
    }
    ++FontFreeType::getInstance()->_measuredGlyphs;
    FT_Face ft = _face->face;
    const FT_UInt glyph = FT_Get_Char_Index(ft, c);
    // Glyph 0 means the font lacks the character, and also marks the start of a line; neither
    // takes part in kerning.
    if (FT_HAS_KERNING(ft) && _previousGlyph && glyph) {
        FT_Vector delta{};
        if (FT_Get_Kerning(ft, _previousGlyph, glyph, FT_KERNING_UNFITTED, &delta) == 0) {
            // Kerning comes in 1/64 pixel, so a delta of -32 moves the pen back by half a pixel.
            // The linear advance below is in 1/65536 pixel: 655360 is 10 pixels.
            _width += static_cast<double>(delta.x) / 64.0;
        }
    }
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
        _width += static_cast<double>(ft->glyph->linearHoriAdvance) / 65536.0;
    }
    _previousGlyph = glyph;
}

// Without a font, the fixed-advance model: half the size per character.
float FontFreeType::LineMeter::width() const {
    if (!_face || !_face->setSize(_size)) {
        // Ten characters at size 24 give 120.
        return static_cast<float>(_count) * _size * 0.5f;
    }
    return static_cast<float>(_width);
}

// Height above the baseline in pixels, converted from 1/64 units; the size itself stands in when
// there is no font.
float FontFreeType::ascender(const std::string& fontName, float size) {
    Face* face = faceFor(fontName);
    if (!face || !face->setSize(size)) {
        return size;
    }
    return static_cast<float>(face->face->size->metrics.ascender) / 64.0f;
}

// Works in two passes: the first renders the glyphs and finds their common bounds, the second
// merges them into one image. On failure `out` is left in its default state.
bool FontFreeType::rasterizeLine(const std::string& fontName, float size, const std::u32string& text,
                                 LineCoverage* out) {
    *out = LineCoverage();
    Face* face = faceFor(fontName);
    if (text.empty() || !face || !face->setSize(size)) {
        return false;
    }
    FT_Face ft = face->face;
    // Pen positions follow the same unhinted advances the measurement uses, so the
    // drawn text has the measured width.
    struct Placed {
        int left = 0;
        int top = 0;
        int width = 0;
        int rows = 0;
        // A copy is needed because the face has a single glyph slot, which the next load
        // overwrites.
        std::vector<unsigned char> pixels;
    };
    std::vector<Placed> glyphs;
    const bool kerning = FT_HAS_KERNING(ft);
    double pen = 0.0;
    FT_UInt previous = 0;
    // Heights count upwards from the baseline. Starting at 0 keeps the baseline within the bounds
    // even if all glyphs lie above or below it.
    int maxTop = 0;
    int minBottom = 0;
    int maxRight = 0;
    for (char32_t c : text) {
        const FT_UInt glyph = FT_Get_Char_Index(ft, c);
        if (kerning && previous && glyph) {
            FT_Vector delta{};
            if (FT_Get_Kerning(ft, previous, glyph, FT_KERNING_UNFITTED, &delta) == 0) {
                pen += static_cast<double>(delta.x) / 64.0;
            }
        }
        previous = glyph;
        if (FT_Load_Glyph(ft, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
            continue;
        }
        const FT_GlyphSlot slot = ft->glyph;
        Placed placed;
        // Just the placement is rounded; the pen keeps its fraction, so rounding errors do not add
        // up along the line.
        placed.left = static_cast<int>(std::lround(pen)) + slot->bitmap_left;
        placed.top = slot->bitmap_top;
        placed.width = static_cast<int>(slot->bitmap.width);
        placed.rows = static_cast<int>(slot->bitmap.rows);
        const int pitch = slot->bitmap.pitch < 0 ? -slot->bitmap.pitch : slot->bitmap.pitch;
        // Glyphs without pixels, such as a space, are not stored but still advance the pen below.
        // Rows are copied one by one because the source pitch may exceed the width.
        if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && placed.width > 0 && placed.rows > 0) {
            placed.pixels.resize(static_cast<size_t>(placed.width) * placed.rows);
            for (int y = 0; y < placed.rows; ++y) {
                std::copy(slot->bitmap.buffer + y * pitch, slot->bitmap.buffer + y * pitch + placed.width,
                          placed.pixels.begin() + static_cast<std::ptrdiff_t>(y) * placed.width);
            }
            maxTop = std::max(maxTop, placed.top);
            minBottom = std::min(minBottom, placed.top - placed.rows);
            maxRight = std::max(maxRight, placed.left + placed.width);
            glyphs.push_back(std::move(placed));
        }
        pen += static_cast<double>(slot->linearHoriAdvance) / 65536.0;
    }
    if (glyphs.empty() || maxRight <= 0) {
        return false;
    }
    // The width ends at the last inked pixel, so trailing spaces do not widen the image. With tops
    // of 10 and 7 and a lowest bottom of -3, the height is 13, the baseline lies 10 rows down, and
    // the second glyph starts at row 3.
    out->width = maxRight;
    out->height = maxTop - minBottom;
    out->ascent = static_cast<float>(maxTop);
    out->coverage.assign(static_cast<size_t>(out->width) * out->height, 0);
    for (const Placed& g : glyphs) {
        for (int y = 0; y < g.rows; ++y) {
            const int row = maxTop - g.top + y;
            for (int x = 0; x < g.width; ++x) {
                const int column = g.left + x;
                // A first glyph that reaches left of the origin has negative columns, which are
                // cut off.
                if (column < 0 || column >= out->width || row < 0 || row >= out->height) {
                    continue;
                }
                unsigned char& dst = out->coverage[static_cast<size_t>(row) * out->width + column];
                // Neighbouring glyph boxes can overlap; taking the larger value keeps an empty
                // corner of one from erasing the ink of the other.
                dst = std::max(dst, g.pixels[static_cast<size_t>(y) * g.width + x]);
            }
        }
    }
    return true;
}

// Distance between baselines in pixels; without a font, 1.2 times the size, so 24 for size 20.
float FontFreeType::lineHeight(const std::string& fontName, float size) {
    Face* face = faceFor(fontName);
    if (!face || !face->setSize(size)) {
        return size * 1.2f;
    }
    return static_cast<float>(face->face->size->metrics.height) / 64.0f;
}

// The lead byte gives the sequence length and the top bits, and each continuation byte adds six
// more: E2 82 AC becomes 2, then 0x82, then 0x20AC. Malformed input yields replacement marks
// rather than an error.
std::u32string FontFreeType::toUtf32(const std::string& utf8) {
    std::u32string result;
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t code = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        } else {
            // A stray continuation byte or an invalid lead: shown as the replacement mark.
            result.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (i + static_cast<size_t>(extra) >= utf8.size()) {
            // Cut off in the middle of a character.
            result.push_back(0xFFFD);
            break;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            result.push_back(0xFFFD);
            // Only the lead byte is skipped, so the byte that broke the sequence is decoded on its
            // own: C3 41 gives a replacement mark and then "A".
            ++i;
            continue;
        }
        result.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return result;
}

// Counts code points, so a combining accent uses up one of the characters. Text that fits is
// returned byte for byte; cut text is encoded anew, with malformed bytes turned into replacement
// marks.
std::string FontFreeType::cutToCharacters(const std::string& utf8, size_t characters) {
    std::u32string text = toUtf32(utf8);
    if (text.size() <= characters) {
        return utf8;
    }
    text.resize(characters);
    return toUtf8(text);
}

// The reverse of toUtf32: the value's range decides on one to four bytes, so 0x20AC takes three
// and becomes E2 82 AC.
std::string FontFreeType::toUtf8(const std::u32string& text) {
    std::string result;
    for (char32_t c : text) {
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

} // namespace engine
