#include "engine/Renderer.h"

#include "engine/Rasterizer.h"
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

Renderer::Command* Renderer::newCommand(Command::Kind kind) {
    RenderTexture* target = getCurrentTarget();
    if (!target) {
        return nullptr;
    }
    target->retain();
    _commands.emplace_back();
    Command& command = _commands.back();
    command.kind = kind;
    command.target = target;
    return &command;
}

void Renderer::releaseCommand(Command& command) {
    if (command.quad.texture) {
        command.quad.texture->release();
        command.quad.texture = nullptr;
    }
    if (command.target) {
        command.target->release();
        command.target = nullptr;
    }
}

void Renderer::addClear(const Color4B& color) {
    if (Command* command = newCommand(Command::Kind::CLEAR)) {
        command->clearColor = color;
    }
}

void Renderer::addQuad(const SpriteQuad& quad) {
    if (!quad.texture) {
        return;
    }
    if (Command* command = newCommand(Command::Kind::QUAD)) {
        command->quad = quad;
        quad.texture->retain();
    }
}

void Renderer::addMask(CoverageMask&& mask) {
    if (Command* command = newCommand(Command::Kind::MASK)) {
        command->mask = std::move(mask);
    }
}

void Renderer::render() {
    // Drawing never queues more, but a swap keeps the loop safe if it did.
    std::vector<Command> commands;
    commands.swap(_commands);
    for (Command& command : commands) {
        switch (command.kind) {
        case Command::Kind::CLEAR:
            Rasterizer::clear(*command.target, command.clearColor);
            break;
        case Command::Kind::QUAD:
            Rasterizer::drawQuad(*command.target, command.quad);
            break;
        case Command::Kind::MASK:
            Rasterizer::drawMask(*command.target, command.mask);
            break;
        }
        releaseCommand(command);
    }
}

} // namespace engine
