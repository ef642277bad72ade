// The JNI side of one SmartFox facade: the app's Java SmartFoxHandler created for it
// (known to Java by this instance's id), the Java client object that handler made
// last, and the converter for the data both exchange. Owned by its facade. A registry
// of the live instances lets the handler's callbacks (SmartFoxHandlerJni.cpp) find
// their facade by id; a callback for an id that is gone finds nothing.
//
// Without a Java VM, or when the Java classes cannot be had, the instance is inert: it
// logs once and answers as a client that is not connected.
//
// Engine thread only; the JNI environment is taken from the engine's helper per call.
#pragma once

#include "server/SmartFox.h"

#include <jni.h>

#include <list>
#include <string>

class SmartFoxConverter;

class SmartFoxImp {
public:
    static constexpr const char* kHandlerClass = "ru/dremolin/kvr/SmartFoxHandler";
    static constexpr const char* kClientClass = "sfs2x/client/SmartFox";
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";

    explicit SmartFoxImp(SmartFox* owner);
    ~SmartFoxImp();

    SmartFoxImp(const SmartFoxImp&) = delete;
    SmartFoxImp& operator=(const SmartFoxImp&) = delete;

    // The facade of the live instance with this id; null for 0 or an id that is gone.
    static SmartFox* getOwnerByID(int id);
    static SmartFoxImp* getByID(int id);
    // Test only: numbering starts again at 1. Refused while an instance lives.
    static bool resetIdCounter();

    int getID() const { return _id; }
    SmartFox* getOwner() const { return _owner; }
    SmartFoxConverter* getConverter() const { return _converter; }
    // The Java handler (a global reference, still owned here); null when inert.
    jobject getHandler() const { return _handler; }

    void reInit();
    bool isConnecting();
    bool isConnected();
    void connect(const SmartFox::Config& config);
    void disconnect();
    void enableLagMonitor(bool enabled);
    SmartFox::User getMySelf();
    SmartFox::Room getLastJoinedRoom();
    SmartFox::User getUserByIDFromLastJoinedRoom(int id);
    void sendLoginRequest(const std::string& userName, const std::string& password, const std::string& zone,
                          const VariantMap& params);
    void sendExtensionRequest(const std::string& name, const VariantMap& params, const SmartFox::Room& room);

    // The handler class's static helpers, which the converter calls.
    static jclass handlerClass() { return _jsmartFoxHandlerClass; }
    static jmethodID createDataWrapperMethod() { return _jsmartFoxHandlerCreateDataWrapper; }
    static jmethodID getDataWrapperTypeIDMethod() { return _jsmartFoxHandlerGetDataWrapperTypeID; }
    static jmethodID getSFSObjectKeysArrayMethod() { return _jsmartFoxHandlerGetSFSObjectKeysArray; }

private:
    static bool loadClasses(JNIEnv* env);
    static void releaseClasses(JNIEnv* env);
    void createHandler(JNIEnv* env);
    // A method of the handler or the client, looked up for one call; null (logged) when missing.
    jmethodID handlerMethod(JNIEnv* env, const char* name, const char* signature) const;
    jmethodID clientMethod(JNIEnv* env, const char* name, const char* signature) const;
    bool callClientBool(const char* caller, const char* method);

    int _id = 0;
    SmartFox* _owner = nullptr;
    SmartFoxConverter* _converter = nullptr;
    jobject _handler = nullptr;
    jobject _client = nullptr;

    static int _idCounter;
    static std::list<SmartFoxImp*> _instances;
    static jclass _jsmartFoxHandlerClass;
    static jclass _jsmartFoxClass;
    static jmethodID _jsmartFoxHandlerCreateDataWrapper;
    static jmethodID _jsmartFoxHandlerGetDataWrapperTypeID;
    static jmethodID _jsmartFoxHandlerGetSFSObjectKeysArray;
};
