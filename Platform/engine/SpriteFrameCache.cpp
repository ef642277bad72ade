/*
 * Loads atlas lists into named, retained sprite frames and hands them out by name. A list file is
 * resolved to its full path, parsed, paired with its texture, turned into frames and registered
 * under their names. Two maps work together: one owns the frames by name, the other records which
 * frames each list brought in, so that a list is read once and can be dropped as a unit. Removing
 * a list takes out a name only while it still refers to that list's own frame.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GeometryText.h"
#include "engine/Log.h"
#include "engine/SingletonRegistry.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <cmath>

namespace engine {

namespace {

SpriteFrameCache* g_cache = nullptr;

// Yields a reference into the map or to the shared `Value::Null`, so callers can look up optional
// keys without testing for them first. The result is valid only as long as the map is.
const Value& entry(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? Value::Null : it->second;
}

int formatOf(const ValueMap& dictionary) {
    const ValueMap& metadata = entry(dictionary, "metadata").asValueMap();
    return entry(metadata, "format").asInt();
}

// One frame dictionary of the given format; null when it does not fit the format.
SpriteFrame* readFrame(const ValueMap& frame, int format, Texture2D* texture, const std::string& name) {
    switch (format) {
    case 0: {
        const Rect rect(entry(frame, "x").asFloat(), entry(frame, "y").asFloat(), entry(frame, "width").asFloat(),
                        entry(frame, "height").asFloat());
        const Vec2 offset(entry(frame, "offsetX").asFloat(), entry(frame, "offsetY").asFloat());
        // The sign is dropped, so a stored width of -64 counts as 64.
        const int originalWidth = std::abs(entry(frame, "originalWidth").asInt());
        const int originalHeight = std::abs(entry(frame, "originalHeight").asInt());
        // A zero size is only logged; the frame is still created with it.
        if (originalWidth == 0 || originalHeight == 0) {
            log("SpriteFrameCache -> frame without its untrimmed size, anchor points will be off [%s]", name.c_str());
        }
        return SpriteFrame::createWithTexture(
            texture, rect, false, offset, Size(static_cast<float>(originalWidth), static_cast<float>(originalHeight)));
    }
    case 1:
    case 2: {
        const Value& rectText = entry(frame, "frame");
        // Without a text rectangle there is nothing to show, and the null result makes
        // `createSpriteFrames` leave this entry out while it goes on with the others.
        if (rectText.getType() != Value::Type::STRING) {
            return nullptr;
        }
        // Format 1 frames are taken as unrotated even when the dictionary has a "rotated" key.
        const bool rotated = format == 2 && entry(frame, "rotated").asBool();
        return SpriteFrame::createWithTexture(texture, rectFromString(rectText.asString()), rotated,
                                              pointFromString(entry(frame, "offset").asString()),
                                              sizeFromString(entry(frame, "sourceSize").asString()));
    }
    case 3: {
        const Value& rectText = entry(frame, "textureRect");
        if (rectText.getType() != Value::Type::STRING) {
            return nullptr;
        }
        // Only the origin of "textureRect" is used; the size comes from "spriteSize". A
        // textureRect at (10, 20) sized 64 x 32 with a spriteSize of 32 x 64 gives a 32 x 64
        // rectangle at (10, 20).
        const Rect textureRect = rectFromString(rectText.asString());
        const Size spriteSize = sizeFromString(entry(frame, "spriteSize").asString());
        return SpriteFrame::createWithTexture(texture, Rect(textureRect.origin, spriteSize),
                                              entry(frame, "textureRotated").asBool(),
                                              pointFromString(entry(frame, "spriteOffset").asString()),
                                              sizeFromString(entry(frame, "spriteSourceSize").asString()));
    }
    default:
        return nullptr;
    }
}

// Keeps the trailing slash so a file name can be appended directly: "ui/icons.plist" gives "ui/",
// and "icons.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_cache) {
        g_cache = new SpriteFrameCache();
        // Registers the teardown function once per created instance, so an instance made after
        // `destroyInstance()` is registered again.
        engine::SingletonRegistry::noteCreated(&SpriteFrameCache::destroyInstance);
    }
    return g_cache;
}

void SpriteFrameCache::destroyInstance() {
    SpriteFrameCache* cache = g_cache;
    // Cleared before the delete, so the global never points to an instance that is being
    // destroyed.
    g_cache = nullptr;
    delete cache;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

std::vector<std::pair<std::string, SpriteFrame*>> SpriteFrameCache::createSpriteFrames(const ValueMap& dictionary,
                                                                                       Texture2D* texture) {
    const int format = formatOf(dictionary);
    // An unknown format does not stop here: the loop still runs, but `readFrame` rejects each
    // entry, so the result is empty after a single format log line.
    if (format < 0 || format > kMaxFormat) {
        log("SpriteFrameCache -> unknown frame list format [%d]", format);
    }
    // std::map: ascending byte order of the names, whatever the file's order.
    std::map<std::string, SpriteFrame*> sorted;
    for (const auto& item : entry(dictionary, "frames").asValueMap()) {
        if (item.second.getType() != Value::Type::MAP) {
            continue;
        }
        if (SpriteFrame* frame = readFrame(item.second.asValueMap(), format, texture, item.first)) {
            sorted[item.first] = frame;
        }
    }
    return {sorted.begin(), sorted.end()};
}

// Registers the frames and returns the same pairs as a record for `_framesOfFile`. The pointers in
// that record hold no reference; the one taken by `addSpriteFrame` keeps a frame alive while it is
// registered.
std::vector<std::pair<std::string, const SpriteFrame*>> SpriteFrameCache::addFrames(const ValueMap& dictionary,
                                                                                    Texture2D* texture) {
    std::vector<std::pair<std::string, const SpriteFrame*>> added;
    for (const auto& item : createSpriteFrames(dictionary, texture)) {
        addSpriteFrame(item.second, item.first);
        added.emplace_back(item.first, item.second);
    }
    return added;
}

void SpriteFrameCache::addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture) {
    addFrames(dictionary, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    addSpriteFramesWithFile(plist, std::string());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(plist);
    if (fullPath.empty()) {
        log("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [%s]", plist.c_str());
        return;
    }
    // The full path is the key, so different names that resolve to one file count as the same
    // list. A second call returns here even if it asks for another texture file.
    if (_framesOfFile.count(fullPath)) {
        return;
    }
    bool ok = false;
    const ValueMap dictionary = files->getValueMapFromFile(fullPath, &ok);
    if (!ok || dictionary.empty()) {
        log("SpriteFrameCache::addSpriteFramesWithFile() -> not a frame list [%s]", plist.c_str());
        return;
    }
    // An explicit texture file wins, then the name in the metadata, then the list's own name. For
    // "ui/icons.plist", a textureFileName of "sheet.png" gives "ui/sheet.png"; without one the
    // result is "ui/icons.png".
    std::string texturePath = textureFile;
    if (texturePath.empty()) {
        const std::string named = entry(entry(dictionary, "metadata").asValueMap(), "textureFileName").asString();
        if (!named.empty()) {
            texturePath = folderOf(fullPath) + named;
        } else {
            const size_t dot = fullPath.find_last_of('.');
            texturePath = (dot == std::string::npos ? fullPath : fullPath.substr(0, dot)) + ".png";
        }
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache::addSpriteFramesWithFile() -> texture not found [%s]", texturePath.c_str());
        return;
    }
    // Recorded only once the texture has loaded, so a list that failed earlier can be tried again.
    _framesOfFile[fullPath] = addFrames(dictionary, texture);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    return !fullPath.empty() && _framesOfFile.count(fullPath) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        return;
    }
    // Retained before the old frame is released, so adding the same frame again under its name
    // cannot destroy it in between.
    frame->retain();
    auto found = _frames.find(name);
    if (found != _frames.end()) {
        found->second->release();
        found->second = frame;
        return;
    }
    _frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) {
        log("SpriteFrameCache::getSpriteFrameByName() -> frame not found [%s]", name.c_str());
    }
    return frame;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(plist);
    auto found = _framesOfFile.find(fullPath);
    if (found == _framesOfFile.end()) {
        return;
    }
    // Copied because the erase below destroys the stored vector, which the loop still needs.
    const auto added = found->second;
    _framesOfFile.erase(found);
    for (const auto& item : added) {
        // A later list may have replaced the frame under that name; that one stays.
        auto current = _frames.find(item.first);
        if (current != _frames.end() && current->second == item.second) {
            removeSpriteFrameByName(item.first);
        }
    }
}

// Leaves `_framesOfFile` alone, so the list that brought the frame in still counts as loaded.
// Loading that list again does not restore the frame until `removeSpriteFramesFromFile` or
// `removeSpriteFrames` has forgotten it.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto found = _frames.find(name);
    if (found == _frames.end()) {
        return;
    }
    // Taken out first, since the erase invalidates the iterator.
    SpriteFrame* frame = found->second;
    _frames.erase(found);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    std::unordered_map<std::string, SpriteFrame*> frames;
    // Emptying the member map before any release means that code run by a frame's destruction
    // finds no half-released entries in it.
    frames.swap(_frames);
    // Forgetting the lists as well lets each of them be loaded again.
    _framesOfFile.clear();
    for (auto& item : frames) {
        item.second->release();
    }
}

} // namespace engine
