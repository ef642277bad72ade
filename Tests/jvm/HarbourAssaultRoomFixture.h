// The game room of a harbour assault: the room fixture with the small open sea "sea"
// the assault's stages are fought on, on a package without the assault's pictures
// and effects.
#pragma once

#include "GameRoomFixture.h"
#include "LogCapture.h"

#include <regex>

class HarbourAssaultRoomFixture : public GameRoomFixture {
protected:
    static constexpr const char* kSeaMap = R"(<?xml version="1.0"?>
<map width="20" height="10" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
</map>
)";

    void installResources() override {
        LogCapture::expect(std::regex(R"(.* -> (file|frame) not found \[.*\])"));
        LogCapture::expect(std::regex(R"(SpriteFrameCache::addSpriteFramesWithFile\(\).*)"));
        // The package has none of the assault's effects.
        LogCapture::expect(std::regex(R"(createAndRunEffectCSB\(\) -> effect \[.*\] not found)"));
        writable.write("sea.tmx", kSeaMap);
    }
};
