/*
 * Decides whether values in a server message can be used as numbers, before a handler writes them
 * over account data. Number kinds pass at once, while texts go through a small hand-written scan
 * that must consume the whole string. Each refusal for a missing key, a wrong kind or a bad range
 * is logged, except that readCount() passes over an absent key in silence.
 */
#include "server/ServerReply.h"

#include "foundation/KVLog.h"

#include <cctype>
#include <climits>

namespace {

// Sign, digits, an optional fraction and exponent; nothing before or after.
bool isDecimalText(const std::string& text) {
    // One index moves through sign, digits, fraction and exponent in turn. "-12.5e3" reaches the
    // end and passes; "12 " stops at the space and fails the final test.
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    // Counts digits on both sides of the point, so ".5" and "5." pass while "", "-" and "." fail.
    size_t digits = 0;
    for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        ++digits;
    }
    if (i < n && text[i] == '.') {
        for (++i; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        size_t exponent = 0;
        for (; i < n && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
            ++exponent;
        }
        // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
        if (exponent == 0) {
            return false;
        }
    }
    return i == n;
}

} // namespace

bool ServerReply::hasKeys(const std::string& command, const VariantMap& params,
                          std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (params.find(key) == params.end()) {
            KVLog("ServerReply::hasKeys() -> [%s] ignored, missing key [%s]", command.c_str(), key);
            return false;
        }
    }
    return true;
}

bool ServerReply::hasNumbers(const char* handler, const VariantMap& params, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const auto it = params.find(key);
        if (it != params.end() && !isNumber(it->second)) {
            KVLog("%s -> ignored, wrong kind [%s]", handler, key);
            return false;
        }
    }
    return true;
}

bool ServerReply::isNumber(const Variant& value) {
    switch (value.getType()) {
    case Variant::Type::BYTE:
    case Variant::Type::INTEGER:
    case Variant::Type::UNSIGNED:
    case Variant::Type::FLOAT:
    case Variant::Type::DOUBLE:
        return true;
    case Variant::Type::STRING:
        return isDecimalText(value.asString());
    default:
        return false;
    }
}

bool ServerReply::readCount(const char* handler, const VariantMap& params, const char* key, int& value) {
    const auto it = params.find(key);
    // The presence test comes first because hasNumbers() lets absent keys pass, and the iterator
    // is dereferenced below.
    if (it == params.end() || !hasNumbers(handler, params, {key})) {
        return false;
    }
    // Read wide first: a text or a double past the int range would saturate.
    const double wide = it->second.asDouble();
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too. "3000000000" is above 2147483647 and is refused, leaving `value` untouched.
    if (!(wide >= 0.0 && wide <= static_cast<double>(INT_MAX))) {
        KVLog("%s -> ignored, out of range [%s]", handler, key);
        return false;
    }
    value = it->second.asInt();
    return true;
}
