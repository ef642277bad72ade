// Indexed geometry drawn from buffers: a vertex buffer, an index buffer drawn as
// triangles or lines, the program state with its uniforms and attributes, the
// render state block to apply and the node transform. A node keeps its commands
// and re-initialises them in every draw; the buffers and program state are the
// node's (borrowed). Headless: the renderer records what each command would draw.
// Engine thread only.
#pragma once

#include "engine/Primitive.h"
#include "engine/RenderState.h"
#include "engine/Types.h"

namespace engine {

class GLProgramState;

class MeshCommand {
public:
    enum class Primitive { TRIANGLES, LINES };

    void init(float globalZOrder, GLProgramState* programState, const RenderState& state, const VertexBuffer* vertices,
              const IndexBuffer* indices, Primitive primitive, const AffineTransform& transform);

    float getGlobalZOrder() const { return _globalZOrder; }
    GLProgramState* getProgramState() const { return _programState; }
    const RenderState& getRenderState() const { return _state; }
    const VertexBuffer* getVertexBuffer() const { return _vertices; }
    const IndexBuffer* getIndexBuffer() const { return _indices; }
    Primitive getPrimitive() const { return _primitive; }
    const AffineTransform& getTransform() const { return _transform; }

private:
    float _globalZOrder = 0.0f;
    GLProgramState* _programState = nullptr;
    RenderState _state;
    const VertexBuffer* _vertices = nullptr;
    const IndexBuffer* _indices = nullptr;
    Primitive _primitive = Primitive::TRIANGLES;
    AffineTransform _transform;
};

} // namespace engine
