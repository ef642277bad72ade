// Installs one resource pack: fetches the pack's version file from an update location,
// compares its build number with the one installed, downloads the pack's zip when they
// differ, unpacks it on a worker thread into a temporary folder and swaps that folder
// in for the pack's folder in the storage folder. Owned by the loading screen, which
// creates it with create(), calls update() every frame and deletes it. Everything but
// the unpacking runs on the engine thread; the worker posts its progress and its end to
// the engine thread, and that posted work does nothing once the updater is gone. The
// destructor waits for the worker.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {
class HttpDownloader;
class Scheduler;
class ZipReader;
struct DownloadTask;
} // namespace engine

class AssetsManager {
public:
    enum ErrorCode {
        // Fetching the version file or the package failed, or the version file was
        // empty or malformed.
        kErrorNetwork = 1,
        // The installed build number equals the remote one.
        kErrorNoNewVersion = 2,
        // Unpacking or installing the pack failed.
        kErrorUncompress = 3,
    };

    enum State {
        kStateIdle = 0,
        kStateCheckingVersion = 1,
        kStateDownloading = 2,
        kStateUncompressing = 3,
        kStateFailed = 4,
        kStateFinished = 5,
    };

    using ErrorCallback = std::function<void(int code)>;
    using ProgressCallback = std::function<void(int received, int expected)>;
    using UnzipProgressCallback = std::function<void(int done, int total)>;
    using SuccessCallback = std::function<void()>;

    static constexpr const char* kVersionPrefix = "KVBuildNumber=";
    static constexpr const char* kDownloadedVersionSuffix = "_downloaded-version-code";
    static constexpr const char* kTaskCheckVersion = "checkVersion";
    static constexpr const char* kTaskDownload = "download";
    // Entry names longer than this fail the unpack.
    static constexpr size_t kMaxEntryName = 512;
    static constexpr size_t kCopyChunk = 8192;
    // Room left beside an unpacked pack: the options, the account cache and the
    // database journal must still be writable once it is in.
    static constexpr int64_t kFreeSpaceMargin = 32LL * 1024 * 1024;

    // `base` ends where the pack's file name begins; `storage` gets a "/" when missing.
    // Owned by the caller.
    static AssetsManager* create(const std::string& base, const std::string& name, const std::string& storage,
                                 bool versioned, const std::string& versionKey, ErrorCallback onError,
                                 ProgressCallback onProgress, UnzipProgressCallback onUnzipProgress,
                                 SuccessCallback onSuccess);
    ~AssetsManager();

    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    // Starts the work once; does nothing after that.
    void update();

    int getState() const { return _state; }
    // The installed build number; 0 for an unversioned pack.
    int getLocalVersion();
    int getRemoteVersion() const { return _remoteVersion; }
    std::string keyOfDownloadedVersion() const { return _versionKey + kDownloadedVersionSuffix; }

    const std::string& getVersionFileURL() const { return _versionFileURL; }
    const std::string& getLocalVersionFile() const { return _localVersionFile; }
    const std::string& getPackageFile() const { return _packageFile; }
    const std::string& getTempFolder() const { return _tempFolder; }
    const std::string& getPackFolder() const { return _packFolder; }

    // File operations that log their outcome; removing happens only when the file or
    // folder exists.
    bool removeFile(const std::string& path);
    bool removeDirectory(const std::string& path);
    bool createDirectory(const std::string& path);
    bool renameFile(const std::string& from, const std::string& to);

    // Test only: forgets the shared last reported download percentage.
    static void resetReportedProgress() { _lastPercent = -1; }

    // The version file's build number: at least one digit right after the prefix and a
    // value above 0; whatever follows the digits is ignored. 0 when malformed.
    static int parseVersionFile(const std::string& text);
    // The whole percentage received, 0 when nothing is expected; in 64 bits, as
    // received x 100 leaves 32 bits above about 21 MB.
    static int downloadPercent(int64_t received, int64_t expected);
    // Whether a zip entry name stays inside the folder it is unpacked to.
    static bool isSafeEntryName(const std::string& name);

private:
    AssetsManager(const std::string& base, const std::string& name, const std::string& storage, bool versioned,
                  const std::string& versionKey);

    void checkVersion();
    void download();
    void uncompress();
    void uncompressImp();
    bool unzip();
    // Whether the pack or the temporary folder is a symbolic link (logged): unpacking
    // into it or swapping it would write or delete wherever it points.
    bool refusesLinkedFolders(const char* method);
    // Whether the entries' declared sizes, with the margin, fit the free space of the
    // storage (logged when not). An entry that declares no size fails it.
    bool fitsFreeSpace(const engine::ZipReader& zip, int64_t count);
    // Copies the open entry to `target`, stopping it at more than `declared` bytes.
    bool copyEntry(engine::ZipReader& zip, const std::string& name, const std::string& target, int64_t declared);
    void onUncompressFinished(bool unpacked);
    // Moves the old pack aside, the temporary folder into place, then deletes the old
    // one; moves the old pack back when the new one cannot take its place.
    bool swapInTempFolder();
    void recreateDownloader();

    void onFileTaskSuccess(const engine::DownloadTask& task);
    void onDataTaskSuccess(const engine::DownloadTask& task);
    void onTaskProgress(int64_t received, int64_t expected);
    void onTaskError(const engine::DownloadTask& task, int errorCode, int errorCodeInternal,
                     const std::string& errorText);

    // Runs `fn` on the engine thread unless this updater is destroyed first. Any thread.
    void postToEngineThread(std::function<void()> fn);

    static int _lastPercent;

    std::string _name;
    std::string _storage;
    bool _versioned = false;
    std::string _versionKey;
    std::string _versionFileURL;
    std::string _packageBaseURL;
    std::string _localVersionFile;
    std::string _packageFile;
    std::string _tempFolder;
    std::string _packFolder;

    int _remoteVersion = 0;
    int _state = kStateIdle;

    ErrorCallback _onError;
    ProgressCallback _onProgress;
    UnzipProgressCallback _onUnzipProgress;
    SuccessCallback _onSuccess;

    engine::Scheduler* _scheduler = nullptr;
    std::shared_ptr<bool> _alive;
    std::unique_ptr<engine::HttpDownloader> _downloader;
    std::thread _worker;
};
