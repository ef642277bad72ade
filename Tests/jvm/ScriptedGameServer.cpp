#include "ScriptedGameServer.h"

#include "JvmEnvironment.h"

#include "foundation/DataConverter.h"
#include "foundation/android/JniUtils.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr const char* kSFSObject = "Lcom/smartfoxserver/v2/entities/data/SFSObject;";

std::string g_lastError;

bool fail(const std::string& error) {
    g_lastError = error;
    return false;
}

std::string sig(const std::string& arguments) {
    return "(" + arguments + ")V";
}

// A Java string that the JVM owns only for the call it is made for.
class JavaString {
public:
    explicit JavaString(const std::string& text) : _ref(JniUtils::safeCreateJavaUTFString(text)) {}
    ~JavaString() {
        if (_ref != nullptr) {
            JvmEnvironment::env()->DeleteLocalRef(_ref);
        }
    }
    JavaString(const JavaString&) = delete;
    JavaString& operator=(const JavaString&) = delete;
    operator jstring() const { return _ref; }

private:
    jstring _ref;
};

class JavaObject {
public:
    explicit JavaObject(jobject ref) : _ref(ref) {}
    ~JavaObject() {
        if (_ref != nullptr) {
            JvmEnvironment::env()->DeleteLocalRef(_ref);
        }
    }
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;
    jobject get() const { return _ref; }

private:
    jobject _ref;
};

// Builds SmartFox objects from Variant trees, reading the type marks.
class Builder {
public:
    explicit Builder(JNIEnv* env) : _env(env) {
        _object = env->FindClass("com/smartfoxserver/v2/entities/data/SFSObject");
        _array = env->FindClass("com/smartfoxserver/v2/entities/data/SFSArray");
        _handler = env->FindClass("ru/dremolin/kvr/SmartFoxHandler");
        _ok = _object && _array && _handler;
        if (_ok) {
            _objectInit = env->GetMethodID(_object, "<init>", "()V");
            _objectPut = env->GetMethodID(
                _object, "put", "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;)V");
            _arrayInit = env->GetMethodID(_array, "<init>", "()V");
            _arrayAdd =
                env->GetMethodID(_array, "add", "(Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;)V");
            _wrap = env->GetStaticMethodID(
                _handler, "createDataWrapper",
                "(ILjava/lang/Object;)Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;");
        }
        if (env->ExceptionCheck() || !_ok) {
            env->ExceptionClear();
            _ok = false;
            g_lastError = "the SmartFox classes are not on the class path";
        }
    }
    ~Builder() {
        for (jclass ref : {_object, _array, _handler}) {
            if (ref != nullptr) {
                _env->DeleteLocalRef(ref);
            }
        }
    }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    jobject object(const VariantMap& map) {
        if (!_ok) {
            return nullptr;
        }
        jobject result = _env->NewObject(_object, _objectInit);
        if (!checked("SFSObject")) {
            return nullptr;
        }
        for (const auto& entry : map) {
            JavaObject wrapper(wrapper_(entry.second, entry.first));
            if (wrapper.get() == nullptr) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
            JavaString key(entry.first);
            _env->CallVoidMethod(result, _objectPut, static_cast<jstring>(key), wrapper.get());
            if (!checked("SFSObject.put")) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
        }
        return result;
    }

private:
    jobject array(const VariantVector& vector, const std::string& where) {
        jobject result = _env->NewObject(_array, _arrayInit);
        if (!checked("SFSArray")) {
            return nullptr;
        }
        for (const Variant& element : vector) {
            JavaObject wrapper(wrapper_(element, where + "[]"));
            if (wrapper.get() == nullptr) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
            _env->CallVoidMethod(result, _arrayAdd, wrapper.get());
            if (!checked("SFSArray.add")) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
        }
        return result;
    }

    jobject box(const char* className, const char* signature, ...) {
        jclass type = _env->FindClass(className);
        jmethodID valueOf = _env->GetStaticMethodID(type, "valueOf", signature);
        va_list args;
        va_start(args, signature);
        jobject result = _env->CallStaticObjectMethodV(type, valueOf, args);
        va_end(args);
        _env->DeleteLocalRef(type);
        return checked(className) ? result : nullptr;
    }

    // A Java exception becomes the builder's error.
    bool checked(const char* what) {
        if (!_env->ExceptionCheck()) {
            return true;
        }
        _env->ExceptionDescribe();
        _env->ExceptionClear();
        g_lastError = std::string("a Java exception in ") + what;
        return false;
    }

    jobject wrap(int type, jobject value) {
        jobject wrapper = _env->CallStaticObjectMethod(_handler, _wrap, static_cast<jint>(type), value);
        const bool ok = checked("createDataWrapper");
        if (value != nullptr) {
            _env->DeleteLocalRef(value);
        }
        return ok ? wrapper : nullptr;
    }

    static bool wholeNumber(const Variant& value, long long& number) {
        if (value.getType() == Variant::Type::INTEGER) {
            number = value.asInt();
            return true;
        }
        if (value.getType() == Variant::Type::STRING) {
            const std::string text = value.asString();
            char* end = nullptr;
            errno = 0;
            number = std::strtoll(text.c_str(), &end, 10);
            return !text.empty() && end != nullptr && *end == '\0' && errno == 0;
        }
        return false;
    }

    jobject marked(const std::string& mark, const Variant& value, const std::string& where) {
        long long number = 0;
        if (mark == "$null") {
            return wrap(0, nullptr);
        }
        if (mark == "$byte" && wholeNumber(value, number) && number >= -128 && number <= 255) {
            return wrap(2, box("java/lang/Byte", "(B)Ljava/lang/Byte;",
                               static_cast<jint>(static_cast<jbyte>(number))));
        }
        if (mark == "$short" && wholeNumber(value, number) && number >= -32768 && number <= 32767) {
            return wrap(3, box("java/lang/Short", "(S)Ljava/lang/Short;", static_cast<jint>(number)));
        }
        if (mark == "$long" && wholeNumber(value, number)) {
            return wrap(5, box("java/lang/Long", "(J)Ljava/lang/Long;", static_cast<jlong>(number)));
        }
        if (mark == "$float" &&
            (value.getType() == Variant::Type::INTEGER || value.getType() == Variant::Type::DOUBLE)) {
            return wrap(6, box("java/lang/Float", "(F)Ljava/lang/Float;", value.asDouble()));
        }
        if (mark == "$double" &&
            (value.getType() == Variant::Type::INTEGER || value.getType() == Variant::Type::DOUBLE)) {
            return wrap(7, box("java/lang/Double", "(D)Ljava/lang/Double;", value.asDouble()));
        }
        if (mark == "$bytes" && value.getType() == Variant::Type::STRING) {
            const std::string text = value.asString();
            jbyteArray bytes = _env->NewByteArray(static_cast<jsize>(text.size()));
            _env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                     reinterpret_cast<const jbyte*>(text.data()));
            return wrap(10, bytes);
        }
        g_lastError = "bad value for " + mark + " at " + where;
        return nullptr;
    }

    jobject wrapper_(const Variant& value, const std::string& where) {
        switch (value.getType()) {
        case Variant::Type::NONE:
            return wrap(0, nullptr);
        case Variant::Type::BOOLEAN:
            return wrap(
                1, box("java/lang/Boolean", "(Z)Ljava/lang/Boolean;", static_cast<jint>(value.asBool())));
        case Variant::Type::INTEGER:
            return wrap(4,
                        box("java/lang/Integer", "(I)Ljava/lang/Integer;", static_cast<jint>(value.asInt())));
        case Variant::Type::DOUBLE:
            return wrap(7, box("java/lang/Double", "(D)Ljava/lang/Double;", value.asDouble()));
        case Variant::Type::STRING:
            return wrap(8, JniUtils::safeCreateJavaUTFString(value.asString()));
        case Variant::Type::VECTOR: {
            jobject inner = array(value.asValueVector(), where);
            return inner != nullptr ? wrap(17, inner) : nullptr;
        }
        case Variant::Type::MAP: {
            const VariantMap& map = value.asValueMap();
            if (map.size() == 1 && !map.begin()->first.empty() && map.begin()->first[0] == '$') {
                return marked(map.begin()->first, map.begin()->second, where);
            }
            jobject inner = object(map);
            return inner != nullptr ? wrap(18, inner) : nullptr;
        }
        default:
            g_lastError = "a value JSON does not give at " + where;
            return nullptr;
        }
    }

    JNIEnv* _env;
    bool _ok = false;
    jclass _object = nullptr;
    jclass _array = nullptr;
    jclass _handler = nullptr;
    jmethodID _objectInit = nullptr;
    jmethodID _objectPut = nullptr;
    jmethodID _arrayInit = nullptr;
    jmethodID _arrayAdd = nullptr;
    jmethodID _wrap = nullptr;
};

const Variant& member(const VariantMap& map, const char* key) {
    auto found = map.find(key);
    return found != map.end() ? found->second : Variant::Null;
}

bool checkKeys(const VariantMap& map, const std::set<std::string>& allowed, const std::string& where) {
    for (const auto& entry : map) {
        if (allowed.count(entry.first) == 0) {
            return fail("unknown key [" + entry.first + "] in " + where);
        }
    }
    return true;
}

bool isNumber(const Variant& value) {
    return value.getType() == Variant::Type::INTEGER || value.getType() == Variant::Type::DOUBLE;
}

bool loadLogin(const VariantMap& login) {
    if (!checkKeys(login, {"userId", "data", "pushes", "room"}, "login")) {
        return false;
    }
    ScriptedGameServer::answerLogin(member(login, "userId").isNull() ? 1 : member(login, "userId").asInt(),
                                    member(login, "data").asValueMap());
    for (const Variant& push : member(login, "pushes").asValueVector()) {
        const VariantMap& entry = push.asValueMap();
        if (!checkKeys(entry, {"command", "params"}, "login.pushes") ||
            member(entry, "command").asString().empty()) {
            return fail(g_lastError.empty() ? "a login push without a command" : g_lastError);
        }
        ScriptedGameServer::pushAfterLogin(member(entry, "command").asString(),
                                           member(entry, "params").asValueMap());
    }
    const Variant& room = member(login, "room");
    if (!room.isNull()) {
        const VariantMap& entry = room.asValueMap();
        if (!checkKeys(entry, {"id", "name", "isGame"}, "login.room")) {
            return false;
        }
        ScriptedGameServer::joinRoomAfterLogin(member(entry, "id").asInt(), member(entry, "name").asString(),
                                               member(entry, "isGame").asBool());
    }
    return true;
}

bool loadTimed(const VariantVector& entries, const char* where, bool isPush) {
    for (const Variant& item : entries) {
        const VariantMap& entry = item.asValueMap();
        const bool keysOk = isPush ? checkKeys(entry, {"time", "command", "params"}, where)
                                   : checkKeys(entry, {"time", "reason"}, where);
        if (!keysOk) {
            return false;
        }
        if (!isNumber(member(entry, "time"))) {
            return fail(std::string("an entry of ") + where + " without a time");
        }
        const double time = member(entry, "time").asDouble();
        if (isPush) {
            if (member(entry, "command").asString().empty()) {
                return fail("a push without a command");
            }
            ScriptedGameServer::pushAt(time, member(entry, "command").asString(),
                                       member(entry, "params").asValueMap());
        } else {
            const std::string reason = member(entry, "reason").asString();
            ScriptedGameServer::loseConnectionAt(time, reason.empty() ? "unknown" : reason);
        }
    }
    return true;
}

bool loadAnswers(const VariantVector& answers) {
    for (const Variant& item : answers) {
        const VariantMap& entry = item.asValueMap();
        if (!checkKeys(entry, {"command", "response", "params", "delay"}, "answers")) {
            return false;
        }
        const std::string command = member(entry, "command").asString();
        if (command.empty()) {
            return fail("an answer without a command");
        }
        const std::string response = member(entry, "response").asString();
        const Variant& delay = member(entry, "delay");
        ScriptedGameServer::answer(command, response.empty() ? command : response,
                                   member(entry, "params").asValueMap(),
                                   isNumber(delay) ? delay.asDouble() : 0.0);
    }
    return true;
}

} // namespace

void ScriptedGameServer::reset() {
    JvmEnvironment::callStaticVoid(kClass, "reset", "()V");
}

void ScriptedGameServer::advance(double seconds) {
    JvmEnvironment::callStaticVoid(kClass, "advance", "(D)V", static_cast<jdouble>(seconds));
}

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
    if (array == nullptr) {
        return requests;
    }
    JNIEnv* env = JvmEnvironment::env();
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        requests.push_back(JniUtils::toStdString(item));
        env->DeleteLocalRef(item);
    }
    env->DeleteLocalRef(array);
    return requests;
}

void ScriptedGameServer::clearRecordedRequests() {
    JvmEnvironment::callStaticVoid(kClass, "clearRecordedRequests", "()V");
}

void ScriptedGameServer::setAcceptConnections(bool accept) {
    JvmEnvironment::callStaticVoid(kClass, "setAcceptConnections", "(Z)V", static_cast<jint>(accept));
}

void ScriptedGameServer::refuseHost(const std::string& host) {
    JavaString text(host);
    JvmEnvironment::callStaticVoid(kClass, "refuseHost", "(Ljava/lang/String;)V", static_cast<jstring>(text));
}

void ScriptedGameServer::answerLogin(int userId, const VariantMap& data) {
    JavaObject object(toSFSObject(data));
    JvmEnvironment::callStaticVoid(kClass, "answerLogin", sig(std::string("I") + kSFSObject).c_str(),
                                   static_cast<jint>(userId), object.get());
}

void ScriptedGameServer::refuseLogin(int code, const std::string& message) {
    JavaString text(message);
    JvmEnvironment::callStaticVoid(kClass, "refuseLogin", "(ILjava/lang/String;)V", static_cast<jint>(code),
                                   static_cast<jstring>(text));
}

void ScriptedGameServer::pushAfterLogin(const std::string& command, const VariantMap& params) {
    JavaString name(command);
    JavaObject object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(kClass, "pushAfterLogin",
                                   sig(std::string("Ljava/lang/String;") + kSFSObject).c_str(),
                                   static_cast<jstring>(name), object.get());
}

void ScriptedGameServer::joinRoomAfterLogin(int id, const std::string& name, bool isGame) {
    JavaString text(name);
    JvmEnvironment::callStaticVoid(kClass, "joinRoomAfterLogin", "(ILjava/lang/String;Z)V",
                                   static_cast<jint>(id), static_cast<jstring>(text),
                                   static_cast<jint>(isGame));
}

void ScriptedGameServer::answer(const std::string& command, const std::string& response,
                                const VariantMap& params, double delay) {
    JavaString name(command);
    JavaString reply(response);
    JavaObject object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(
        kClass, "answer", sig(std::string("Ljava/lang/String;Ljava/lang/String;") + kSFSObject + "D").c_str(),
        static_cast<jstring>(name), static_cast<jstring>(reply), object.get(), static_cast<jdouble>(delay));
}

void ScriptedGameServer::ignore(const std::string& command) {
    JavaString name(command);
    JvmEnvironment::callStaticVoid(kClass, "ignore", "(Ljava/lang/String;)V", static_cast<jstring>(name));
}

void ScriptedGameServer::answerCommand(const std::string& extension, const std::string& command,
                                       const std::string& response, const VariantMap& params, double delay) {
    JavaString channel(extension);
    JavaString name(command);
    JavaString reply(response);
    JavaObject object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(
        kClass, "answerCommand",
        sig(std::string("Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;") + kSFSObject + "D").c_str(),
        static_cast<jstring>(channel), static_cast<jstring>(name), static_cast<jstring>(reply), object.get(),
        static_cast<jdouble>(delay));
}

void ScriptedGameServer::pushAt(double time, const std::string& command, const VariantMap& params) {
    JavaString name(command);
    JavaObject object(toSFSObject(params));
    JvmEnvironment::callStaticVoid(kClass, "pushAt",
                                   sig(std::string("DLjava/lang/String;") + kSFSObject).c_str(),
                                   static_cast<jdouble>(time), static_cast<jstring>(name), object.get());
}

void ScriptedGameServer::loseConnectionAt(double time, const std::string& reason) {
    JavaString text(reason);
    JvmEnvironment::callStaticVoid(kClass, "loseConnectionAt", "(DLjava/lang/String;)V",
                                   static_cast<jdouble>(time), static_cast<jstring>(text));
}

bool ScriptedGameServer::loadScenario(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return fail("cannot read the scenario [" + path + "]");
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadScenarioText(text.str());
}

bool ScriptedGameServer::loadScenarioText(const std::string& json) {
    g_lastError.clear();
    const VariantMap scenario = DataConverter::jsonToValueMap(json);
    if (scenario.empty()) {
        return fail("the scenario is not a JSON object, or an empty one");
    }
    if (!checkKeys(scenario,
                   {"acceptConnections", "refuseHosts", "login", "loginError", "answers", "ignore", "pushes",
                    "connectionLost"},
                   "the scenario")) {
        return false;
    }
    if (!member(scenario, "acceptConnections").isNull()) {
        setAcceptConnections(member(scenario, "acceptConnections").asBool());
    }
    for (const Variant& host : member(scenario, "refuseHosts").asValueVector()) {
        refuseHost(host.asString());
    }
    if (!member(scenario, "login").isNull() && !loadLogin(member(scenario, "login").asValueMap())) {
        return false;
    }
    if (!member(scenario, "loginError").isNull()) {
        const VariantMap& error = member(scenario, "loginError").asValueMap();
        if (!checkKeys(error, {"code", "message"}, "loginError")) {
            return false;
        }
        refuseLogin(member(error, "code").asInt(), member(error, "message").asString());
    }
    if (!loadAnswers(member(scenario, "answers").asValueVector())) {
        return false;
    }
    for (const Variant& command : member(scenario, "ignore").asValueVector()) {
        ignore(command.asString());
    }
    return loadTimed(member(scenario, "pushes").asValueVector(), "pushes", true) &&
           loadTimed(member(scenario, "connectionLost").asValueVector(), "connectionLost", false) &&
           g_lastError.empty();
}

const std::string& ScriptedGameServer::lastError() {
    return g_lastError;
}

jobject ScriptedGameServer::toSFSObject(const VariantMap& map) {
    JNIEnv* env = JvmEnvironment::env();
    Builder builder(env);
    jobject object = builder.object(map);
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        g_lastError = "a Java exception while building an SFSObject";
        if (object != nullptr) {
            env->DeleteLocalRef(object);
        }
        return nullptr;
    }
    return object;
}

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
