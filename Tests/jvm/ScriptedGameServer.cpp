/*
 * Turns C++ calls into static calls on the Java game server, each found by its name and a JNI
 * signature string. The script, clock and recorded requests are kept on the Java side, and the one
 * piece of state held here is the last error text. Value maps go through DataConverter to JSON and
 * then through HostScenario to an SFSObject, the same class that loads whole scenarios. Strings
 * and objects made for a call are local references, released when the wrapping method ends. The
 * Java class must declare methods with exactly these signatures, so the two sides have to change
 * together.
 */
#include "ScriptedGameServer.h"

#include "HostScenario.h"
#include "JvmEnvironment.h"

#include "foundation/DataConverter.h"
#include "foundation/android/JniUtils.h"

namespace {

// A type descriptor, with the leading L and closing semicolon that signatures need. FindClass
// takes the bare slash form instead, as in kClass.
constexpr const char* kSFSObject = "Lcom/smartfoxserver/v2/entities/data/SFSObject;";

// Overwritten by each scenario load and each map conversion, also when they succeed. Read it
// before the next call that takes a map, since answer() or pushAt() replaces it too.
std::string g_lastError;

// Wraps argument descriptors for a method returning void: "I" followed by kSFSObject becomes
// "(ILcom/smartfoxserver/v2/entities/data/SFSObject;)V". Callers use c_str() on the temporary
// result, which lives until the end of the full call expression.
std::string sig(const std::string& arguments) { return "(" + arguments + ")V"; }

// A local reference that the JVM owns only for the call it is made for.
template <typename Ref> class Local {
public:
    // Takes over the reference: the caller must not delete it as well.
    explicit Local(Ref ref) : _ref(ref) {}
    // Native code that runs long without returning to Java gets no automatic release of its local
    // references, so they are deleted here.
    ~Local() {
        if (_ref != nullptr) {
            JvmEnvironment::env()->DeleteLocalRef(_ref);
        }
    }
    // A copy would delete the same reference a second time.
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    // The reference is lent, valid while this Local lives.
    Ref get() const { return _ref; }

private:
    Ref _ref;
};

// Returning a Local works without a copy or move constructor because C++17 builds the result
// directly in the caller's variable.
Local<jstring> javaString(const std::string& text) { return Local<jstring>(JniUtils::safeCreateJavaUTFString(text)); }

} // namespace

void ScriptedGameServer::reset() { JvmEnvironment::callStaticVoid(kClass, "reset", "()V"); }

void ScriptedGameServer::advance(double seconds) {
    JvmEnvironment::callStaticVoid(kClass, "advance", "(D)V", static_cast<jdouble>(seconds));
}

// Makes the JNI call itself, since the helpers used by the other methods return nothing or an
// object, not a double.
double ScriptedGameServer::getTime() {
    JNIEnv* env = JvmEnvironment::env();
    jclass type = env->FindClass(kClass);
    const jdouble time = env->CallStaticDoubleMethod(type, env->GetStaticMethodID(type, "getTime", "()D"));
    JvmEnvironment::noException("getTime");
    env->DeleteLocalRef(type);
    return time;
}

std::vector<std::string> ScriptedGameServer::recordedRequests() {
    std::vector<std::string> requests;
    auto array = static_cast<jobjectArray>(
        JvmEnvironment::callStaticObject(kClass, "recordedRequests", "()[Ljava/lang/String;"));
    // GetArrayLength must not be given null, so a null result is reported as no requests.
    if (array == nullptr) {
        return requests;
    }
    JNIEnv* env = JvmEnvironment::env();
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        requests.push_back(JniUtils::toStdString(item));
        // Each GetObjectArrayElement creates a new local reference. Dropping it inside the loop
        // keeps one alive at a time, however many requests were recorded.
        env->DeleteLocalRef(item);
    }
    env->DeleteLocalRef(array);
    return requests;
}

void ScriptedGameServer::clearRecordedRequests() {
    JvmEnvironment::callStaticVoid(kClass, "clearRecordedRequests", "()V");
}

void ScriptedGameServer::setAcceptConnections(bool accept) {
    // A boolean passed through C variable arguments is promoted to int, hence jint for the Z in
    // the signature.
    JvmEnvironment::callStaticVoid(kClass, "setAcceptConnections", "(Z)V", static_cast<jint>(accept));
}

void ScriptedGameServer::refuseHost(const std::string& host) {
    // A named variable keeps the Java string alive until the method returns, after the call has
    // used it.
    const auto text = javaString(host);
    JvmEnvironment::callStaticVoid(kClass, "refuseHost", "(Ljava/lang/String;)V", text.get());
}

// Nothing is returned about the conversion of data. lastError() is where a bad mark shows, here
// and in the other methods that take a map.
void ScriptedGameServer::answerLogin(int userId, const VariantMap& data) {
    const Local<jobject> object(toSFSObject(data));
    JvmEnvironment::callStaticVoid(kClass, "answerLogin", sig(std::string("I") + kSFSObject).c_str(),
                                   static_cast<jint>(userId), object.get());
}

void ScriptedGameServer::refuseLogin(int code, const std::string& message) {
    const auto text = javaString(message);
    JvmEnvironment::callStaticVoid(kClass, "refuseLogin", "(ILjava/lang/String;)V", static_cast<jint>(code),
                                   text.get());
}

void ScriptedGameServer::pushAfterLogin(const std::string& command, const VariantMap& params) {
    const auto name = javaString(command);
    const Local<jobject> object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(kClass, "pushAfterLogin",
                                   sig(std::string("Ljava/lang/String;") + kSFSObject).c_str(), name.get(),
                                   object.get());
}

void ScriptedGameServer::joinRoomAfterLogin(int id, const std::string& name, bool isGame) {
    const auto text = javaString(name);
    JvmEnvironment::callStaticVoid(kClass, "joinRoomAfterLogin", "(ILjava/lang/String;Z)V", static_cast<jint>(id),
                                   text.get(), static_cast<jint>(isGame));
}

void ScriptedGameServer::answer(const std::string& command, const std::string& response, const VariantMap& params,
                                double delay) {
    const auto name = javaString(command);
    const auto reply = javaString(response);
    const Local<jobject> object(toSFSObject(params));
    // The descriptors must stand in the order of the arguments: two strings, the object, then D
    // for the delay. A mismatch is not caught by the C++ compiler.
    JvmEnvironment::callStaticVoid(kClass, "answer",
                                   sig(std::string("Ljava/lang/String;Ljava/lang/String;") + kSFSObject + "D").c_str(),
                                   name.get(), reply.get(), object.get(), static_cast<jdouble>(delay));
}

void ScriptedGameServer::ignore(const std::string& command) {
    const auto name = javaString(command);
    JvmEnvironment::callStaticVoid(kClass, "ignore", "(Ljava/lang/String;)V", name.get());
}

void ScriptedGameServer::answerCommand(const std::string& extension, const std::string& command,
                                       const std::string& response, const VariantMap& params, double delay) {
    const auto channel = javaString(extension);
    const auto name = javaString(command);
    const auto reply = javaString(response);
    const Local<jobject> object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(
        kClass, "answerCommand",
        sig(std::string("Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;") + kSFSObject + "D").c_str(),
        channel.get(), name.get(), reply.get(), object.get(), static_cast<jdouble>(delay));
}

void ScriptedGameServer::pushAt(double time, const std::string& command, const VariantMap& params) {
    const auto name = javaString(command);
    const Local<jobject> object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(kClass, "pushAt", sig(std::string("DLjava/lang/String;") + kSFSObject).c_str(),
                                   static_cast<jdouble>(time), name.get(), object.get());
}

void ScriptedGameServer::loseConnectionAt(double time, const std::string& reason) {
    const auto text = javaString(reason);
    JvmEnvironment::callStaticVoid(kClass, "loseConnectionAt", "(DLjava/lang/String;)V", static_cast<jdouble>(time),
                                   text.get());
}

bool ScriptedGameServer::loadScenario(const std::string& path) {
    HostScenario scenario(JvmEnvironment::jvm());
    const bool loaded = scenario.load(path);
    // Copied out because the scenario object, which holds the text, ends with this method.
    g_lastError = scenario.error();
    return loaded;
}

bool ScriptedGameServer::loadScenarioText(const std::string& json) {
    HostScenario scenario(JvmEnvironment::jvm());
    const bool loaded = scenario.loadText(json);
    g_lastError = scenario.error();
    return loaded;
}

const std::string& ScriptedGameServer::lastError() { return g_lastError; }

// The caller owns the returned local reference and has to delete it, or hand it to a Local as the
// methods above do.
jobject ScriptedGameServer::toSFSObject(const VariantMap& map) {
    HostScenario scenario(JvmEnvironment::jvm());
    jobject object = scenario.toSFSObject(DataConverter::valueMapToJson(map));
    g_lastError = scenario.error();
    return object;
}

// String.valueOf calls the object's toString(), so the layout of the text is decided by the Java
// class. The object's reference stays with the caller.
std::string ScriptedGameServer::describe(jobject object) {
    if (object == nullptr) {
        return "null";
    }
    auto text = static_cast<jstring>(JvmEnvironment::callStaticObject(
        "java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", object));
    std::string result = JniUtils::toStdString(text);
    if (text != nullptr) {
        JvmEnvironment::env()->DeleteLocalRef(text);
    }
    return result;
}

std::string ScriptedGameServer::describeRequestParams(int index) {
    jobject object = JvmEnvironment::callStaticObject(
        kClass, "requestParams", "(I)Lcom/smartfoxserver/v2/entities/data/SFSObject;", static_cast<jint>(index));
    // The text is a C++ copy, so the Java object can be released before it is returned.
    const std::string text = describe(object);
    if (object) {
        JvmEnvironment::env()->DeleteLocalRef(object);
    }
    return text;
}
