/*
 * Keeps vertex and index data as plain arrays in memory, sized once by the constructors and then
 * filled in whole or in part by the update calls. An update refused for its range changes nothing.
 * A Primitive only points at its buffers, so whoever builds it must keep them alive as long as
 * they are read through it.
 */
#include "engine/Primitive.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace engine {

// Neither size may be negative: the casts to size_t would turn it into a huge length.
VertexBuffer::VertexBuffer(int sizePerVertex, int vertexCount)
    : _sizePerVertex(sizePerVertex), _vertexCount(vertexCount),
      _data(static_cast<size_t>(sizePerVertex) * static_cast<size_t>(vertexCount)) {}

bool VertexBuffer::updateVertices(const void* data, int count, int first) {
    if (!data || count < 0 || first < 0 || first + count > _vertexCount) {
        return false;
    }
    std::memcpy(_data.data() + static_cast<size_t>(first) * static_cast<size_t>(_sizePerVertex), data,
                static_cast<size_t>(count) * static_cast<size_t>(_sizePerVertex));
    // Counts accepted calls, one with a count of 0 included.
    ++_uploads;
    return true;
}

IndexBuffer::IndexBuffer(int indexCount) : _indices(static_cast<size_t>(indexCount)) {}

bool IndexBuffer::updateIndices(const uint16_t* indices, int count, int first) {
    if (!indices || count < 0 || first < 0 || static_cast<size_t>(first + count) > _indices.size()) {
        return false;
    }
    std::memcpy(_indices.data() + first, indices, static_cast<size_t>(count) * sizeof(uint16_t));
    return true;
}

// Segment 1 starts at a = 3 and writes 3 6 4, 6 7 4, 4 7 8, 4 8 5 at positions 12 to 23. The
// caller provides room for 12 * segments entries.
void fillRibbonIndices(uint16_t* indices, int segments) {
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<uint16_t>(3 * s);
        const uint16_t twelve[] = {a,
                                   static_cast<uint16_t>(a + 3),
                                   static_cast<uint16_t>(a + 1),
                                   static_cast<uint16_t>(a + 3),
                                   static_cast<uint16_t>(a + 4),
                                   static_cast<uint16_t>(a + 1),
                                   static_cast<uint16_t>(a + 1),
                                   static_cast<uint16_t>(a + 4),
                                   static_cast<uint16_t>(a + 5),
                                   static_cast<uint16_t>(a + 1),
                                   static_cast<uint16_t>(a + 5),
                                   static_cast<uint16_t>(a + 2)};
        std::memcpy(indices + static_cast<ptrdiff_t>(s) * 12, twelve, sizeof(twelve));
    }
}

Primitive::Primitive(Type type, const VertexBuffer* vertices, const IndexBuffer* indices,
                     std::vector<VertexStream> streams)
    : _type(type), _vertices(vertices), _indices(indices), _streams(std::move(streams)) {}

} // namespace engine
