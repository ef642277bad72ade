// The harness every test program links (TestEnvironment.cpp registers it). Before
// each test: a fresh writable folder of its own, the clocks and random streams back
// to their defaults and the strict log armed. After it: the autorelease pool
// drained, every singleton destroyed through the engine's registry, the folder
// removed, and each failure line (engine::isFailureLine) the test logged without
// declaring it through LogCapture::expect() made a failure of that test, with the
// line in the message. Test thread only, except noteLine() (any thread).
#pragma once

#include <regex>
#include <string>

class TestEnvironment {
public:
    // The running test's writable folder, with a trailing "/"; "" outside a test.
    static std::string writablePath();

    // A line the code logged; kept while a test runs.
    static void noteLine(const std::string& line);
    // The running test may log this line, or any line the pattern matches whole.
    static void expectLine(const std::string& line);
    static void expectPattern(const std::regex& pattern);
    static void expectPrefix(const std::string& prefix);
};
