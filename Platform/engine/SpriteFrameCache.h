// The named sprite frames of the loaded texture atlases. An atlas is an image with
// a property-list frame list: "frames" (frame name -> frame dictionary, formats 0 to
// 3) and an optional "metadata" ("format", "textureFileName"). Frames loaded from a
// list are remembered with it, so the list's frames can be dropped again.
// One instance, created on first use; destroyInstance() empties it (the Director's
// own reset does too). Engine thread only.
#pragma once

#include "engine/Value.h"

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture2D;

class SpriteFrameCache {
public:
    // The newest format of frame dictionaries understood.
    static constexpr int kMaxFormat = 3;

    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Reads the list and its image: the metadata's "textureFileName" (beside the
    // list), else the list's name with ".png" for ".plist". A list already loaded is
    // not read again. A missing or malformed list, or a missing image, adds nothing
    // and logs why. Frames of an existing name are replaced.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // Retains the frame.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Null without a log line.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    // The frames that list brought in (as far as they are still its own).
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

    // The frames of one atlas dictionary on a texture, without registering them, in
    // ascending byte order of their names. Frames that match no known format are
    // left out. The frames are autoreleased.
    static std::vector<std::pair<std::string, SpriteFrame*>> createSpriteFrames(const ValueMap& dictionary,
                                                                                Texture2D* texture);

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    // The names and frames the dictionary brought in (the frames only for identity).
    std::vector<std::pair<std::string, const SpriteFrame*>> addFrames(const ValueMap& dictionary, Texture2D* texture);

    std::unordered_map<std::string, SpriteFrame*> _frames;
    // Full path of a loaded list -> what it added.
    std::unordered_map<std::string, std::vector<std::pair<std::string, const SpriteFrame*>>> _framesOfFile;
};

} // namespace engine
