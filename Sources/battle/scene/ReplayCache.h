// The store of league battle replays: downloads a replay by its file name from the
// publisher's replay location into the writable folder's "replay" folder, keeps it
// there unchanged, loads it for the replay player and keeps the total of the bytes
// it saved in the options. File names come from the server, so a name that could
// leave the folder is refused by every operation. One instance, created on first
// use, until the process ends; engine thread (the downloader delivers there).
#pragma once

#include "engine/Data.h"
#include "foundation/GameServerDelegate.h"
#include "foundation/Variant.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpDownloader;
struct DownloadTask;
} // namespace engine

class ReplayCache : public GameServerDelegate {
public:
    using Callback = std::function<void(bool success, const VariantMap& info)>;

    static constexpr const char* kFolderName = "replay";
    // The error code of a download refused for its name; the downloader's own codes
    // are positive.
    static constexpr int kErrorBadName = -1;

    static ReplayCache* getInstance();
    // Test only: forgets the instance; its downloads are dropped without callbacks.
    static void destroyInstance();

    ~ReplayCache() override;
    ReplayCache(const ReplayCache&) = delete;
    ReplayCache& operator=(const ReplayCache&) = delete;

    // Not empty, not "." or "..", and without '/', '\' or NUL: a name that stays
    // inside the folder.
    static bool isFileNameAccepted(const std::string& name);
    // Every byte but letters, digits and "-._~" as %XX, for the download address.
    static std::string encodeFileName(const std::string& name);

    bool has(const std::string& name) const;
    // Empty for a refused name or a missing file.
    engine::Data load(const std::string& name) const;
    void save(const std::string& name, const engine::Data& data);
    int getCacheSize() const;
    void setCacheSize(int bytes);
    void clear();
    void download(const std::string& name, const Callback& callback);
    // From download() until its callback; never for a refused name.
    bool isDownloading(const std::string& name) const;
    void clearDownloads();
    void recreateDownloader();

    void onDataTaskSuccess(const engine::DownloadTask& task, std::vector<unsigned char>& data);
    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onTaskError(const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                     const std::string& errorText);
    void onTaskProgress(const engine::DownloadTask& task, int64_t bytesReceived, int64_t totalBytesReceived,
                        int64_t totalBytesExpected);

    const std::string& getFolder() const { return folder; }
    size_t getPendingCount() const { return pendingDownloads.size(); }
    // Replaced by recreateDownloader(), which drops the transfers in flight.
    const engine::HttpDownloader* getDownloader() const { return downloader.get(); }

private:
    ReplayCache();

    std::string pathOf(const std::string& name) const { return folder + "/" + name; }
    // Takes the pending callback of `name` out of the map; empty when none.
    Callback takePending(const std::string& name);
    void refuseDownload(const std::string& name, const Callback& callback);

    static ReplayCache* _instance;
    std::string folder;
    std::map<std::string, Callback> pendingDownloads;
    std::unique_ptr<engine::HttpDownloader> downloader;
    // Cleared by the destructor: a refused download's deferred callback checks it.
    std::shared_ptr<bool> _alive;
};
