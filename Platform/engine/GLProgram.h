// A shader program: its vertex and fragment sources. Headless: nothing is
// compiled; the sources are kept so that a renderer (or a test) can read what a
// node asked to be drawn with. Reference counted; engine thread only.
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

    const std::string& getVertexSource() const { return _vertexSource; }
    const std::string& getFragmentSource() const { return _fragmentSource; }

private:
    GLProgram() = default;

    std::string _vertexSource;
    std::string _fragmentSource;
};

} // namespace engine
