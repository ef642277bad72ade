/*
 * Hands a scenario's JSON to the Java loader as bytes, then reads the input list from the same
 * text. The loader answers load with a reason, empty when it took the scenario. For toSFSObject
 * null is the sign of failure, and a second call fetches the reason. Every failure leaves its text
 * in error().
 */
#include "HostScenario.h"

#include "JavaVirtualMachine.h"

#include <fstream>
#include <sstream>

namespace {

constexpr const char* kLoaderClass = "gameserver/ScenarioLoader";

} // namespace

bool HostScenario::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        _error = "cannot read the scenario [" + path + "]";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str());
}

bool HostScenario::loadText(const std::string& json) {
    // Null means the call itself failed, for example by a Java exception; a scenario that was
    // taken gives an empty string instead.
    jobject reason = callWithText("load", "([B)Ljava/lang/String;", json);
    if (reason == nullptr) {
        _error = "the scenario loader did not run";
        return false;
    }
    _error = take(reason);
    if (!_error.empty()) {
        return false;
    }
    // A fault here fails the load although the server is scripted by now.
    if (!_input.read(json)) {
        _error = _input.error();
        return false;
    }
    return true;
}

jobject HostScenario::toSFSObject(const std::string& json) {
    jobject object = callWithText("toSFSObject", "([B)Lcom/smartfoxserver/v2/entities/data/SFSObject;", json);
    if (object != nullptr) {
        _error.clear();
        return object;
    }
    jobject reason = _jvm.callStaticObject(kLoaderClass, "lastError", "()Ljava/lang/String;");
    _error = reason != nullptr ? take(reason) : std::string();
    // Keeps error() from being empty after a failure when the loader gives no reason.
    if (_error.empty()) {
        _error = "the scenario loader did not run";
    }
    return nullptr;
}

jobject HostScenario::callWithText(const char* method, const char* signature, const std::string& text) {
    JNIEnv* env = _jvm.env();
    if (env == nullptr) {
        return nullptr;
    }
    // Bytes, not a JNI string: NewStringUTF takes modified UTF-8, which spells characters
    // beyond the BMP differently from the file.
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    if (bytes == nullptr) {
        _jvm.reportException("NewByteArray");
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    jobject result = _jvm.callStaticObject(kLoaderClass, method, signature, bytes);
    // The caller is native code, so no return to Java frees this reference.
    env->DeleteLocalRef(bytes);
    return result;
}

std::string HostScenario::take(jobject text) const {
    // The text is copied out before its reference goes; the caller must not use the reference
    // afterwards.
    std::string result = _jvm.toUtf8(static_cast<jstring>(text));
    _jvm.env()->DeleteLocalRef(text);
    return result;
}
