#include "engine/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SingletonRegistry;

std::string& order() {
    static std::string text;
    return text;
}

void resetA() { order() += "a"; }
void resetB() { order() += "b"; }
// A destructor that reaches another singleton brings it back; the same reset call
// must undo that.
void resetC() {
    order() += "c";
    SingletonRegistry::noteCreated(&resetA);
}

TEST(SingletonRegistryTest, ResetsRunNewestFirstOnceEach) {
    order().clear();
    SingletonRegistry::noteCreated(&resetA);
    SingletonRegistry::noteCreated(&resetB);
    SingletonRegistry::noteCreated(&resetA); // created again after b
    SingletonRegistry::resetAll();
    EXPECT_EQ(order(), "ab");
    SingletonRegistry::resetAll();
    EXPECT_EQ(order(), "ab") << "nothing is left after a reset";
}

TEST(SingletonRegistryTest, AnInstanceRecreatedDuringTheResetIsResetToo) {
    order().clear();
    SingletonRegistry::noteCreated(&resetB);
    SingletonRegistry::noteCreated(&resetC);
    SingletonRegistry::resetAll();
    EXPECT_EQ(order(), "cab");
}

} // namespace
