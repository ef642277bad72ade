// The check every reply and push handler makes before it changes anything: the keys
// it reads without a default must all be there. A message that lacks one is logged
// with its command and the key, and the handler then leaves the account as it was,
// so a missing key never becomes a silent 0 over a real value. Keys with a default
// are read with the Helper accessors and need no check. Static only; any thread.
#pragma once

#include "foundation/Variant.h"

#include <initializer_list>
#include <string>

class ServerReply {
public:
    // True when `params` holds every key; otherwise logs the first missing one.
    static bool hasKeys(const std::string& command, const VariantMap& params,
                        std::initializer_list<const char*> keys);
};
