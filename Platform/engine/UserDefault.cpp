/*
 * Serves typed settings from an in-memory map that is read from a file in the writable folder on
 * first use. Getters reach it through find() and setters call load() themselves, so stored values
 * are present before a key is read or changed. Setters change only the map; flush() writes the
 * whole map out.
 */
#include "engine/UserDefault.h"

#include "engine/FileUtils.h"
#include "engine/SingletonRegistry.h"

namespace engine {

namespace {

UserDefault* g_userDefault = nullptr;

} // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_userDefault) {
        g_userDefault = new UserDefault();
        engine::SingletonRegistry::noteCreated(&UserDefault::destroyInstance);
    }
    return g_userDefault;
}

void UserDefault::destroyInstance() {
    delete g_userDefault;
    // Lets the next getInstance() build a new store. Pointers obtained earlier are dangling from
    // here on.
    g_userDefault = nullptr;
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

// On first use rather than at creation, so the host can set the writable folder
// first. A missing file is an empty store; a broken one is logged by FileUtils.
void UserDefault::load() {
    if (_loaded) {
        return;
    }
    // Set before reading, so a missing or unreadable file is not tried again on each access.
    _loaded = true;
    FileUtils* files = FileUtils::getInstance();
    const std::string path = getFilePath();
    if (files->isFileExist(path)) {
        _values = files->getValueMapFromFile(path);
    }
}

const Value* UserDefault::find(const std::string& key) {
    load();
    auto it = _values.find(key);
    // Points into the map, so it is for immediate use: erasing the key would leave it dangling.
    // Null means the key is absent.
    return it == _values.end() ? nullptr : &it->second;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* value = find(key);
    return value ? value->asString() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* value = find(key);
    return value ? value->asInt() : defaultValue;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* value = find(key);
    return value ? value->asBool() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* value = find(key);
    return value ? value->asFloat() : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    // Loading after the write would replace the whole map and lose the new value.
    load();
    _values[key] = Value(value);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    load();
    _values[key] = Value(value);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    load();
    _values[key] = Value(value);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    load();
    _values[key] = Value(value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    load();
    _values.erase(key);
}

bool UserDefault::flush() {
    // Without this, a flush before any other access would overwrite the stored settings with an
    // empty map.
    load();
    return FileUtils::getInstance()->writeValueMapToFile(_values, getFilePath());
}

} // namespace engine
