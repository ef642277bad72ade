/*
 * Turns the text of an orthogonal Tiled map into plain data. TMXMapInfo::create reads the file and
 * hands its text to createWithXML, whose parse runs a short-lived TMXParser that writes through
 * pointers straight into the new object's fields. readMap stores the map size before it walks the
 * children, because layer bounds and the upward y of objects depend on it. readChildren then takes
 * the elements in file order, with the free helpers decoding numbers, tile data, properties and
 * point lists. A refusal travels up as false, and the half-filled object is deleted.
 */
#include "engine/TMXMapInfo.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <pugixml.hpp>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

namespace engine {

namespace {

// A tile in binary data is one 32-bit number, so a 10 by 10 layer takes exactly 400 bytes.
constexpr size_t kBytesPerGid = 4;

// Non-finite numbers in a map become 0, so no NaN reaches positions.
float finiteFloat(const pugi::xml_attribute& attribute, float fallback = 0.0f) {
    // The fallback serves a missing attribute as well as a non-finite one; layer opacity passes 1,
    // so a layer stays opaque in both cases.
    const float value = attribute.as_float(fallback);
    return std::isfinite(value) ? value : fallback;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Whitespace is skipped; padding may end the text. False for any other character
// or for data after the padding.
bool decodeBase64(const char* text, std::vector<unsigned char>* out) {
    uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (const char* c = text; *c; ++c) {
        if (isSpace(*c)) {
            continue;
        }
        if (*c == '=') {
            padded = true;
            continue;
        }
        const int digit = base64Digit(*c);
        if (digit < 0 || padded) {
            return false;
        }
        // Each digit adds six bits and four digits make three bytes: "AQID" gives 0, 16, 8 and 3,
        // together 0x010203, hence the bytes 1, 2, 3.
        bits = (bits << 6) | static_cast<uint32_t>(digit);
        if (++count == 4) {
            out->push_back(static_cast<unsigned char>(bits >> 16));
            out->push_back(static_cast<unsigned char>(bits >> 8));
            out->push_back(static_cast<unsigned char>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single digit left over holds six bits, too few for a byte.
    if (count == 1) {
        return false;
    }
    // Two digits hold 12 bits, the low 4 being filler; three hold 18, with 2 of filler. "AQ=="
    // leaves 16, and 16 >> 4 is the byte 1; "AQI=" leaves 1032, which gives 1 and then 2.
    if (count == 2) {
        out->push_back(static_cast<unsigned char>(bits >> 4));
    } else if (count == 3) {
        out->push_back(static_cast<unsigned char>(bits >> 10));
        out->push_back(static_cast<unsigned char>(bits >> 2));
    }
    return true;
}

// A zlib or gzip stream inflated into exactly `expected` bytes; false when it is
// broken, shorter or longer.
bool inflateExactly(const std::vector<unsigned char>& in, size_t expected, std::vector<unsigned char>* out) {
    // The output size comes from the caller's layer size, not from the stream, so the stream
    // cannot make the buffer grow.
    out->assign(expected, 0);
    z_stream stream{};
    // 15 window bits, +32: zlib and gzip headers are both recognised.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out->data();
    stream.avail_out = static_cast<uInt>(expected);
    int status = inflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END && stream.avail_out == 0) {
        // Output full: the stream must end right here, with nothing more to give.
        unsigned char extra = 0;
        // A stream of just the right length can fill the output before its end marker and checksum
        // are read. One spare byte lets inflate go on to them; if that byte gets written, the
        // stream is too long.
        stream.next_out = &extra;
        stream.avail_out = 1;
        status = inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) {
            status = Z_DATA_ERROR;
        }
    }
    // A stream that ends early also reports Z_STREAM_END, so the byte count has to match too.
    // inflateEnd must run whatever the outcome, as it frees the state that inflateInit2 set up.
    const bool complete = status == Z_STREAM_END && stream.total_out == expected;
    inflateEnd(&stream);
    return complete;
}

// Reads unsigned decimal numbers with commas between them and whitespace around them. One comma
// after the last number is accepted, so "1,2," gives two tiles, while an empty field as in "1,,2"
// fails, as do a sign and a missing comma.
bool parseCsv(const char* text, size_t expected, std::vector<uint32_t>* tiles) {
    const char* c = text;
    while (true) {
        while (isSpace(*c)) {
            ++c;
        }
        if (*c == '\0') {
            break;
        }
        uint64_t value = 0;
        const char* start = c;
        while (*c >= '0' && *c <= '9') {
            value = value * 10 + static_cast<uint64_t>(*c - '0');
            // Checked after each digit: the value before it is at most UINT32_MAX, so ten times
            // that plus 9 still fits in 64 bits and cannot wrap round unseen.
            if (value > UINT32_MAX) {
                return false;
            }
            ++c;
        }
        // No digits means an empty field or a stray character. The size test comes before the
        // push, so the list never grows beyond the layer's tile count.
        if (c == start || tiles->size() == expected) {
            return false;
        }
        tiles->push_back(static_cast<uint32_t>(value));
        while (isSpace(*c)) {
            ++c;
        }
        if (*c == ',') {
            ++c;
        } else if (*c != '\0') {
            return false;
        }
    }
    return tiles->size() == expected;
}

// Tiled stores gids with the low byte first, and putting them together by shifts gives the same
// result on any host. The bytes 01 00 00 80 become 0x80000001, which is gid 1 with the horizontal
// flip flag. The caller has already checked that the length is a whole number of gids.
void gidsFromBytes(const std::vector<unsigned char>& bytes, std::vector<uint32_t>* tiles) {
    tiles->resize(bytes.size() / kBytesPerGid);
    for (size_t i = 0; i < tiles->size(); ++i) {
        const unsigned char* b = bytes.data() + i * kBytesPerGid;
        (*tiles)[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                      static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    }
}

// Picks the Value's type from the "type" attribute. A missing type, or one not tested here, leaves
// the text as a string.
Value propertyValue(const pugi::xml_node& property) {
    const pugi::xml_attribute valueAttribute = property.attribute("value");
    // Multi-line strings are kept as the element's text.
    const char* text = valueAttribute ? valueAttribute.value() : property.text().get();
    const std::string type = property.attribute("type").value();
    if (type == "int") {
        return Value(valueAttribute ? valueAttribute.as_int() : property.text().as_int());
    }
    if (type == "float") {
        const float value = valueAttribute ? valueAttribute.as_float() : property.text().as_float();
        return Value(std::isfinite(value) ? value : 0.0f);
    }
    // Only the exact texts "true" and "1" count as true; anything else, an empty value included,
    // is false.
    if (type == "bool") {
        return Value(std::strcmp(text, "true") == 0 || std::strcmp(text, "1") == 0);
    }
    return Value(text);
}

// The <properties> child of a node into `out`; `keepExisting` leaves keys that are
// already there untouched.
void readProperties(const pugi::xml_node& node, ValueMap* out, bool keepExisting) {
    for (const pugi::xml_node& property : node.child("properties").children("property")) {
        const std::string name = property.attribute("name").value();
        // Among properties of the same name the first one wins with keepExisting, as it adds the
        // key itself; without it the last one wins.
        if (keepExisting && out->count(name) != 0) {
            continue;
        }
        (*out)[name] = propertyValue(property);
    }
}

// "x1,y1 x2,y2 ..." into a list of {"x", "y"} maps.
ValueVector readPoints(const char* text) {
    ValueVector points;
    const char* c = text;
    while (*c) {
        while (isSpace(*c)) {
            ++c;
        }
        if (*c == '\0') {
            break;
        }
        char* end = nullptr;
        const float x = std::strtof(c, &end);
        if (end == c || *end != ',') {
            break;
        }
        c = end + 1;
        const float y = std::strtof(c, &end);
        if (end == c) {
            break;
        }
        c = end;
        ValueMap point;
        // strtof also accepts "nan" and "inf" and overflows to infinity, hence the finite test on
        // both coordinates.
        point["x"] = Value(std::isfinite(x) ? x : 0.0f);
        point["y"] = Value(std::isfinite(y) ? y : 0.0f);
        points.emplace_back(std::move(point));
    }
    return points;
}

// Holds the state of one parse. The output pointers are borrowed from the TMXMapInfo being filled,
// which must outlive the parser; nothing is rolled back on failure, so the owner has to discard
// what was written.
class TMXParser {
public:
    TMXParser(const std::string& resourcePath, Size* mapSize, Size* tileSize, std::string* orientation,
              ValueMap* properties, std::vector<TMXTilesetInfo*>* tilesets, std::vector<TMXLayerInfo>* layers,
              std::vector<TMXObjectGroup>* groups)
        : _resourcePath(resourcePath), _mapSize(mapSize), _tileSize(tileSize), _orientation(orientation),
          _properties(properties), _tilesets(tilesets), _layers(layers), _groups(groups) {}

    bool parse(const std::string& xml);

private:
    // Logs and returns false, so a check can end with "return fail(...)". Callers pass that false
    // on without logging again, which keeps it to one line per refused map.
    bool fail(const char* detail, const std::string& value) {
        log("TMXMapInfo::parse() -> %s [%s]", detail, value.c_str());
        return false;
    }
    bool readMap(const pugi::xml_node& map);
    bool readChildren(const pugi::xml_node& parent);
    bool readTileset(const pugi::xml_node& node);
    bool readLayer(const pugi::xml_node& node);
    bool readTiles(const pugi::xml_node& data, TMXLayerInfo* layer);
    void readObjectGroup(const pugi::xml_node& node);
    ValueMap readObject(const pugi::xml_node& node) const;

    std::string _resourcePath;
    Size* _mapSize;
    Size* _tileSize;
    std::string* _orientation;
    ValueMap* _properties;
    std::vector<TMXTilesetInfo*>* _tilesets;
    std::vector<TMXLayerInfo>* _layers;
    std::vector<TMXObjectGroup>* _groups;
    // Set by readMap before any child is read; readObject measures y from it.
    float _mapPixelHeight = 0.0f;
    // Running sum over the layers, those inside groups included. It is not reset, so each parse
    // needs a new parser.
    size_t _totalTiles = 0;
};

bool TMXParser::parse(const std::string& xml) {
    if (xml.empty()) {
        return fail("no map text", "");
    }
    // The nodes handed to the read methods are views into this document and are valid only while
    // it lives, so whatever is kept must be copied out before parse returns.
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        return fail("broken XML", std::string(result.description()) + " at " + std::to_string(result.offset));
    }
    const pugi::xml_node map = document.child("map");
    if (!map) {
        return fail("no map element", "");
    }
    return readMap(map);
}

bool TMXParser::readMap(const pugi::xml_node& map) {
    *_orientation = map.attribute("orientation").as_string("orthogonal");
    if (*_orientation != "orthogonal") {
        return fail("unsupported orientation", *_orientation);
    }
    if (map.attribute("infinite").as_int(0) != 0) {
        return fail("infinite maps are not supported", "");
    }
    // Taken as 64-bit so that the products below cannot overflow, even for the largest int values.
    const int64_t width = map.attribute("width").as_int(0);
    const int64_t height = map.attribute("height").as_int(0);
    const int64_t tileWidth = map.attribute("tilewidth").as_int(0);
    const int64_t tileHeight = map.attribute("tileheight").as_int(0);
    // The limit applies to pixels, not tiles: 2048 tiles of 32 pixels make 65536 and pass, 2049 do
    // not.
    if (width <= 0 || height <= 0 || tileWidth <= 0 || tileHeight <= 0 ||
        width * tileWidth > TMXMapInfo::kMaxMapPixels || height * tileHeight > TMXMapInfo::kMaxMapPixels) {
        return fail("map size out of range", std::to_string(width) + "x" + std::to_string(height) + " tiles of " +
                                                 std::to_string(tileWidth) + "x" + std::to_string(tileHeight));
    }
    *_mapSize = Size(static_cast<float>(width), static_cast<float>(height));
    *_tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    _mapPixelHeight = static_cast<float>(height * tileHeight);
    readProperties(map, _properties, false);
    return readChildren(map);
}

// Layers, tilesets and object groups are appended in document order, which later decides z-order
// and which tileset is found. Elements of other kinds are skipped without an error.
bool TMXParser::readChildren(const pugi::xml_node& parent) {
    for (const pugi::xml_node& child : parent.children()) {
        const std::string kind = child.name();
        bool ok = true;
        if (kind == "tileset") {
            ok = readTileset(child);
        } else if (kind == "layer") {
            ok = readLayer(child);
        } else if (kind == "objectgroup") {
            readObjectGroup(child);
        } else if (kind == "group") {
            // A group's children go into the same lists as the top-level ones; the group's own
            // attributes and properties are not read.
            ok = readChildren(child);
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool TMXParser::readTileset(const pugi::xml_node& node) {
    if (node.attribute("source")) {
        // Our maps embed their tilesets; a reference to another file would leave
        // every tile of it without an image.
        return fail("external tilesets are not supported", node.attribute("source").value());
    }
    // Autoreleased, so the failed checks below can simply return: the pool drops the tileset,
    // which has not been retained or listed yet.
    TMXTilesetInfo* tileset = TMXTilesetInfo::create();
    tileset->name = node.attribute("name").value();
    tileset->firstGid = node.attribute("firstgid").as_int(1);
    tileset->spacing = node.attribute("spacing").as_int(0);
    tileset->margin = node.attribute("margin").as_int(0);
    tileset->tileSize = Size(static_cast<float>(node.attribute("tilewidth").as_int(0)),
                             static_cast<float>(node.attribute("tileheight").as_int(0)));
    if (tileset->tileSize.width <= 0 || tileset->tileSize.height <= 0 ||
        tileset->tileSize.width > TMXMapInfo::kMaxMapPixels || tileset->tileSize.height > TMXMapInfo::kMaxMapPixels ||
        tileset->spacing < 0 || tileset->margin < 0 || tileset->spacing > TMXMapInfo::kMaxMapPixels ||
        tileset->margin > TMXMapInfo::kMaxMapPixels) {
        return fail("tileset tile size out of range", tileset->name);
    }
    // Without an image element pugixml gives a null node whose attributes read as empty, so the
    // source is "" and the size 0 by 0, which is accepted.
    const pugi::xml_node image = node.child("image");
    const std::string source = image.attribute("source").value();
    // An empty source stays empty instead of turning into a bare folder name. With the path
    // "maps", "tiles.png" becomes "maps/tiles.png".
    tileset->sourceImage = _resourcePath.empty() || source.empty() ? source : _resourcePath + "/" + source;
    const int imageWidth = image.attribute("width").as_int(0);
    const int imageHeight = image.attribute("height").as_int(0);
    if (imageWidth < 0 || imageHeight < 0 || imageWidth > TMXMapInfo::kMaxMapPixels ||
        imageHeight > TMXMapInfo::kMaxMapPixels) {
        return fail("tileset image size out of range", tileset->name);
    }
    tileset->imageSize = Size(static_cast<float>(imageWidth), static_cast<float>(imageHeight));
    // The reference that ~TMXMapInfo gives back; it has to go together with the push, or the
    // counts no longer match.
    tileset->retain();
    _tilesets->push_back(tileset);
    return true;
}

bool TMXParser::readLayer(const pugi::xml_node& node) {
    TMXLayerInfo layer;
    layer.name = node.attribute("name").value();
    const int64_t width = node.attribute("width").as_int(0);
    const int64_t height = node.attribute("height").as_int(0);
    // A layer may be smaller than the map but not larger. The tile limit is still needed: 4096 by
    // 4096 tiles of 16 pixels pass readMap, yet such a layer has 16,777,216 tiles, above the
    // 4,194,304 allowed.
    if (width <= 0 || height <= 0 || width > static_cast<int64_t>(_mapSize->width) ||
        height > static_cast<int64_t>(_mapSize->height) ||
        static_cast<size_t>(width * height) > TMXMapInfo::kMaxLayerTiles) {
        return fail("layer size out of range", layer.name);
    }
    // Counted before the tile data is decoded, so a map with too many layers is refused before the
    // next one takes memory.
    _totalTiles += static_cast<size_t>(width * height);
    if (_totalTiles > TMXMapInfo::kMaxTotalTiles) {
        return fail("too many tiles in all layers", layer.name);
    }
    layer.width = static_cast<int>(width);
    layer.height = static_cast<int>(height);
    layer.visible = node.attribute("visible").as_int(1) != 0;
    const float opacity = finiteFloat(node.attribute("opacity"), 1.0f);
    // Clamped first so the result fits in a byte; 0.5 gives 127.5, which lround takes to 128.
    layer.opacity = static_cast<uint8_t>(std::lround(std::fmin(std::fmax(opacity, 0.0f), 1.0f) * 255.0f));
    layer.offset = Vec2(finiteFloat(node.attribute("offsetx")), finiteFloat(node.attribute("offsety")));
    readProperties(node, &layer.properties, false);
    if (!readTiles(node.child("data"), &layer)) {
        return false;
    }
    _layers->push_back(std::move(layer));
    return true;
}

// Fills layer->tiles from one of three encodings and succeeds only with exactly width times height
// entries. Flip flags stay in the stored gids.
bool TMXParser::readTiles(const pugi::xml_node& data, TMXLayerInfo* layer) {
    const size_t expected = static_cast<size_t>(layer->width) * static_cast<size_t>(layer->height);
    if (!data) {
        return fail("no tile data in layer", layer->name);
    }
    const std::string encoding = data.attribute("encoding").value();
    const std::string compression = data.attribute("compression").value();
    if (encoding.empty()) {
        // The form without an encoding has one element per tile; an element without a gid counts
        // as 0, an empty cell.
        for (const pugi::xml_node& tile : data.children("tile")) {
            if (layer->tiles.size() == expected) {
                return fail("tile data does not match the layer size", layer->name);
            }
            layer->tiles.push_back(tile.attribute("gid").as_uint(0));
        }
    } else if (encoding == "csv") {
        if (!compression.empty()) {
            return fail("unknown tile compression", compression + " in layer " + layer->name);
        }
        if (!parseCsv(data.text().get(), expected, &layer->tiles)) {
            return fail("tile data does not match the layer size", layer->name);
        }
    } else if (encoding == "base64") {
        if (!compression.empty() && compression != "zlib" && compression != "gzip") {
            return fail("unknown tile compression", compression + " in layer " + layer->name);
        }
        std::vector<unsigned char> bytes;
        if (!decodeBase64(data.text().get(), &bytes)) {
            return fail("broken base64 tile data in layer", layer->name);
        }
        if (!compression.empty()) {
            std::vector<unsigned char> inflated;
            if (!inflateExactly(bytes, expected * kBytesPerGid, &inflated)) {
                return fail("tile data does not match the layer size", layer->name);
            }
            bytes.swap(inflated);
        }
        // Inflated data already has this length; the test matters for uncompressed base64, whose
        // length comes from the text alone.
        if (bytes.size() != expected * kBytesPerGid) {
            return fail("tile data does not match the layer size", layer->name);
        }
        gidsFromBytes(bytes, &layer->tiles);
    } else {
        return fail("unknown tile encoding", encoding + " in layer " + layer->name);
    }
    // Catches the element form when it has too few tiles, since its loop only refuses too many.
    if (layer->tiles.size() != expected) {
        return fail("tile data does not match the layer size", layer->name);
    }
    return true;
}

void TMXParser::readObjectGroup(const pugi::xml_node& node) {
    TMXObjectGroup group;
    group.setGroupName(node.attribute("name").value());
    group.setPositionOffset(Vec2(finiteFloat(node.attribute("offsetx")), finiteFloat(node.attribute("offsety"))));
    ValueMap properties;
    readProperties(node, &properties, false);
    group.setProperties(properties);
    for (const pugi::xml_node& object : node.children("object")) {
        group.getObjects().emplace_back(readObject(object));
    }
    _groups->push_back(std::move(group));
}

ValueMap TMXParser::readObject(const pugi::xml_node& node) const {
    ValueMap object;
    object["name"] = Value(node.attribute("name").value());
    // Maps saved by newer editors call the type "class".
    const pugi::xml_attribute type = node.attribute("type") ? node.attribute("type") : node.attribute("class");
    object["type"] = Value(type.value());
    object["id"] = Value(node.attribute("id").as_int(0));
    const float x = finiteFloat(node.attribute("x"));
    const float y = finiteFloat(node.attribute("y"));
    const float width = finiteFloat(node.attribute("width"));
    const float height = finiteFloat(node.attribute("height"));
    object["x"] = Value(x);
    // The file measures y down to the object's top; a tile object is anchored at
    // its bottom instead.
    const bool tileObject = static_cast<bool>(node.attribute("gid"));
    // Worked example for a map 320 pixels high: a shape with y 64 and height 32 gets 320 - 64 - 32
    // = 224, its lower edge measured upwards. A tile object with y 64 gets 256, its height not
    // being subtracted.
    const float up = _mapPixelHeight - y - (tileObject ? 0.0f : height);
    // Finite inputs can still overflow to infinity in the subtraction.
    object["y"] = Value(std::isfinite(up) ? up : 0.0f);
    object["width"] = Value(width);
    object["height"] = Value(height);
    if (tileObject) {
        object["gid"] = Value(node.attribute("gid").as_uint(0));
    }
    if (node.attribute("rotation")) {
        object["rotation"] = Value(finiteFloat(node.attribute("rotation")));
    }
    if (const pugi::xml_node polygon = node.child("polygon")) {
        object["points"] = Value(readPoints(polygon.attribute("points").value()));
    }
    if (const pugi::xml_node polyline = node.child("polyline")) {
        object["polylinePoints"] = Value(readPoints(polyline.attribute("points").value()));
    }
    // Must stay last: the built-in keys are in place by now, so a custom property called "x" or
    // "name" is dropped instead of replacing them.
    readProperties(node, &object, true);
    return object;
}

} // namespace

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile) {
    // An empty file and an unreadable one look the same here, and both are refused.
    const std::string text = FileUtils::getInstance()->getStringFromFile(tmxFile);
    if (text.empty()) {
        log("TMXMapInfo::create() -> cannot read map [%s]", tmxFile.c_str());
        return nullptr;
    }
    const size_t slash = tmxFile.find_last_of('/');
    // "maps/level.tmx" gives the folder "maps"; a name without a slash gives "", which leaves
    // image names as they are.
    return createWithXML(text, slash == std::string::npos ? std::string() : tmxFile.substr(0, slash));
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& xml, const std::string& resourcePath) {
    auto* info = new (std::nothrow) TMXMapInfo();
    if (!info) {
        return nullptr;
    }
    if (!info->parse(xml, resourcePath)) {
        // Not autoreleased yet, so it is deleted directly; its destructor releases the tilesets
        // listed before the failure.
        delete info;
        return nullptr;
    }
    info->autorelease();
    return info;
}

TMXMapInfo::~TMXMapInfo() {
    for (TMXTilesetInfo* tileset : _tilesets) {
        tileset->release();
    }
}

bool TMXMapInfo::parse(const std::string& xml, const std::string& resourcePath) {
    TMXParser parser(resourcePath, &_mapSize, &_tileSize, &_orientation, &_properties, &_tilesets, &_layers,
                     &_objectGroups);
    return parser.parse(xml);
}

// Walks the tilesets from last to first. With first gids 1 and 101, a layer holding 5 and 120 gets
// the second tileset, a layer holding only 5 the first. One tileset is chosen for the whole layer.
TMXTilesetInfo* TMXMapInfo::getTilesetForLayer(const TMXLayerInfo& layer) const {
    for (auto it = _tilesets.rbegin(); it != _tilesets.rend(); ++it) {
        for (uint32_t stored : layer.tiles) {
            // Without the mask a flipped tile such as 0x80000005 would look like a huge gid and
            // match the last tileset.
            const uint32_t gid = stored & kTMXGidMask;
            if (gid != 0 && static_cast<int64_t>(gid) >= (*it)->firstGid) {
                return *it;
            }
        }
    }
    return nullptr;
}

} // namespace engine
