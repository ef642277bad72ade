// The editor-effect files (a property list with a node tree and a timeline): any
// list gives a tree and a timeline, or none, without a crash, and the tree is never
// deeper than the reader allows.
#include "FuzzSupport.h"
#include "engine/ActionTimeline.h"
#include "engine/AutoreleasePool.h"
#include "engine/EffectReader.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"

#include <cstddef>
#include <cstdint>

namespace {

// The reader's own cap, with the root.
constexpr int kMaxTreeDepth = 65;

int depthOf(engine::Node* node) {
    int deepest = 0;
    for (engine::Node* child : node->getChildren()) {
        const int depth = depthOf(child);
        deepest = depth > deepest ? depth : deepest;
    }
    return deepest + 1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(INT32_MAX)) {
        return 0;
    }
    const engine::ValueMap dictionary = engine::FileUtils::getInstance()->getValueMapFromData(
        reinterpret_cast<const char*>(data), static_cast<int>(size));
    engine::Node* root = engine::EffectReader::createNodeFromDictionary(dictionary);
    if (root != nullptr) {
        FUZZ_CHECK(depthOf(root) <= kMaxTreeDepth);
    }
    engine::ActionTimeline* timeline = engine::EffectReader::createTimelineFromDictionary(dictionary, root);
    if (timeline != nullptr) {
        // Played by hand: the frame events reach their nodes.
        timeline->setFrameEventCallFunc([](engine::EffectFrame*) {});
        timeline->startWithTarget(root);
        timeline->gotoFrameAndPlay(0, false);
        for (int frame = 0; frame < 4; ++frame) {
            timeline->step(1.0f / 30.0f);
        }
    }
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
