/*
 * Converts between Java objects and Variant values, and wraps argument-free calls on Java objects.
 * The JSON and Bundle conversions open a LocalFrame, fill a Context with the thread's environment
 * and the ids they need, and the JSON ones then walk the value with recursive helpers that count
 * the nesting depth. The java.lang ids are shared by the whole process and built under a mutex;
 * the JSON ids live for one conversion. Java exceptions are logged and cleared here instead of
 * being passed on, so callers see null, zero, an empty value or a result that lacks an entry.
 */
#include "foundation/android/JniUtils.h"

#include "engine/JniHelper.h"
#include "foundation/KVLog.h"

#include <cstdarg>
#include <cstdint>
#include <mutex>

namespace {

constexpr const char* kBundleClass = "android/os/Bundle";
constexpr const char* kJsonObjectClass = "org/json/JSONObject";
constexpr const char* kJsonArrayClass = "org/json/JSONArray";
using LocalFrame = JniUtils::LocalFrame;

// The classes of java.lang and their methods, found once: they belong to the system
// and are the same for every class loader, so global references stay right.
struct LangTypes {
    jclass stringClass = nullptr;
    jclass byteClass = nullptr;
    jclass integerClass = nullptr;
    jclass longClass = nullptr;
    jclass floatClass = nullptr;
    jclass doubleClass = nullptr;
    jclass booleanClass = nullptr;
    // The valueOf ids box a value on its way to Java and the ...Value ids unbox it on the way
    // back. Long has just the second kind: toObjectAt sends whole numbers out as Integer or Byte,
    // but a Long can still come in.
    jmethodID stringFromBytes = nullptr;
    jmethodID stringGetBytes = nullptr;
    jmethodID byteValueOf = nullptr;
    jmethodID integerValueOf = nullptr;
    jmethodID floatValueOf = nullptr;
    jmethodID doubleValueOf = nullptr;
    jmethodID booleanValueOf = nullptr;
    jmethodID byteValue = nullptr;
    jmethodID intValue = nullptr;
    jmethodID longValue = nullptr;
    jmethodID floatValue = nullptr;
    jmethodID doubleValue = nullptr;
    jmethodID booleanValue = nullptr;
    // The charset name as a ready Java string, a global reference because newString and stdString
    // pass it to Java on each conversion.
    jstring utf8 = nullptr;
};

// Local references end with the native call or frame that made them, so a class kept in a static
// has to be turned into a global one. The global reference also keeps the class loaded, which
// keeps its method ids valid.
jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (local == nullptr) {
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

bool resolve(JNIEnv* env, LangTypes& t) {
    t.stringClass = globalClass(env, "java/lang/String");
    t.byteClass = globalClass(env, "java/lang/Byte");
    t.integerClass = globalClass(env, "java/lang/Integer");
    t.longClass = globalClass(env, "java/lang/Long");
    t.floatClass = globalClass(env, "java/lang/Float");
    t.doubleClass = globalClass(env, "java/lang/Double");
    t.booleanClass = globalClass(env, "java/lang/Boolean");
    if (!t.stringClass || !t.byteClass || !t.integerClass || !t.longClass || !t.floatClass || !t.doubleClass ||
        !t.booleanClass) {
        return false;
    }
    // The constructor that takes bytes and a charset name, with getBytes as its reverse. Both go
    // through standard UTF-8, unlike JNI's own string calls, which use a modified form.
    t.stringFromBytes = env->GetMethodID(t.stringClass, "<init>", "([BLjava/lang/String;)V");
    t.stringGetBytes = env->GetMethodID(t.stringClass, "getBytes", "(Ljava/lang/String;)[B");
    t.byteValueOf = env->GetStaticMethodID(t.byteClass, "valueOf", "(B)Ljava/lang/Byte;");
    t.integerValueOf = env->GetStaticMethodID(t.integerClass, "valueOf", "(I)Ljava/lang/Integer;");
    t.floatValueOf = env->GetStaticMethodID(t.floatClass, "valueOf", "(F)Ljava/lang/Float;");
    t.doubleValueOf = env->GetStaticMethodID(t.doubleClass, "valueOf", "(D)Ljava/lang/Double;");
    t.booleanValueOf = env->GetStaticMethodID(t.booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;");
    t.byteValue = env->GetMethodID(t.byteClass, "byteValue", "()B");
    t.intValue = env->GetMethodID(t.integerClass, "intValue", "()I");
    t.longValue = env->GetMethodID(t.longClass, "longValue", "()J");
    t.floatValue = env->GetMethodID(t.floatClass, "floatValue", "()F");
    t.doubleValue = env->GetMethodID(t.doubleClass, "doubleValue", "()D");
    t.booleanValue = env->GetMethodID(t.booleanClass, "booleanValue", "()Z");
    // NewStringUTF expects modified UTF-8, but for plain ASCII such as this name the two forms are
    // the same bytes.
    jstring charset = env->NewStringUTF("UTF-8");
    if (charset != nullptr) {
        t.utf8 = static_cast<jstring>(env->NewGlobalRef(charset));
        env->DeleteLocalRef(charset);
    }
    return !env->ExceptionCheck() && t.stringFromBytes && t.stringGetBytes && t.byteValueOf && t.integerValueOf &&
           t.floatValueOf && t.doubleValueOf && t.booleanValueOf && t.byteValue && t.intValue && t.longValue &&
           t.floatValue && t.doubleValue && t.booleanValue && t.utf8;
}

// Null (logged) when the JVM cannot give them; tried again on the next call.
const LangTypes* langTypes(JNIEnv* env) {
    static std::mutex mutex;
    static LangTypes* types = nullptr;
    // Held while the table is built, so two threads making their first conversion together cannot
    // build it twice. Whatever runs below must not come back to langTypes() on the same thread,
    // because the mutex is not recursive.
    std::lock_guard<std::mutex> lock(mutex);
    if (types == nullptr) {
        auto* made = new LangTypes();
        if (resolve(env, *made)) {
            // Published once it is complete and not changed afterwards, so callers may read it
            // after the lock is released.
            types = made;
        } else {
            // The half-made global references stay: a handful, on a JVM that is failing.
            JniUtils::clearException(env, "JniUtils::langTypes()");
            KVLog("JniUtils::langTypes() -> java.lang classes not available");
            delete made;
        }
    }
    return types;
}

// One conversion's view of the JSON classes, looked up through the app's class loader.
// The references belong to the caller's local frame.
struct JsonTypes {
    jclass objectClass = nullptr;
    jclass arrayClass = nullptr;
    jmethodID objectInit = nullptr;
    jmethodID objectPut = nullptr;
    jmethodID objectNames = nullptr;
    jmethodID objectGet = nullptr;
    jmethodID arrayInit = nullptr;
    jmethodID arrayPut = nullptr;
    jmethodID arrayLength = nullptr;
    jmethodID arrayGet = nullptr;
    jmethodID arrayOptString = nullptr;
};

// Good for one conversion on one thread: env belongs to the current thread and the classes in json
// to the open local frame. Only lang outlives it, so a Context must not be stored or handed to
// another thread.
struct Context {
    JNIEnv* env = nullptr;
    const LangTypes* lang = nullptr;
    JsonTypes json;
};

bool resolveJson(Context& c, const char* where) {
    JNIEnv* env = c.env;
    JsonTypes& j = c.json;
    j.objectClass = JniUtils::loadClass(kJsonObjectClass);
    j.arrayClass = JniUtils::loadClass(kJsonArrayClass);
    // loadClass has already logged the missing class, so nothing is added here.
    if (j.objectClass == nullptr || j.arrayClass == nullptr) {
        return false;
    }
    j.objectInit = env->GetMethodID(j.objectClass, "<init>", "()V");
    j.objectPut = env->GetMethodID(j.objectClass, "put", "(Ljava/lang/String;Ljava/lang/Object;)Lorg/json/JSONObject;");
    j.objectNames = env->GetMethodID(j.objectClass, "names", "()Lorg/json/JSONArray;");
    j.objectGet = env->GetMethodID(j.objectClass, "get", "(Ljava/lang/String;)Ljava/lang/Object;");
    j.arrayInit = env->GetMethodID(j.arrayClass, "<init>", "()V");
    j.arrayPut = env->GetMethodID(j.arrayClass, "put", "(Ljava/lang/Object;)Lorg/json/JSONArray;");
    j.arrayLength = env->GetMethodID(j.arrayClass, "length", "()I");
    j.arrayGet = env->GetMethodID(j.arrayClass, "get", "(I)Ljava/lang/Object;");
    j.arrayOptString = env->GetMethodID(j.arrayClass, "optString", "(I)Ljava/lang/String;");
    // A failed GetMethodID returns null and also leaves an exception pending, which has to be
    // cleared before the caller makes further JNI calls.
    if (JniUtils::clearException(env, where)) {
        return false;
    }
    return j.objectInit && j.objectPut && j.objectNames && j.objectGet && j.arrayInit && j.arrayPut && j.arrayLength &&
           j.arrayGet && j.arrayOptString;
}

// The environment and the classes for one conversion, inside the caller's frame.
bool makeContext(Context& c, JNIEnv* env, const char* where, bool withJson) {
    c.env = env;
    c.lang = env != nullptr ? langTypes(env) : nullptr;
    if (c.lang == nullptr) {
        return false;
    }
    return !withJson || resolveJson(c, where);
}

// The outermost container has depth 0 and each container inside adds one, so kMaxNestingDepth + 1
// levels get through. The limit bounds both the native recursion and the number of local frames
// open at once. Only containers are tested; plain values inside the deepest allowed one still
// convert.
bool depthAllowed(int depth, const char* where) {
    if (depth <= JniUtils::kMaxNestingDepth) {
        return true;
    }
    KVLog("%s -> nesting deeper than %d, left out", where, JniUtils::kMaxNestingDepth);
    return false;
}

// Builds the string from a byte array because NewStringUTF reads modified UTF-8, where an emoji is
// six bytes instead of the usual four and a zero byte ends the text. The result is a local
// reference that the caller releases, or null with the exception already cleared.
jstring newString(const Context& c, const std::string& text) {
    JNIEnv* env = c.env;
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(length);
    if (bytes == nullptr) {
        JniUtils::clearException(env, "JniUtils::safeCreateJavaUTFString()");
        return nullptr;
    }
    // An empty text skips the copy but still goes through the constructor, so it becomes an empty
    // Java string and not null.
    if (length > 0) {
        env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    }
    auto result =
        static_cast<jstring>(env->NewObject(c.lang->stringClass, c.lang->stringFromBytes, bytes, c.lang->utf8));
    // DeleteLocalRef is one of the few JNI calls allowed while an exception is pending, so the
    // array can be released ahead of the check and both ways out are covered.
    env->DeleteLocalRef(bytes);
    if (JniUtils::clearException(env, "JniUtils::safeCreateJavaUTFString()")) {
        return nullptr;
    }
    return result;
}

// Null and a failed conversion both give an empty string. A caller that must tell null apart has
// to test the reference first.
std::string stdString(const Context& c, jstring text) {
    if (text == nullptr) {
        return std::string();
    }
    JNIEnv* env = c.env;
    auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, c.lang->stringGetBytes, c.lang->utf8));
    if (JniUtils::clearException(env, "JniUtils::toStdString()") || bytes == nullptr) {
        return std::string();
    }
    // The size comes from the Java array and not from a terminator, so zero characters inside the
    // text survive.
    std::string result(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
    if (!result.empty()) {
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(&result[0]));
    }
    env->DeleteLocalRef(bytes);
    return result;
}

// The arguments pass through C varargs, which widen a byte or boolean to int and a float to
// double. Callers therefore cast to jint or jdouble where the Java parameter is narrower, and the
// JNI side narrows the value again according to the method's signature.
jobject box(const Context& c, jclass type, jmethodID valueOf, ...) {
    va_list args;
    va_start(args, valueOf);
    jobject result = c.env->CallStaticObjectMethodV(type, valueOf, args);
    va_end(args);
    if (JniUtils::clearException(c.env, "JniUtils::valueToObject()")) {
        return nullptr;
    }
    return result;
}

// Declared ahead because it and the two container helpers below call each other, one depth step
// per container.
jobject toObjectAt(const Context& c, const Variant& value, int depth);

jobject toJsonArrayAt(const Context& c, const VariantVector& vector, int depth) {
    JNIEnv* env = c.env;
    // A frame for each level, so leaving by any return frees that level's references. Only the
    // finished array is carried out, by pop() at the end.
    LocalFrame frame(env, "JniUtils::valueVectorToJsonArray()");
    if (!frame.active() || !depthAllowed(depth, "JniUtils::valueVectorToJsonArray()")) {
        return nullptr;
    }
    jobject array = env->NewObject(c.json.arrayClass, c.json.arrayInit);
    if (JniUtils::clearException(env, "JniUtils::valueVectorToJsonArray()") || array == nullptr) {
        return nullptr;
    }
    for (const Variant& element : vector) {
        // An element without a Java form (none, an unsupported type, nested too deep) comes back
        // as null and is put as null, so the elements after it keep their index.
        jobject item = toObjectAt(c, element, depth + 1);
        jobject self = env->CallObjectMethod(array, c.json.arrayPut, item);
        JniUtils::clearException(env, "JniUtils::valueVectorToJsonArray()");
        // put() answers the array itself as a new local reference. Without deleting it and the
        // item on each pass, a long vector would pile up references until the frame closes.
        if (self != nullptr) {
            env->DeleteLocalRef(self);
        }
        if (item != nullptr) {
            env->DeleteLocalRef(item);
        }
    }
    return frame.pop(array);
}

jobject toJsonObjectAt(const Context& c, const VariantMap& map, int depth) {
    JNIEnv* env = c.env;
    LocalFrame frame(env, "JniUtils::valueMapToJsonObject()");
    if (!frame.active() || !depthAllowed(depth, "JniUtils::valueMapToJsonObject()")) {
        return nullptr;
    }
    jobject object = env->NewObject(c.json.objectClass, c.json.objectInit);
    if (JniUtils::clearException(env, "JniUtils::valueMapToJsonObject()") || object == nullptr) {
        return nullptr;
    }
    for (const auto& entry : map) {
        jstring key = newString(c, entry.first);
        // newString has cleared its own exception, so the loop can go on; the map loses just this
        // entry.
        if (key == nullptr) {
            continue;
        }
        // A null item removes the key in JSONObject.put(), so an entry without a Java form is
        // missing from the object, whereas an array keeps a null in its place.
        jobject item = toObjectAt(c, entry.second, depth + 1);
        jobject self = env->CallObjectMethod(object, c.json.objectPut, key, item);
        // A number JSON cannot hold (NaN, infinity) is refused by put(): that entry is left out.
        JniUtils::clearException(env, "JniUtils::valueMapToJsonObject()");
        if (self != nullptr) {
            env->DeleteLocalRef(self);
        }
        if (item != nullptr) {
            env->DeleteLocalRef(item);
        }
        env->DeleteLocalRef(key);
    }
    return frame.pop(object);
}

// The result is a local reference in the caller's frame, or null. Scalars ignore depth; a
// container passes it on unchanged because its own helper checks it and adds one for its children.
jobject toObjectAt(const Context& c, const Variant& value, int depth) {
    const LangTypes& t = *c.lang;
    switch (value.getType()) {
    // 200 travels as the signed Java byte -56, and toValueAt turns that back into 200.
    case Variant::Type::BYTE:
        // The byte itself: its truth would turn 200 into 1.
        return box(c, t.byteClass, t.byteValueOf, static_cast<jbyte>(value.asByte()));
    case Variant::Type::INTEGER:
        return box(c, t.integerClass, t.integerValueOf, static_cast<jint>(value.asInt()));
    case Variant::Type::FLOAT:
        // The cast states the type the value has after varargs promotion; valueOf still receives a
        // Java float.
        return box(c, t.floatClass, t.floatValueOf, static_cast<jdouble>(value.asFloat()));
    case Variant::Type::DOUBLE:
        return box(c, t.doubleClass, t.doubleValueOf, static_cast<jdouble>(value.asDouble()));
    case Variant::Type::BOOLEAN:
        return box(c, t.booleanClass, t.booleanValueOf, static_cast<jint>(value.asBool() ? JNI_TRUE : JNI_FALSE));
    case Variant::Type::STRING:
        return newString(c, value.asString());
    case Variant::Type::VECTOR:
        return toJsonArrayAt(c, value.asValueVector(), depth);
    case Variant::Type::MAP:
        return toJsonObjectAt(c, value.asValueMap(), depth);
    // Written out instead of a default, so a compiler that checks switches over enums can point
    // here when a new type is added.
    case Variant::Type::NONE:
    case Variant::Type::UNSIGNED:
    case Variant::Type::INT_KEY_MAP:
        break;
    }
    return nullptr;
}

Variant toValueAt(const Context& c, jobject object, int depth);

// The vector is native data, so nothing has to leave the frame and the destructor alone releases
// it. Null, an empty array, a failed length() and too deep a nesting all give an empty vector.
VariantVector toVectorAt(const Context& c, jobject array, int depth) {
    VariantVector vector;
    JNIEnv* env = c.env;
    LocalFrame frame(env, "JniUtils::jsonArrayToValueVector()");
    if (array == nullptr || !frame.active() || !depthAllowed(depth, "JniUtils::jsonArrayToValueVector()")) {
        return vector;
    }
    const jint length = env->CallIntMethod(array, c.json.arrayLength);
    if (JniUtils::clearException(env, "JniUtils::jsonArrayToValueVector()") || length <= 0) {
        return vector;
    }
    vector.reserve(static_cast<size_t>(length));
    for (jint i = 0; i < length; ++i) {
        jobject item = env->CallObjectMethod(array, c.json.arrayGet, i);
        // A null element makes get() throw: it stays in its place as none.
        if (JniUtils::clearException(env, "JniUtils::jsonArrayToValueVector()")) {
            vector.emplace_back();
            continue;
        }
        vector.push_back(toValueAt(c, item, depth + 1));
        if (item != nullptr) {
            env->DeleteLocalRef(item);
        }
    }
    return vector;
}

VariantMap toMapAt(const Context& c, jobject object, int depth) {
    VariantMap map;
    JNIEnv* env = c.env;
    LocalFrame frame(env, "JniUtils::jsonObjectToValueMap()");
    if (object == nullptr || !frame.active() || !depthAllowed(depth, "JniUtils::jsonObjectToValueMap()")) {
        return map;
    }
    // names() answers null, not an empty array, for an object without entries; that is the
    // ordinary way to an empty map.
    jobject names = env->CallObjectMethod(object, c.json.objectNames);
    if (JniUtils::clearException(env, "JniUtils::jsonObjectToValueMap()") || names == nullptr) {
        return map;
    }
    const jint count = env->CallIntMethod(names, c.json.arrayLength);
    if (JniUtils::clearException(env, "JniUtils::jsonObjectToValueMap()")) {
        return map;
    }
    for (jint i = 0; i < count; ++i) {
        auto name = static_cast<jstring>(env->CallObjectMethod(names, c.json.arrayOptString, i));
        if (JniUtils::clearException(env, "JniUtils::jsonObjectToValueMap()") || name == nullptr) {
            continue;
        }
        // The reference to the value stays valid while stdString makes further calls below; it is
        // released at the end of the pass, so the size of the object does not add to the frame.
        jobject item = env->CallObjectMethod(object, c.json.objectGet, name);
        // If get() throws, the key is left out altogether. A JSON null does not throw: it arrives
        // as the JSONObject.NULL object, and the key is kept with a none value.
        if (!JniUtils::clearException(env, "JniUtils::jsonObjectToValueMap()")) {
            map[stdString(c, name)] = toValueAt(c, item, depth + 1);
        }
        if (item != nullptr) {
            env->DeleteLocalRef(item);
        }
        env->DeleteLocalRef(name);
    }
    return map;
}

// Picks the Variant type by the object's class. The java.lang types tested here are final and
// unrelated, so at most one test matches and their order does not matter. A class that is not
// listed, such as Short or JSONObject.NULL, falls through and gives none.
Variant toValueAt(const Context& c, jobject object, int depth) {
    if (object == nullptr) {
        return Variant();
    }
    JNIEnv* env = c.env;
    const LangTypes& t = *c.lang;
    const char* where = "JniUtils::objectToValue()";
    Variant result;
    if (env->IsInstanceOf(object, t.stringClass)) {
        result = Variant(stdString(c, static_cast<jstring>(object)));
    } else if (env->IsInstanceOf(object, t.integerClass)) {
        result = Variant(static_cast<int>(env->CallIntMethod(object, t.intValue)));
    } else if (env->IsInstanceOf(object, t.longClass)) {
        // A Long keeps its low 32 bits: 4294967301, which is 2^32 + 5, becomes 5, and 4294967295
        // becomes -1. Going through unsigned types makes the cut explicit before the sign is read
        // again.
        const auto wide = static_cast<uint64_t>(env->CallLongMethod(object, t.longValue));
        result = Variant(static_cast<int>(static_cast<uint32_t>(wide)));
    } else if (env->IsInstanceOf(object, t.byteClass)) {
        result = Variant(static_cast<unsigned char>(env->CallByteMethod(object, t.byteValue)));
    } else if (env->IsInstanceOf(object, t.floatClass)) {
        result = Variant(static_cast<float>(env->CallFloatMethod(object, t.floatValue)));
    } else if (env->IsInstanceOf(object, t.doubleClass)) {
        result = Variant(static_cast<double>(env->CallDoubleMethod(object, t.doubleValue)));
    } else if (env->IsInstanceOf(object, t.booleanClass)) {
        result = Variant(env->CallBooleanMethod(object, t.booleanValue) == JNI_TRUE);
    } else if (env->IsInstanceOf(object, c.json.arrayClass)) {
        // Returned directly because the container helpers clear their own exceptions; the check
        // below is for the unboxing calls.
        return Variant(toVectorAt(c, object, depth));
    } else if (env->IsInstanceOf(object, c.json.objectClass)) {
        return Variant(toMapAt(c, object, depth));
    }
    // One check serves all the unboxing branches. After an exception the value read is
    // meaningless, so none is returned in place of result.
    if (JniUtils::clearException(env, where)) {
        return Variant();
    }
    return result;
}

// A JNIEnv belongs to one thread, so the public conversions ask for it on each call and do not
// keep it.
JNIEnv* environment() { return engine::JniHelper::getEnv(); }

// A method without arguments answering a primitive, made by `call(id)`; the type's
// zero when the method is missing or throws.
template <typename T, typename Call>
T callPrimitive(JNIEnv* env, jobject object, const char* name, const char* signature, const char* caller, Call call) {
    jmethodID id = JniUtils::getMethod(env, object, name, signature, caller);
    if (id == nullptr) {
        return T();
    }
    const T value = call(id);
    // The value of a call that threw is undefined and must be dropped. The caller cannot tell this
    // zero from a real one; only the log shows the difference.
    return JniUtils::clearException(env, caller) ? T() : value;
}

} // namespace

// A null env leaves the frame inactive without a log line, so callers may pass one on and test
// active() once. If the JVM refuses the frame, an OutOfMemoryError is pending and is cleared here.
JniUtils::LocalFrame::LocalFrame(JNIEnv* env, const char* where) : _env(env) {
    _active = env != nullptr && env->PushLocalFrame(kCapacity) == 0;
    if (env != nullptr && !_active) {
        clearException(env, where);
    }
}

// Frees every local reference made since the constructor, which is what lets the conversions
// return early without deleting each one.
JniUtils::LocalFrame::~LocalFrame() {
    if (_active) {
        _env->PopLocalFrame(nullptr);
    }
}

// Closes the frame and gives back a new local reference to result, valid in the enclosing frame;
// the one passed in is dead afterwards. A null result still closes the frame and returns null.
jobject JniUtils::LocalFrame::pop(jobject result) {
    if (!_active) {
        return nullptr;
    }
    // Cleared first so that the destructor does not pop a second time, which would close the
    // caller's frame.
    _active = false;
    return _env->PopLocalFrame(result);
}

// True means an exception was pending and is now gone, so callers can use it directly as their
// failure test. With nothing pending it costs a single check.
bool JniUtils::clearException(JNIEnv* env, const char* where) {
    if (env == nullptr || !env->ExceptionCheck()) {
        return false;
    }
    // The reference has to be taken before the exception is cleared, and the clearing has to come
    // before toString(), because Java methods may not be called while an exception is pending.
    jthrowable error = env->ExceptionOccurred();
    env->ExceptionClear();
    std::string text = "unknown";
    if (error != nullptr) {
        jclass throwableClass = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
        auto description = toString ? static_cast<jstring>(env->CallObjectMethod(error, toString)) : nullptr;
        // If toString() itself throws, that second exception is dropped and the text stays
        // "unknown".
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (description != nullptr) {
            // Uses the engine's helper and not stdString or toStdString: those need langTypes(),
            // which calls this function with its mutex held when the lookup fails.
            text = engine::JniHelper::jstring2string(description);
        }
        // Deleted one by one because some callers, such as the bridge calls below, have no frame
        // of their own.
        if (description != nullptr)
            env->DeleteLocalRef(description);
        if (throwableClass != nullptr)
            env->DeleteLocalRef(throwableClass);
        env->DeleteLocalRef(error);
    }
    KVLog("%s -> Java exception [%s]", where, text.c_str());
    return true;
}

// The callers in this file run inside a LocalFrame and leave the class reference to it.
jclass JniUtils::loadClass(const char* className) {
    jclass found = engine::JniHelper::findClass(className);
    if (found == nullptr) {
        // The helper has already cleared the loader's exception.
        KVLog("getClassID() -> Classloader failed to find class of %s", className ? className : "(null)");
    }
    return found;
}

jstring JniUtils::safeCreateJavaUTFString(const std::string& text) {
    Context c;
    // No frame is needed: without the JSON classes makeContext leaves no local references behind,
    // and newString releases its byte array. The string returned is the caller's to delete.
    if (!makeContext(c, environment(), "JniUtils::safeCreateJavaUTFString()", false)) {
        return nullptr;
    }
    return newString(c, text);
}

std::string JniUtils::toStdString(jstring text) {
    if (text == nullptr) {
        return std::string();
    }
    Context c;
    if (!makeContext(c, environment(), "JniUtils::toStdString()", false)) {
        return std::string();
    }
    return stdString(c, text);
}

VariantMap JniUtils::bundleToValueMap(jobject bundle) {
    VariantMap map;
    // A null bundle gives a null env, then an inactive frame, and so an empty map by the same way
    // out as any other failure.
    JNIEnv* env = bundle != nullptr ? environment() : nullptr;
    const char* where = "JniUtils::bundleToValueMap()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, false)) {
        return map;
    }
    jclass bundleClass = loadClass(kBundleClass);
    // Set is a system class, so plain FindClass finds it on any thread.
    jclass setClass = env->FindClass("java/util/Set");
    jmethodID keySet = bundleClass ? env->GetMethodID(bundleClass, "keySet", "()Ljava/util/Set;") : nullptr;
    jmethodID getString =
        bundleClass ? env->GetMethodID(bundleClass, "getString", "(Ljava/lang/String;)Ljava/lang/String;") : nullptr;
    jmethodID toArray = setClass ? env->GetMethodID(setClass, "toArray", "()[Ljava/lang/Object;") : nullptr;
    if (clearException(env, where) || !keySet || !getString || !toArray) {
        return map;
    }
    jobject keys = env->CallObjectMethod(bundle, keySet);
    if (clearException(env, where) || keys == nullptr) {
        return map;
    }
    // Copies the key set into an array, so the loop needs one indexed read per key instead of two
    // Java calls on an iterator.
    auto array = static_cast<jobjectArray>(env->CallObjectMethod(keys, toArray));
    if (clearException(env, where) || array == nullptr) {
        return map;
    }
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto key = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        if (key == nullptr) {
            continue;
        }
        // Bundle.getString() answers null for a value that is not a string, and stdString makes
        // that empty: a bundle holding the int 5 under "count" gives "count" with an empty text,
        // not "5".
        auto text = static_cast<jstring>(env->CallObjectMethod(bundle, getString, key));
        if (!clearException(env, where)) {
            map[stdString(c, key)] = Variant(stdString(c, text));
        }
        if (text != nullptr) {
            env->DeleteLocalRef(text);
        }
        env->DeleteLocalRef(key);
    }
    return map;
}

// Every value is stored as a string through asString(), so types do not survive the trip:
// bundleToValueMap reads them all back as strings.
jobject JniUtils::valueMapToBundle(const VariantMap& map) {
    JNIEnv* env = environment();
    const char* where = "JniUtils::valueMapToBundle()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, false)) {
        return nullptr;
    }
    jclass bundleClass = loadClass(kBundleClass);
    jmethodID init = bundleClass ? env->GetMethodID(bundleClass, "<init>", "()V") : nullptr;
    jmethodID putString =
        bundleClass ? env->GetMethodID(bundleClass, "putString", "(Ljava/lang/String;Ljava/lang/String;)V") : nullptr;
    if (clearException(env, where) || !init || !putString) {
        return nullptr;
    }
    jobject bundle = env->NewObject(bundleClass, init);
    if (clearException(env, where) || bundle == nullptr) {
        return nullptr;
    }
    for (const auto& entry : map) {
        jstring key = newString(c, entry.first);
        jstring text = newString(c, entry.second.asString());
        // An entry goes in only when both strings were made; otherwise it is skipped and the rest
        // of the map still follows.
        if (key != nullptr && text != nullptr) {
            env->CallVoidMethod(bundle, putString, key, text);
            clearException(env, where);
        }
        if (text != nullptr)
            env->DeleteLocalRef(text);
        if (key != nullptr)
            env->DeleteLocalRef(key);
    }
    return frame.pop(bundle);
}

jobject JniUtils::valueToObject(const Variant& value) {
    JNIEnv* env = environment();
    const char* where = "JniUtils::valueToObject()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, true)) {
        return nullptr;
    }
    // Null stands for a none value as well as for a failure. A container crosses two frames, its
    // helper's and this one, and each pop moves the reference one level out until it belongs to
    // the caller.
    return frame.pop(toObjectAt(c, value, 0));
}

jobject JniUtils::valueVectorToJsonArray(const VariantVector& vector) {
    JNIEnv* env = environment();
    const char* where = "JniUtils::valueVectorToJsonArray()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, true)) {
        return nullptr;
    }
    return frame.pop(toJsonArrayAt(c, vector, 0));
}

jobject JniUtils::valueMapToJsonObject(const VariantMap& map) {
    JNIEnv* env = environment();
    const char* where = "JniUtils::valueMapToJsonObject()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, true)) {
        return nullptr;
    }
    return frame.pop(toJsonObjectAt(c, map, 0));
}

Variant JniUtils::objectToValue(jobject object) {
    if (object == nullptr) {
        return Variant();
    }
    JNIEnv* env = environment();
    const char* where = "JniUtils::objectToValue()";
    LocalFrame frame(env, where);
    Context c;
    // The JSON classes are needed even for a plain string or number, since toValueAt may compare
    // the object with them.
    if (!frame.active() || !makeContext(c, env, where, true)) {
        return Variant();
    }
    return toValueAt(c, object, 0);
}

VariantVector JniUtils::jsonArrayToValueVector(jobject array) {
    if (array == nullptr) {
        return VariantVector();
    }
    JNIEnv* env = environment();
    const char* where = "JniUtils::jsonArrayToValueVector()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, true)) {
        return VariantVector();
    }
    // The object is taken to be a JSONArray without a test; calling its methods on another class
    // is undefined in JNI. Use objectToValue when the type is not known.
    return toVectorAt(c, array, 0);
}

VariantMap JniUtils::jsonObjectToValueMap(jobject object) {
    if (object == nullptr) {
        return VariantMap();
    }
    JNIEnv* env = environment();
    const char* where = "JniUtils::jsonObjectToValueMap()";
    LocalFrame frame(env, where);
    Context c;
    if (!frame.active() || !makeContext(c, env, where, true)) {
        return VariantMap();
    }
    // As with arrays, the object must really be a JSONObject.
    return toMapAt(c, object, 0);
}

// ---- Calls on the bridges' Java objects

jobject JniUtils::newActivityObjectRef(JNIEnv* env, const char* getter, const char* signature, const char* caller) {
    jobject activity = engine::JniHelper::getActivity();
    if (env == nullptr || activity == nullptr) {
        KVLog("%s -> no Java activity", caller);
        return nullptr;
    }
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID id = env->GetMethodID(activityClass, getter, signature);
    deleteLocalRef(env, activityClass);
    if (clearException(env, caller) || id == nullptr) {
        KVLog("%s -> the activity has no [%s]", caller, getter);
        return nullptr;
    }
    jobject object = env->CallObjectMethod(activity, id);
    if (clearException(env, caller) || object == nullptr) {
        KVLog("%s -> no object from [%s]", caller, getter);
        return nullptr;
    }
    jobject global = env->NewGlobalRef(object);
    env->DeleteLocalRef(object);
    return global;
}

// env is touched only when there is something to delete, so results of failed lookups can be
// passed straight in.
void JniUtils::deleteLocalRef(JNIEnv* env, jobject object) {
    if (object != nullptr) {
        env->DeleteLocalRef(object);
    }
}

// With a null env nothing is released and the reference stays alive.
void JniUtils::deleteGlobalRef(JNIEnv* env, jobject object) {
    if (env != nullptr && object != nullptr) {
        env->DeleteGlobalRef(object);
    }
}

// The object must not be null, because its class is asked for at once. The id is looked up by the
// object's actual class on each call and not cached, so one function serves every bridge.
jmethodID JniUtils::getMethod(JNIEnv* env, jobject object, const char* name, const char* signature,
                              const char* caller) {
    jclass objectClass = env->GetObjectClass(object);
    jmethodID id = objectClass != nullptr ? env->GetMethodID(objectClass, name, signature) : nullptr;
    // The id outlives this reference: it stays valid while the class is loaded, and the object
    // itself keeps it loaded.
    deleteLocalRef(env, objectClass);
    if (clearException(env, caller) || id == nullptr) {
        KVLog("%s -> no method [%s]", caller, name);
        return nullptr;
    }
    return id;
}

void JniUtils::callVoidMethod(JNIEnv* env, jobject object, const char* name, const char* caller) {
    if (jmethodID id = getMethod(env, object, name, "()V", caller)) {
        env->CallVoidMethod(object, id);
        clearException(env, caller);
    }
}

// A missing method, an exception and a Java null all end as an empty string. env must be the
// current thread's own, since toStdString fetches its environment itself and reads the same local
// reference.
std::string JniUtils::callStringMethod(JNIEnv* env, jobject object, const char* name, const char* caller) {
    auto text = static_cast<jstring>(callObjectMethod(env, object, name, "()Ljava/lang/String;", caller));
    std::string result = toStdString(text);
    deleteLocalRef(env, text);
    return result;
}

int JniUtils::callIntMethod(JNIEnv* env, jobject object, const char* name, const char* caller) {
    return callPrimitive<int>(env, object, name, "()I", caller,
                              [&](jmethodID id) { return static_cast<int>(env->CallIntMethod(object, id)); });
}

int64_t JniUtils::callLongMethod(JNIEnv* env, jobject object, const char* name, const char* caller) {
    return callPrimitive<int64_t>(env, object, name, "()J", caller,
                                  [&](jmethodID id) { return static_cast<int64_t>(env->CallLongMethod(object, id)); });
}

bool JniUtils::callBooleanMethod(JNIEnv* env, jobject object, const char* name, const char* caller) {
    return callPrimitive<bool>(env, object, name, "()Z", caller,
                               [&](jmethodID id) { return env->CallBooleanMethod(object, id) == JNI_TRUE; });
}

// The signature may name any object result but no parameters. The caller owns the local reference
// that comes back; null covers a missing method, an exception and a Java null.
jobject JniUtils::callObjectMethod(JNIEnv* env, jobject object, const char* name, const char* signature,
                                   const char* caller) {
    jmethodID id = getMethod(env, object, name, signature, caller);
    if (id == nullptr) {
        return nullptr;
    }
    jobject result = env->CallObjectMethod(object, id);
    if (clearException(env, caller)) {
        deleteLocalRef(env, result);
        return nullptr;
    }
    return result;
}

// Returns a local reference for the caller to delete, or null if the array cannot be made. An
// empty list gives an array of length zero, not null.
jobjectArray JniUtils::newStringArray(JNIEnv* env, const std::vector<std::string>& texts, const char* caller) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array =
        stringClass != nullptr ? env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr) : nullptr;
    deleteLocalRef(env, stringClass);
    if (clearException(env, caller) || array == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring text = safeCreateJavaUTFString(texts[i]);
        // The array holds its own reference, so the local one can go at once and a long list does
        // not pile them up. A text that could not be converted is set as null, which keeps the
        // other indexes in line with texts.
        env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
        deleteLocalRef(env, text);
    }
    return array;
}

std::vector<std::string> JniUtils::stringArrayToVector(JNIEnv* env, jobjectArray array) {
    // The lambda ignores the env it is given because toStdString asks for the thread's own; a null
    // element passed to it becomes an empty string.
    return objectArrayToVector(env, array,
                               [](JNIEnv*, jobject element) { return toStdString(static_cast<jstring>(element)); });
}
