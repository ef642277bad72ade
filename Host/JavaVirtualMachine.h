// The process's one JVM (JNI allows one per process), created with a class path and
// driven from the thread that created it. The host owns one for its whole run and
// destroys it at the end; the JVM tests share one and never destroy it. Calls report
// a Java exception by printing it and returning a failure, never by throwing.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

class JavaVirtualMachine {
public:
    JavaVirtualMachine() = default;
    ~JavaVirtualMachine();

    JavaVirtualMachine(const JavaVirtualMachine&) = delete;
    JavaVirtualMachine& operator=(const JavaVirtualMachine&) = delete;

    // `options` are extra JVM options such as "-Xcheck:jni". False when the JVM does
    // not start (or one was already created in this process).
    bool create(const std::string& classPath, const std::vector<std::string>& options = {});
    // Waits for the JVM's own threads and ends it. Only the creating thread may call it.
    void destroy();

    JavaVM* vm() const { return _vm; }
    // The calling thread's environment; null when the thread is not attached.
    JNIEnv* env() const;

    // Prints a pending Java exception with `what` and clears it; true when there was one.
    bool reportException(const char* what) const;

    // Local references; null (reported) on a missing class or method or a Java exception.
    jobject callStaticObject(const char* className, const char* method, const char* signature, ...) const;
    bool callStaticVoid(const char* className, const char* method, const char* signature, ...) const;
    // The int a static method returns; `fallback` on a missing method or an exception.
    int callStaticInt(int fallback, const char* className, const char* method, const char* signature, ...) const;
    bool callVoid(jobject object, const char* method, const char* signature, ...) const;
    jobject newObject(const char* className) const;

    // A Java string from UTF-8 text, characters outside the BMP included; null
    // (reported) on a Java exception.
    jstring newString(const std::string& text) const;
    // The string's text as UTF-8; the reference stays the caller's.
    std::string toUtf8(jstring text) const;

private:
    jmethodID staticMethod(const char* className, const char* method, const char* signature, jclass& classID) const;

    JavaVM* _vm = nullptr;
};
