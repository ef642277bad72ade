/*
 * Forwards a network client's calls over JNI to two Java objects: a handler made once for each
 * instance, and the client that the handler's reInit hands out. Construction loads the shared
 * classes, registers the instance, builds the handler with its id and then asks it for the client;
 * the handler needs the classes and the client needs the handler. Calls made later look their
 * method up by name, give up quietly when the lookup returns null, and clear a Java exception
 * after the call. Classes and static method ids are shared by the live instances until the last
 * one goes.
 */
#include "server/android/SmartFoxImp.h"

#include "engine/JniHelper.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"
#include "server/android/SmartFoxConverter.h"

#include <algorithm>

// Incremented before use, so the first id is 1 and 0 stays free to mean no instance.
int SmartFoxImp::_idCounter = 0;
std::list<SmartFoxImp*> SmartFoxImp::_instances;
jclass SmartFoxImp::_jsmartFoxHandlerClass = nullptr;
jclass SmartFoxImp::_jsmartFoxClass = nullptr;
jmethodID SmartFoxImp::_jsmartFoxHandlerCreateDataWrapper = nullptr;
jmethodID SmartFoxImp::_jsmartFoxHandlerGetDataWrapperTypeID = nullptr;
jmethodID SmartFoxImp::_jsmartFoxHandlerGetSFSObjectKeysArray = nullptr;

namespace {

// The return half of a JNI signature, joined at the call to its parameter half: "(I)" plus this
// gives "(I)Lsfs2x/client/entities/User;", a method that takes an int and returns a User.
constexpr const char* kUserResult = "Lsfs2x/client/entities/User;";
constexpr const char* kRoomResult = "Lsfs2x/client/entities/Room;";

JNIEnv* environment() { return engine::JniHelper::getJavaVM() != nullptr ? engine::JniHelper::getEnv() : nullptr; }

// True when an exception was pending, and callers then discard the call's result. It follows the
// Java calls here because most JNI functions must not be entered with an exception pending.
bool clear(JNIEnv* env, const char* where) { return JniUtils::clearException(env, where); }

void deleteLocal(JNIEnv* env, jobject ref) {
    if (ref != nullptr) {
        env->DeleteLocalRef(ref);
    }
}

} // namespace

SmartFoxImp::SmartFoxImp(SmartFox* owner) : _id(++_idCounter), _owner(owner) {
    _converter = new SmartFoxConverter(this);
    JNIEnv* env = environment();
    if (env == nullptr) {
        KVLog("SmartFoxImp::SmartFoxImp() -> no Java side, id [%d]", _id);
        // An instance without Java is still registered, so getByID() finds it and resetIdCounter()
        // is refused while it lives; only its calls do nothing.
        _instances.push_back(this);
        return;
    }
    // Loaded with the first instance; tried again by a later one when that failed.
    const bool classes = _jsmartFoxHandlerClass != nullptr || loadClasses(env);
    // Registered before the handler is made, so a callback that Java fires during its construction
    // already finds this id.
    _instances.push_back(this);
    if (!classes) {
        return;
    }
    createHandler(env);
    reInit();
}

SmartFoxImp::~SmartFoxImp() {
    JNIEnv* env = environment();
    if (env != nullptr) {
        if (_client != nullptr) {
            env->DeleteGlobalRef(_client);
            _client = nullptr;
        }
        if (_handler != nullptr) {
            // Has to run before the global reference is deleted, since the handler is the
            // receiver, and before releaseClasses(), because handlerMethod() returns null once the
            // class reference is gone.
            if (jmethodID destroy = handlerMethod(env, "destory", "()V")) {
                env->CallVoidMethod(_handler, destroy);
                clear(env, "SmartFoxImp::~SmartFoxImp()");
            }
            env->DeleteGlobalRef(_handler);
            _handler = nullptr;
        }
    }
    _instances.remove(this);
    // The list is shared: with two instances alive, the first destructor leaves one entry and
    // keeps the classes, and the second empties the list and releases them.
    if (_instances.empty() && env != nullptr) {
        releaseClasses(env);
    }
    delete _converter;
}

// All or nothing: on true both classes and the three method ids are set, on false none is. The
// constructor tests only _jsmartFoxHandlerClass to learn whether loading is done, so a half-loaded
// state would pass for a complete one.
bool SmartFoxImp::loadClasses(JNIEnv* env) {
    jclass handlerClass = JniUtils::loadClass(kHandlerClass);
    jclass clientClass = JniUtils::loadClass(kClientClass);
    if (handlerClass == nullptr || clientClass == nullptr) {
        deleteLocal(env, handlerClass);
        deleteLocal(env, clientClass);
        KVLog("SmartFoxImp::SmartFoxImp() -> SmartFox classes not available");
        return false;
    }
    // Local references end with the native call that made them; only global ones can be kept in
    // statics for later calls.
    _jsmartFoxHandlerClass = static_cast<jclass>(env->NewGlobalRef(handlerClass));
    _jsmartFoxClass = static_cast<jclass>(env->NewGlobalRef(clientClass));
    env->DeleteLocalRef(handlerClass);
    env->DeleteLocalRef(clientClass);
    _jsmartFoxHandlerCreateDataWrapper =
        env->GetStaticMethodID(_jsmartFoxHandlerClass, "createDataWrapper",
                               "(ILjava/lang/Object;)Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;");
    _jsmartFoxHandlerGetDataWrapperTypeID = env->GetStaticMethodID(
        _jsmartFoxHandlerClass, "getDataWrapperTypeID", "(Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;)I");
    _jsmartFoxHandlerGetSFSObjectKeysArray =
        env->GetStaticMethodID(_jsmartFoxHandlerClass, "getSFSObjectKeysArray",
                               "(Lcom/smartfoxserver/v2/entities/data/SFSObject;)[Ljava/lang/Object;");
    if (clear(env, "SmartFoxImp::SmartFoxImp()") || !_jsmartFoxHandlerCreateDataWrapper ||
        !_jsmartFoxHandlerGetDataWrapperTypeID || !_jsmartFoxHandlerGetSFSObjectKeysArray) {
        KVLog("SmartFoxImp::SmartFoxImp() -> SmartFoxHandler helpers not available");
        releaseClasses(env);
        return false;
    }
    return true;
}

void SmartFoxImp::releaseClasses(JNIEnv* env) {
    if (_jsmartFoxHandlerClass != nullptr) {
        env->DeleteGlobalRef(_jsmartFoxHandlerClass);
    }
    if (_jsmartFoxClass != nullptr) {
        env->DeleteGlobalRef(_jsmartFoxClass);
    }
    _jsmartFoxHandlerClass = nullptr;
    _jsmartFoxClass = nullptr;
    _jsmartFoxHandlerCreateDataWrapper = nullptr;
    _jsmartFoxHandlerGetDataWrapperTypeID = nullptr;
    _jsmartFoxHandlerGetSFSObjectKeysArray = nullptr;
}

void SmartFoxImp::createHandler(JNIEnv* env) {
    if (_jsmartFoxHandlerClass == nullptr) {
        return;
    }
    jmethodID init = env->GetMethodID(_jsmartFoxHandlerClass, "<init>", "(ILru/dremolin/kvr/AppActivity;)V");
    if (clear(env, "SmartFoxImp::SmartFoxImp()") || init == nullptr) {
        KVLog("SmartFoxImp::SmartFoxImp() -> no SmartFoxHandler constructor");
        return;
    }
    // The handler takes the app's activity; anything else would be passed under a false type.
    jobject activity = engine::JniHelper::getActivity();
    jclass activityClass = JniUtils::loadClass(kActivityClass);
    // A null activity skips the test and is passed on as null. When the activity class itself
    // cannot be loaded the type cannot be proved, so the activity is dropped as well; the handler
    // is still created, with null.
    if (activity != nullptr && (activityClass == nullptr || !env->IsInstanceOf(activity, activityClass))) {
        KVLog("SmartFoxImp::SmartFoxImp() -> the activity is not an [%s]", kActivityClass);
        activity = nullptr;
    }
    deleteLocal(env, activityClass);
    jobject handler = env->NewObject(_jsmartFoxHandlerClass, init, static_cast<jint>(_id), activity);
    if (clear(env, "SmartFoxImp::SmartFoxImp()") || handler == nullptr) {
        return;
    }
    _handler = env->NewGlobalRef(handler);
    env->DeleteLocalRef(handler);
}

SmartFox* SmartFoxImp::getOwnerByID(int id) {
    SmartFoxImp* imp = getByID(id);
    return imp != nullptr ? imp->_owner : nullptr;
}

// Java holds only the id, so a late callback simply fails to match, where a stale pointer could
// not be told from a live one.
SmartFoxImp* SmartFoxImp::getByID(int id) {
    if (id == 0) {
        return nullptr;
    }
    auto found = std::find_if(_instances.begin(), _instances.end(), [id](SmartFoxImp* imp) { return imp->_id == id; });
    return found != _instances.end() ? *found : nullptr;
}

// Refused because ids must differ among live instances. With id 1 alive, a restart would give the
// next instance 1 too, and getByID(1) would return whichever stands first in the list.
bool SmartFoxImp::resetIdCounter() {
    if (!_instances.empty()) {
        return false;
    }
    _idCounter = 0;
    return true;
}

jmethodID SmartFoxImp::handlerMethod(JNIEnv* env, const char* name, const char* signature) const {
    if (_handler == nullptr || _jsmartFoxHandlerClass == nullptr) {
        return nullptr;
    }
    // The class reference serves the lookup, while the call itself goes to _handler. Name and
    // signature have to match the Java method letter for letter; a failed lookup leaves an
    // exception pending, which is cleared here before the caller goes on.
    jmethodID method = env->GetMethodID(_jsmartFoxHandlerClass, name, signature);
    if (clear(env, "SmartFoxImp::handlerMethod()") || method == nullptr) {
        KVLog("SmartFoxImp::handlerMethod() -> no method [%s %s]", name, signature);
        return nullptr;
    }
    return method;
}

jmethodID SmartFoxImp::clientMethod(JNIEnv* env, const char* name, const char* signature) const {
    if (_client == nullptr || _jsmartFoxClass == nullptr) {
        return nullptr;
    }
    jmethodID method = env->GetMethodID(_jsmartFoxClass, name, signature);
    if (clear(env, "SmartFoxImp::clientMethod()") || method == nullptr) {
        KVLog("SmartFoxImp::clientMethod() -> no method [%s %s]", name, signature);
        return nullptr;
    }
    return method;
}

// Replaces the client. The old reference goes first, so a failure at a later step leaves no client
// at all, and isConnected() then answers false instead of asking the old one.
void SmartFoxImp::reInit() {
    JNIEnv* env = environment();
    if (env == nullptr) {
        return;
    }
    if (_client != nullptr) {
        env->DeleteGlobalRef(_client);
        _client = nullptr;
    }
    jmethodID method = handlerMethod(env, "reInit", "()Lsfs2x/client/SmartFox;");
    if (method == nullptr) {
        return;
    }
    jobject client = env->CallObjectMethod(_handler, method);
    if (clear(env, "SmartFoxImp::reInit()") || client == nullptr) {
        KVLog("SmartFoxImp::reInit() -> no client [%d]", _id);
        return;
    }
    _client = env->NewGlobalRef(client);
    env->DeleteLocalRef(client);
}

bool SmartFoxImp::callClientBool(const char* caller, const char* method) {
    JNIEnv* env = environment();
    jmethodID id = env != nullptr ? clientMethod(env, method, "()Z") : nullptr;
    if (id == nullptr) {
        return false;
    }
    const jboolean result = env->CallBooleanMethod(_client, id);
    // After an exception the returned value means nothing, so clear() decides first; it stands on
    // the left of && so that it runs whatever the result was.
    return !clear(env, caller) && result == JNI_TRUE;
}

bool SmartFoxImp::isConnecting() { return callClientBool("SmartFoxImp::isConnecting()", "isConnecting"); }

bool SmartFoxImp::isConnected() { return callClientBool("SmartFoxImp::isConnected()", "isConnected"); }

void SmartFoxImp::connect(const SmartFox::Config& config) {
    JNIEnv* env = environment();
    jmethodID method =
        env != nullptr ? handlerMethod(env, "connect", "(Ljava/lang/String;ILjava/lang/String;Z)V") : nullptr;
    if (method == nullptr) {
        return;
    }
    jstring host = JniUtils::safeCreateJavaUTFString(config.host);
    jstring zone = JniUtils::safeCreateJavaUTFString(config.zone);
    // Either string may come back null, and the Java call is then skipped; the deletes below still
    // release whichever of them exists.
    if (host != nullptr && zone != nullptr) {
        env->CallVoidMethod(_handler, method, host, static_cast<jint>(config.port), zone,
                            config.flag ? JNI_TRUE : JNI_FALSE);
        clear(env, "SmartFoxImp::connect()");
    }
    deleteLocal(env, host);
    deleteLocal(env, zone);
}

void SmartFoxImp::disconnect() {
    JNIEnv* env = environment();
    jmethodID method = env != nullptr ? clientMethod(env, "disconnect", "()V") : nullptr;
    if (method != nullptr) {
        env->CallVoidMethod(_client, method);
        clear(env, "SmartFoxImp::disconnect()");
    }
}

void SmartFoxImp::enableLagMonitor(bool enabled) {
    JNIEnv* env = environment();
    jmethodID method = env != nullptr ? clientMethod(env, "enableLagMonitor", "(Z)V") : nullptr;
    if (method != nullptr) {
        env->CallVoidMethod(_client, method, enabled ? JNI_TRUE : JNI_FALSE);
        clear(env, "SmartFoxImp::enableLagMonitor()");
    }
}

SmartFox::User SmartFoxImp::getMySelf() {
    JNIEnv* env = environment();
    // The joined signature is a temporary string that lives until the end of this full expression,
    // so the pointer from c_str() is valid throughout the lookup but must not be kept.
    jmethodID method =
        env != nullptr ? clientMethod(env, "getMySelf", (std::string("()") + kUserResult).c_str()) : nullptr;
    if (method == nullptr) {
        return SmartFox::User();
    }
    jobject user = env->CallObjectMethod(_client, method);
    if (clear(env, "SmartFoxImp::getMySelf()")) {
        return SmartFox::User();
    }
    // Reached with null too, when Java returned null without throwing; the converter then gets
    // that null. The conversion has to come before the local reference is deleted.
    SmartFox::User result = _converter->toUser(user);
    deleteLocal(env, user);
    return result;
}

SmartFox::Room SmartFoxImp::getLastJoinedRoom() {
    JNIEnv* env = environment();
    jmethodID method =
        env != nullptr ? clientMethod(env, "getLastJoinedRoom", (std::string("()") + kRoomResult).c_str()) : nullptr;
    if (method == nullptr) {
        return SmartFox::Room();
    }
    jobject room = env->CallObjectMethod(_client, method);
    if (clear(env, "SmartFoxImp::getLastJoinedRoom()")) {
        return SmartFox::Room();
    }
    SmartFox::Room result = _converter->toRoom(room);
    deleteLocal(env, room);
    return result;
}

SmartFox::User SmartFoxImp::getUserByIDFromLastJoinedRoom(int id) {
    JNIEnv* env = environment();
    jmethodID method =
        env != nullptr ? handlerMethod(env, "getUserByIDFromLastJoinedRoom", (std::string("(I)") + kUserResult).c_str())
                       : nullptr;
    if (method == nullptr) {
        return SmartFox::User();
    }
    jobject user = env->CallObjectMethod(_handler, method, static_cast<jint>(id));
    if (clear(env, "SmartFoxImp::getUserByIDFromLastJoinedRoom()")) {
        return SmartFox::User();
    }
    SmartFox::User result = _converter->toUser(user);
    deleteLocal(env, user);
    return result;
}

void SmartFoxImp::sendLoginRequest(const std::string& userName, const std::string& password, const std::string& zone,
                                   const VariantMap& params) {
    JNIEnv* env = environment();
    jmethodID method = env != nullptr ? handlerMethod(env, "sendLoginRequst",
                                                      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                                                      "Lcom/smartfoxserver/v2/entities/data/SFSObject;)V")
                                      : nullptr;
    if (method == nullptr) {
        return;
    }
    // Opened before the first local reference is made. The strings and the parameter object are
    // not deleted by hand as in connect(); they go with the frame, on the early return as well.
    JniUtils::LocalFrame frame(env, "SmartFoxImp::sendLoginRequest()");
    if (!frame.active()) {
        return;
    }
    jstring javaUser = JniUtils::safeCreateJavaUTFString(userName);
    jstring javaPassword = JniUtils::safeCreateJavaUTFString(password);
    jstring javaZone = JniUtils::safeCreateJavaUTFString(zone);
    jobject object = _converter->toSFSObjct(params);
    // Nothing goes out half made: a login without its parameters would be a different request.
    if (javaUser == nullptr || javaPassword == nullptr || javaZone == nullptr || object == nullptr) {
        KVLog("SmartFoxImp::sendLoginRequest() -> request not sent");
        return;
    }
    env->CallVoidMethod(_handler, method, javaUser, javaPassword, javaZone, object);
    clear(env, "SmartFoxImp::sendLoginRequest()");
}

void SmartFoxImp::sendExtensionRequest(const std::string& name, const VariantMap& params, const SmartFox::Room& room) {
    JNIEnv* env = environment();
    jmethodID method = env != nullptr ? handlerMethod(env, "sendExtensionRequest",
                                                      "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/"
                                                      "SFSObject;Lsfs2x/client/entities/Room;)V")
                                      : nullptr;
    if (method == nullptr) {
        return;
    }
    JniUtils::LocalFrame frame(env, "SmartFoxImp::sendExtensionRequest()");
    if (!frame.active()) {
        return;
    }
    jobject object = _converter->toSFSObjct(params);
    jstring javaName = JniUtils::safeCreateJavaUTFString(name);
    if (object == nullptr || javaName == nullptr) {
        KVLog("SmartFoxImp::sendExtensionRequest() -> request not sent [%s]", name.c_str());
        return;
    }
    jobject javaRoom = nullptr;
    // The room given here is a C++ value, so the Java room is fetched from the client by its id. A
    // room that cannot be found does not stop the request: if id 7 is unknown, Java receives null
    // in its place. A missing name or parameter object, by contrast, does stop it.
    if (room) {
        jmethodID getRoomById = clientMethod(env, "getRoomById", (std::string("(I)") + kRoomResult).c_str());
        if (getRoomById != nullptr) {
            javaRoom = env->CallObjectMethod(_client, getRoomById, static_cast<jint>(room.id));
            if (clear(env, "SmartFoxImp::sendExtensionRequest()")) {
                javaRoom = nullptr;
            }
        }
        if (javaRoom == nullptr) {
            KVLog("SmartFoxImp::sendExtensionRequest() -> room not found [%d], sent without it", room.id);
        }
    }
    env->CallVoidMethod(_handler, method, javaName, object, javaRoom);
    clear(env, "SmartFoxImp::sendExtensionRequest()");
}
