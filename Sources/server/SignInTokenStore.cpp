#include "server/SignInTokenStore.h"

#include "engine/UserDefault.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"

std::string SignInTokenStore::read(const char* key, const char* movedLog) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    const std::string plain = defaults->getStringForKey(key, "");
    if (!plain.empty()) {
        if (PlatformHelper::getKeychainValue(key, "").empty()) {
            PlatformHelper::setKeychainValue(key, plain);
        }
        defaults->deleteValueForKey(key);
        defaults->flush();
        KVLog("%s", movedLog);
    }
    return PlatformHelper::getKeychainValue(key, "");
}
