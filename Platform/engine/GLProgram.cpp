#include "engine/GLProgram.h"

#include <new>

namespace engine {

const char* const GLProgram::kPositionTextureColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    if (vertexSource.empty() || fragmentSource.empty()) {
        return nullptr;
    }
    auto* program = new (std::nothrow) GLProgram();
    if (!program) {
        return nullptr;
    }
    program->_vertexSource = vertexSource;
    program->_fragmentSource = fragmentSource;
    program->autorelease();
    return program;
}

} // namespace engine
