#include "battle/view/Water3D.h"

#include "foundation/Helper.h"
#include "foundation/Options.h"

#include <new>

namespace {

// The sun stands south-west, 30 degrees from the zenith.
constexpr float kSunYaw = 130.0f;
constexpr float kSunPitch = 30.0f;

} // namespace

Water3D* Water3D::create(BattleScene* scene, const engine::Size& size, bool isWavy, int mode) {
    auto* water = new (std::nothrow) Water3D();
    if (water && water->init(scene, size, isWavy, mode)) {
        water->autorelease();
        return water;
    }
    delete water;
    return nullptr;
}

bool Water3D::init(BattleScene* scene, const engine::Size& size, bool isWavy, int mode) {
    if (!engine::Node::init()) {
        return false;
    }
    _scene = scene;
    _isWavy = isWavy;
    _sunDir = Helper::yawPitchToDir(kSunYaw, kSunPitch);
    _wakeNode = engine::Node::create();
    addChild(_wakeNode);
    setContentSize(size);
    setMode(mode);
    return true;
}

int Water3D::getModeFromOptions() {
    Options* options = Options::GetInstance();
    if (options->GetOption(Options::STORE_ANIM_NORMAL_WATER).asBool()) {
        return MODE_ANIMATED_NORMALS;
    }
    return options->GetOption(Options::STORE_ADVANCED_WATER).asBool() ? MODE_ADVANCED : MODE_SIMPLE;
}

void Water3D::setMode(int mode) {
    if (mode == _mode) {
        return;
    }
    _mode = mode;
    ++_modeChanges;
}

void Water3D::addToWake(engine::Node* node, int z) {
    if (!node) {
        return;
    }
    node->setCameraMask(getCameraMask(), true);
    Helper::setNodeGlobalZOrderRecursive(node, getGlobalZOrder());
    _wakeNode->addChild(node, z);
}

void Water3D::clearWake() { _wakeNode->removeAllChildren(); }
