// Every test program drains the autorelease pool after each test, as the director does
// after each frame, so objects a test created and left autoreleased are freed before
// the leak check at exit, whichever tests a run selects.
#include "engine/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::getInstance()->clear(); }
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest());
    return true;
}();

} // namespace
