/*
 * Stores the draw parameters; of the geometry and texture only pointers are copied, without
 * retaining, so both must outlive the command's use.
 */
#include "engine/TrianglesCommand.h"

namespace engine {

void TrianglesCommand::init(float globalZOrder, Texture2D* texture, const std::string& program, const BlendFunc& blend,
                            const Triangles& triangles, const AffineTransform& transform, uint32_t flags) {
    _globalZOrder = globalZOrder;
    _texture = texture;
    _program = program;
    _blend = blend;
    _triangles = triangles;
    _transform = transform;
    _flags = flags;
}

} // namespace engine
