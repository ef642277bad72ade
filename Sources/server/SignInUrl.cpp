/*
 * Builds HTTPS request addresses with encoded query values, and cuts the query off an address for
 * logging.
 */
#include "server/SignInUrl.h"

#include <cstdio>

std::string SignInUrl::percentEncoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Holds "%", two hex digits and the terminator. The loop variable is unsigned, so byte
            // 0xC3 gives "%C3"; a space gives "%20".
            char escaped[4];
            std::snprintf(escaped, sizeof(escaped), "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string SignInUrl::build(const std::string& host, const char* path, const Query& query) {
    std::string url = "https://" + host + path;
    char separator = '?';
    for (const auto& entry : query) {
        // Only the value is encoded; the name goes in as given, so callers must pass names that
        // need no escaping.
        url += separator + entry.first + "=" + percentEncoded(entry.second);
        separator = '&';
    }
    return url;
}

// Without a "?" find() returns npos, and substr() then yields the whole address.
std::string SignInUrl::withoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }
