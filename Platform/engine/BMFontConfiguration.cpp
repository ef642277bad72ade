/*
 * Parses a text font file line by line: parseLine() splits off the tag, readFields() turns the
 * rest into a map, and the tag's handler checks the numbers with readInt() before it stores them.
 * The common line has to come before page and glyph lines, because it sets the page count that
 * bounds their page numbers. The first error ends the parse and clears the table, so a caller
 * finds either a complete result or an empty one. createWithFile() adds the file lookup and logs
 * the reason for a failure.
 */
#include "engine/BMFontConfiguration.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cerrno>
#include <cstdlib>

namespace engine {

namespace {

// Four thousand glyph lines of a hundred characters and more; a larger file is no font.
constexpr size_t kMaxFileBytes = 1u << 20;

using Fields = std::map<std::string, std::string>;

// Key=value pairs after the line's tag; a value may be quoted and hold spaces.
Fields readFields(const std::string& line, size_t at) {
    // For "char id=65 x=3", read from just after the tag, the map holds id as "65" and x as "3". A
    // key that occurs twice keeps its last value.
    Fields fields;
    const size_t size = line.size();
    while (at < size) {
        while (at < size && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
        const size_t keyStart = at;
        while (at < size && line[at] != '=' && line[at] != ' ' && line[at] != '\t') {
            ++at;
        }
        // A word without '=' is dropped. The position already stands behind it, so the loop still
        // moves forward.
        if (at >= size || line[at] != '=') {
            continue;
        }
        const std::string key = line.substr(keyStart, at - keyStart);
        ++at;
        std::string value;
        if (at < size && line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            // Without a closing quote the value runs to the end of the line.
            const size_t end = close == std::string::npos ? size : close;
            value = line.substr(at + 1, end - at - 1);
            at = end == size ? size : end + 1;
        } else {
            const size_t valueStart = at;
            while (at < size && line[at] != ' ' && line[at] != '\t') {
                ++at;
            }
            value = line.substr(valueStart, at - valueStart);
        }
        fields[key] = value;
    }
    return fields;
}

// A whole decimal integer within [min, max]; a missing key reads as `fallback`.
bool readInt(const Fields& fields, const char* key, long min, long max, long fallback, long* out, std::string* error) {
    auto found = fields.find(key);
    // The fallback skips the range check. A caller can therefore pass one outside the range to
    // recognise a missing key, as parseCommon() does with 0 for the line height and parseChar()
    // with -1 for the id.
    if (found == fields.end()) {
        *out = fallback;
        return true;
    }
    const char* text = found->second.c_str();
    char* end = nullptr;
    // strtol() never resets errno, so an ERANGE left from an earlier call would make a good number
    // fail.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // An end equal to the start means no digits were read, as for an empty value; a character left
    // over refuses text such as "12px".
    if (end == text || *end != '\0' || errno == ERANGE || value < min || value > max) {
        *error = std::string("value out of range [") + key + "=" + found->second + "]";
        return false;
    }
    *out = value;
    return true;
}

// Page images lie beside the font: no absolute path and no step out of its folder.
bool isInsideFolder(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') {
        return false;
    }
    size_t start = 0;
    // The comparison includes the size itself because a path ending in a slash has an empty last
    // part that starts there; the step to end + 1 then ends the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        end = end == std::string::npos ? path.size() : end;
        // Whole parts are compared: "a/../b.png" is refused at its second part, while "a..b.png"
        // passes.
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::createWithFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        log("BMFontConfiguration::createWithFile() -> file not found [%s]", file.c_str());
        return nullptr;
    }
    auto configuration = std::make_shared<BMFontConfiguration>();
    std::string error;
    // The text goes into parse() while the object is still private to this function; callers
    // receive it as const.
    if (!configuration->parse(files->getStringFromFile(file), &error)) {
        log("BMFontConfiguration::createWithFile() -> broken font, %s [%s]", error.c_str(), file.c_str());
        return nullptr;
    }
    return configuration;
}

bool BMFontConfiguration::parse(const std::string& text, std::string* error) {
    // Nothing of an earlier parse may remain, since the handlers below add to the members
    // directly.
    clear();
    std::string reason;
    bool ok = true;
    // For an oversized text the loop below does not run at all, and the reason is handed over at
    // the end.
    if (text.size() > kMaxFileBytes) {
        reason = "file too large";
        ok = false;
    }
    for (size_t start = 0; ok && start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        size_t length = end - start;
        // Drops the carriage return of a Windows line end, which would otherwise stick to the last
        // value and make a number unreadable.
        if (length > 0 && text[start + length - 1] == '\r') {
            --length;
        }
        ok = parseLine(text.substr(start, length), &reason);
        start = end + 1;
    }
    // An empty text ends here too.
    if (ok && !_haveCommon) {
        reason = "no common line";
        ok = false;
    }
    if (!ok) {
        // Lines before the broken one have already filled the members, so they are emptied again.
        clear();
        if (error) {
            *error = reason;
        }
    }
    return ok;
}

const BMFontConfiguration::Glyph* BMFontConfiguration::getGlyph(uint32_t id) const {
    auto found = _glyphs.find(id);
    return found == _glyphs.end() ? nullptr : &found->second;
}

bool BMFontConfiguration::parseLine(const std::string& line, std::string* error) {
    const size_t tagEnd = line.find_first_of(" \t");
    const std::string tag = line.substr(0, tagEnd);
    // A line that is a tag alone gives an empty map. An empty line has an empty tag, matches no
    // handler and is accepted.
    const Fields fields = readFields(line, tagEnd == std::string::npos ? line.size() : tagEnd);
    if (tag == "common") {
        return parseCommon(fields, error);
    }
    if (tag == "page") {
        return parsePage(fields, error);
    }
    if (tag == "chars") {
        return parseChars(fields, error);
    }
    if (tag == "char") {
        return parseChar(fields, error);
    }
    // "info", kernings and anything newer carry nothing a label measures.
    return true;
}

bool BMFontConfiguration::parseCommon(const Fields& fields, std::string* error) {
    long lineHeight = 0;
    long base = 0;
    long pages = 1;
    if (!readInt(fields, "lineHeight", 1, kMaxMetric, 0, &lineHeight, error) ||
        !readInt(fields, "base", -kMaxMetric, kMaxMetric, 0, &base, error) ||
        !readInt(fields, "pages", 1, kMaxPages, 1, &pages, error)) {
        return false;
    }
    // A written height below 1 has already failed in readInt(), so this catches the missing key.
    if (lineHeight < 1) {
        *error = "no line height";
        return false;
    }
    _lineHeight = static_cast<float>(lineHeight);
    _base = static_cast<float>(base);
    _pageCount = static_cast<int>(pages);
    // Makes one empty name per page, so that parsePage() can write by index in whatever order the
    // page lines come. A page without a line of its own keeps the empty name.
    _pages.assign(static_cast<size_t>(_pageCount), std::string());
    _haveCommon = true;
    return true;
}

bool BMFontConfiguration::parsePage(const Fields& fields, std::string* error) {
    long id = 0;
    if (!_haveCommon) {
        *error = "page before the common line";
        return false;
    }
    // With 2 pages the ids 0 and 1 pass. A line without an id means page 0.
    if (!readInt(fields, "id", 0, _pageCount - 1, 0, &id, error)) {
        return false;
    }
    auto file = fields.find("file");
    if (file == fields.end() || !isInsideFolder(file->second)) {
        *error = "page file outside the font's folder";
        return false;
    }
    _pages[static_cast<size_t>(id)] = file->second;
    return true;
}

bool BMFontConfiguration::parseChars(const Fields& fields, std::string* error) {
    long count = 0;
    if (!readInt(fields, "count", 0, kMaxGlyphs, 0, &count, error)) {
        return false;
    }
    // The count serves parseChar() as an upper limit; a file with fewer glyphs than declared is
    // accepted.
    _declaredGlyphs = static_cast<int>(count);
    return true;
}

bool BMFontConfiguration::parseChar(const Fields& fields, std::string* error) {
    if (!_haveCommon) {
        *error = "glyph before the common line";
        return false;
    }
    long id = 0;
    long values[8] = {};
    static const char* const kKeys[] = {"x", "y", "width", "height", "xoffset", "yoffset", "xadvance", "page"};
    if (!readInt(fields, "id", 0, kMaxGlyphId, -1, &id, error)) {
        return false;
    }
    if (id < 0) {
        *error = "glyph without an id";
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        // Position, size and page start at 0, while offsets and advance may be negative: an
        // xoffset of -2 passes, a width of -2 does not. The page must also lie below the page
        // count.
        const long min = i <= 3 || i == 7 ? 0 : -kMaxMetric;
        const long max = i == 7 ? _pageCount - 1 : kMaxMetric;
        if (!readInt(fields, kKeys[i], min, max, 0, &values[i], error)) {
            return false;
        }
    }
    const auto glyphId = static_cast<uint32_t>(id);
    const bool known = _glyphs.count(glyphId) != 0;
    // Until a chars line has been read the declared count is -1, and kMaxGlyphs is the limit.
    const int limit = _declaredGlyphs >= 0 ? _declaredGlyphs : kMaxGlyphs;
    // A repeated id replaces its glyph and does not count again: with 2 declared, the ids 65, 66,
    // 65 pass, while 65, 66, 67 fail at the third.
    if (!known && static_cast<int>(_glyphs.size()) >= limit) {
        *error = "more glyphs than declared";
        return false;
    }
    // The index operator creates the entry, so it comes after the last check that can refuse the
    // line.
    Glyph& glyph = _glyphs[glyphId];
    glyph.rect = Rect(static_cast<float>(values[0]), static_cast<float>(values[1]), static_cast<float>(values[2]),
                      static_cast<float>(values[3]));
    glyph.xOffset = static_cast<float>(values[4]);
    glyph.yOffset = static_cast<float>(values[5]);
    glyph.xAdvance = static_cast<float>(values[6]);
    glyph.page = static_cast<int>(values[7]);
    return true;
}

void BMFontConfiguration::clear() {
    _lineHeight = 0.0f;
    _base = 0.0f;
    _haveCommon = false;
    _pageCount = 0;
    _declaredGlyphs = -1;
    _pages.clear();
    _glyphs.clear();
}

} // namespace engine
