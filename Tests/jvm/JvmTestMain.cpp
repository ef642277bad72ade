// The JVM tests' main: the JVM environment must be installed before the tests run,
// and only when they run (listing them starts no JVM).
#include "JvmEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment());
    return RUN_ALL_TESTS();
}
