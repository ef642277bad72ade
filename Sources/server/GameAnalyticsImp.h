// The Android transport of GameAnalytics: calls the activity's analytics methods
// ("ru/dremolin/kvr/AppActivity") with the event name and its parameters, every
// parameter as a string. Owned by GameAnalytics; engine thread. Without a Java
// activity (or when a method is missing) a call only logs and is dropped.
#pragma once

#include "foundation/Variant.h"

#include <jni.h>

#include <string>

class GameAnalyticsImp {
public:
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";

    void logAppsFlyerEvent(const std::string& name, const VariantMap& parameters);
    void logFirebaseEvent(const std::string& name, const VariantMap& parameters);
    void logAppsFlyerPurchaseEvent(const std::string& product, float price, float revenue, const std::string& currency);
    // Nothing to do on Android: the activity receives the links itself.
    void handleOpenURL(const std::string& url);

    // A new "java/util/TreeMap" (local reference) of every entry as string to string;
    // null when it cannot be made.
    static jobject valueMapToJavaMap(const VariantMap& map);
};
