// The layout loader on a document given as bytes: a layout may arrive in a
// downloaded resource pack, so the property-list read and the whole tree build see
// outside input. The bytes are written to a layout file in a private resource
// folder and opened as a screen would; the scene either fails cleanly or builds a
// tree whose every lookup answers, and it releases what it holds.
#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "ui/PsdScene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceEngineLog();
    char pattern[] = "/tmp/kvr-fuzz-psd-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::abort();
    }
    g_folder = std::string(made) + "/";
    std::string folder = g_folder + "menu_psd";
    if (std::system(("mkdir -p '" + folder + "'").c_str()) != 0) {
        std::abort();
    }
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(g_folder);
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::FileUtils::getInstance()->setPopupNotify(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(g_folder + "menu_psd/fuzz.xml", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    PsdScene* scene = PsdScene::create("menu_psd/fuzz.xml");
    if (scene) {
        scene->retain();
        FUZZ_CHECK(scene->getName() == scene->getRootName());
        scene->getChildByNameRecursive("row");
        scene->getPathOfFirstFoundElement("row");
        engine::Node* tree = scene->createNodeTreeByTemplateName("row");
        FUZZ_CHECK(!tree || !tree->getParent());
        scene->release();
    }
    engine::Director::getInstance()->mainLoop(0.0f); // drains the autorelease pool
    return 0;
}
