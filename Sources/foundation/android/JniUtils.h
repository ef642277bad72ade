// Conversions between Variant trees and the Java objects the Java bridges exchange:
// Bundle, JSONObject and JSONArray, boxed numbers and strings; and the JNI chores that
// every bridge shares (class lookup through the app's class loader, text to and from
// Java strings, clearing a pending Java exception, calls on the bridge's Java object).
// Static only, no state of its own.
//
// Every jobject taken or returned is a local reference (newActivityObjectRef() alone
// hands out a global one); the caller deletes what it receives. Each call works in a local frame of its own, so
// converting a large tree does not exhaust the JNI's local reference table. A Java exception raised during a conversion
// is cleared and logged, and the part that failed is left out (null, none or an empty container), never used. Any
// thread the JVM knows.
#pragma once

#include "foundation/Variant.h"

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

class JniUtils {
public:
    // Deeper trees are not converted further: a Java object may even contain itself.
    static constexpr int kMaxNestingDepth = 128;

    JniUtils() = delete;

    // The class ("a/b/C") through the engine's class loader; null (logged, no Java
    // exception left) when it cannot be found.
    static jclass loadClass(const char* className);

    // Every key of the Bundle as a string value; a null Bundle gives an empty map.
    static VariantMap bundleToValueMap(jobject bundle);
    // A new Bundle holding every entry as a string.
    static jobject valueMapToBundle(const VariantMap& map);

    // Byte, Integer, Float, Double, Boolean, String, JSONArray or JSONObject; null for
    // none, unsigned values and integer-keyed maps.
    static jobject valueToObject(const Variant& value);
    static jobject valueVectorToJsonArray(const VariantVector& vector);
    static jobject valueMapToJsonObject(const VariantMap& map);

    // By the object's class: Byte, Integer, Long (its low 32 bits), Float, Double,
    // Boolean, String, JSONArray, JSONObject; none for anything else and for null.
    static Variant objectToValue(jobject object);
    static VariantVector jsonArrayToValueVector(jobject array);
    static VariantMap jsonObjectToValueMap(jobject object);

    // A Java string from UTF-8 text, built by Java's own decoder, so characters outside
    // the Basic Multilingual Plane (emoji) arrive intact. Null when it cannot be made.
    static jstring safeCreateJavaUTFString(const std::string& text);
    // The string's UTF-8 text; "" for null.
    static std::string toStdString(jstring text);

    // When a Java exception is pending: clears it, logs "<where> -> Java exception [...]"
    // and returns true.
    static bool clearException(JNIEnv* env, const char* where);

    // ---- Calls on the Java objects the bridges hold. `caller` names the bridge's
    // operation in the log lines; a Java exception is cleared and logged, and every
    // failure answers the type's empty value ("", 0, false, null).

    // The object the activity's `getter` of `signature` hands out, as a global
    // reference; null (logged) without an environment, an activity, the getter or the
    // object.
    static jobject newActivityObjectRef(JNIEnv* env, const char* getter, const char* signature, const char* caller);
    // Deletes a local or a global reference; null is allowed.
    static void deleteLocalRef(JNIEnv* env, jobject object);
    static void deleteGlobalRef(JNIEnv* env, jobject object);
    // The method of the object's class; null (logged "<caller> -> no method [<name>]")
    // when there is none.
    static jmethodID getMethod(JNIEnv* env, jobject object, const char* name, const char* signature,
                               const char* caller);
    // A method without arguments: "()V", "()Ljava/lang/String;", "()I", "()J", "()Z",
    // or one returning an object of `signature` (a local reference).
    static void callVoidMethod(JNIEnv* env, jobject object, const char* name, const char* caller);
    static std::string callStringMethod(JNIEnv* env, jobject object, const char* name, const char* caller);
    static int callIntMethod(JNIEnv* env, jobject object, const char* name, const char* caller);
    static int64_t callLongMethod(JNIEnv* env, jobject object, const char* name, const char* caller);
    static bool callBooleanMethod(JNIEnv* env, jobject object, const char* name, const char* caller);
    static jobject callObjectMethod(JNIEnv* env, jobject object, const char* name, const char* signature,
                                    const char* caller);

    // A new String[] holding the texts; null when it cannot be made.
    static jobjectArray newStringArray(JNIEnv* env, const std::vector<std::string>& texts, const char* caller);
    // The elements of an Object[] of strings ("" for a null element); empty for null.
    static std::vector<std::string> stringArrayToVector(JNIEnv* env, jobjectArray array);
    // Every element of an Object[] through `read(env, element)`; empty for null. Each
    // element's local reference is deleted once read.
    template <typename Read>
    static auto objectArrayToVector(JNIEnv* env, jobjectArray array, Read read)
        -> std::vector<decltype(read(env, jobject()))> {
        std::vector<decltype(read(env, jobject()))> result;
        const jsize count = array != nullptr ? env->GetArrayLength(array) : 0;
        for (jsize i = 0; i < count; ++i) {
            jobject element = env->GetObjectArrayElement(array, i);
            result.push_back(read(env, element));
            deleteLocalRef(env, element);
        }
        return result;
    }

    // A local frame for one level of work: everything made inside is released when the
    // frame goes, except the one reference handed out by pop(). `where` names the caller
    // in the log line of a frame that cannot be had.
    class LocalFrame {
    public:
        static constexpr jint kCapacity = 16;

        LocalFrame(JNIEnv* env, const char* where);
        ~LocalFrame();
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;

        bool active() const { return _active; }
        // Ends the frame; `result` (made inside it) comes back as a reference of the outer one.
        jobject pop(jobject result);

    private:
        JNIEnv* _env;
        bool _active = false;
    };
};
