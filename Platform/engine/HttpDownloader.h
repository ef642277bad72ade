// Downloads files and small data blobs over HTTP(S) with libcurl. Each downloader owns
// one worker thread that runs its tasks one after another; every callback is delivered
// on the engine thread, through the scheduler of the Director that was current when
// the downloader was created. A file task writes "<storagePath>.tmp" and renames it to
// the storage path only when the whole body arrived with a 2xx status, so the target
// never holds half a file. Created and destroyed on the engine thread by its owner; the
// destructor stops the transfer in flight, waits for the worker, and drops every
// callback that has not run yet.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Scheduler;

struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    // Empty for a data task.
    std::string storagePath;
};

class HttpDownloader {
public:
    // Error codes handed to onTaskError; the internal code is curl's result, the HTTP
    // status, or the C library's errno, by kind.
    enum ErrorCode {
        kErrorNone = 0,
        // The temporary file could not be created or written (internal: errno).
        kErrorFileIO = 1,
        // The transfer failed (internal: the curl result code).
        kErrorNetwork = 2,
        // The server answered with a status outside 2xx (internal: the status).
        kErrorHttpStatus = 3,
        // The downloader was destroyed while the task ran (never delivered).
        kErrorCancelled = 4,
    };

    static constexpr const char* kTempSuffix = ".tmp";

    using ProgressCallback = std::function<void(const DownloadTask& task, int64_t bytesReceived,
                                                int64_t totalBytesReceived, int64_t totalBytesExpected)>;
    using FileSuccessCallback = std::function<void(const DownloadTask& task)>;
    using DataSuccessCallback = std::function<void(const DownloadTask& task, std::vector<unsigned char>& data)>;
    using ErrorCallback = std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal,
                                             const std::string& errorText)>;

    HttpDownloader();
    ~HttpDownloader();

    HttpDownloader(const HttpDownloader&) = delete;
    HttpDownloader& operator=(const HttpDownloader&) = delete;

    // Set before creating tasks; engine thread. A callback may destroy the downloader.
    ProgressCallback onTaskProgress;
    FileSuccessCallback onFileTaskSuccess;
    DataSuccessCallback onDataTaskSuccess;
    ErrorCallback onTaskError;

    // Seconds; 0 leaves curl's default. Apply to tasks started afterwards.
    void setConnectTimeout(int seconds) { _connectTimeout = seconds; }
    // A transfer slower than one byte a second for this long is abandoned.
    void setStallTimeout(int seconds) { _stallTimeout = seconds; }

    void createDownloadFileTask(const std::string& url, const std::string& storagePath, const std::string& identifier);
    void createDownloadDataTask(const std::string& url, const std::string& identifier);

private:
    struct Outcome;

    void run();
    void perform(const DownloadTask& task);
    void post(std::function<void()> fn);
    void postProgress(const DownloadTask& task, int64_t received, int64_t expected);

    static int onCurlProgress(void* userData, int64_t dlTotal, int64_t dlNow, int64_t ulTotal, int64_t ulNow);

    Scheduler* _scheduler = nullptr;
    // Cleared by the destructor; posted callbacks check it before they run.
    std::shared_ptr<bool> _alive;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connectTimeout{30};
    std::atomic<int> _stallTimeout{60};

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<DownloadTask> _queue;
    std::thread _worker;
};

} // namespace engine
