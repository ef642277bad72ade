#include "JavaVirtualMachine.h"

#include <cstdarg>
#include <cstdio>

JavaVirtualMachine::~JavaVirtualMachine() {
    destroy();
}

bool JavaVirtualMachine::create(const std::string& classPath, const std::vector<std::string>& options) {
    if (_vm != nullptr) {
        return true;
    }
    std::vector<std::string> texts;
    texts.push_back("-Djava.class.path=" + classPath);
    texts.insert(texts.end(), options.begin(), options.end());
    std::vector<JavaVMOption> jvmOptions(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        jvmOptions[i].optionString = &texts[i][0];
        jvmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        std::fprintf(stderr, "JavaVirtualMachine::create() -> the JVM did not start [%d]\n",
                     static_cast<int>(status));
        return false;
    }
    _vm = vm;
    return true;
}

void JavaVirtualMachine::destroy() {
    if (_vm == nullptr) {
        return;
    }
    _vm->DestroyJavaVM();
    _vm = nullptr;
}

JNIEnv* JavaVirtualMachine::env() const {
    if (_vm == nullptr) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return env;
}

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
    classID = nullptr;
    JNIEnv* e = env();
    if (e == nullptr) {
        std::fprintf(stderr, "JavaVirtualMachine -> no JVM on this thread [%s.%s]\n", className, method);
        return nullptr;
    }
    classID = e->FindClass(className);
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
    JNIEnv* e = env();
    va_list args;
    va_start(args, signature);
    jobject result = e->CallStaticObjectMethodV(classID, id, args);
    va_end(args);
    e->DeleteLocalRef(classID);
    if (reportException(method)) {
        return nullptr;
    }
    return result;
}

bool JavaVirtualMachine::callStaticVoid(const char* className, const char* method, const char* signature,
                                        ...) const {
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

bool JavaVirtualMachine::callVoid(jobject object, const char* method, const char* signature, ...) const {
    JNIEnv* e = env();
    if (e == nullptr || object == nullptr) {
        std::fprintf(stderr, "JavaVirtualMachine -> no JVM or no object [%s]\n", method);
        return false;
    }
    jclass classID = e->GetObjectClass(object);
    jmethodID id = e->GetMethodID(classID, method, signature);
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
    jobject object = constructor != nullptr ? e->NewObject(classID, constructor) : nullptr;
    e->DeleteLocalRef(classID);
    if (reportException(className)) {
        return nullptr;
    }
    return object;
}

jstring JavaVirtualMachine::newString(const std::string& text) const {
    JNIEnv* e = env();
    if (e == nullptr) {
        return nullptr;
    }
    jstring result = e->NewStringUTF(text.c_str());
    reportException("NewStringUTF");
    return result;
}
