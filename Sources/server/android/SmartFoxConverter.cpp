#include "server/android/SmartFoxConverter.h"

#include "engine/JniHelper.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"
#include "server/android/SmartFoxImp.h"

#include <cstdarg>
#include <cstdint>

namespace {

constexpr const char* kSFSObjectClass = "com/smartfoxserver/v2/entities/data/SFSObject";
constexpr const char* kSFSArrayClass = "com/smartfoxserver/v2/entities/data/SFSArray";
constexpr const char* kSFSDataWrapperClass = "com/smartfoxserver/v2/entities/data/SFSDataWrapper";
constexpr const char* kUserClass = "sfs2x/client/entities/User";
constexpr const char* kRoomClass = "sfs2x/client/entities/Room";

using LocalFrame = JniUtils::LocalFrame;

bool clear(JNIEnv* env, const char* where) { return JniUtils::clearException(env, where); }

bool depthAllowed(int depth, const char* where) {
    if (depth <= SmartFoxConverter::kMaxNestingDepth) {
        return true;
    }
    KVLog("SmartFoxConverter::%s() -> nesting deeper than %d, left out", where, SmartFoxConverter::kMaxNestingDepth);
    return false;
}

JNIEnv* environment() { return engine::JniHelper::getJavaVM() != nullptr ? engine::JniHelper::getEnv() : nullptr; }

} // namespace

// The owner is named for symmetry with the other bridges; the conversions need only the JVM.
SmartFoxConverter::SmartFoxConverter(SmartFoxImp* /*imp*/) {
    if (JNIEnv* env = environment()) {
        resolve(env);
    }
}

SmartFoxConverter::~SmartFoxConverter() {
    JNIEnv* env = environment();
    if (env == nullptr) {
        return;
    }
    for (jclass* ref : {&_sfsObjectClass, &_sfsArrayClass, &_sfsDataWrapperClass, &_listClass, &_userClass, &_roomClass,
                        &_stringClass, &_byteArrayClass, &_numberClass, &_booleanClass, &_byteClass, &_integerClass,
                        &_floatClass, &_doubleClass}) {
        if (*ref != nullptr) {
            env->DeleteGlobalRef(*ref);
            *ref = nullptr;
        }
    }
}

jclass SmartFoxConverter::globalClass(JNIEnv* env, const char* name, bool throughAppLoader) {
    jclass local = throughAppLoader ? JniUtils::loadClass(name) : env->FindClass(name);
    if (local == nullptr) {
        clear(env, "SmartFoxConverter::SmartFoxConverter()");
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

void SmartFoxConverter::resolve(JNIEnv* env) {
    _sfsObjectClass = globalClass(env, kSFSObjectClass, true);
    _sfsArrayClass = globalClass(env, kSFSArrayClass, true);
    _sfsDataWrapperClass = globalClass(env, kSFSDataWrapperClass, true);
    _listClass = globalClass(env, "java/util/List", false);
    _userClass = globalClass(env, kUserClass, true);
    _roomClass = globalClass(env, kRoomClass, true);
    _stringClass = globalClass(env, "java/lang/String", false);
    _byteArrayClass = globalClass(env, "[B", false);
    _numberClass = globalClass(env, "java/lang/Number", false);
    _booleanClass = globalClass(env, "java/lang/Boolean", false);
    _byteClass = globalClass(env, "java/lang/Byte", false);
    _integerClass = globalClass(env, "java/lang/Integer", false);
    _floatClass = globalClass(env, "java/lang/Float", false);
    _doubleClass = globalClass(env, "java/lang/Double", false);
    if (!_sfsObjectClass || !_sfsArrayClass || !_sfsDataWrapperClass || !_listClass || !_userClass || !_roomClass ||
        !_stringClass || !_byteArrayClass || !_numberClass || !_booleanClass || !_byteClass || !_integerClass ||
        !_floatClass || !_doubleClass) {
        KVLog("SmartFoxConverter::SmartFoxConverter() -> SmartFox classes not available");
        return;
    }
    const char* sfsWrapper = "Lcom/smartfoxserver/v2/entities/data/SFSDataWrapper;";
    _sfsObjectInit = env->GetMethodID(_sfsObjectClass, "<init>", "()V");
    _sfsObjectGet =
        env->GetMethodID(_sfsObjectClass, "get", (std::string("(Ljava/lang/String;)") + sfsWrapper).c_str());
    _sfsObjectPut =
        env->GetMethodID(_sfsObjectClass, "put", (std::string("(Ljava/lang/String;") + sfsWrapper + ")V").c_str());
    _sfsArrayInit = env->GetMethodID(_sfsArrayClass, "<init>", "()V");
    _sfsArrayGet = env->GetMethodID(_sfsArrayClass, "get", (std::string("(I)") + sfsWrapper).c_str());
    _sfsArrayAdd = env->GetMethodID(_sfsArrayClass, "add", (std::string("(") + sfsWrapper + ")V").c_str());
    _sfsArraySize = env->GetMethodID(_sfsArrayClass, "size", "()I");
    _sfsDataWrapperGetObject = env->GetMethodID(_sfsDataWrapperClass, "getObject", "()Ljava/lang/Object;");
    _listGet = env->GetMethodID(_listClass, "get", "(I)Ljava/lang/Object;");
    _listSize = env->GetMethodID(_listClass, "size", "()I");
    _userGetId = env->GetMethodID(_userClass, "getId", "()I");
    _userGetName = env->GetMethodID(_userClass, "getName", "()Ljava/lang/String;");
    _userIsItMe = env->GetMethodID(_userClass, "isItMe", "()Z");
    _roomGetId = env->GetMethodID(_roomClass, "getId", "()I");
    _roomGetName = env->GetMethodID(_roomClass, "getName", "()Ljava/lang/String;");
    _roomIsGame = env->GetMethodID(_roomClass, "isGame", "()Z");
    _numberIntValue = env->GetMethodID(_numberClass, "intValue", "()I");
    _numberLongValue = env->GetMethodID(_numberClass, "longValue", "()J");
    _numberFloatValue = env->GetMethodID(_numberClass, "floatValue", "()F");
    _numberDoubleValue = env->GetMethodID(_numberClass, "doubleValue", "()D");
    _booleanValue = env->GetMethodID(_booleanClass, "booleanValue", "()Z");
    _byteValueOf = env->GetStaticMethodID(_byteClass, "valueOf", "(B)Ljava/lang/Byte;");
    _integerValueOf = env->GetStaticMethodID(_integerClass, "valueOf", "(I)Ljava/lang/Integer;");
    _floatValueOf = env->GetStaticMethodID(_floatClass, "valueOf", "(F)Ljava/lang/Float;");
    _doubleValueOf = env->GetStaticMethodID(_doubleClass, "valueOf", "(D)Ljava/lang/Double;");
    _booleanValueOf = env->GetStaticMethodID(_booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;");
    if (clear(env, "SmartFoxConverter::SmartFoxConverter()")) {
        KVLog("SmartFoxConverter::SmartFoxConverter() -> SmartFox methods not available");
        return;
    }
    _ready = true;
}

// Records.

SmartFox::User SmartFoxConverter::toUser(jobject user) {
    SmartFox::User result;
    JNIEnv* env = environment();
    if (!_ready || env == nullptr || user == nullptr) {
        return result;
    }
    if (!env->IsInstanceOf(user, _userClass)) {
        KVLog("SmartFoxConverter::toUser() -> not a user");
        return result;
    }
    const char* where = "SmartFoxConverter::toUser()";
    result.id = env->CallIntMethod(user, _userGetId);
    if (clear(env, where)) {
        return SmartFox::User();
    }
    result.isItMe = env->CallBooleanMethod(user, _userIsItMe) == JNI_TRUE;
    if (clear(env, where)) {
        return SmartFox::User();
    }
    auto name = static_cast<jstring>(env->CallObjectMethod(user, _userGetName));
    if (clear(env, where)) {
        return SmartFox::User();
    }
    result.name = toString(name);
    if (name != nullptr) {
        env->DeleteLocalRef(name);
    }
    return result;
}

SmartFox::Room SmartFoxConverter::toRoom(jobject room) {
    SmartFox::Room result;
    JNIEnv* env = environment();
    if (!_ready || env == nullptr || room == nullptr) {
        return result;
    }
    if (!env->IsInstanceOf(room, _roomClass)) {
        KVLog("SmartFoxConverter::toRoom() -> not a room");
        return result;
    }
    const char* where = "SmartFoxConverter::toRoom()";
    result.id = env->CallIntMethod(room, _roomGetId);
    if (clear(env, where)) {
        return SmartFox::Room();
    }
    result.isGame = env->CallBooleanMethod(room, _roomIsGame) == JNI_TRUE;
    if (clear(env, where)) {
        return SmartFox::Room();
    }
    auto name = static_cast<jstring>(env->CallObjectMethod(room, _roomGetName));
    if (clear(env, where)) {
        return SmartFox::Room();
    }
    result.name = toString(name);
    if (name != nullptr) {
        env->DeleteLocalRef(name);
    }
    return result;
}

SmartFox::DisconnectionReason SmartFoxConverter::toDisconnctionReason(const std::string& reason) {
    if (reason == "idle") {
        return SmartFox::Idle;
    }
    if (reason == "kick") {
        return SmartFox::Kick;
    }
    if (reason == "ban") {
        return SmartFox::Ban;
    }
    if (reason == "manual") {
        return SmartFox::Manual;
    }
    return SmartFox::Unknown;
}

SmartFox::LogLevel SmartFoxConverter::toLogLevel(const std::string& name) {
    if (name == "INFO") {
        return SmartFox::Info;
    }
    if (name == "WARN") {
        return SmartFox::Warn;
    }
    if (name == "ERROR") {
        return SmartFox::Error;
    }
    return SmartFox::Debug;
}

Variant SmartFoxConverter::toVariable(jobject /*variable*/) { return Variant(); }

std::string SmartFoxConverter::toString(jstring text) { return JniUtils::toStdString(text); }

std::vector<std::string> SmartFoxConverter::toStringVector(jobject list) {
    std::vector<std::string> names;
    JNIEnv* env = environment();
    if (!_ready || env == nullptr || list == nullptr) {
        return names;
    }
    LocalFrame frame(env, "SmartFoxConverter::toStringVector()");
    if (!frame.active() || !env->IsInstanceOf(list, _listClass)) {
        return names;
    }
    const jint size = env->CallIntMethod(list, _listSize);
    if (clear(env, "SmartFoxConverter::toStringVector()")) {
        return names;
    }
    for (jint i = 0; i < size; ++i) {
        jobject item = env->CallObjectMethod(list, _listGet, i);
        if (clear(env, "SmartFoxConverter::toStringVector()")) {
            break;
        }
        if (item != nullptr && env->IsInstanceOf(item, _stringClass)) {
            names.push_back(toString(static_cast<jstring>(item)));
        }
        if (item != nullptr) {
            env->DeleteLocalRef(item);
        }
    }
    return names;
}

// From Java.

VariantMap SmartFoxConverter::toValueMap(jobject sfsObject) {
    JNIEnv* env = environment();
    if (!_ready || env == nullptr || sfsObject == nullptr) {
        return VariantMap();
    }
    return toValueMapAt(env, sfsObject, 0);
}

VariantVector SmartFoxConverter::toValueVector(jobject sfsArray) {
    JNIEnv* env = environment();
    if (!_ready || env == nullptr || sfsArray == nullptr) {
        return VariantVector();
    }
    return toValueVectorAt(env, sfsArray, 0);
}

Variant SmartFoxConverter::toValue(jobject dataWrapper) {
    JNIEnv* env = environment();
    if (!_ready || env == nullptr || dataWrapper == nullptr) {
        return Variant();
    }
    return toValueAt(env, dataWrapper, 0);
}

VariantMap SmartFoxConverter::toValueMapAt(JNIEnv* env, jobject sfsObject, int depth) {
    VariantMap map;
    LocalFrame frame(env, "SmartFoxConverter::toValueMap()");
    if (!frame.active() || !depthAllowed(depth, "toValueMap") || SmartFoxImp::handlerClass() == nullptr) {
        return map;
    }
    if (!env->IsInstanceOf(sfsObject, _sfsObjectClass)) {
        KVLog("SmartFoxConverter::toValueMap() -> not an SFSObject");
        return map;
    }
    auto keys = static_cast<jobjectArray>(env->CallStaticObjectMethod(
        SmartFoxImp::handlerClass(), SmartFoxImp::getSFSObjectKeysArrayMethod(), sfsObject));
    if (clear(env, "SmartFoxConverter::toValueMap()") || keys == nullptr) {
        return map;
    }
    const jsize count = env->GetArrayLength(keys);
    map.reserve(static_cast<size_t>(count));
    for (jsize i = 0; i < count; ++i) {
        jobject key = env->GetObjectArrayElement(keys, i);
        if (key == nullptr || !env->IsInstanceOf(key, _stringClass)) {
            if (key != nullptr) {
                env->DeleteLocalRef(key);
            }
            continue;
        }
        jobject wrapper = env->CallObjectMethod(sfsObject, _sfsObjectGet, key);
        if (!clear(env, "SmartFoxConverter::toValueMap()")) {
            map[toString(static_cast<jstring>(key))] = toValueAt(env, wrapper, depth);
        }
        if (wrapper != nullptr) {
            env->DeleteLocalRef(wrapper);
        }
        env->DeleteLocalRef(key);
    }
    return map;
}

VariantVector SmartFoxConverter::toValueVectorAt(JNIEnv* env, jobject sfsArray, int depth) {
    VariantVector vector;
    LocalFrame frame(env, "SmartFoxConverter::toValueVector()");
    if (!frame.active() || !depthAllowed(depth, "toValueVector")) {
        return vector;
    }
    if (!env->IsInstanceOf(sfsArray, _sfsArrayClass)) {
        KVLog("SmartFoxConverter::toValueVector() -> not an SFSArray");
        return vector;
    }
    const jint size = env->CallIntMethod(sfsArray, _sfsArraySize);
    if (clear(env, "SmartFoxConverter::toValueVector()") || size <= 0) {
        return vector;
    }
    vector.reserve(static_cast<size_t>(size));
    for (jint i = 0; i < size; ++i) {
        jobject wrapper = env->CallObjectMethod(sfsArray, _sfsArrayGet, i);
        if (clear(env, "SmartFoxConverter::toValueVector()")) {
            vector.emplace_back();
            continue;
        }
        vector.push_back(toValueAt(env, wrapper, depth));
        if (wrapper != nullptr) {
            env->DeleteLocalRef(wrapper);
        }
    }
    return vector;
}

Variant SmartFoxConverter::toValueAt(JNIEnv* env, jobject dataWrapper, int depth) {
    if (dataWrapper == nullptr || SmartFoxImp::handlerClass() == nullptr) {
        return Variant();
    }
    if (!env->IsInstanceOf(dataWrapper, _sfsDataWrapperClass)) {
        KVLog("SmartFoxConverter::toValue() -> not an SFSDataWrapper");
        return Variant();
    }
    const jint type =
        env->CallStaticIntMethod(SmartFoxImp::handlerClass(), SmartFoxImp::getDataWrapperTypeIDMethod(), dataWrapper);
    jobject object = clear(env, "SmartFoxConverter::toValue()")
                         ? nullptr
                         : env->CallObjectMethod(dataWrapper, _sfsDataWrapperGetObject);
    if (clear(env, "SmartFoxConverter::toValue()")) {
        return Variant();
    }
    Variant value = unwrap(env, type, object, depth);
    if (object != nullptr) {
        env->DeleteLocalRef(object);
    }
    return value;
}

Variant SmartFoxConverter::unwrap(JNIEnv* env, int type, jobject object, int depth) {
    // The type says what the object should be; an object that is something else is
    // not read as it (a call on the wrong class is undefined in JNI).
    jclass expected = nullptr;
    switch (type) {
    case Null:
        return Variant();
    case Bool:
        expected = _booleanClass;
        break;
    case Byte:
    case Short:
    case Int:
    case Long:
    case Float:
    case Double:
        expected = _numberClass;
        break;
    case UtfString:
        expected = _stringClass;
        break;
    case ByteArray:
        expected = _byteArrayClass;
        break;
    case SfsArray:
        expected = _sfsArrayClass;
        break;
    case SfsObject:
        expected = _sfsObjectClass;
        break;
    default:
        KVLog("SmartFoxConverter::toValue() -> unsupported value type(%i)", type);
        return Variant();
    }
    if (object == nullptr) {
        // An empty byte array may come as null; other kinds without a value are none.
        return type == ByteArray ? Variant(std::string()) : Variant();
    }
    if (!env->IsInstanceOf(object, expected)) {
        KVLog("SmartFoxConverter::toValue() -> value of type(%i) holds another class", type);
        return Variant();
    }
    Variant value;
    switch (type) {
    case Bool:
        value = Variant(env->CallBooleanMethod(object, _booleanValue) == JNI_TRUE);
        break;
    case Byte:
    case Short:
    case Int:
        value = Variant(static_cast<int>(env->CallIntMethod(object, _numberIntValue)));
        break;
    case Long: {
        // A long that fits is an int; one outside the int range has no int to be (its
        // low 32 bits would be another number, 2^32 a zero), so it arrives as none and
        // every typed read refuses it as a value of the wrong kind.
        const auto wide = static_cast<int64_t>(env->CallLongMethod(object, _numberLongValue));
        if (wide < INT32_MIN || wide > INT32_MAX) {
            KVLog("SmartFoxConverter::toValue() -> long out of range, dropped [%lld]", static_cast<long long>(wide));
            break;
        }
        value = Variant(static_cast<int>(wide));
        break;
    }
    case Float:
        value = Variant(static_cast<float>(env->CallFloatMethod(object, _numberFloatValue)));
        break;
    case Double:
        value = Variant(static_cast<double>(env->CallDoubleMethod(object, _numberDoubleValue)));
        break;
    case UtfString:
        value = Variant(toString(static_cast<jstring>(object)));
        break;
    case ByteArray: {
        auto bytes = static_cast<jbyteArray>(object);
        std::string text(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
        if (!text.empty()) {
            env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(&text[0]));
        }
        value = Variant(std::move(text));
        break;
    }
    case SfsArray:
        return Variant(toValueVectorAt(env, object, depth + 1));
    case SfsObject:
        return Variant(toValueMapAt(env, object, depth + 1));
    default:
        break;
    }
    if (clear(env, "SmartFoxConverter::toValue()")) {
        return Variant();
    }
    return value;
}

// To Java.

jobject SmartFoxConverter::toSFSObjct(const VariantMap& map) {
    JNIEnv* env = environment();
    if (!_ready || env == nullptr) {
        return nullptr;
    }
    return toSFSObjctAt(env, map, 0);
}

jobject SmartFoxConverter::toSFSArray(const VariantVector& vector) {
    JNIEnv* env = environment();
    if (!_ready || env == nullptr) {
        return nullptr;
    }
    return toSFSArrayAt(env, vector, 0);
}

jobject SmartFoxConverter::toSFSDataWrapper(const Variant& value) {
    JNIEnv* env = environment();
    if (!_ready || env == nullptr) {
        return nullptr;
    }
    return toSFSDataWrapperAt(env, value, 0);
}

jobject SmartFoxConverter::toSFSObjctAt(JNIEnv* env, const VariantMap& map, int depth) {
    LocalFrame frame(env, "SmartFoxConverter::toSFSObjct()");
    if (!frame.active() || !depthAllowed(depth, "toSFSObjct")) {
        return nullptr;
    }
    jobject object = env->NewObject(_sfsObjectClass, _sfsObjectInit);
    if (clear(env, "SmartFoxConverter::toSFSObjct()") || object == nullptr) {
        return nullptr;
    }
    for (const auto& entry : map) {
        jobject wrapper = toSFSDataWrapperAt(env, entry.second, depth);
        if (wrapper == nullptr) {
            continue;
        }
        jstring key = JniUtils::safeCreateJavaUTFString(entry.first);
        if (key != nullptr) {
            env->CallVoidMethod(object, _sfsObjectPut, key, wrapper);
            clear(env, "SmartFoxConverter::toSFSObjct()");
            env->DeleteLocalRef(key);
        }
        env->DeleteLocalRef(wrapper);
    }
    return frame.pop(object);
}

jobject SmartFoxConverter::toSFSArrayAt(JNIEnv* env, const VariantVector& vector, int depth) {
    LocalFrame frame(env, "SmartFoxConverter::toSFSArray()");
    if (!frame.active() || !depthAllowed(depth, "toSFSArray")) {
        return nullptr;
    }
    jobject array = env->NewObject(_sfsArrayClass, _sfsArrayInit);
    if (clear(env, "SmartFoxConverter::toSFSArray()") || array == nullptr) {
        return nullptr;
    }
    for (const Variant& element : vector) {
        jobject wrapper = toSFSDataWrapperAt(env, element, depth);
        if (wrapper == nullptr) {
            continue;
        }
        env->CallVoidMethod(array, _sfsArrayAdd, wrapper);
        clear(env, "SmartFoxConverter::toSFSArray()");
        env->DeleteLocalRef(wrapper);
    }
    return frame.pop(array);
}

jobject SmartFoxConverter::box(JNIEnv* env, jclass type, jmethodID valueOf, ...) {
    va_list args;
    va_start(args, valueOf);
    jobject result = env->CallStaticObjectMethodV(type, valueOf, args);
    va_end(args);
    if (clear(env, "SmartFoxConverter::toSFSDataWrapper()")) {
        return nullptr;
    }
    return result;
}

jobject SmartFoxConverter::wrap(JNIEnv* env, int type, jobject object) {
    if (SmartFoxImp::handlerClass() == nullptr) {
        return nullptr;
    }
    jobject wrapper = env->CallStaticObjectMethod(SmartFoxImp::handlerClass(), SmartFoxImp::createDataWrapperMethod(),
                                                  static_cast<jint>(type), object);
    if (clear(env, "SmartFoxConverter::toSFSDataWrapper()")) {
        return nullptr;
    }
    return wrapper;
}

jobject SmartFoxConverter::toSFSDataWrapperAt(JNIEnv* env, const Variant& value, int depth) {
    int type = Null;
    jobject object = nullptr;
    switch (value.getType()) {
    case Variant::Type::NONE:
        break;
    case Variant::Type::BYTE:
        type = Byte;
        object = box(env, _byteClass, _byteValueOf, static_cast<jint>(static_cast<jbyte>(value.asByte())));
        break;
    case Variant::Type::INTEGER:
        type = Int;
        object = box(env, _integerClass, _integerValueOf, static_cast<jint>(value.asInt()));
        break;
    case Variant::Type::FLOAT:
        type = Float;
        object = box(env, _floatClass, _floatValueOf, static_cast<jdouble>(value.asFloat()));
        break;
    case Variant::Type::DOUBLE:
        type = Double;
        object = box(env, _doubleClass, _doubleValueOf, static_cast<jdouble>(value.asDouble()));
        break;
    case Variant::Type::BOOLEAN:
        type = Bool;
        object = box(env, _booleanClass, _booleanValueOf, static_cast<jint>(value.asBool() ? JNI_TRUE : JNI_FALSE));
        break;
    case Variant::Type::STRING:
        type = UtfString;
        object = JniUtils::safeCreateJavaUTFString(value.asString());
        break;
    case Variant::Type::VECTOR:
        type = SfsArray;
        object = toSFSArrayAt(env, value.asValueVector(), depth + 1);
        break;
    case Variant::Type::MAP:
        type = SfsObject;
        object = toSFSObjctAt(env, value.asValueMap(), depth + 1);
        break;
    case Variant::Type::UNSIGNED:
    case Variant::Type::INT_KEY_MAP:
        // No SmartFox form: the entry is left out.
        return nullptr;
    }
    if (type != Null && object == nullptr) {
        // The value could not be made; leaving it out beats sending a null in its place.
        return nullptr;
    }
    jobject wrapper = wrap(env, type, object);
    if (object != nullptr) {
        env->DeleteLocalRef(object);
    }
    return wrapper;
}
