// A shader program: its vertex and fragment sources. Headless: nothing is
// compiled; the sources are kept so that a renderer (or a test) can read what a
// node asked to be drawn with. Programs of the application's own shaders are
// loaded by name from "Shaders/<name>.vsh" and "Shaders/<name>.fsh".
// Reference counted; engine thread only.
#pragma once

#include "engine/Ref.h"

#include <string>

namespace engine {

class GLProgram : public Ref {
public:
    // The engine's built-in vertex stage for textured, coloured quads whose
    // positions are already in clip space (no model-view-projection matrix).
    static const char* const kPositionTextureColorNoMvpVert;

    // Autoreleased; null when either source is empty.
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
    // Autoreleased; null (the file reader logs the missing file) when either file is
    // missing or empty. The second file is not read when the first one fails.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    // The program of "Shaders/<name>.vsh" and "Shaders/<name>.fsh", named `name`.
    static GLProgram* createWithName(const std::string& name);

    // The name it was loaded by ("" for one made from sources).
    const std::string& getName() const { return _name; }

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

private:
    GLProgram() = default;

    std::string _name;
    std::string _vertexSource;
    std::string _fragmentSource;
};

} // namespace engine
