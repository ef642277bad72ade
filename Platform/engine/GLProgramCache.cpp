/*
 * Keeps one retained reference per stored program in a lazily created map. Lookups hand out the
 * pointer without retaining it, so it holds only while the entry stays or the caller retains it.
 */
#include "engine/GLProgramCache.h"

#include "engine/GLProgram.h"
#include "engine/SingletonRegistry.h"

namespace engine {

namespace {
GLProgramCache* g_programCache = nullptr;
}

GLProgramCache* GLProgramCache::getInstance() {
    if (!g_programCache) {
        g_programCache = new GLProgramCache();
        SingletonRegistry::noteCreated(&GLProgramCache::destroyInstance);
    }
    return g_programCache;
}

void GLProgramCache::destroyInstance() {
    delete g_programCache;
    g_programCache = nullptr;
}

GLProgramCache::~GLProgramCache() {
    for (auto& entry : _programs) {
        entry.second->release();
    }
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto found = _programs.find(key);
    return found == _programs.end() ? nullptr : found->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) {
        return;
    }
    // Retain comes before the release below: storing the same program again under its key could
    // otherwise destroy it.
    program->retain();
    GLProgram*& slot = _programs[key];
    if (slot) {
        slot->release();
    }
    slot = program;
}

} // namespace engine
