// The curl set-up that every web GET of the engine shares (HttpClient and
// HttpDownloader): libcurl initialised once per process, and a handle that reaches
// web servers only, follows a few redirects, never raises signals (transfers run on
// worker threads) and gives up connecting after the caller's timeout. Static only, no
// state of its own; any thread.
#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

class CurlWebGet {
public:
    static constexpr long kMaxRedirects = 5;

    CurlWebGet() = delete;

    // The global curl set-up; it runs once, whoever calls first.
    static void initialiseOnce();
    // A GET of `url` on `curl` with the shared options. A connect timeout of 0 seconds
    // leaves curl's own.
    static void setUp(CURL* curl, const std::string& url, long connectTimeoutSeconds);
};

} // namespace engine
