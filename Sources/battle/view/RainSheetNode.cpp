/*
 * Loads an atlas into a batch and a list of frames, then makes sprites from frames picked at
 * random. initSheet must succeed before createRandomSprite is called, since an empty list has no
 * index to pick.
 */
#include "battle/view/RainSheetNode.h"

#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "foundation/KVLog.h"

RainSheetNode::~RainSheetNode() { ShipBatchCache::releaseFrames(frames); }

bool RainSheetNode::initSheet(const std::string& atlas, const char* owner) {
    if (!engine::Node::init()) {
        return false;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string image = atlas + ".png";
    const std::string sheet = atlas + ".plist";
    if (files->isFileExist(image) && files->isFileExist(sheet)) {
        batch = engine::SpriteBatchNode::create(image, ShipBatchCache::kBatchCapacity);
    }
    if (batch) {
        // The batch comes first because the frames are cut from its texture.
        frames = ShipBatchCache::createSpriteFrames(files->getValueMapFromFile(sheet), batch->getTexture());
    }
    if (!batch || frames.empty()) {
        KVLog("%s::init() -> cannot load batch [%s]", owner, image.c_str());
        // Cleared so that getBatch gives null after a failure; the batch was not yet added as a
        // child.
        batch = nullptr;
        return false;
    }
    addChild(batch);
    return true;
}

engine::Sprite* RainSheetNode::createRandomSprite() const {
    const int last = static_cast<int>(frames.size()) - 1;
    return engine::Sprite::createWithSpriteFrame(
        frames[static_cast<size_t>(engine::Random::presentation().nextInt(0, last))]);
}
