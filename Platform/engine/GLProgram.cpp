/*
 * Builds shader programs as plain pairs of source texts. Creating by name goes through creating by
 * file, which goes through creating from sources, so the check for empty sources and the
 * autorelease happen in one place.
 */
#include "engine/GLProgram.h"

#include "engine/FileUtils.h"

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
    // The creation reference goes to the autorelease pool, so a caller that keeps the program must
    // retain it.
    program->autorelease();
    return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string vertexSource = files->getStringFromFile(vertexFile);
    if (vertexSource.empty()) {
        return nullptr;
    }
    // The fragment text needs no check here, because an empty one makes createWithByteArrays
    // return null.
    return createWithByteArrays(vertexSource, files->getStringFromFile(fragmentFile));
}

GLProgram* GLProgram::createWithName(const std::string& name) {
    GLProgram* program = createWithFilenames("Shaders/" + name + ".vsh", "Shaders/" + name + ".fsh");
    if (program) {
        program->_name = name;
    }
    return program;
}

} // namespace engine
