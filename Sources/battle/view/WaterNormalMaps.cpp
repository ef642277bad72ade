/*
 * Loads a set of repeating textures and tells which one to show at a given time. A change of mode
 * in select() leads to load(), which empties the list and fills it through add(); updateFrame()
 * then moves the index that current() reads.
 */
#include "battle/view/WaterNormalMaps.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <cstdio>

namespace {

// More frames than any animation ships; the probe stops there at the latest.
constexpr int kMaxFrames = 1024;
// Frame numbers beyond this (years of play, or a broken clock) restart at 0.
constexpr float kMaxFrameNumber = 1.0e15f;

} // namespace

WaterNormalMaps::~WaterNormalMaps() { release(); }

void WaterNormalMaps::release() {
    for (engine::Texture2D* texture : _textures) {
        texture->release();
    }
    _textures.clear();
    _index = 0;
}

bool WaterNormalMaps::add(const std::string& file) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file);
    if (!texture) {
        return false;
    }
    engine::TexParams params;
    params.minFilter = engine::TextureFilter::LINEAR;
    params.magFilter = engine::TextureFilter::LINEAR;
    params.wrapS = engine::TextureWrap::REPEAT;
    params.wrapT = engine::TextureWrap::REPEAT;
    texture->setTexParameters(params);
    // This reference is the list's own; release() gives it back once per entry.
    texture->retain();
    _textures.push_back(texture);
    return true;
}

bool WaterNormalMaps::select(int mode, bool animated) {
    if (_loaded && mode == _mode) {
        return false;
    }
    _mode = mode;
    load(animated);
    return true;
}

void WaterNormalMaps::load(bool animated) {
    release();
    _loaded = true;
    _animated = animated;
    if (animated) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        char name[64];
        for (int i = 0; i < kMaxFrames; ++i) {
            std::snprintf(name, sizeof(name), kFrameSeries, i);
            // The series ends at its first gap: with frames 0, 1 and 3 on disk only 0 and 1 are
            // loaded.
            if (!files->isFileExist(name) || !add(name)) {
                break;
            }
        }
    }
    if (_textures.empty()) {
        add(kWaveMap);
    }
}

void WaterNormalMaps::updateFrame(float time) {
    if (!_animated || _textures.empty()) {
        _index = 0;
        return;
    }
    // The half rounds to the nearest frame: at 1.0 s the quotient is about 12, 12.5 truncates to
    // 12, and a series of 8 shows index 4.
    const float frame = time / kFrameSeconds + 0.5f;
    // Written as a negated range so that NaN, which fails both comparisons, also ends at 0 and the
    // cast below stays in range.
    if (!(frame >= 0.0f && frame < kMaxFrameNumber)) {
        _index = 0;
        return;
    }
    _index = static_cast<int>(static_cast<long long>(frame) % static_cast<long long>(_textures.size()));
}

engine::Texture2D* WaterNormalMaps::current() const {
    if (_textures.empty()) {
        return nullptr;
    }
    return _textures[static_cast<size_t>(_index) < _textures.size() ? static_cast<size_t>(_index) : 0];
}
