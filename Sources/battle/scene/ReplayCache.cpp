/*
 * Fetches replay files over HTTP and keeps them in a local folder. A download parks its callback
 * in a map under the file name and starts a task with that name as identifier; the downloader's
 * events find their way back to the callback through it. Received bytes go through save, which
 * also adjusts the byte total held in the options, and has and load then read the same folder.
 * Entries leave the map before their callbacks run.
 */
#include "battle/scene/ReplayCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpDownloader.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "foundation/Helper.h"
#include "foundation/KVLog.h"
#include "foundation/Options.h"
#include "server/GameServer.h"
#include "server/SignInUrl.h"

#include <algorithm>
#include <cstdint>

ReplayCache* ReplayCache::_instance = nullptr;

namespace {

// Base of the info maps given to callbacks. With "fileName" alone the download succeeded, with
// "cancel" it was replaced or cleared, and with the error keys it failed or was refused.
VariantMap infoOf(const std::string& name) {
    VariantMap info;
    info["fileName"] = Variant(name);
    return info;
}

VariantMap cancelInfo(const std::string& name) {
    VariantMap info = infoOf(name);
    info["cancel"] = Variant(true);
    return info;
}

VariantMap errorInfo(const std::string& name, int code, int codeInternal, const std::string& text) {
    VariantMap info = infoOf(name);
    info["errorCode"] = Variant(code);
    info["errorCodeInternal"] = Variant(codeInternal);
    info["errorStr"] = Variant(text);
    return info;
}

} // namespace

ReplayCache* ReplayCache::getInstance() {
    if (!_instance) {
        _instance = new ReplayCache();
        // Runs on each creation, so an instance made after destroyInstance is registered again.
        engine::SingletonRegistry::noteCreated(&ReplayCache::destroyInstance);
    }
    return _instance;
}

void ReplayCache::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

ReplayCache::ReplayCache() : _alive(std::make_shared<bool>(true)) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    folder = files->getWritablePath() + kFolderName;
    if (!files->isDirectoryExist(folder)) {
        files->createDirectory(folder);
    }
    recreateDownloader();
}

// The flag is lowered before the members go. Deferred callbacks hold it weakly, so they find it
// either false or expired and do nothing.
ReplayCache::~ReplayCache() { *_alive = false; }

bool ReplayCache::isFileNameAccepted(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // string would end before it and a name with an embedded NUL would pass.
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string ReplayCache::encodeFileName(const std::string& name) { return SignInUrl::percentEncoded(name); }

bool ReplayCache::has(const std::string& name) const {
    return isFileNameAccepted(name) && engine::FileUtils::getInstance()->isFileExist(pathOf(name));
}

engine::Data ReplayCache::load(const std::string& name) const {
    if (!has(name)) {
        return engine::Data();
    }
    return engine::FileUtils::getInstance()->getDataFromFile(pathOf(name));
}

void ReplayCache::save(const std::string& name, const engine::Data& data) {
    if (!isFileNameAccepted(name)) {
        if (!name.empty()) {
            KVLog("ReplayCache::save() -> refused file name [%s]", name.c_str());
        }
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    int64_t size = getCacheSize();
    const std::string path = pathOf(name);
    if (files->isFileExist(path)) {
        // An overwritten file must not count twice, and its old size can only be read before the
        // write. With a total of 1000, an old file of 300 and new data of 500, the result is 700 +
        // 500 = 1200. The floor of 0 covers a stored total smaller than the file.
        size = std::max<int64_t>(0, size - files->getFileSize(path));
    }
    if (!files->isDirectoryExist(folder)) {
        files->createDirectory(folder);
    }
    if (!files->writeDataToFile(data, path)) {
        KVLog("ReplayCache::save() -> cannot write [%s]", name.c_str());
        return;
    }
    // Reached only after a successful write. The sum is made in 64 bits and capped at INT32_MAX,
    // because the option holds an int that would otherwise overflow.
    setCacheSize(static_cast<int>(std::min<int64_t>(size + data.getSize(), INT32_MAX)));
}

int ReplayCache::getCacheSize() const {
    return Options::GetInstance()->GetOption(Options::STORE_REPLAY_CACHE_SIZE).asInt();
}

void ReplayCache::setCacheSize(int bytes) {
    Options::GetInstance()->SetOption(Options::STORE_REPLAY_CACHE_SIZE, bytes);
}

// Pending downloads are not touched: one that finishes later saves into the recreated folder and
// counts up from 0.
void ReplayCache::clear() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (files->isDirectoryExist(folder)) {
        files->removeDirectory(folder);
        files->purgeCachedEntries();
        files->createDirectory(folder);
    }
    setCacheSize(0);
}

void ReplayCache::download(const std::string& name, const Callback& callback) {
    std::string url = Helper::getMapString(GameServer::getCurrPublisherInfo(), "replayURL");
    if (url.empty()) {
        KVLog("ReplayCache::download() -> replayUrl empty");
        return;
    }
    if (!isFileNameAccepted(name)) {
        refuseDownload(name, callback);
        return;
    }
    // Joins with exactly one slash whether or not the configured address ends in one.
    if (url.back() != '/') {
        url += '/';
    }
    // Only the address is encoded. A name "a b" is requested as "a%20b", but stays "a b" as map
    // key, task identifier and file name, so the handlers can use the identifier directly.
    url += encodeFileName(name);
    // A second request for a name cancels the first one's callback, and does so synchronously,
    // inside this call.
    if (Callback replaced = takePending(name)) {
        replaced(false, cancelInfo(name));
    }
    // Entered before the task starts, so its events find the entry. An empty callback is stored
    // too, because isDownloading looks for the key and not for something callable.
    pendingDownloads[name] = callback;
    downloader->createDownloadDataTask(url, name);
}

bool ReplayCache::isDownloading(const std::string& name) const {
    return isFileNameAccepted(name) && pendingDownloads.count(name) != 0;
}

void ReplayCache::refuseDownload(const std::string& name, const Callback& callback) {
    KVLog("ReplayCache::download() -> refused file name [%s]", name.c_str());
    if (!callback) {
        return;
    }
    // Later, as the downloader's answers come: callers do not expect a call back
    // from inside download().
    std::weak_ptr<bool> alive = _alive;
    // Name and callback are captured by value, since the caller's references may be gone when this
    // runs. The weak pointer lets the cache be destroyed in the meantime.
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([alive, name, callback]() {
        if (const std::shared_ptr<bool> live = alive.lock(); live && *live) {
            callback(false, errorInfo(name, kErrorBadName, 0, "refused file name"));
        }
    });
}

void ReplayCache::clearDownloads() {
    std::map<std::string, Callback> pending;
    // The callbacks run over a local map, so they see nothing pending and cannot alter the map
    // being walked.
    pending.swap(pendingDownloads);
    for (const auto& [name, callback] : pending) {
        if (callback) {
            callback(false, cancelInfo(name));
        }
    }
    recreateDownloader();
}

void ReplayCache::recreateDownloader() {
    // The new one is made before the old one goes, so the two never share an address.
    auto fresh = std::make_unique<engine::HttpDownloader>();
    // After the swap, fresh holds the old downloader, or nothing on the constructor's call, and
    // the reset destroys it. The handlers belong to the downloader object, so they must be set
    // again on each new one.
    downloader.swap(fresh);
    fresh.reset();
    downloader->onDataTaskSuccess = [this](const engine::DownloadTask& task, std::vector<unsigned char>& data) {
        onDataTaskSuccess(task, data);
    };
    downloader->onFileTaskSuccess = [this](const engine::DownloadTask& task) { onFileTaskSuccess(task); };
    downloader->onTaskError = [this](const engine::DownloadTask& task, int code, int codeInternal,
                                     const std::string& text) { onTaskError(task, code, codeInternal, text); };
    downloader->onTaskProgress = [this](const engine::DownloadTask& task, int64_t received, int64_t total,
                                        int64_t expected) { onTaskProgress(task, received, total, expected); };
}

ReplayCache::Callback ReplayCache::takePending(const std::string& name) {
    const auto found = pendingDownloads.find(name);
    if (found == pendingDownloads.end()) {
        return Callback();
    }
    // Copied out first, because the erase destroys the stored function. With the entry gone before
    // the callback runs, that callback can request the same name again without losing the new
    // entry.
    Callback callback = found->second;
    pendingDownloads.erase(found);
    return callback;
}

void ReplayCache::onDataTaskSuccess(const engine::DownloadTask& task, std::vector<unsigned char>& data) {
    KVLog("ReplayCache::onDataTaskSuccess() [%s]", task.identifier.c_str());
    if (!data.empty()) {
        engine::Data bytes;
        bytes.copy(data.data(), static_cast<ssize_t>(data.size()));
        // Saved before the callback is told, so that it can load the replay at once.
        save(task.identifier, bytes);
    }
    if (Callback callback = takePending(task.identifier)) {
        callback(true, infoOf(task.identifier));
    }
}

void ReplayCache::onFileTaskSuccess(const engine::DownloadTask& task) {
    KVLog("ReplayCache::onFileTaskSuccess() [%s]", task.identifier.c_str());
    takePending(task.identifier);
}

void ReplayCache::onTaskError(const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                              const std::string& errorText) {
    KVLog("ReplayCache::onTaskError() [%s] -> code[%d] codeInternal[%d] str[%s]", task.identifier.c_str(), errorCode,
          errorCodeInternal, errorText.c_str());
    if (Callback callback = takePending(task.identifier)) {
        callback(false, errorInfo(task.identifier, errorCode, errorCodeInternal, errorText));
    }
}

void ReplayCache::onTaskProgress(const engine::DownloadTask& task, int64_t, int64_t totalBytesReceived,
                                 int64_t totalBytesExpected) {
    KVLog("ReplayCache::onTaskProgress() [%s] -> %d / %d", task.identifier.c_str(),
          static_cast<int>(totalBytesReceived), static_cast<int>(totalBytesExpected));
}
