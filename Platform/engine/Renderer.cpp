#include "engine/Renderer.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/RenderTexture.h"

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
    g_renderer = nullptr;
    delete renderer;
}

Renderer::~Renderer() {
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
        recorded.texture->retain();
    }
    recorded.program = command.getProgram();
    recorded.blend = command.getBlendFunc();
    recorded.transform = command.getTransform();
    if (triangles.verts && triangles.vertCount > 0) {
        recorded.vertices.assign(triangles.verts, triangles.verts + triangles.vertCount);
    }
    if (triangles.indices && triangles.indexCount > 0) {
        recorded.indices.assign(triangles.indices, triangles.indices + triangles.indexCount);
    }
    _trianglesCommands.push_back(std::move(recorded));
    _journal.push_back(JournalEntry{JournalEntry::Kind::TRIANGLES, nullptr});
}

void Renderer::addMeshCommand(const MeshCommand& command) {
    RecordedMesh recorded;
    recorded.globalZOrder = command.getGlobalZOrder();
    recorded.programState = command.getProgramState();
    if (command.getProgramState() && command.getProgramState()->getGLProgram()) {
        recorded.program = command.getProgramState()->getGLProgram()->getName();
    }
    recorded.primitive = command.getPrimitive();
    recorded.state = command.getRenderState();
    recorded.vertexCount = command.getVertexBuffer() ? command.getVertexBuffer()->getVertexCount() : 0;
    recorded.indexCount = command.getIndexBuffer() ? command.getIndexBuffer()->getIndexCount() : 0;
    recorded.transform = command.getTransform();
    _meshCommands.push_back(std::move(recorded));
    _journal.push_back(JournalEntry{JournalEntry::Kind::MESH, command.getProgramState()});
    _graphicsState = command.getRenderState();
}

void Renderer::addCustomCommand(const CustomCommand& command) {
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
        quad.texture->retain();
    }
}

void Renderer::addMask(CoverageMask&& mask) {
    if (Command* command = newCommand(TargetCommand::Kind::MASK)) {
        command->picture.mask = std::move(mask);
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
        releaseCommand(command);
    }
}

} // namespace engine
