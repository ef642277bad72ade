// A program with the values a node draws it with: named uniforms (floats, vectors
// and textures) and the vertex attributes of the node's buffer. Headless: the
// values are kept, so that a renderer (or a test) can read what a draw would have
// sent. Reference counted; retains its program and the textures it samples.
// Engine thread only.
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

#include <array>
#include <map>
#include <string>

namespace engine {

class GLProgram;

class GLProgramState : public Ref {
public:
    struct Uniform {
        enum class Kind { FLOAT, VEC2, VEC3, VEC4, TEXTURE } kind = Kind::FLOAT;
        std::array<float, 4> values{};
        // A Texture2D or a RenderTexture, retained by the state.
        Ref* texture = nullptr;
    };
    // `size` floats at byte `offset` of each vertex of `stride` bytes.
    struct Attribute {
        int size = 0;
        int stride = 0;
        int offset = 0;
    };

    // Autoreleased; null for a null program.
    static GLProgramState* create(GLProgram* program);
    ~GLProgramState() override;

    GLProgramState(const GLProgramState&) = delete;
    GLProgramState& operator=(const GLProgramState&) = delete;

    GLProgram* getGLProgram() const { return _program; }

    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    // A null texture removes the sampler's value.
    void setUniformTexture(const std::string& name, Ref* texture);
    // Null when the uniform was never set.
    const Uniform* getUniform(const std::string& name) const;
    size_t getUniformCount() const { return _uniforms.size(); }

    void setVertexAttribPointer(const std::string& name, int size, int stride, int offset);
    const Attribute* getVertexAttrib(const std::string& name) const;

private:
    GLProgramState() = default;
    Uniform& slot(const std::string& name, Uniform::Kind kind);

    GLProgram* _program = nullptr;
    std::map<std::string, Uniform> _uniforms;
    std::map<std::string, Attribute> _attributes;
};

} // namespace engine
