// The update location of a JVM test, served as the host serves the sample's: the Java
// side's loopback server (gameserver.UpdateLocationServer) on a free port, answering
// from a folder of this test with an open server status file and the three data
// packs' version files at build 1. installCurrentPacks() gives the device those packs
// already, so the loading screen finds them current and goes on at once.
#pragma once

#include "JavaVirtualMachine.h"
#include "JvmEnvironment.h"
#include "TempDir.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"

#include <filesystem>
#include <string>

class ServedUpdateLocation {
public:
    static constexpr const char* kStatusFileName = "status.txt";

    ServedUpdateLocation() {
        _folder.write(std::string("kvr/") + kStatusFileName, "KVServerStatus=1\n");
        for (const char* pack : kPacks) {
            _folder.write(std::string("kvr/") + pack + ".version", "KVBuildNumber=1\n");
        }
        JNIEnv* env = JvmEnvironment::env();
        jstring folder = env->NewStringUTF(_folder.path().c_str());
        _port = JvmEnvironment::jvm().callStaticInt(-1, kServerClass, "start", "(Ljava/lang/String;I)I", folder, 0);
        env->DeleteLocalRef(folder);
    }
    ~ServedUpdateLocation() { JvmEnvironment::callStaticVoid(kServerClass, "stop", "()V"); }

    ServedUpdateLocation(const ServedUpdateLocation&) = delete;
    ServedUpdateLocation& operator=(const ServedUpdateLocation&) = delete;

    bool serving() const { return _port > 0; }
    // As a manifest names it: without the closing slash.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/kvr"; }

    // The three packs at build 1 in the writable folder.
    static void installCurrentPacks() {
        const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
        const std::string* keys[] = {&Options::KEY_DATA_DBASE_LOCAL_VERSION,
                                     &Options::KEY_DATA_ONLINE_MAP_LOCAL_VERSION,
                                     &Options::KEY_DATA_LOCALIZABLE_LOCAL_VERSION};
        for (int i = 0; i < 3; ++i) {
            std::filesystem::create_directories(writable + kPacks[i]);
            Options::GetInstance()->SetOption(*keys[i], 1);
        }
    }

private:
    static constexpr const char* kServerClass = "gameserver/UpdateLocationServer";
    static constexpr const char* kPacks[] = {"kvr_dbase", "data_online_map", "data_localizable"};

    TempDir _folder;
    int _port = -1;
};
