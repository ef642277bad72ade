#include "HostScenario.h"

#include "JavaVirtualMachine.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

namespace {

constexpr const char* kServerClass = "gameserver/ScriptedGameServer";
constexpr const char* kObjectClass = "com/smartfoxserver/v2/entities/data/SFSObject";
constexpr const char* kArrayClass = "com/smartfoxserver/v2/entities/data/SFSArray";
constexpr const char* kHandlerClass = "ru/dremolin/kvr/SmartFoxHandler";
constexpr const char* kObjectSig = "Lcom/smartfoxserver/v2/entities/data/SFSObject;";

// SmartFox data-wrapper type numbers.
enum WrapperType { kNull = 0, kBool = 1, kInt = 4, kDouble = 7, kString = 8, kArray = 17, kObject = 18 };

using Json = rapidjson::Value;

// Builds SmartFox objects from JSON through the Java classes; local references.
class Builder {
public:
    explicit Builder(const JavaVirtualMachine& jvm) : _jvm(jvm), _env(jvm.env()) {
        _object = _env->FindClass(kObjectClass);
        _array = _env->FindClass(kArrayClass);
        _handler = _env->FindClass(kHandlerClass);
        if (_object && _array && _handler) {
            _objectInit = _env->GetMethodID(_object, "<init>", "()V");
            _objectPut = _env->GetMethodID(
                _object, "put", "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;)V");
            _arrayInit = _env->GetMethodID(_array, "<init>", "()V");
            _arrayAdd = _env->GetMethodID(_array, "add", "(Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;)V");
            _wrap = _env->GetStaticMethodID(
                _handler, "createDataWrapper",
                "(ILjava/lang/Object;)Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;");
        }
        _ok = !_jvm.reportException("the SmartFox classes") && _objectInit && _objectPut && _arrayInit &&
              _arrayAdd && _wrap;
    }
    ~Builder() {
        for (jclass ref : {_object, _array, _handler}) {
            if (ref) {
                _env->DeleteLocalRef(ref);
            }
        }
    }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    bool ok() const { return _ok; }

    // An empty object for a missing value; null on a failure or a value that is no object.
    jobject object(const Json* json) {
        if (!_ok || (json && !json->IsObject())) {
            return nullptr;
        }
        jobject result = _env->NewObject(_object, _objectInit);
        if (_jvm.reportException("SFSObject")) {
            return nullptr;
        }
        if (!result || !json) {
            return result;
        }
        for (auto it = json->MemberBegin(); it != json->MemberEnd(); ++it) {
            jobject wrapper = wrapperOf(it->value);
            jstring key = _jvm.newString(it->name.GetString());
            if (!wrapper || !key) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
            _env->CallVoidMethod(result, _objectPut, key, wrapper);
            _env->DeleteLocalRef(key);
            _env->DeleteLocalRef(wrapper);
            if (_jvm.reportException("SFSObject.put")) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
        }
        return result;
    }

private:
    jobject array(const Json& json) {
        jobject result = _env->NewObject(_array, _arrayInit);
        if (_jvm.reportException("SFSArray")) {
            return nullptr;
        }
        for (const Json& element : json.GetArray()) {
            jobject wrapper = result ? wrapperOf(element) : nullptr;
            if (!wrapper) {
                if (result) {
                    _env->DeleteLocalRef(result);
                }
                return nullptr;
            }
            _env->CallVoidMethod(result, _arrayAdd, wrapper);
            _env->DeleteLocalRef(wrapper);
            if (_jvm.reportException("SFSArray.add")) {
                _env->DeleteLocalRef(result);
                return nullptr;
            }
        }
        return result;
    }

    jobject box(const char* className, const char* signature, ...) {
        jclass type = _env->FindClass(className);
        jmethodID valueOf = type ? _env->GetStaticMethodID(type, "valueOf", signature) : nullptr;
        jobject result = nullptr;
        if (valueOf) {
            va_list args;
            va_start(args, signature);
            result = _env->CallStaticObjectMethodV(type, valueOf, args);
            va_end(args);
        }
        if (type) {
            _env->DeleteLocalRef(type);
        }
        return _jvm.reportException(className) ? nullptr : result;
    }

    jobject wrap(int type, jobject value) {
        jobject wrapper = _env->CallStaticObjectMethod(_handler, _wrap, static_cast<jint>(type), value);
        if (value) {
            _env->DeleteLocalRef(value);
        }
        return _jvm.reportException("createDataWrapper") ? nullptr : wrapper;
    }

    jobject wrapperOf(const Json& json) {
        if (json.IsNull()) {
            return wrap(kNull, nullptr);
        }
        if (json.IsBool()) {
            return wrap(kBool, box("java/lang/Boolean", "(Z)Ljava/lang/Boolean;", static_cast<jint>(json.GetBool())));
        }
        if (json.IsInt()) {
            return wrap(kInt, box("java/lang/Integer", "(I)Ljava/lang/Integer;", static_cast<jint>(json.GetInt())));
        }
        if (json.IsNumber()) {
            return wrap(kDouble, box("java/lang/Double", "(D)Ljava/lang/Double;", json.GetDouble()));
        }
        if (json.IsString()) {
            return wrap(kString, _jvm.newString(json.GetString()));
        }
        if (json.IsArray()) {
            jobject inner = array(json);
            return inner ? wrap(kArray, inner) : nullptr;
        }
        jobject inner = object(&json);
        return inner ? wrap(kObject, inner) : nullptr;
    }

    const JavaVirtualMachine& _jvm;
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

const Json& emptyList() {
    static const Json list(rapidjson::kArrayType);
    return list;
}

const Json* member(const Json& json, const char* key) {
    auto it = json.FindMember(key);
    return it == json.MemberEnd() ? nullptr : &it->value;
}

std::string stringOf(const Json& json, const char* key) {
    const Json* value = member(json, key);
    return value && value->IsString() ? value->GetString() : std::string();
}

double numberOf(const Json& json, const char* key, double fallback) {
    const Json* value = member(json, key);
    return value && value->IsNumber() ? value->GetDouble() : fallback;
}

// Runs one static method of the scripted server, deleting the local references passed.
class Calls {
public:
    Calls(const JavaVirtualMachine& jvm, std::string& error) : _jvm(jvm), _error(error) {}

    bool call(std::initializer_list<jobject> refs, const char* method, const char* signature, ...) {
        for (jobject ref : refs) {
            if (!ref) {
                return fail(std::string("cannot build the arguments of ") + method);
            }
        }
        JNIEnv* env = _jvm.env();
        jclass type = env->FindClass(kServerClass);
        jmethodID id = type ? env->GetStaticMethodID(type, method, signature) : nullptr;
        if (id) {
            va_list args;
            va_start(args, signature);
            env->CallStaticVoidMethodV(type, id, args);
            va_end(args);
        }
        if (type) {
            env->DeleteLocalRef(type);
        }
        for (jobject ref : refs) {
            env->DeleteLocalRef(ref);
        }
        return !_jvm.reportException(method) && id ? true : fail(std::string("the call of ") + method + " failed");
    }

    bool fail(const std::string& message) {
        _error = message;
        return false;
    }

private:
    const JavaVirtualMachine& _jvm;
    std::string& _error;
};

bool checkKeys(const Json& json, std::initializer_list<const char*> allowed, const std::string& where,
               std::string& error) {
    if (!json.IsObject()) {
        error = where + " is not an object";
        return false;
    }
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
        bool known = false;
        for (const char* key : allowed) {
            known = known || it->name.GetString() == std::string(key);
        }
        if (!known) {
            error = std::string("unknown key [") + it->name.GetString() + "] in " + where;
            return false;
        }
    }
    return true;
}

const Json* listOf(const Json& json, const char* key, std::string& error) {
    const Json* list = member(json, key);
    if (list && !list->IsArray()) {
        error = std::string(key) + " is not a list";
        return nullptr;
    }
    return list;
}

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

bool HostScenario::loadText(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError()) {
        _error = std::string("bad JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
                 rapidjson::GetParseError_En(document.GetParseError());
        return false;
    }
    if (!checkKeys(document, {"acceptConnections", "login", "answers", "ignore", "pushes", "connectionLost"},
                   "the scenario", _error)) {
        return false;
    }
    Builder build(_jvm);
    Calls calls(_jvm, _error);
    if (!build.ok()) {
        return calls.fail("the scripted server's classes are not on the class path");
    }
    if (const Json* accept = member(document, "acceptConnections")) {
        if (!accept->IsBool()) {
            return calls.fail("acceptConnections is not true or false");
        }
        if (!calls.call({}, "setAcceptConnections", "(Z)V", static_cast<jboolean>(accept->GetBool()))) {
            return false;
        }
    }
    if (const Json* login = member(document, "login")) {
        if (!checkKeys(*login, {"userId", "data", "pushes", "room"}, "login", _error)) {
            return false;
        }
        jobject data = build.object(member(*login, "data"));
        const jint userId = static_cast<jint>(numberOf(*login, "userId", 1));
        if (!calls.call({data}, "answerLogin", (std::string("(I") + kObjectSig + ")V").c_str(), userId, data)) {
            return false;
        }
        const Json* pushes = listOf(*login, "pushes", _error);
        if (!pushes && member(*login, "pushes")) {
            return false;
        }
        for (const Json& push : pushes ? pushes->GetArray() : emptyList().GetArray()) {
            if (!checkKeys(push, {"command", "params"}, "login.pushes", _error) || stringOf(push, "command").empty()) {
                return _error.empty() ? calls.fail("a login push without a command") : false;
            }
            jstring command = _jvm.newString(stringOf(push, "command"));
            jobject params = build.object(member(push, "params"));
            if (!calls.call({command, params}, "pushAfterLogin",
                            (std::string("(Ljava/lang/String;") + kObjectSig + ")V").c_str(), command, params)) {
                return false;
            }
        }
        if (const Json* room = member(*login, "room")) {
            if (!checkKeys(*room, {"id", "name", "isGame"}, "login.room", _error)) {
                return false;
            }
            const Json* isGame = member(*room, "isGame");
            jstring name = _jvm.newString(stringOf(*room, "name"));
            if (!calls.call({name}, "joinRoomAfterLogin", "(ILjava/lang/String;Z)V",
                            static_cast<jint>(numberOf(*room, "id", 1)), name,
                            static_cast<jboolean>(isGame && isGame->IsBool() && isGame->GetBool()))) {
                return false;
            }
        }
    }
    const Json* answers = listOf(document, "answers", _error);
    if (!answers && member(document, "answers")) {
        return false;
    }
    for (const Json& answer : answers ? answers->GetArray() : emptyList().GetArray()) {
        if (!checkKeys(answer, {"command", "response", "params", "delay"}, "answers", _error)) {
            return false;
        }
        const std::string command = stringOf(answer, "command");
        if (command.empty()) {
            return calls.fail("an answer without a command");
        }
        const std::string response = stringOf(answer, "response");
        jstring commandText = _jvm.newString(command);
        jstring responseText = _jvm.newString(response.empty() ? command : response);
        jobject params = build.object(member(answer, "params"));
        if (!calls.call({commandText, responseText, params}, "answer",
                        (std::string("(Ljava/lang/String;Ljava/lang/String;") + kObjectSig + "D)V").c_str(),
                        commandText, responseText, params,
                        static_cast<jdouble>(numberOf(answer, "delay", 0.0)))) {
            return false;
        }
    }
    const Json* ignored = listOf(document, "ignore", _error);
    if (!ignored && member(document, "ignore")) {
        return false;
    }
    for (const Json& command : ignored ? ignored->GetArray() : emptyList().GetArray()) {
        if (!command.IsString()) {
            return calls.fail("ignore holds something other than command names");
        }
        jstring name = _jvm.newString(command.GetString());
        if (!calls.call({name}, "ignore", "(Ljava/lang/String;)V", name)) {
            return false;
        }
    }
    const Json* pushes = listOf(document, "pushes", _error);
    if (!pushes && member(document, "pushes")) {
        return false;
    }
    for (const Json& push : pushes ? pushes->GetArray() : emptyList().GetArray()) {
        if (!checkKeys(push, {"time", "command", "params"}, "pushes", _error)) {
            return false;
        }
        const double time = numberOf(push, "time", std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(time) || stringOf(push, "command").empty()) {
            return calls.fail("a push without a time or a command");
        }
        jstring command = _jvm.newString(stringOf(push, "command"));
        jobject params = build.object(member(push, "params"));
        if (!calls.call({command, params}, "pushAt", (std::string("(DLjava/lang/String;") + kObjectSig + ")V").c_str(),
                        static_cast<jdouble>(time), command, params)) {
            return false;
        }
    }
    const Json* losses = listOf(document, "connectionLost", _error);
    if (!losses && member(document, "connectionLost")) {
        return false;
    }
    for (const Json& loss : losses ? losses->GetArray() : emptyList().GetArray()) {
        if (!checkKeys(loss, {"time", "reason"}, "connectionLost", _error)) {
            return false;
        }
        const double time = numberOf(loss, "time", std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(time)) {
            return calls.fail("a connection loss without a time");
        }
        const std::string reason = stringOf(loss, "reason");
        jstring reasonText = _jvm.newString(reason.empty() ? "unknown" : reason);
        if (!calls.call({reasonText}, "loseConnectionAt", "(DLjava/lang/String;)V", static_cast<jdouble>(time),
                        reasonText)) {
            return false;
        }
    }
    return true;
}
