// The callbacks of the app's Java SmartFoxHandler. Each finds the facade by the
// handler's id, converts the Java arguments and calls the facade's delegate on the
// calling thread (the Java side calls them on the engine thread). An id whose instance
// is gone, or a facade without a delegate, gets nothing.
#include "server/SmartFox.h"
#include "server/android/SmartFoxConverter.h"
#include "server/android/SmartFoxImp.h"

#include <jni.h>

namespace {

// The live instance for a callback that has a delegate to call, or null.
SmartFoxImp* target(jint id) {
    // The id crosses from Java as a plain number, so it is looked up again on each callback
    // instead of being held as a pointer. This lookup is what turns an id with no live instance
    // into null.
    SmartFoxImp* imp = SmartFoxImp::getByID(id);
    // The order of the tests matters: each one guards the pointer that the next one follows, and
    // `||` stops at the first null.
    if (imp == nullptr || imp->getOwner() == nullptr || imp->getOwner()->getDelegate() == nullptr) {
        return nullptr;
    }
    return imp;
}

// Call this only with an instance that target() has just returned, because it follows both
// pointers without a test. It reads the delegate afresh, so the handlers use the one set after
// their conversions have run.
SmartFox::Delegate* delegateOf(SmartFoxImp* imp) { return imp->getOwner()->getDelegate(); }

} // namespace

extern "C" {

// The exported name spells out the Java package, class and method, which is how the JVM can find
// the function. Renaming or moving the Java class, or renaming the method, means changing the name
// here too. The JNIEnv is left unnamed in these callbacks because the converter's public methods
// do not take one.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onConnection(JNIEnv*, jobject, jint id, jboolean success) {
    if (SmartFoxImp* imp = target(id)) {
        // A jboolean is an unsigned byte, so comparing with JNI_TRUE gives a real bool and counts
        // only the value 1 as success.
        delegateOf(imp)->onConnection(imp->getOwner(), success == JNI_TRUE);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onConnectionLost(JNIEnv*, jobject, jint id,
                                                                             jstring reason) {
    if (SmartFoxImp* imp = target(id)) {
        // Conversion takes two steps: the instance's converter turns the Java string into a
        // std::string, then a static function maps that text to the enum. The delegate gets the
        // enum and never the original text.
        const auto converted = SmartFoxConverter::toDisconnctionReason(imp->getConverter()->toString(reason));
        delegateOf(imp)->onConnectionLost(imp->getOwner(), converted);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onConnectionRetry(JNIEnv*, jobject, jint id) {
    if (SmartFoxImp* imp = target(id)) {
        // This event carries nothing but the id, so the converter is not involved.
        delegateOf(imp)->onConnectionRetry(imp->getOwner());
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onConnectionResume(JNIEnv*, jobject, jint id) {
    if (SmartFoxImp* imp = target(id)) {
        delegateOf(imp)->onConnectionResume(imp->getOwner());
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onLogin(JNIEnv*, jobject, jint id, jobject user,
                                                                    jstring zone, jobject data) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        // The arguments are local references that the JVM releases when this function returns, so
        // nothing is deleted here. The delegate is given C++ values and no Java object. The
        // converter's isReady() is not consulted: if its classes were not resolved, the login is
        // still reported, but with a default user and empty data.
        const SmartFox::User convertedUser = converter->toUser(user);
        const std::string convertedZone = converter->toString(zone);
        const VariantMap convertedData = converter->toValueMap(data);
        // The delegate call comes last in each handler, and its arguments are read before it
        // starts. Keep it last: code added after it could not assume that the delegate left imp
        // alive.
        delegateOf(imp)->onLogin(imp->getOwner(), convertedUser, convertedZone, convertedData);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onLoginError(JNIEnv*, jobject, jint id, jint code,
                                                                         jstring message) {
    if (SmartFoxImp* imp = target(id)) {
        const std::string converted = imp->getConverter()->toString(message);
        // The numeric code is passed on as it came, unlike the reason of a lost connection, which
        // is mapped to an enum.
        delegateOf(imp)->onLoginError(imp->getOwner(), static_cast<int>(code), converted);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onLogout(JNIEnv*, jobject, jint id) {
    if (SmartFoxImp* imp = target(id)) {
        delegateOf(imp)->onLogout(imp->getOwner());
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onRoomJoin(JNIEnv*, jobject, jint id, jobject room) {
    if (SmartFoxImp* imp = target(id)) {
        const SmartFox::Room converted = imp->getConverter()->toRoom(room);
        delegateOf(imp)->onRoomJoin(imp->getOwner(), converted);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onRoomJoinError(JNIEnv*, jobject, jint id,
                                                                            jstring message) {
    if (SmartFoxImp* imp = target(id)) {
        const std::string converted = imp->getConverter()->toString(message);
        delegateOf(imp)->onRoomJoinError(imp->getOwner(), converted);
    }
}

// User and room are both plain jobject, so the compiler cannot notice if they are swapped. The
// order must match the Java declaration: the user comes first here, but the room does in
// onPublicMessage.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onUserEnterRoom(JNIEnv*, jobject, jint id, jobject user,
                                                                            jobject room) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const SmartFox::User convertedUser = converter->toUser(user);
        const SmartFox::Room convertedRoom = converter->toRoom(room);
        delegateOf(imp)->onUserEnterRoom(imp->getOwner(), convertedUser, convertedRoom);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onUserExitRoom(JNIEnv*, jobject, jint id, jobject user,
                                                                           jobject room) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const SmartFox::User convertedUser = converter->toUser(user);
        const SmartFox::Room convertedRoom = converter->toRoom(room);
        delegateOf(imp)->onUserExitRoom(imp->getOwner(), convertedUser, convertedRoom);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onPublicMessage(JNIEnv*, jobject, jint id, jobject room,
                                                                            jobject user, jstring message,
                                                                            jobject data) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const SmartFox::Room convertedRoom = converter->toRoom(room);
        const SmartFox::User convertedUser = converter->toUser(user);
        const std::string convertedMessage = converter->toString(message);
        // An entry the converter cannot use does not hold back the message: the delegate is still
        // called, with whatever could be converted.
        const VariantMap convertedData = converter->toValueMap(data);
        delegateOf(imp)->onPublicMessage(imp->getOwner(), convertedRoom, convertedUser, convertedMessage,
                                         convertedData);
    }
}

// Unlike a public message, this one arrives without a room, so the delegate learns only the user,
// the text and the data.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onPrivateMessage(JNIEnv*, jobject, jint id, jobject user,
                                                                             jstring message, jobject data) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const SmartFox::User convertedUser = converter->toUser(user);
        const std::string convertedMessage = converter->toString(message);
        const VariantMap convertedData = converter->toValueMap(data);
        delegateOf(imp)->onPrivateMessage(imp->getOwner(), convertedUser, convertedMessage, convertedData);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onExtensionResponse(JNIEnv*, jobject, jint id,
                                                                                jstring command, jobject params) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const std::string convertedCommand = converter->toString(command);
        // The params are the root of a tree that may hold further objects and arrays. Levels
        // beyond kMaxNestingDepth are not converted, so a very deep response reaches the delegate
        // cut short.
        const VariantMap convertedParams = converter->toValueMap(params);
        delegateOf(imp)->onExtensionResponse(imp->getOwner(), convertedCommand, convertedParams);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onRoomVariablesUpdate(JNIEnv*, jobject, jint id,
                                                                                  jobject room, jobject changedNames) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const SmartFox::Room convertedRoom = converter->toRoom(room);
        // The jobject must be a Java list of strings, which the signature cannot express. Only the
        // names of the changed variables are passed on, not their values, and toVariable() would
        // give none for those.
        const std::vector<std::string> names = converter->toStringVector(changedNames);
        delegateOf(imp)->onRoomVariablesUpdate(imp->getOwner(), convertedRoom, names);
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_SmartFoxHandler_onUserVariablesUpdate(JNIEnv*, jobject, jint id,
                                                                                  jobject user, jobject changedNames) {
    if (SmartFoxImp* imp = target(id)) {
        SmartFoxConverter* converter = imp->getConverter();
        const SmartFox::User convertedUser = converter->toUser(user);
        // As with room variables, the delegate learns which names changed but not what they now
        // hold.
        const std::vector<std::string> names = converter->toStringVector(changedNames);
        delegateOf(imp)->onUserVariablesUpdate(imp->getOwner(), convertedUser, names);
    }
}

} // extern "C"
