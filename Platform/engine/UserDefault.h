// A small persistent key-value store (strings, integers, booleans, floats) kept in
// "UserDefault.plist" in the writable folder. Loaded on first use; flush() writes
// it atomically. One instance, created on first use; destroyInstance() drops it
// without writing (tests). Engine thread only.
#pragma once

#include "engine/Value.h"

#include <string>

namespace engine {

class UserDefault {
public:
    static constexpr const char* kFileName = "UserDefault.plist";

    static UserDefault* getInstance();
    static void destroyInstance();

    // A missing key gives the default; a key holding another kind is converted.
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void deleteValueForKey(const std::string& key);

    // Writes the store to the writable folder. False when it could not be written.
    bool flush();

    std::string getFilePath() const;

private:
    UserDefault() = default;
    const Value* find(const std::string& key);
    void load();

    ValueMap _values;
    bool _loaded = false;
};

} // namespace engine
