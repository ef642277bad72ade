// The briefing picture reader on a document given as bytes: briefings may arrive in
// a downloaded resource pack, so the property-list read and the whole tree build see
// outside input. The bytes either give no tree or a tree of nodes the reader made,
// with no parent, which it releases with the autorelease pool.
#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "missions/BriefingReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    engine::FileUtils::getInstance()->setPopupNotify(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Node* tree = BriefingReader::createFromData(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(!tree || !tree->getParent());
    engine::Director::getInstance()->mainLoop(0.0f); // drains the autorelease pool
    return 0;
}
