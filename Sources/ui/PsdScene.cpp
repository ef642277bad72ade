#include "ui/PsdScene.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"

#include <new>

namespace {

constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";

} // namespace

PsdScene* PsdScene::create(const std::string& path) {
    auto* scene = new (std::nothrow) PsdScene();
    if (scene && scene->init(path)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

PsdScene::~PsdScene() {
    if (!_rootName.empty()) {
        if (GameLogic* logic = GameLogic::getInstanceIfExists()) {
            logic->releaseAtlas(getAtlasPath());
        }
    }
}

bool PsdScene::init(const std::string& path) {
    if (!Node::init()) {
        return false;
    }
    _layers = engine::FileUtils::getInstance()->getValueMapFromFile(path);
    if (_layers.empty()) {
        KVLog("PsdScene::init() -> cannot load '%s'", path.c_str());
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kButtonAtlas);
    const size_t slash = path.find_last_of('/');
    _dirName = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string rootName = Helper::getMapString(_layers, "name");
    const engine::Size size(Helper::getMapFloat(_layers, "width"), Helper::getMapFloat(_layers, "height"));
    if (!rootName.empty()) {
        _rootName = rootName;
        GameLogic::getInstance()->retainAtlas(getAtlasPath());
    }
    setName(_rootName);
    setContentSize(size);
    return true;
}

std::string PsdScene::getDescription() const { return "PsdScene"; }

std::string PsdScene::getAtlasPath() const { return _dirName + "/" + _rootName + ".plist"; }
