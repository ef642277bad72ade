// The QQ and WeChat sign-ins where no Java side exists (the 32-bit ARM build runs
// these): the sign-in ground (see SignInGround.h) with the WeChat settings holding the
// application id.
#pragma once

#include "PackageLines.h"
#include "SignInGround.h"

#include "engine/FileUtils.h"
#include "server/GameServer.h"
#include "server/WeChat.h"

#include <string>

class LocalSignInFixture : public SignInGround {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        SignInGround::SetUp();
        dir.write(WeChat::kSettingsFile,
                  std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n"
                              "<dict>\n<key>AppID</key><string>") +
                      kAppID + "</string>\n</dict>\n</plist>\n");
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    static bool waitsFor(const std::string& command) {
        return !GameServer::getInstance()->getResponses(command).empty();
    }
};
