/*
 * Passes sign-in, token and API calls on to the platform object and turns profile data into a
 * Profile. The object registers itself as the current instance when constructed.
 */
#include "server/Facebook.h"

#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "server/android/FacebookImp.h"

Facebook* Facebook::_instance = nullptr;

namespace {

// The profile keys of the fetch-profile data.
const char* const kProfileKeys[] = {"id", "name", "first_name", "last_name", "email", "image_url"};

} // namespace

Facebook::Facebook() : SocialClient(kTypeFacebook), imp(std::make_unique<FacebookImp>(this)) { _instance = this; }

Facebook::~Facebook() {
    // A newer object may have taken over the static pointer, so only the current one clears it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

bool Facebook::isLoggedIn() const { return imp->isLoggedIn(); }

void Facebook::login() {
    imp->login();
    // Set on every login call, whatever its outcome, as the result isn't known here.
    GameLogic::getInstance()->_keepSessionOnResume = true;
}

void Facebook::logout() { imp->logout(); }

std::string Facebook::fetchAccessToken() {
    const VariantMap values = imp->getAccessToken();
    const auto found = values.find("token");
    if (found == values.end()) {
        // Only the keys: the bundle may hold secrets.
        if (imp->hasJavaObject()) {
            KVLog("Facebook::fetchAccessToken() -> no token in the bundle [%zu keys]", values.size());
        }
        return std::string();
    }
    return found->second.asString();
}

void Facebook::fetchProfile() {
    // Cleared before the request, so no fields of an earlier profile remain while the answer is
    // awaited.
    profile = Profile();
    api("me", VariantMap{{"fields", Variant(kProfileFields)}}, kProfileTag);
}

void Facebook::api(const std::string& path, const VariantMap& params, const std::string& requestTag) {
    imp->api(path, params, requestTag);
}

// Empty data gives an empty profile without logging. Otherwise each missing key is logged and the
// remaining fields are still filled, so callers may get a partial profile.
SocialClient::Profile Facebook::profileFromData(const VariantMap& data) {
    Profile result;
    if (data.empty()) {
        return result;
    }
    for (const char* key : kProfileKeys) {
        if (data.count(key) == 0) {
            KVLog("Facebook::profileFromData() -> missing key [%s]", key);
        }
    }
    result.id = Helper::getMapString(data, "id");
    result.name = Helper::getMapString(data, "name");
    result.firstName = Helper::getMapString(data, "first_name");
    result.lastName = Helper::getMapString(data, "last_name");
    result.email = Helper::getMapString(data, "email");
    result.imageUrl = Helper::getMapString(data, "image_url");
    return result;
}
