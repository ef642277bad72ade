// The checks every reply and push handler makes before it changes anything: the keys
// it reads without a default must all be there, and the values it writes over account
// numbers must be numbers. A message that fails either is logged and the handler then
// leaves the account as it was, so neither a missing key nor a value of the wrong kind
// ever becomes a silent 0 over a real value. Keys with a default are read with the
// Helper accessors and need no presence check. Static only; any thread.
#pragma once

#include "foundation/Variant.h"

#include <initializer_list>
#include <string>

class ServerReply {
public:
    // True when `params` holds every key; otherwise logs the first missing one.
    static bool hasKeys(const std::string& command, const VariantMap& params, std::initializer_list<const char*> keys);

    // True when every one of `keys` that `params` holds is a number (see isNumber);
    // otherwise logs "<handler> -> ignored, wrong kind [key]" for the first that is not.
    // Absent keys pass: whether they must be there is hasKeys' question.
    static bool hasNumbers(const char* handler, const VariantMap& params, std::initializer_list<const char*> keys);

    // Both checks on the same keys: all there, all numbers.
    static bool hasNumberKeys(const std::string& command, const char* handler, const VariantMap& params,
                              std::initializer_list<const char*> keys) {
        return hasKeys(command, params, keys) && hasNumbers(handler, params, keys);
    }

    // A number kind, or a text that is wholly a decimal number (what the value
    // conversions read in full). Booleans, null, containers and other texts are not:
    // the conversions would read them as 0.
    static bool isNumber(const Variant& value);

    // A whole count the handler writes over an account value (gold, steel, experience):
    // true with `value` set when `params` holds `key` as a number from 0 up to INT_MAX.
    // A value of the wrong kind logs "<handler> -> ignored, wrong kind [key]", one
    // outside that range "<handler> -> ignored, out of range [key]"; an absent key is
    // silent. On false the caller keeps the account's value.
    static bool readCount(const char* handler, const VariantMap& params, const char* key, int& value);
};
