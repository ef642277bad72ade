#include "server/SignInTokenStore.h"

#include "engine/UserDefault.h"
#include "foundation/KVLog.h"
#include "foundation/PlatformHelper.h"

void SignInTokenStore::movePlain(const char* key, const char* movedLog) {
    if (!engine::UserDefault::getInstance()->getStringForKey(key, "").empty()) {
        read(key, movedLog);
    }
}

std::string SignInTokenStore::read(const char* key, const char* movedLog) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    std::string plain = defaults->getStringForKey(key, "");
    if (plain.empty()) {
        return PlatformHelper::getKeychainValue(key, "");
    }
    if (PlatformHelper::getKeychainValue(key, "").empty()) {
        PlatformHelper::setKeychainValue(key, plain);
    }
    std::string kept = PlatformHelper::getKeychainValue(key, "");
    if (kept.empty()) {
        // The protected store took nothing: erasing the plain copy now would sign the
        // player out for good. It stays until a later run can move it.
        KVLog("SignInTokenStore::read() -> protected store unavailable, plain value kept [%s]", key);
        return plain;
    }
    defaults->deleteValueForKey(key);
    defaults->flush();
    KVLog("%s", movedLog);
    return kept;
}
