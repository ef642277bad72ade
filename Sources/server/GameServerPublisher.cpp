// The publisher manifest and the choice of publisher, server, address and update
// location. The choices persist in the options; the address and update indices are
// single values shared by every server and publisher.
#include "server/GameServer.h"

#include "engine/FileUtils.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "foundation/android/PlatformHelperImp.h"

#include <algorithm>
#include <cstdio>

const std::string GameServer::MANIFEST_FILE_NAME = "game_manifest.plist";
const std::string GameServer::PUBLISHER_QUORVANTIS = "QUORVANTIS";
const std::string GameServer::PUBLISHER_TEST = "TEST";
const std::string GameServer::PUBLISHER_CHINA = "CHINA";
// Copies a string defined above it. Statics of one source file are initialised in order of
// definition, so it must stay below that line.
const std::string GameServer::PUBLISHER_PRODUCTION = GameServer::PUBLISHER_QUORVANTIS;

// The publisher and the manifest are static, so they can be loaded and chosen before a session
// object exists.
std::string GameServer::_publisher;
VariantMap GameServer::_manifestMap;

namespace {

constexpr const char* kServers = "servers";
constexpr const char* kUrls = "urls";
constexpr const char* kUpdates = "updates";
constexpr const char* kStatusFileName = "statusFileName";
constexpr const char* kId = "id";

Options* options() { return Options::GetInstance(); }

// Returns a reference into the map, or to the shared null value for a missing key. The map must
// outlive the result, so do not pass a temporary.
const Variant& entry(const VariantMap& map, const char* key) {
    auto found = map.find(key);
    return found != map.end() ? found->second : Variant::Null;
}

// The stored index into a list of `count` entries; one out of range is reset to 0 and stored.
int storedIndex(const std::string& key, size_t count) {
    // Callers make sure the list is not empty, since 0 would be no valid index there. With two
    // entries, a stored 3 or -1 becomes 0.
    int index = options()->GetOption(key).asInt();
    if (index < 0 || static_cast<size_t>(index) >= count) {
        index = 0;
        options()->SetOption(key, index);
    }
    return index;
}

// Stores the index after the stored one, round a list of `count` entries (0 when empty).
void storeNextIndex(const std::string& key, size_t count) {
    int next = 0;
    if (count > 0) {
        // Widened before adding 1, so the largest int cannot overflow. With three entries a stored
        // 2 gives 3 % 3 = 0; a negative index counts as 0 and gives 1.
        const long long index = std::max(0, options()->GetOption(key).asInt());
        next = static_cast<int>((index + 1) % static_cast<long long>(count));
    }
    options()->SetOption(key, next);
}

} // namespace

void GameServer::initPublisher() {
    KVLog("GameServer::initPublisher()");
    bool ok = false;
    _manifestMap = engine::FileUtils::getInstance()->getValueMapFromFile(MANIFEST_FILE_NAME, &ok);
    // A failed read is only logged. setPublisher() still runs and settles on the production name.
    if (!ok || _manifestMap.empty()) {
        KVLog("GameServer::initPublisher() -> no publishers read [%s]", MANIFEST_FILE_NAME.c_str());
    }
    setPublisher(options()->GetOption(Options::STORE_PUBLISHER).asString());
}

void GameServer::setPublisher(const std::string& name) {
    // A name missing from the manifest falls back to the production publisher, even if that is
    // missing too.
    if (_manifestMap.count(name) != 0) {
        _publisher = name;
    } else {
        _publisher = PUBLISHER_PRODUCTION;
        if (_manifestMap.count(_publisher) == 0) {
            KVLog("GameServer::setPublisher() -> neither [%s] nor [%s] in the manifest", name.c_str(),
                  _publisher.c_str());
        }
    }
    // The fallback is stored as well, so an outdated name in the options is replaced for the next
    // start.
    options()->SetOption(Options::STORE_PUBLISHER, _publisher);
    // During startup there may be no session yet; chooseStartServer() can pick the server later.
    if (_instance == nullptr) {
        return;
    }
    const VariantVector servers = getServers();
    const std::string firstServer =
        servers.empty() ? std::string() : entry(servers.front().asValueMap(), kId).asString();
    // The former server belonged to the former publisher, so the first one listed is taken. This
    // also ends the login and closes an open connection.
    _instance->setServerID(firstServer);

    GameLogic* logic = GameLogic::getInstance();
    if (logic->_isRunning) {
        logic->restartLogic();
        char text[256];
        // snprintf cuts a long name to fit the 256 bytes, terminator included.
        std::snprintf(text, sizeof(text), "switched to [%s]", _publisher.c_str());
        PlatformHelperImp::showEngineMessageBox("World server changed", text);
    }
}

std::vector<std::string> GameServer::getPublishers() {
    std::vector<std::string> names;
    names.reserve(_manifestMap.size());
    for (const auto& publisher : _manifestMap) {
        names.push_back(publisher.first);
    }
    // Sorted explicitly, so the order shown does not depend on how the map iterates.
    std::sort(names.begin(), names.end());
    return names;
}

VariantVector GameServer::getServers() { return entry(getCurrPublisherInfo(), kServers).asValueVector(); }

// Refers into the static manifest; loading the manifest again invalidates the reference.
const VariantMap& GameServer::getCurrPublisherInfo() { return entry(_manifestMap, _publisher.c_str()).asValueMap(); }

void GameServer::chooseStartServer() {
    std::string id = options()->GetOption(Options::STORE_SERVER_ID).asString();
    const VariantVector servers = getServers();
    // A sole server wins over the stored id. Otherwise the stored id is tried, and setServerID()
    // clears it if the publisher does not list it.
    if (servers.size() == 1) {
        id = entry(servers.front().asValueMap(), kId).asString();
    }
    setServerID(id);
}

void GameServer::setServerID(const std::string& id) {
    _serverID = id;
    _server = getServerByID(id);
    // An unknown id leaves a server map without an id. The stored choice is then emptied, and
    // connect() does nothing until a valid server is set.
    if (!isServerValid(_server)) {
        _serverID.clear();
    }
    options()->SetOption(Options::STORE_SERVER_ID, _serverID);
    // The terminal identity held in memory is dropped, so it is not carried over to the newly
    // chosen server.
    _terminalID.clear();
    _password.clear();
    _loggedIn = false;
    // Straight on the client: the session's own disconnect would treat this as a lost connection.
    if (_smartFox != nullptr && _smartFox->isConnected()) {
        _smartFox->disconnect();
        _smartFox->reInit();
    }
}

VariantMap GameServer::getServerByID(const std::string& id) const {
    VariantMap found;
    for (const Variant& server : getServers()) {
        const VariantMap& map = server.asValueMap();
        const Variant& serverId = entry(map, kId);
        // The null check keeps a server without an id from matching through its string form.
        if (!serverId.isNull() && serverId.asString() == id) {
            found = map;
            break;
        }
    }
    // The result has a list of addresses even when nothing matched; it is the absent id that
    // isServerValid() goes by.
    if (found.count(kUrls) == 0) {
        found[kUrls] = VariantVector();
    }
    return found;
}

bool GameServer::isServerValid(const VariantMap& server) { return server.count(kId) != 0; }

std::string GameServer::getServerUrlCurr() {
    const VariantVector& urls = entry(_server, kUrls).asValueVector();
    if (urls.empty()) {
        return std::string();
    }
    // The index is shared between servers: a stored 2 from a server with three addresses becomes 0
    // on one with two.
    return urls[static_cast<size_t>(storedIndex(Options::STORE_SERVER_URL_INDEX, urls.size()))].asString();
}

// Only moves the stored index; the new address takes effect at the next connect(), which reads it
// again.
void GameServer::setServerUrlNext() {
    storeNextIndex(Options::STORE_SERVER_URL_INDEX, entry(_server, kUrls).asValueVector().size());
}

std::string GameServer::getUpdateUrl() {
    const VariantVector& updates = entry(getCurrPublisherInfo(), kUpdates).asValueVector();
    if (updates.empty()) {
        return std::string();
    }
    std::string url =
        updates[static_cast<size_t>(storedIndex(Options::STORE_UPDATE_URL_INDEX, updates.size()))].asString();
    // Ends the location with a slash so that a file name can be appended: "a/b" becomes "a/b/". An
    // empty entry stays empty.
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    return url;
}

void GameServer::setUpdateUrlNext() {
    storeNextIndex(Options::STORE_UPDATE_URL_INDEX, entry(getCurrPublisherInfo(), kUpdates).asValueVector().size());
    KVLog("GameServer::setUpdateUrlNext [%s]", getUpdateUrl().c_str());
}

std::string GameServer::getUpdateStatusFileName() const {
    return entry(getCurrPublisherInfo(), kStatusFileName).asString();
}
