// The web addresses the sign-in clients (QQ, WeChat) ask their open web APIs at: HTTPS
// URLs whose query carries tokens, so every value is percent-encoded and only the part
// before the query may reach the log. Static only, no state of its own; any thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

class SignInUrl {
public:
    using Query = std::vector<std::pair<std::string, std::string>>;

    SignInUrl() = delete;

    // Every byte but the unreserved characters as "%XX".
    static std::string percentEncoded(const std::string& text);
    // "https://" + host + path, then "?" and the query's "name=value" pairs joined by
    // "&" (values percent-encoded); no "?" for an empty query.
    static std::string build(const std::string& host, const char* path, const Query& query);
    // The URL as it may be logged: its query carries tokens.
    static std::string withoutQuery(const std::string& url);
};
