/*
 * Runs queued downloads one after another on a worker thread and hands their results to the engine
 * thread. A task travels from the mutex-guarded queue to the worker loop, which lets libcurl write
 * the body to a temporary file or a memory buffer, sorts what happened into an error code, and
 * posts a lambda to the scheduler. Posted lambdas hold a raw pointer to the downloader, so they
 * pass through a shared liveness flag first. Each queued task holds one BackgroundWork begin,
 * which is ended after the task has run or when the destructor empties the queue.
 */
#include "engine/HttpDownloader.h"

#include "engine/BackgroundWork.h"

#include "engine/CurlWebGet.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// Where one transfer's body goes and what the progress hook needs.
struct Transfer {
    HttpDownloader* owner = nullptr;
    const DownloadTask* task = nullptr;
    std::FILE* file = nullptr;
    std::vector<unsigned char>* data = nullptr;
    // Stays 0 unless a write failed. curl reports just a general write error, so perform() reads
    // the real cause here.
    int writeErrno = 0;
    // The byte count last posted, so that hook calls without new data post nothing.
    int64_t lastReported = -1;
};

// curl calls this once per received chunk, so one body can take many calls. Returning any number
// other than the chunk's length fails the transfer.
size_t writeBody(char* bytes, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t length = size * count;
    if (transfer->file != nullptr) {
        if (std::fwrite(bytes, 1, length, transfer->file) != length) {
            // EIO stands in for an unset errno, because perform() takes 0 to mean that no write
            // failed.
            transfer->writeErrno = errno != 0 ? errno : EIO;
            return 0; // makes curl fail the transfer with a write error
        }
        return length;
    }
    transfer->data->insert(transfer->data->end(), bytes, bytes + length);
    return length;
}

} // namespace

// The defaults mean success; perform() replaces the whole value when it finds a failure.
struct HttpDownloader::Outcome {
    int errorCode = kErrorNone;
    int internalCode = 0;
    std::string text;
};

HttpDownloader::HttpDownloader()
    : _scheduler(Director::getInstance()->getScheduler()), _alive(std::make_shared<bool>(true)) {
    // Must come before the thread starts, since the worker may use curl at once. The thread itself
    // starts in the body, when the members that run() touches are already constructed.
    CurlWebGet::initialiseOnce();
    _worker = std::thread([this] { run(); });
}

HttpDownloader::~HttpDownloader() {
    *_alive = false;
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between
        // testing its condition and going to sleep.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // Tasks still queued never reach run(), so the begin taken for each is balanced here.
        for (size_t i = 0; i < _queue.size(); ++i) {
            BackgroundWork::end();
        }
        _queue.clear();
    }
    _wake.notify_all();
    // A transfer in flight ends when onCurlProgress() sees the flag; the members must outlive the
    // worker, hence the join.
    _worker.join();
}

void HttpDownloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                            const std::string& identifier) {
    // Called before the task becomes visible to the worker, whose end() could otherwise come
    // first.
    BackgroundWork::begin();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(DownloadTask{identifier, url, storagePath});
    }
    _wake.notify_one();
}

void HttpDownloader::createDownloadDataTask(const std::string& url, const std::string& identifier) {
    // The empty storage path is what makes perform() collect the body in memory.
    createDownloadFileTask(url, std::string(), identifier);
}

void HttpDownloader::run() {
    for (;;) {
        DownloadTask task;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            // Tested before the queue is touched, so stopping wins over waiting tasks.
            if (_stopping) {
                return;
            }
            task = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs without the lock, so the engine thread can queue more tasks during a long transfer.
        perform(task);
        BackgroundWork::end();
    }
}

// Holds the flag weakly: once the downloader is gone lock() gives null, and while its destructor
// runs the flag is already false. In both cases fn, which uses the downloader, is not called.
void HttpDownloader::post(std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    _scheduler->performFunctionInEngineThread([alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (flag && *flag) {
            fn();
        }
    });
}

void HttpDownloader::postProgress(const DownloadTask& task, int64_t received, int64_t expected) {
    post([this, task, received, expected] {
        // A copy: the owner may destroy the downloader from inside its callback.
        ProgressCallback callback = onTaskProgress;
        if (callback) {
            // Both byte counts are the running total; the first is not the amount since the last
            // call.
            callback(task, received, received, expected);
        }
    });
}

// curl also calls this while no data arrives, so a stalled transfer still notices that the
// downloader is stopping.
int HttpDownloader::onCurlProgress(void* userData, int64_t dlTotal, int64_t dlNow, int64_t, int64_t) {
    auto* transfer = static_cast<Transfer*>(userData);
    if (transfer->owner->_stopping) {
        return 1; // aborts the transfer
    }
    // With counts 0, 4096, 4096, 9000 this posts twice, for 4096 and for 9000.
    if (dlNow != transfer->lastReported && dlNow > 0) {
        transfer->lastReported = dlNow;
        transfer->owner->postProgress(*transfer->task, dlNow, dlTotal);
    }
    return 0;
}

void HttpDownloader::perform(const DownloadTask& task) {
    const bool toFile = !task.storagePath.empty();
    const std::string tempPath = task.storagePath + kTempSuffix;
    std::vector<unsigned char> data;
    Transfer transfer;
    transfer.owner = this;
    transfer.task = &task;
    transfer.data = &data;

    Outcome outcome;
    if (toFile) {
        errno = 0;
        // A link left at the partial file's name is replaced, never written through.
        transfer.file = FileUtils::openForWriting(tempPath);
        if (transfer.file == nullptr) {
            const int error = errno;
            outcome = {kErrorFileIO, error, "can not create file " + tempPath + ": " + std::strerror(error)};
        }
    }

    if (outcome.errorCode == kErrorNone) {
        CURL* curl = curl_easy_init();
        char errorText[CURL_ERROR_SIZE] = {};
        // Remains the result when no curl handle could be made, which then ends as a network
        // error.
        CURLcode result = CURLE_FAILED_INIT;
        long status = 0;
        if (curl != nullptr) {
            CurlWebGet::setUp(curl, task.requestURL, static_cast<long>(_connectTimeout.load()));
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_stallTimeout.load()));
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onCurlProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
            result = curl_easy_perform(curl);
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
            curl_easy_cleanup(curl);
        }
        // An open file is closed here whatever the transfer's result. Closing flushes buffered
        // bytes, so a full disk may show up first at this point. The cases run from the most
        // specific cause to the least: a failed write must be tested before curl's result, which
        // it also turns into an error.
        if (transfer.file != nullptr && std::fclose(transfer.file) != 0 && result == CURLE_OK) {
            const int error = errno != 0 ? errno : EIO;
            outcome = {kErrorFileIO, error, "can not write file " + tempPath + ": " + std::strerror(error)};
        } else if (transfer.writeErrno != 0) {
            outcome = {kErrorFileIO, transfer.writeErrno,
                       "can not write file " + tempPath + ": " + std::strerror(transfer.writeErrno)};
        } else if (result == CURLE_ABORTED_BY_CALLBACK && _stopping) {
            outcome = {kErrorCancelled, static_cast<int>(result), "cancelled"};
        } else if (result != CURLE_OK) {
            outcome = {kErrorNetwork, static_cast<int>(result),
                       errorText[0] != '\0' ? errorText : curl_easy_strerror(result)};
        } else if (status < 200 || status > 299) {
            outcome = {kErrorHttpStatus, static_cast<int>(status), "HTTP status " + std::to_string(status)};
        }
        // Reached without an error only after the file was closed, so the complete body is on disk
        // under the temporary name before it takes the final one.
        if (toFile && outcome.errorCode == kErrorNone && std::rename(tempPath.c_str(), task.storagePath.c_str()) != 0) {
            const int error = errno;
            outcome = {kErrorFileIO, error, "can not rename " + tempPath + ": " + std::strerror(error)};
        }
    }

    // The destructor is waiting for this thread, and a posted callback would be dropped anyway.
    if (outcome.errorCode == kErrorCancelled) {
        return;
    }
    if (outcome.errorCode != kErrorNone) {
        post([this, task, outcome] {
            ErrorCallback callback = onTaskError;
            if (callback) {
                callback(task, outcome.errorCode, outcome.internalCode, outcome.text);
            }
        });
        return;
    }
    if (toFile) {
        post([this, task] {
            FileSuccessCallback callback = onFileTaskSuccess;
            if (callback) {
                callback(task);
            }
        });
        return;
    }
    // std::function needs a copyable callable; sharing the body means that copying the lambda
    // copies a pointer and not the downloaded bytes.
    auto body = std::make_shared<std::vector<unsigned char>>(std::move(data));
    post([this, task, body] {
        DataSuccessCallback callback = onDataTaskSuccess;
        if (callback) {
            callback(task, *body);
        }
    });
}

} // namespace engine
