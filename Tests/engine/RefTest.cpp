/*
 * Checks reference counting and the delayed release through the shared autorelease pool. Probes
 * raise a counter in the fixture when they are destroyed, so a test sees a deletion without
 * touching the dead object. The pool is one instance for all tests, so the fixture drains it
 * before and after each.
 */
#include "engine/Ref.h"
#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts its deletions, and can autorelease another object from its destructor.
class Probe : public engine::Ref {
public:
    explicit Probe(int* deletions, Probe* releaseOnDelete = nullptr)
        : _deletions(deletions), _releaseOnDelete(releaseOnDelete) {}
    ~Probe() override {
        ++*_deletions;
        // Gives the other probe's creation reference to the pool, so nobody else may release that
        // one.
        if (_releaseOnDelete) {
            _releaseOnDelete->autorelease();
        }
    }

private:
    int* _deletions;
    Probe* _releaseOnDelete;
};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AutoreleasePool::getInstance()->clear(); }
    // Drains while the fixture still exists, because probes write to its counter as they die.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
    int deletions = 0;
};

TEST_F(RefTest, LastReleaseDeletes) {
    auto* probe = new Probe(&deletions);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->retain();
    EXPECT_EQ(probe->getReferenceCount(), 2u);
    probe->release();
    EXPECT_EQ(deletions, 0);
    probe->release();
    EXPECT_EQ(deletions, 1);
}

TEST_F(RefTest, PoolReleasesOnceAndKeepsWhatWasRetained) {
    auto* kept = new Probe(&deletions);
    auto* dropped = new Probe(&deletions);
    kept->autorelease();
    dropped->autorelease();
    // The count is now 2; the drain gives back the creation reference and leaves this one.
    kept->retain();
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 2u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(kept));

    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 0u);
    kept->release();
    EXPECT_EQ(deletions, 2);
}

TEST_F(RefTest, ObjectAutoreleasedDuringTheDrainWaitsForTheNextOne) {
    auto* later = new Probe(&deletions);
    // Deleting this probe adds the other to the pool in the middle of the drain.
    auto* first = new Probe(&deletions, later);
    first->autorelease();

    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 1u);

    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deletions, 2);
}

} // namespace
