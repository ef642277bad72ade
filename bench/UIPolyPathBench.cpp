// The HUD's vector shapes per frame. BM_UIPolyPathUpdate rebuilds the ribbon of a
// turning path (the rudder's predicted path has at most 38 points, the buffers hold
// 126) as the rudder does every frame, with the heap allocations and vertex uploads
// per update (both should be 0 and 1). BM_RawVertexUpload is the plain baseline: the
// copy of the full 384-vertex array alone. BM_ArcSectorUnchanged sets the arc and the
// sector to the values they already have, as the pads do on quiet frames, and counts
// the shapes rebuilt (expected 0 of 2): a rebuild clears the draw node, which drops a
// mark dot drawn into it before the run.
#include "CountingAllocator.h"
#include "battle/view/UIArcSprite.h"
#include "battle/view/UIPolyPath.h"
#include "battle/view/UISectorSprite.h"
#include "engine/DrawNode.h"
#include "engine/Primitive.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

std::vector<UIPolyPath::PathPoint> turningPath(int count, float phase) {
    std::vector<UIPolyPath::PathPoint> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float a = phase + 0.1745f * static_cast<float>(i);
        points.push_back(
            {engine::Vec2(200.0f * std::cos(a), 200.0f * std::sin(a)), engine::Color4F(1.0f, 1.0f, 1.0f, 0.8f), 4.0f});
    }
    return points;
}

void BM_UIPolyPathUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Two paths in turn, so that every update really changes the vertices.
    const std::vector<UIPolyPath::PathPoint> paths[2] = {turningPath(count, 0.0f), turningPath(count, 0.01f)};
    UIPolyPath* path = UIPolyPath::create();
    path->retain();
    path->updatePolyPath(paths[1], 1.0f);
    const uint64_t allocationsBefore = gAllocations.load();
    const int uploadsBefore = path->getVertexBuffer()->getUploads();
    int64_t updates = 0;
    for (auto _ : state) {
        path->updatePolyPath(paths[updates & 1], 1.0f);
        benchmark::DoNotOptimize(path->getRenderVertices());
        ++updates;
    }
    state.counters["allocs_per_update"] =
        static_cast<double>(gAllocations.load() - allocationsBefore) / static_cast<double>(updates);
    state.counters["uploads_per_update"] =
        static_cast<double>(path->getVertexBuffer()->getUploads() - uploadsBefore) / static_cast<double>(updates);
    path->release();
}

void BM_RawVertexUpload(benchmark::State& state) {
    std::array<UIPolyPath::Vertex, UIPolyPath::kVertexCapacity> vertices{};
    engine::VertexBuffer buffer(static_cast<int>(sizeof(UIPolyPath::Vertex)), UIPolyPath::kVertexCapacity);
    for (auto _ : state) {
        vertices[0].position.x += 1.0f;
        buffer.updateVertices(vertices.data(), UIPolyPath::kVertexCapacity, 0);
        benchmark::DoNotOptimize(buffer.getData().data());
    }
}

void BM_ArcSectorUnchanged(benchmark::State& state) {
    const engine::Color4F red(1.0f, 0.0f, 0.0f, 0.3f);
    UIArcSprite* arc = UIArcSprite::create(30.0f, 90.0f, 36, 115.0f, -50.0f, red);
    UISectorSprite* sector = UISectorSprite::create(60.0f, 32, 270.0f, -180.0f, red);
    arc->retain();
    sector->retain();
    arc->getDrawNode()->drawDot(engine::Vec2(), 1.0f, red);
    sector->getDrawNode()->drawDot(engine::Vec2(), 1.0f, red);
    for (auto _ : state) {
        arc->setLength(-50.0f);
        arc->setArcColor(red);
        sector->setLength(-180.0f);
        sector->setSectorColor(red);
    }
    int rebuilt = 0;
    for (engine::DrawNode* node : {arc->getDrawNode(), sector->getDrawNode()}) {
        rebuilt += node->getShapes().back().kind == engine::DrawNode::Kind::DOT ? 0 : 1;
    }
    state.counters["shapes_rebuilt"] = static_cast<double>(rebuilt);
    state.counters["calls"] = static_cast<double>(state.iterations() * 4);
    arc->release();
    sector->release();
}

} // namespace

BENCHMARK(BM_UIPolyPathUpdate)->Arg(38)->Arg(126);
BENCHMARK(BM_RawVertexUpload);
BENCHMARK(BM_ArcSectorUnchanged);
BENCHMARK_MAIN();
