// The battle's atlas frame-list reader, on frame lists a downloaded pack can
// replace: any bytes read as a property-list dictionary give a frame list or none,
// never a crash, and never more frames than the list names. An input opening with
// a digit 0 to 3 is read with that format forced into its metadata, so every
// format's rectangle, point and size strings are reached from any seed.
#include "FuzzSupport.h"
#include "battle/view/ShipBatchCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Image.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

engine::Texture2D* g_texture = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    auto* image = new engine::Image();
    image->initWithRawData(std::vector<unsigned char>(64 * 64 * 4, 255), 64, 64);
    g_texture = engine::Texture2D::createWithImage(image, "atlas.png");
    g_texture->retain();
    image->release();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int forcedFormat = -1;
    if (size > 0 && data[0] >= '0' && data[0] <= '3') {
        forcedFormat = data[0] - '0';
        ++data;
        --size;
    }
    engine::ValueMap dictionary;
    if (!engine::PropertyList::parseMap(reinterpret_cast<const char*>(data), size, &dictionary)) {
        return 0;
    }
    if (forcedFormat >= 0) {
        engine::Value& metadata = dictionary["metadata"];
        if (metadata.getType() != engine::Value::Type::MAP) {
            metadata = engine::ValueMap();
        }
        metadata.asValueMap()["format"] = forcedFormat;
    }
    const auto frames = dictionary.find("frames");
    const size_t named = frames != dictionary.end() && frames->second.getType() == engine::Value::Type::MAP
                             ? frames->second.asValueMap().size()
                             : 0;
    ShipBatchCache::FrameList list = ShipBatchCache::createSpriteFrames(dictionary, g_texture);
    FUZZ_CHECK(list.size() <= named);
    for (engine::SpriteFrame* frame : list) {
        FUZZ_CHECK(frame != nullptr);
        FUZZ_CHECK(frame->getTexture() == g_texture);
    }
    ShipBatchCache::releaseFrames(list);
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
