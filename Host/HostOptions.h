// The command line of kvr-host: how long and how fast to run, where the data and the
// writable folder are, the window size and the pictures. Parsed once by main().
#pragma once

#include <string>

class HostOptions {
public:
    static constexpr double kDefaultSeconds = 5.0;
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;

    // False with error() set when the command line is not understood.
    bool parse(int argc, const char* const* argv);

    static std::string usage(const std::string& program);
    // $XDG_CACHE_HOME or ~/.cache, then "kvr-host/"; the temporary folder without either.
    static std::string defaultWritableDir();

    double seconds = kDefaultSeconds;
    bool fast = false;
    bool help = false;
    std::string dataDir;
    std::string writableDir;
    // A scenario file for the scripted game server; empty for none.
    std::string scenario;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    // A picture of the running scene every N frames; 0 for none.
    long screenshotEvery = 0;
    // Where pictures go; "pictures/" in the writable folder unless given.
    std::string picturesDir;

    const std::string& error() const { return _error; }

private:
    bool fail(const std::string& message);
    static bool parseSeconds(const std::string& text, double& seconds);
    static bool parseWindow(const std::string& text, int& width, int& height);
    static bool parseCount(const std::string& text, long& count);

    std::string _error;
};
