// Indexed triangles drawn in one call: the vertex and index arrays a node owns,
// with the texture, program, blend function and node transform to draw them with.
// A node keeps one command and re-initialises it in every draw; the arrays stay the
// node's. Headless: the renderer records a copy of what each command would draw, so
// that tests can read the vertices, colours and indices. Engine thread only.
#pragma once

#include "engine/Sprite.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>

namespace engine {

class Texture2D;

struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

// A vertex with a position, a colour and texture coordinates.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

class TrianglesCommand {
public:
    // Borrowed arrays: the drawing node owns them.
    struct Triangles {
        const V3F_C4B_T2F* verts = nullptr;
        const uint16_t* indices = nullptr;
        int vertCount = 0;
        int indexCount = 0;
    };

    // `texture` may be null (untextured geometry); `program` is a shader key.
    void init(float globalZOrder, Texture2D* texture, const std::string& program, const BlendFunc& blend,
              const Triangles& triangles, const AffineTransform& transform, uint32_t flags);

    float getGlobalZOrder() const { return _globalZOrder; }
    Texture2D* getTexture() const { return _texture; }
    const std::string& getProgram() const { return _program; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    const Triangles& getTriangles() const { return _triangles; }
    const AffineTransform& getTransform() const { return _transform; }
    uint32_t getFlags() const { return _flags; }

private:
    float _globalZOrder = 0.0f;
    Texture2D* _texture = nullptr;
    std::string _program;
    BlendFunc _blend;
    Triangles _triangles;
    AffineTransform _transform;
    uint32_t _flags = 0;
};

} // namespace engine
