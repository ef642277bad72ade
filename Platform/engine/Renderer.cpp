/*
 * Queues pictures for the innermost render target and records the other commands for later
 * inspection. Each add method for a picture goes through newCommand(), which ties the command to
 * the current target and retains that target; render() then moves the pictures out to their
 * targets and drops those references. Triangles and primitives are recorded at once, and while a
 * whole scene is drawn they are also broken into coloured triangles that join the same queue.
 * Textures are retained for as long as a queue or record here refers to them.
 */
#include "engine/Renderer.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

Renderer* g_renderer = nullptr;

} // namespace

Renderer* Renderer::getInstance() {
    if (!g_renderer) {
        g_renderer = new Renderer();
    }
    return g_renderer;
}

void Renderer::destroyInstance() {
    Renderer* renderer = g_renderer;
    // Cleared before the delete, so a getInstance() call made during the teardown does not return
    // the dying instance. A later call creates a fresh one with empty queues.
    g_renderer = nullptr;
    delete renderer;
}

Renderer::~Renderer() {
    // Commands never handed over still hold references to their target and texture. The target
    // stack holds plain pointers, so it needs no release.
    for (Command& command : _commands) {
        releaseCommand(command);
    }
    clearTrianglesCommands();
}

void Renderer::addTrianglesCommand(const TrianglesCommand& command) {
    const TrianglesCommand::Triangles& triangles = command.getTriangles();
    RecordedTriangles recorded;
    recorded.globalZOrder = command.getGlobalZOrder();
    recorded.texture = command.getTexture();
    if (recorded.texture) {
        // Balanced by the release in clearTrianglesCommands().
        recorded.texture->retain();
    }
    recorded.program = command.getProgram();
    recorded.blend = command.getBlendFunc();
    recorded.transform = command.getTransform();
    if (triangles.verts && triangles.vertCount > 0) {
        // Copied because the command only points at the vertices; the record must stay readable
        // after the caller's arrays change. A null array or a zero count leaves the copy empty.
        recorded.vertices.assign(triangles.verts, triangles.verts + triangles.vertCount);
    }
    if (triangles.indices && triangles.indexCount > 0) {
        recorded.indices.assign(triangles.indices, triangles.indices + triangles.indexCount);
    }
    // Has to run before the push below, which moves the vertices and indices out of `recorded`.
    if (_drawingScene) {
        queueTriangles(recorded);
    }
    _trianglesCommands.push_back(std::move(recorded));
    _journal.push_back(JournalEntry{JournalEntry::Kind::TRIANGLES, nullptr});
}

void Renderer::queueTriangles(const RecordedTriangles& recorded) {
    // Vertex colours only: the texture is not sampled here.
    const bool additive = recorded.blend.dst == BlendFunc::ONE;
    const size_t vertexCount = recorded.vertices.size();
    // Steps over whole triples and ignores a remainder: with 7 indices it reads triangles at 0 and
    // 3, and index 6 is left out.
    for (size_t i = 0; i + 2 < recorded.indices.size(); i += 3) {
        ColouredTriangle triangle;
        triangle.additive = additive;
        bool inside = true;
        for (size_t corner = 0; corner < 3; ++corner) {
            const uint16_t index = recorded.indices[i + corner];
            // One index beyond the vertices drops the whole triangle, while the ones after it are
            // still drawn.
            if (index >= vertexCount) {
                inside = false;
                break;
            }
            const V3F_C4B_T2F& vertex = recorded.vertices[index];
            triangle.points[corner] = recorded.transform.apply(Vec2(vertex.vertices.x, vertex.vertices.y));
            triangle.colors[corner] = vertex.colors;
        }
        if (inside) {
            addTriangle(triangle);
        }
    }
}

// Unlike triangles and mesh commands, primitives leave no journal entry.
void Renderer::addPrimitiveCommand(const PrimitiveCommand& command) {
    if (_drawingScene) {
        queuePrimitive(command);
    }
    _primitiveCommands.push_back(command);
}

namespace {

// The first stream with the semantic wins. On null, queuePrimitive() gives up when it wanted
// positions, but draws in white when it wanted colours.
const VertexStream* findStream(const Primitive& primitive, const char* semantic) {
    for (const VertexStream& stream : primitive.getStreams()) {
        if (stream.semantic == semantic) {
            return &stream;
        }
    }
    return nullptr;
}

// The stream's floats of one vertex; false when they lie outside the vertex.
bool readFloats(const VertexBuffer& buffer, const VertexStream& stream, int vertex, int count, float* out) {
    const int size = buffer.getSizePerVertex();
    // Checks that the floats fit in one vertex, at four bytes each: four floats at offset 12 need
    // a vertex of at least 28 bytes. A stream with more components than asked for is accepted and
    // the rest ignored.
    if (stream.offset < 0 || stream.components < count || stream.offset + count * 4 > size) {
        return false;
    }
    const size_t at = static_cast<size_t>(vertex) * static_cast<size_t>(size) + static_cast<size_t>(stream.offset);
    // The stored data may be shorter than the layout implies, so the end of the read is checked
    // against the real byte count too.
    if (at + static_cast<size_t>(count) * 4u > buffer.getData().size()) {
        return false;
    }
    // Copied bytewise because the offset need not be aligned for a float.
    std::memcpy(out, buffer.getData().data() + at, static_cast<size_t>(count) * 4u);
    return true;
}

// The argument order matters for a NaN: std::max returns its first argument when the comparison
// fails, so a NaN becomes 0 before lround sees it.
uint8_t colourByte(float v) { return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f)); }

} // namespace

void Renderer::queuePrimitive(const PrimitiveCommand& command) {
    const Primitive* primitive = command.primitive;
    if (!primitive || command.type != Primitive::Type::TRIANGLES || !primitive->getVertexBuffer() ||
        !primitive->getIndexBuffer()) {
        return;
    }
    const VertexStream* position = findStream(*primitive, "position");
    const VertexStream* color = findStream(*primitive, "color");
    const VertexBuffer& vertices = *primitive->getVertexBuffer();
    const std::vector<uint16_t>& indices = primitive->getIndexBuffer()->getIndices();
    if (!position || command.start < 0 || command.count < 0) {
        return;
    }
    // Cuts the range to the indices that exist: start 3 and count 6 over 8 indices end at 8, so
    // the triangle at 3 is drawn and the one at 6, which would need index 8, is not.
    const size_t end =
        std::min(indices.size(), static_cast<size_t>(command.start) + static_cast<size_t>(command.count));
    for (size_t i = static_cast<size_t>(command.start); i + 2 < end; i += 3) {
        ColouredTriangle triangle;
        triangle.additive = command.blend.dst == BlendFunc::ONE;
        bool readable = true;
        for (size_t corner = 0; corner < 3 && readable; ++corner) {
            const int index = indices[i + corner];
            float xy[2] = {0.0f, 0.0f};
            float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            // The index test comes first so that no read is tried for a missing vertex. Without a
            // color stream, rgba keeps its opaque white. After a failed read the corner is still
            // filled in, but the triangle is discarded below.
            readable = index < vertices.getVertexCount() && readFloats(vertices, *position, index, 2, xy) &&
                       (!color || readFloats(vertices, *color, index, 4, rgba));
            triangle.points[corner] = command.transform.apply(Vec2(xy[0], xy[1]));
            triangle.colors[corner] =
                Color4B(colourByte(rgba[0]), colourByte(rgba[1]), colourByte(rgba[2]), colourByte(rgba[3]));
        }
        if (readable) {
            addTriangle(triangle);
        }
    }
}

void Renderer::addMeshCommand(const MeshCommand& command) {
    RecordedMesh recorded;
    recorded.globalZOrder = command.getGlobalZOrder();
    recorded.programState = command.getProgramState();
    if (command.getProgramState() && command.getProgramState()->getGLProgram()) {
        // The name is copied, so it stays readable even if the program state, kept as a bare
        // pointer, is gone.
        recorded.program = command.getProgramState()->getGLProgram()->getName();
    }
    recorded.primitive = command.getPrimitive();
    recorded.state = command.getRenderState();
    recorded.vertexCount = command.getVertexBuffer() ? command.getVertexBuffer()->getVertexCount() : 0;
    recorded.indexCount = command.getIndexBuffer() ? command.getIndexBuffer()->getIndexCount() : 0;
    recorded.transform = command.getTransform();
    _meshCommands.push_back(std::move(recorded));
    _journal.push_back(JournalEntry{JournalEntry::Kind::MESH, command.getProgramState()});
    // The state stays in force after this command; nothing here puts the default block back.
    _graphicsState = command.getRenderState();
}

void Renderer::addCustomCommand(const CustomCommand& command) {
    // Entered before the function runs, so whatever the function records follows it in the
    // journal. A command with no function is still entered.
    _journal.push_back(JournalEntry{JournalEntry::Kind::CUSTOM, nullptr});
    if (command.getFunc()) {
        command.getFunc()();
    }
}

void Renderer::clearTrianglesCommands() {
    for (RecordedTriangles& recorded : _trianglesCommands) {
        if (recorded.texture) {
            recorded.texture->release();
        }
    }
    _trianglesCommands.clear();
}

void Renderer::pushTarget(RenderTexture* target) { _targets.push_back(target); }

void Renderer::popTarget() {
    if (!_targets.empty()) {
        _targets.pop_back();
    }
}

// Returns null when no target is open, which is how pictures queued outside a target are dropped.
// The pointer leads into _commands and is valid only until the next command is added, so callers
// fill it in at once.
Renderer::Command* Renderer::newCommand(TargetCommand::Kind kind) {
    RenderTexture* target = getCurrentTarget();
    if (!target) {
        return nullptr;
    }
    target->retain();
    _commands.emplace_back();
    Command& command = _commands.back();
    command.picture.kind = kind;
    command.target = target;
    return &command;
}

// Works for each kind of command, since the quad's texture stays null unless addQuad() set it.
// Nulling both pointers makes a second call harmless.
void Renderer::releaseCommand(Command& command) {
    if (command.picture.quad.texture) {
        command.picture.quad.texture->release();
        command.picture.quad.texture = nullptr;
    }
    if (command.target) {
        command.target->release();
        command.target = nullptr;
    }
}

void Renderer::addClear(const Color4B& color) {
    if (Command* command = newCommand(TargetCommand::Kind::CLEAR)) {
        command->picture.clearColor = color;
        _journal.push_back(JournalEntry{JournalEntry::Kind::TARGET_CLEAR, command->target});
    }
}

void Renderer::addQuad(const SpriteQuad& quad) {
    if (!quad.texture) {
        return;
    }
    if (Command* command = newCommand(TargetCommand::Kind::QUAD)) {
        command->picture.quad = quad;
        // Retained only once a command exists to own the reference; without a target nothing would
        // ever release it.
        quad.texture->retain();
    }
}

void Renderer::addMask(CoverageMask&& mask) {
    if (Command* command = newCommand(TargetCommand::Kind::MASK)) {
        // The mask is moved from only when there is a target; otherwise the caller's mask is left
        // as it was.
        command->picture.mask = std::move(mask);
    }
}

void Renderer::addTriangle(const ColouredTriangle& triangle) {
    if (Command* command = newCommand(TargetCommand::Kind::TRIANGLE)) {
        command->picture.triangle = triangle;
    }
}

void Renderer::addBox(PlaceholderBox&& box) {
    if (Command* command = newCommand(TargetCommand::Kind::BOX)) {
        command->picture.box = std::move(box);
    }
}

void Renderer::render() {
    // Handing over never queues more, but a swap keeps the loop safe if it did.
    std::vector<Command> commands;
    commands.swap(_commands);
    for (Command& command : commands) {
        // The target now holds the picture's texture reference.
        command.target->keepCommand(std::move(command.picture));
        command.picture.quad.texture = nullptr;
        // With the texture pointer null, this drops just the target reference taken in
        // newCommand(). If it was the last one, the target goes here, along with the commands it
        // keeps.
        releaseCommand(command);
    }
}

} // namespace engine
