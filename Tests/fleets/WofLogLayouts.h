// What the fleet battle log tests share: the log popups' fixture layouts put into a
// test's package with the lines their missing art gives (the layouts' atlases, the
// avatar and emblem backs, the role marks and the emblem and avatar pictures), and
// the replay cache pointed at a loopback server through the publisher's manifest, and
// zlib's packing of what the server sends compressed.
#pragma once

#include "FixtureLayouts.h"
#include "HttpTestServer.h"
#include "LogCapture.h"
#include "TempDir.h"
#include "battle/scene/ReplayCache.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"
#include "server/GameServer.h"

#include <zlib.h>

#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

inline void installWofLogLayouts(const std::string& folder, std::initializer_list<const char*> names) {
    installFixtureLayouts(folder, names);
    LogCapture::expect(std::regex(
        R"((Sprite::initWithSpriteFrameName\(\)|SpriteFrameCache::getSpriteFrameByName\(\)) -> frame not found \[menu_(avatar_back|fleet_rank_[a-z]+)\.png\])"));
    LogCapture::expect(std::regex(
        R"((engine::FileUtils|TextureCache::addImage\(\)) -> file not found \[(clanmark|avatar)_[0-9]+\.png\]|Sprite::initWithFile\(\) -> image not found \[(clanmark|avatar)_[0-9]+\.png\])"));
}

// A fresh replay cache that downloads from "<server>/replays/"; `manifest` holds the
// publisher's manifest while the test runs.
inline void serveReplays(const HttpTestServer& server, TempDir& manifest) {
    ReplayCache::destroyInstance();
    manifest.write("game_manifest.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                          "<key>QUORVANTIS</key><dict><key>replayURL</key><string>" +
                                              server.baseURL() + "replays</string></dict></dict></plist>\n");
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.push_back(manifest.path());
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, std::string("QUORVANTIS"));
    GameServer::initPublisher();
}

inline std::string zlibCompressed(const std::vector<unsigned char>& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, bytes.data(), bytes.size());
    packed.resize(size);
    return packed;
}
