#include "server/ServerReply.h"

#include "foundation/KVLog.h"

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
