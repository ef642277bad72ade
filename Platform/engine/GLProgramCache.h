// Shader programs by key, so that every node drawn with the same custom effect
// shares one program. One instance, created on first use; destroyInstance()
// releases every program (tests). Engine thread only.
#pragma once

#include <map>
#include <string>

namespace engine {

class GLProgram;

class GLProgramCache {
public:
    static GLProgramCache* getInstance();
    static void destroyInstance();

    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

    // Null when no program is stored under the key.
    GLProgram* getGLProgram(const std::string& key) const;
    // Retains the program; one stored earlier under the key is released.
    void addGLProgram(GLProgram* program, const std::string& key);

private:
    GLProgramCache() = default;
    ~GLProgramCache();

    std::map<std::string, GLProgram*> _programs;
};

} // namespace engine
