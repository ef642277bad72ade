// Custom drawing: vertex and index buffers, a primitive over them (line strip or
// triangles) and the command that hands a primitive to the renderer with its blend
// function, program and global z. Headless: the buffers keep their bytes and the
// renderer records the commands so that tests can read what would be drawn. Owned
// by the node that draws them; engine thread only.
#pragma once

#include "engine/Sprite.h"
#include "engine/Types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The program that draws coloured vertices without a texture.
inline constexpr const char* kShaderPositionColor = "ShaderPositionColor";

class VertexBuffer {
public:
    VertexBuffer(int sizePerVertex, int vertexCount);
    int getSizePerVertex() const { return _sizePerVertex; }
    int getVertexCount() const { return _vertexCount; }
    // Copies `count` vertices from `data` to the buffer from vertex `first`; false when
    // they do not fit.
    bool updateVertices(const void* data, int count, int first);
    const std::vector<uint8_t>& getData() const { return _data; }
    int getUploads() const { return _uploads; }

private:
    int _sizePerVertex;
    int _vertexCount;
    std::vector<uint8_t> _data;
    int _uploads = 0;
};

class IndexBuffer {
public:
    explicit IndexBuffer(int indexCount);
    int getIndexCount() const { return static_cast<int>(_indices.size()); }
    bool updateIndices(const uint16_t* indices, int count, int first);
    const std::vector<uint16_t>& getIndices() const { return _indices; }

private:
    std::vector<uint16_t> _indices;
};

// The triangle list of a ribbon made of vertex triples across it (left, centre,
// right): segment i joins triple i with triple i + 1 by two quads, left-centre and
// centre-right, each as two triangles; 12 indices a segment, written to `indices`.
void fillRibbonIndices(uint16_t* indices, int segments);

// One vertex attribute stream of the vertex data: `components` floats at `offset`.
struct VertexStream {
    std::string semantic;
    int offset = 0;
    int components = 0;
};

class Primitive {
public:
    enum class Type { LINE_STRIP, TRIANGLES };

    Primitive(Type type, const VertexBuffer* vertices, const IndexBuffer* indices, std::vector<VertexStream> streams);
    Type getType() const { return _type; }
    const VertexBuffer* getVertexBuffer() const { return _vertices; }
    const IndexBuffer* getIndexBuffer() const { return _indices; }
    const std::vector<VertexStream>& getStreams() const { return _streams; }
    // The range drawn: vertices for a strip without indices, else indices.
    void setStart(int start) { _start = start; }
    void setCount(int count) { _count = count; }
    int getStart() const { return _start; }
    int getCount() const { return _count; }

private:
    Type _type;
    const VertexBuffer* _vertices;
    const IndexBuffer* _indices;
    std::vector<VertexStream> _streams;
    int _start = 0;
    int _count = 0;
};

// What a primitive command drew, as the renderer records it.
struct PrimitiveCommand {
    float globalZOrder = 0.0f;
    const Primitive* primitive = nullptr;
    Primitive::Type type = Primitive::Type::LINE_STRIP;
    int start = 0;
    int count = 0;
    BlendFunc blend;
    std::string program;
    AffineTransform transform;
};

} // namespace engine
