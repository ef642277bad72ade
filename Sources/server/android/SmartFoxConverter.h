// Turns the Java SmartFox client's objects into the session's records and Variant
// trees, and Variant trees into SmartFox objects. One per SmartFoxImp, which owns it;
// the classes and method ids it needs are resolved once, at construction.
//
// Java objects taken and returned are local references; the caller deletes what it
// receives. Large trees are converted level by level in local frames, so they do not
// exhaust the JNI's local reference table. A value the converter cannot use (a type it
// does not know, an object that is not what its type says, a Java exception) becomes
// none or is left out, with a log line. Engine thread only.
#pragma once

#include "server/SmartFox.h"

#include <jni.h>

#include <string>
#include <vector>

class SmartFoxImp;

class SmartFoxConverter {
public:
    // Deeper trees are not converted further.
    static constexpr int kMaxNestingDepth = 128;

    // The SmartFoxServer 2X type numbers.
    enum SFSDataType {
        Null = 0,
        Bool = 1,
        Byte = 2,
        Short = 3,
        Int = 4,
        Long = 5,
        Float = 6,
        Double = 7,
        UtfString = 8,
        BoolArray = 9,
        ByteArray = 10,
        ShortArray = 11,
        IntArray = 12,
        LongArray = 13,
        FloatArray = 14,
        DoubleArray = 15,
        UtfStringArray = 16,
        SfsArray = 17,
        SfsObject = 18,
    };

    explicit SmartFoxConverter(SmartFoxImp* imp);
    ~SmartFoxConverter();

    SmartFoxConverter(const SmartFoxConverter&) = delete;
    SmartFoxConverter& operator=(const SmartFoxConverter&) = delete;

    // False when the Java classes could not be resolved: every conversion then gives
    // defaults and empty containers.
    bool isReady() const { return _ready; }

    SmartFox::User toUser(jobject user);
    SmartFox::Room toRoom(jobject room);
    static SmartFox::DisconnectionReason toDisconnctionReason(const std::string& reason);
    static SmartFox::LogLevel toLogLevel(const std::string& name);
    // Room and user variables are not used: always none.
    static Variant toVariable(jobject variable);
    std::string toString(jstring text);
    std::vector<std::string> toStringVector(jobject list);

    VariantMap toValueMap(jobject sfsObject);
    VariantVector toValueVector(jobject sfsArray);
    Variant toValue(jobject dataWrapper);

    jobject toSFSObjct(const VariantMap& map);
    jobject toSFSArray(const VariantVector& vector);
    // Null for a value with no SmartFox form (unsigned, integer-keyed map).
    jobject toSFSDataWrapper(const Variant& value);

private:
    void resolve(JNIEnv* env);
    jclass globalClass(JNIEnv* env, const char* name, bool throughAppLoader);

    VariantMap toValueMapAt(JNIEnv* env, jobject sfsObject, int depth);
    VariantVector toValueVectorAt(JNIEnv* env, jobject sfsArray, int depth);
    Variant toValueAt(JNIEnv* env, jobject dataWrapper, int depth);
    Variant unwrap(JNIEnv* env, int type, jobject object, int depth);
    jobject toSFSObjctAt(JNIEnv* env, const VariantMap& map, int depth);
    jobject toSFSArrayAt(JNIEnv* env, const VariantVector& vector, int depth);
    jobject toSFSDataWrapperAt(JNIEnv* env, const Variant& value, int depth);
    jobject wrap(JNIEnv* env, int type, jobject object);
    jobject box(JNIEnv* env, jclass type, jmethodID valueOf, ...);

    bool _ready = false;

    jclass _sfsObjectClass = nullptr;
    jmethodID _sfsObjectInit = nullptr;
    jmethodID _sfsObjectGet = nullptr;
    jmethodID _sfsObjectPut = nullptr;
    jclass _sfsArrayClass = nullptr;
    jmethodID _sfsArrayInit = nullptr;
    jmethodID _sfsArrayGet = nullptr;
    jmethodID _sfsArrayAdd = nullptr;
    jmethodID _sfsArraySize = nullptr;
    jclass _sfsDataWrapperClass = nullptr;
    jmethodID _sfsDataWrapperGetObject = nullptr;
    jclass _listClass = nullptr;
    jmethodID _listGet = nullptr;
    jmethodID _listSize = nullptr;

    jclass _userClass = nullptr;
    jmethodID _userGetId = nullptr;
    jmethodID _userGetName = nullptr;
    jmethodID _userIsItMe = nullptr;
    jclass _roomClass = nullptr;
    jmethodID _roomGetId = nullptr;
    jmethodID _roomGetName = nullptr;
    jmethodID _roomIsGame = nullptr;

    jclass _stringClass = nullptr;
    jclass _byteArrayClass = nullptr;
    jclass _numberClass = nullptr;
    jclass _booleanClass = nullptr;
    jclass _byteClass = nullptr;
    jclass _integerClass = nullptr;
    jclass _floatClass = nullptr;
    jclass _doubleClass = nullptr;
    jmethodID _numberIntValue = nullptr;
    jmethodID _numberLongValue = nullptr;
    jmethodID _numberFloatValue = nullptr;
    jmethodID _numberDoubleValue = nullptr;
    jmethodID _booleanValue = nullptr;
    jmethodID _byteValueOf = nullptr;
    jmethodID _integerValueOf = nullptr;
    jmethodID _floatValueOf = nullptr;
    jmethodID _doubleValueOf = nullptr;
    jmethodID _booleanValueOf = nullptr;
};
