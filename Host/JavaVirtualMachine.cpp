/*
 * Starts a JVM inside this process and wraps the JNI calls made to it. Each call asks for the
 * calling thread's environment, looks up class and method by name, runs the method and checks for
 * a Java exception, which is printed, cleared and turned into null, false or a fallback. Calls
 * therefore need create() to have succeeded and a thread the JVM knows. Objects come back as local
 * references, which the caller deletes.
 */
#include "JavaVirtualMachine.h"

#include <cstdarg>
#include <cstdio>
#include <initializer_list>

JavaVirtualMachine::~JavaVirtualMachine() { destroy(); }

bool JavaVirtualMachine::create(const std::string& classPath, const std::vector<std::string>& options) {
    // A second call keeps the running JVM and ignores its arguments.
    if (_vm != nullptr) {
        return true;
    }
    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + classPath);
    texts.insert(texts.end(), options.begin(), options.end());
    // The options hold bare pointers into the strings of texts, so that list must be complete
    // before the pointers are taken and must outlive JNI_CreateJavaVM. A later push_back could
    // move the strings and leave the pointers dangling.
    std::vector<JavaVMOption> jvmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        jvmOptions[i].optionString = &texts[i][0];
        jvmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    // An option the JVM does not know makes the start fail instead of being passed over.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        std::fprintf(stderr, "JavaVirtualMachine::create() -> the JVM did not start [%d]\n", static_cast<int>(status));
        return false;
    }
    // Set only after success, so a failed start leaves the object as it was and env() keeps
    // returning null.
    _vm = vm;
    return true;
}

void JavaVirtualMachine::destroy() {
    if (_vm == nullptr) {
        return;
    }
    // Waits until no other non-daemon Java thread is running, so such a thread can hold up the
    // host's exit.
    _vm->DestroyJavaVM();
    _vm = nullptr;
}

JNIEnv* JavaVirtualMachine::env() const {
    if (_vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    // GetEnv answers for the calling thread and fails on one that is not attached to the JVM;
    // nothing here attaches it. The version is the least one the caller needs, below the 1.8 asked
    // for at the start.
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return env;
}

// True means that there was an exception, so callers treat it as failure. It has to run after a
// call into Java, because most JNI functions must not be called while an exception is pending.
bool JavaVirtualMachine::reportException(const char* what) const {
    JNIEnv* e = env();
    if (e == nullptr || !e->ExceptionCheck()) {
        return false;
    }
    std::fprintf(stderr, "JavaVirtualMachine -> Java exception in [%s]\n", what);
    e->ExceptionDescribe(); // prints and clears
    e->ExceptionClear();
    return true;
}

jmethodID JavaVirtualMachine::staticMethod(const char* className, const char* method, const char* signature,
                                           jclass& classID) const {
    // Null on every failing path. On success the class is a local reference that the caller must
    // delete.
    classID = nullptr;
    JNIEnv* e = env();
    if (e == nullptr) {
        std::fprintf(stderr, "JavaVirtualMachine -> no JVM on this thread [%s.%s]\n", className, method);
        return nullptr;
    }
    classID = e->FindClass(className);
    // A failed lookup leaves a Java exception pending, which has to be cleared before the next JNI
    // call. Class names take slashes, as in "java/lang/String".
    if (classID == nullptr) {
        reportException(className);
        return nullptr;
    }
    jmethodID id = e->GetStaticMethodID(classID, method, signature);
    if (id == nullptr) {
        reportException(method);
        e->DeleteLocalRef(classID);
        classID = nullptr;
    }
    return id;
}

jobject JavaVirtualMachine::callStaticObject(const char* className, const char* method, const char* signature,
                                             ...) const {
    jclass classID = nullptr;
    jmethodID id = staticMethod(className, method, signature, classID);
    if (id == nullptr) {
        return nullptr;
    }
    // Not null here: staticMethod() has just found the environment on this same thread.
    JNIEnv* e = env();
    // The arguments are passed on unchecked, so their number and types must match the signature:
    // "([B)Ljava/lang/String;" needs exactly one jbyteArray.
    va_list args;
    va_start(args, signature);
    jobject result = e->CallStaticObjectMethodV(classID, id, args);
    va_end(args);
    // DeleteLocalRef is one of the few JNI functions allowed while an exception is pending, so it
    // may come before the check.
    e->DeleteLocalRef(classID);
    // After an exception the returned value means nothing and is dropped.
    if (reportException(method)) {
        return nullptr;
    }
    return result;
}

bool JavaVirtualMachine::callStaticVoid(const char* className, const char* method, const char* signature, ...) const {
    jclass classID = nullptr;
    jmethodID id = staticMethod(className, method, signature, classID);
    if (id == nullptr) {
        return false;
    }
    JNIEnv* e = env();
    va_list args;
    va_start(args, signature);
    e->CallStaticVoidMethodV(classID, id, args);
    va_end(args);
    e->DeleteLocalRef(classID);
    return !reportException(method);
}

// The fallback comes first because variable arguments must be last. A caller can tell a failure
// from a real result only if the method never returns the fallback itself.
int JavaVirtualMachine::callStaticInt(int fallback, const char* className, const char* method, const char* signature,
                                      ...) const {
    jclass classID = nullptr;
    jmethodID id = staticMethod(className, method, signature, classID);
    if (id == nullptr) {
        return fallback;
    }
    JNIEnv* e = env();
    va_list args;
    va_start(args, signature);
    const jint result = e->CallStaticIntMethodV(classID, id, args);
    va_end(args);
    e->DeleteLocalRef(classID);
    return reportException(method) ? fallback : static_cast<int>(result);
}

bool JavaVirtualMachine::callVoid(jobject object, const char* method, const char* signature, ...) const {
    JNIEnv* e = env();
    if (e == nullptr || object == nullptr) {
        std::fprintf(stderr, "JavaVirtualMachine -> no JVM or no object [%s]\n", method);
        return false;
    }
    // The object's own runtime class is searched, and GetMethodID also finds methods it inherits.
    jclass classID = e->GetObjectClass(object);
    jmethodID id = e->GetMethodID(classID, method, signature);
    // A method ID is not a reference and stays valid while its class is loaded, which the object
    // ensures.
    e->DeleteLocalRef(classID);
    if (id == nullptr) {
        reportException(method);
        return false;
    }
    va_list args;
    va_start(args, signature);
    e->CallVoidMethodV(object, id, args);
    va_end(args);
    return !reportException(method);
}

jobject JavaVirtualMachine::newObject(const char* className) const {
    JNIEnv* e = env();
    if (e == nullptr) {
        return nullptr;
    }
    jclass classID = e->FindClass(className);
    if (classID == nullptr) {
        reportException(className);
        return nullptr;
    }
    jmethodID constructor = e->GetMethodID(classID, "<init>", "()V");
    // Without a constructor that takes no arguments, the lookup leaves an exception pending; the
    // check below reports it and null is returned.
    jobject object = constructor != nullptr ? e->NewObject(classID, constructor) : nullptr;
    e->DeleteLocalRef(classID);
    if (reportException(className)) {
        return nullptr;
    }
    return object;
}

// NewStringUTF takes modified UTF-8, which spells a character outside the BMP (an
// emoji in a folder name) as two 3-byte halves and reads the real 4-byte form as
// something else; the String constructor with the UTF-8 charset takes the real form.
jstring JavaVirtualMachine::newString(const std::string& text) const {
    JNIEnv* e = env();
    if (e == nullptr) {
        return nullptr;
    }
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = e->NewByteArray(size);
    jclass stringClass = e->FindClass("java/lang/String");
    // Plain ASCII is the same in both encodings, so NewStringUTF is enough for the charset's name.
    jstring charset = e->NewStringUTF("UTF-8");
    jmethodID fromBytes =
        stringClass != nullptr ? e->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring result = nullptr;
    if (bytes != nullptr && charset != nullptr && fromBytes != nullptr) {
        e->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        result = static_cast<jstring>(e->NewObject(stringClass, fromBytes, bytes, charset));
    }
    // Also reports an exception left by one of the lookups above, when the string was not built at
    // all.
    if (reportException("newString")) {
        result = nullptr;
    }
    // Both branches end here, so the helper references are freed after a failure too; a long run
    // on one native thread would otherwise pile them up.
    for (jobject local :
         {static_cast<jobject>(bytes), static_cast<jobject>(stringClass), static_cast<jobject>(charset)}) {
        if (local != nullptr) {
            e->DeleteLocalRef(local);
        }
    }
    return result;
}

// The reverse of newString(): getBytes with the charset gives real UTF-8, where GetStringUTFChars
// would give the modified form. An emoji comes back as 4 bytes, not 6. An empty result can mean an
// empty text, a null reference or a failure.
std::string JavaVirtualMachine::toUtf8(jstring text) const {
    JNIEnv* e = env();
    if (e == nullptr || text == nullptr) {
        return std::string();
    }
    std::string result;
    jclass stringClass = e->GetObjectClass(text);
    jmethodID getBytes = e->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = e->NewStringUTF("UTF-8");
    auto bytes = getBytes != nullptr && charset != nullptr
                     ? static_cast<jbyteArray>(e->CallObjectMethod(text, getBytes, charset))
                     : nullptr;
    // The exception check stands first so that it runs, and clears, even when there are no bytes.
    if (!reportException("toUtf8") && bytes != nullptr) {
        // The size comes from the array and not from a terminator, so a zero character inside the
        // text is kept.
        result.resize(static_cast<size_t>(e->GetArrayLength(bytes)));
        if (!result.empty()) {
            e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(&result[0]));
        }
    }
    for (jobject local :
         {static_cast<jobject>(bytes), static_cast<jobject>(stringClass), static_cast<jobject>(charset)}) {
        if (local != nullptr) {
            e->DeleteLocalRef(local);
        }
    }
    return result;
}
