// The Java side of QQ: the app's QQ object ("ru/dremolin/kvr/QQ"), which the
// activity's "getQQ" hands out, and its methods. Owned by QQ; engine thread. Without
// a Java VM, an activity or the object, every call is a quiet no-op that answers
// "", 0 or false (logged once, when the bridge is made).
#pragma once

#include <jni.h>

#include <string>

class QQ;

class QQImp {
public:
    static constexpr const char* kQQClass = "ru/dremolin/kvr/QQ";

    explicit QQImp(QQ* qq);
    ~QQImp();
    QQImp(const QQImp&) = delete;
    QQImp& operator=(const QQImp&) = delete;

    bool hasJavaObject() const { return _qqObject != nullptr; }

    // A "()Ljava/lang/String;", "()I", "()Z" or "()V" method of the object.
    std::string callString(const char* method);
    int callInt(const char* method);
    bool callBool(const char* method);
    void callVoid(const char* method);

    void setAccessToken(const std::string& token, int expiry);
    void setOpenID(const std::string& openID);
    void logout();

private:
    JNIEnv* env() const;

    // The QQ object this bridge serves.
    [[maybe_unused]] QQ* _qq;
    jobject _qqObject = nullptr;
};
