// The JVM tests' main: the JVM environment must be installed before the tests run,
// and only when they run (listing them starts no JVM).
#include "JvmEnvironment.h"

#include <cstdlib>
#include <gtest/gtest.h>

#ifndef KVR_TEST_OUTPUT_DIR
#error "KVR_TEST_OUTPUT_DIR must name a folder of the build tree"
#endif

int main(int argc, char** argv) {
    // The product starts the crash reporter stand-in, which writes into the current
    // folder unless told otherwise; a run from the source tree must not leave it there.
    setenv("KVR_CRASHLYTICS_DIR", KVR_TEST_OUTPUT_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment());
    return RUN_ALL_TESTS();
}
