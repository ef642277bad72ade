// A render state block: the face culling, depth and blending settings a draw
// command applies before it draws. Also the shape of the renderer's current
// graphics state and of its default block. Plain value; engine thread only.
#pragma once

#include "engine/Sprite.h"

namespace engine {

struct RenderState {
    // The graphics library's comparison functions.
    static constexpr int DEPTH_NEVER = 512;
    static constexpr int DEPTH_LESS = 513;
    static constexpr int DEPTH_EQUAL = 514;
    static constexpr int DEPTH_LEQUAL = 515;
    static constexpr int DEPTH_ALWAYS = 519;

    bool cullFace = false;
    bool depthTest = false;
    int depthFunc = DEPTH_LESS;
    bool depthWrite = false;
    bool blend = false;
    BlendFunc blendFunc;

    bool operator==(const RenderState& o) const {
        return cullFace == o.cullFace && depthTest == o.depthTest && depthFunc == o.depthFunc &&
               depthWrite == o.depthWrite && blend == o.blend && blendFunc == o.blendFunc;
    }
    bool operator!=(const RenderState& o) const { return !(*this == o); }
};

} // namespace engine
