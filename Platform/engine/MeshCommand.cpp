/*
 * Overwrites every field of a reused command, so nothing from its previous draw carries over; the
 * buffers and the program state are kept as bare pointers, without retaining.
 */
#include "engine/MeshCommand.h"

namespace engine {

void MeshCommand::init(float globalZOrder, GLProgramState* programState, const RenderState& state,
                       const VertexBuffer* vertices, const IndexBuffer* indices, Primitive primitive,
                       const AffineTransform& transform) {
    _globalZOrder = globalZOrder;
    _programState = programState;
    _state = state;
    _vertices = vertices;
    _indices = indices;
    _primitive = primitive;
    _transform = transform;
}

} // namespace engine
