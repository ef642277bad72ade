#include "engine/GLProgramCache.h"

#include "engine/GLProgram.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

TEST(GLProgramCacheTest, ProgramsAreKeptByKeyAndAReplacedOneIsReleased) {
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    EXPECT_EQ(cache->getGLProgram("veil"), nullptr);
    EXPECT_EQ(engine::GLProgram::createWithByteArrays("", "void main() {}"), nullptr);
    EXPECT_EQ(engine::GLProgram::createWithByteArrays("void main() {}", ""), nullptr);

    engine::GLProgram* first = engine::GLProgram::createWithByteArrays("vertex", "first");
    first->retain();
    cache->addGLProgram(first, "veil");
    EXPECT_EQ(cache->getGLProgram("veil"), first);
    EXPECT_EQ(first->getReferenceCount(), 3u) << "ours, the pool's and the cache's";

    engine::GLProgram* second = engine::GLProgram::createWithByteArrays("vertex", "second");
    cache->addGLProgram(second, "veil");
    EXPECT_EQ(cache->getGLProgram("veil")->getFragmentSource(), "second");
    EXPECT_EQ(first->getReferenceCount(), 2u);

    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setGLProgram(second);
    EXPECT_EQ(sprite->getGLProgram(), second);
    engine::GLProgramCache::destroyInstance();
    EXPECT_EQ(sprite->getGLProgram()->getFragmentSource(), "second") << "the sprite holds its own reference";
    first->release();
}

} // namespace
