/*
 * Records the uniform values and vertex attributes that go with one program. The setters for
 * numbers and for non-null textures pass through slot(), which clears the old value first, so a
 * name has one kind at a time and a replaced texture gives back its reference. Setting a name
 * again overwrites its entry.
 */
#include "engine/GLProgramState.h"

#include "engine/GLProgram.h"

#include <new>

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) {
        return nullptr;
    }
    auto* state = new (std::nothrow) GLProgramState();
    if (!state) {
        return nullptr;
    }
    program->retain();
    state->_program = program;
    state->autorelease();
    return state;
}

GLProgramState::~GLProgramState() {
    for (auto& entry : _uniforms) {
        if (entry.second.texture) {
            entry.second.texture->release();
        }
    }
    if (_program) {
        _program->release();
    }
}

// Finds or creates the entry and empties it for a new value. If a name held the vector (1, 2, 3,
// 4) and is then set to the float 5, it reads 5, 0, 0, 0 with kind FLOAT.
GLProgramState::Uniform& GLProgramState::slot(const std::string& name, Uniform::Kind kind) {
    Uniform& uniform = _uniforms[name];
    if (uniform.texture) {
        uniform.texture->release();
        uniform.texture = nullptr;
    }
    uniform.kind = kind;
    uniform.values = {};
    return uniform;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, Uniform::Kind::FLOAT).values[0] = value;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    Uniform& uniform = slot(name, Uniform::Kind::VEC2);
    uniform.values[0] = value.x;
    uniform.values[1] = value.y;
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    Uniform& uniform = slot(name, Uniform::Kind::VEC3);
    uniform.values = {value.x, value.y, value.z, 0.0f};
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    slot(name, Uniform::Kind::VEC4).values = {x, y, z, w};
}

void GLProgramState::setUniformTexture(const std::string& name, Ref* texture) {
    if (!texture) {
        // Null erases the entry whatever its kind, so a float stored under this name goes too and
        // getUniform() then returns null.
        auto found = _uniforms.find(name);
        if (found != _uniforms.end()) {
            if (found->second.texture) {
                found->second.texture->release();
            }
            _uniforms.erase(found);
        }
        return;
    }
    // Retained before slot() releases the old texture, as both may be the same object with no
    // other owner.
    texture->retain();
    slot(name, Uniform::Kind::TEXTURE).texture = texture;
}

const GLProgramState::Uniform* GLProgramState::getUniform(const std::string& name) const {
    auto found = _uniforms.find(name);
    return found == _uniforms.end() ? nullptr : &found->second;
}

void GLProgramState::setVertexAttribPointer(const std::string& name, int size, int stride, int offset) {
    _attributes[name] = Attribute{size, stride, offset};
}

const GLProgramState::Attribute* GLProgramState::getVertexAttrib(const std::string& name) const {
    auto found = _attributes.find(name);
    return found == _attributes.end() ? nullptr : &found->second;
}

} // namespace engine
