// The battle's sprite batches by atlas name: one batch node on name + ".png" with
// the atlas's frames (from name + ".plist") in ascending byte order of their
// names, so code picks frames by index. The frames are read apart from the
// engine's shared frame cache, so two atlases may use the same frame names; the
// batch's user data points at its frame list. Owned by the battle's object
// registry; engine thread. The map's underwater shadows, the ships' hull layers,
// mounts, sinking and wreck atlases ask for batches.
#pragma once

#include "foundation/Variant.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class SpriteBatchNode;
class SpriteFrame;
class Texture2D;
} // namespace engine

class ShipBatchCache {
public:
    // The batch's frames in name order, each retained by the list's owner.
    using FrameList = std::vector<engine::SpriteFrame*>;

    // Frames of one atlas to one batch, as an atlas is made for.
    static constexpr int kBatchCapacity = 29;

    ShipBatchCache() = default;
    ~ShipBatchCache();

    ShipBatchCache(const ShipBatchCache&) = delete;
    ShipBatchCache& operator=(const ShipBatchCache&) = delete;

    // A new batch (not added anywhere), or null when the image or the frame list is
    // missing or empty; nothing is cached then, so a later call tries again.
    engine::SpriteBatchNode* createBatch(const std::string& name);
    // Null when never created or when creation failed.
    engine::SpriteBatchNode* getBatch(const std::string& name) const;

    // The frames of one atlas dictionary on `texture`, in ascending byte order of
    // their names, retained for the caller.
    static FrameList createSpriteFrames(const VariantMap& dictionary, engine::Texture2D* texture);
    static void releaseFrames(FrameList& frames);

private:
    struct Entry {
        engine::SpriteBatchNode* batch = nullptr;
        // Heap-held so the batch's user data stays valid as the map grows.
        FrameList* frames = nullptr;
    };
    std::map<std::string, Entry> _batches;
};
