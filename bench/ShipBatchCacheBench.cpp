// The battle's atlas frame reader on a 2,000-frame atlas of each frame-list format
// (0 to 3), as a ship or effect atlas is read when its batch is first asked for.
// BM_ShipBatchCacheFrames reads the frames in name order (the label is the format)
// and counts the heap allocations per frame; BM_SortedFrameNamesBaseline is the
// plain baseline: the same 2,000 names put in name order in a std::map of
// pointers, the least any reader in name order does.
#include "CountingAllocator.h"
#include "battle/view/ShipBatchCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/Value.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFrames = 2000;
// 50 x 40 frames of 20 x 25 pixels on a 1,000 x 1,000 atlas.
constexpr int kColumns = 50;
constexpr int kFrameWidth = 20;
constexpr int kFrameHeight = 25;

std::string frameName(int i) {
    char name[32];
    // Headings out of order, as exporters list them.
    std::snprintf(name, sizeof(name), "ship_%d.png", (i * 7919) % kFrames);
    return name;
}

std::string rectText(int x, int y) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(kFrameWidth) + "," +
           std::to_string(kFrameHeight) + "}}";
}

engine::ValueMap frameOf(int format, int i) {
    const int x = (i % kColumns) * kFrameWidth;
    const int y = (i / kColumns) * kFrameHeight;
    const std::string size = "{" + std::to_string(kFrameWidth) + "," + std::to_string(kFrameHeight) + "}";
    engine::ValueMap frame;
    switch (format) {
    case 0:
        frame["x"] = x;
        frame["y"] = y;
        frame["width"] = kFrameWidth;
        frame["height"] = kFrameHeight;
        frame["offsetX"] = 0.5f;
        frame["offsetY"] = -0.5f;
        frame["originalWidth"] = kFrameWidth + 2;
        frame["originalHeight"] = kFrameHeight + 2;
        break;
    case 1:
    case 2:
        frame["frame"] = rectText(x, y);
        frame["offset"] = std::string("{0.5,-0.5}");
        frame["sourceSize"] = size;
        if (format == 2) {
            frame["rotated"] = i % 3 == 0;
        }
        break;
    default:
        frame["spriteSize"] = size;
        frame["spriteOffset"] = std::string("{0.5,-0.5}");
        frame["spriteSourceSize"] = size;
        frame["textureRect"] = rectText(x, y);
        frame["textureRotated"] = i % 3 == 0;
        break;
    }
    return frame;
}

engine::ValueMap atlasOf(int format) {
    engine::ValueMap frames;
    for (int i = 0; i < kFrames; ++i) {
        frames[frameName(i)] = frameOf(format, i);
    }
    engine::ValueMap metadata;
    metadata["format"] = format;
    engine::ValueMap dictionary;
    dictionary["frames"] = frames;
    dictionary["metadata"] = metadata;
    return dictionary;
}

engine::Texture2D* atlasTexture() {
    static engine::Texture2D* texture = [] {
        engine::setLogSink([](const std::string&) {});
        auto* image = new engine::Image();
        image->initWithRawData(std::vector<unsigned char>(1000u * 1000u * 4u, 255), 1000, 1000);
        engine::Texture2D* made = engine::Texture2D::createWithImage(image, "ships/bench.png");
        made->retain();
        image->release();
        engine::AutoreleasePool::getInstance()->clear();
        return made;
    }();
    return texture;
}

void BM_ShipBatchCacheFrames(benchmark::State& state) {
    const int format = static_cast<int>(state.range(0));
    const engine::ValueMap dictionary = atlasOf(format);
    engine::Texture2D* texture = atlasTexture();
    const uint64_t allocationsBefore = gAllocations.load();
    int64_t reads = 0;
    for (auto _ : state) {
        ShipBatchCache::FrameList frames = ShipBatchCache::createSpriteFrames(dictionary, texture);
        benchmark::DoNotOptimize(frames.data());
        if (frames.size() != static_cast<size_t>(kFrames)) {
            state.SkipWithError("frames missing");
        }
        ShipBatchCache::releaseFrames(frames);
        engine::AutoreleasePool::getInstance()->clear();
        ++reads;
    }
    state.SetItemsProcessed(reads * kFrames);
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(reads * kFrames);
    state.SetLabel("format " + std::to_string(format));
}

void BM_SortedFrameNamesBaseline(benchmark::State& state) {
    const engine::ValueMap dictionary = atlasOf(1);
    const engine::ValueMap& frames = dictionary.at("frames").asValueMap();
    int64_t reads = 0;
    for (auto _ : state) {
        std::map<std::string, const engine::Value*> sorted;
        for (const auto& entry : frames) {
            sorted.emplace(entry.first, &entry.second);
        }
        benchmark::DoNotOptimize(sorted.size());
        ++reads;
    }
    state.SetItemsProcessed(reads * kFrames);
}

} // namespace

BENCHMARK(BM_ShipBatchCacheFrames)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortedFrameNamesBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
