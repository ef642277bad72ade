/*
 * Builds a batch node with its list of frames from an atlas and keeps the pair in a map under the
 * atlas name. The cache holds one reference on the batch and one on each frame, while the batch's
 * user data only borrows the list. Code that drops an entry therefore clears that pointer first
 * and deletes the list last.
 */
#include "battle/view/ShipBatchCache.h"

#include "engine/FileUtils.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

namespace {

// Atlas exporters write frame lists of formats 0 to 3.
constexpr int kLastFrameListFormat = 3;

} // namespace

ShipBatchCache::~ShipBatchCache() {
    for (auto& [name, entry] : _batches) {
        // Whoever else retains the batch may outlive the cache, and must not be left pointing at
        // the deleted list.
        entry.batch->setUserData(nullptr);
        entry.batch->release();
        releaseFrames(*entry.frames);
        delete entry.frames;
    }
}

engine::SpriteBatchNode* ShipBatchCache::createBatch(const std::string& name) {
    if (_batches.count(name)) {
        KVLog("assert: %s:%i", __FILE__, __LINE__);
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string plist = name + ".plist";
    if (files->fullPathForFilename(plist).empty()) {
        return nullptr;
    }
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(name + ".png", kBatchCapacity);
    const VariantMap dictionary = files->getValueMapFromFile(plist);
    if (!batch || dictionary.empty()) {
        return nullptr;
    }
    auto* frames = new FrameList(createSpriteFrames(dictionary, batch->getTexture()));
    batch->setUserData(frames);
    batch->retain();
    // A new name gets an empty entry here, so a non-null batch means the name was already in the
    // map.
    Entry& entry = _batches[name];
    if (entry.batch) {
        // Created twice: the newer batch wins, the older one is let go.
        entry.batch->setUserData(nullptr);
        entry.batch->release();
        releaseFrames(*entry.frames);
        delete entry.frames;
    }
    entry = Entry{batch, frames};
    return batch;
}

engine::SpriteBatchNode* ShipBatchCache::getBatch(const std::string& name) const {
    auto found = _batches.find(name);
    return found == _batches.end() ? nullptr : found->second.batch;
}

ShipBatchCache::FrameList ShipBatchCache::createSpriteFrames(const VariantMap& dictionary, engine::Texture2D* texture) {
    const int format = Helper::getMapInt(Helper::getMapMap(dictionary, "metadata"), "format");
    // A higher format is only logged; its frames are still read.
    if (format > kLastFrameListFormat) {
        KVLog("assert: %s:%i", __FILE__, __LINE__);
    }
    FrameList frames;
    for (const auto& [frameName, frame] : engine::SpriteFrameCache::createSpriteFrames(dictionary, texture)) {
        // This reference keeps the frame alive after the temporary collection is gone.
        frame->retain();
        frames.push_back(frame);
    }
    return frames;
}

void ShipBatchCache::releaseFrames(FrameList& frames) {
    for (engine::SpriteFrame* frame : frames) {
        frame->release();
    }
    // The emptied list holds no released pointers, so a second call does nothing.
    frames.clear();
}
