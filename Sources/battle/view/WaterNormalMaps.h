// The normal-map textures of a water surface: the scrolling wave map, or the
// frames of the animated series shown at 12 frames per second. The battle water
// and the menu water each own one. It remembers the last choice it loaded, so a
// caller that asks every frame loads once per real change, even when the files
// are missing; forget() makes the next request load again (after the graphics
// context was lost). Retains its textures; engine thread.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Texture2D;
} // namespace engine

class WaterNormalMaps {
public:
    static constexpr const char* kWaveMap = "water/wavemap.png";
    static constexpr const char* kFrameSeries = "water_normal/frame_%i.png";
    static constexpr float kFrameSeconds = 0.083333336f;

    WaterNormalMaps() = default;
    ~WaterNormalMaps();
    WaterNormalMaps(const WaterNormalMaps&) = delete;
    WaterNormalMaps& operator=(const WaterNormalMaps&) = delete;

    // Loads the maps of the owner's `mode` unless that mode was the last one
    // loaded (whether or not its files were there); true when it loaded.
    bool select(int mode, bool animated);
    // Drops the textures and loads the frame series (up to its first missing
    // frame) or the wave map. A series without any frame falls back to the wave
    // map, so the list holds one texture at most otherwise; it may stay empty.
    void load(bool animated);
    void forget() { _loaded = false; }

    // The frame shown `time` seconds into the animation; 0 without frames.
    void updateFrame(float time);
    // Null when nothing could be loaded.
    engine::Texture2D* current() const;
    int getIndex() const { return _index; }
    const std::vector<engine::Texture2D*>& getTextures() const { return _textures; }

private:
    void release();
    bool add(const std::string& file);

    std::vector<engine::Texture2D*> _textures;
    int _index = 0;
    bool _loaded = false;
    int _mode = -1;
    bool _animated = false;
};
