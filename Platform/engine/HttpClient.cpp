/*
 * Runs HTTP GET requests one after another on a single worker thread and posts each answer to the
 * scheduler that was current when the request was made. The mutex guards the queue, the settings,
 * the stop flag and the running request's scheduler; it is not held during a transfer, so callers
 * do not wait for the network. BackgroundWork is told of the begin and end of each request.
 */
#include "engine/HttpClient.h"

#include "engine/BackgroundWork.h"

#include "engine/CurlWebGet.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// libcurl may call this many times per body, so it appends. Returning fewer bytes than were
// offered would make the transfer fail.
size_t collectBody(char* bytes, size_t size, size_t count, void* userData) {
    auto* body = static_cast<std::vector<unsigned char>*>(userData);
    body->insert(body->end(), bytes, bytes + size * count);
    return size * count;
}

Data toData(const std::vector<unsigned char>& bytes) {
    Data data;
    data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
    return data;
}

} // namespace

HttpClient* HttpClient::_instance = nullptr;

HttpClient* HttpClient::getInstance() {
    if (_instance == nullptr) {
        _instance = new HttpClient();
        engine::SingletonRegistry::noteCreated(&HttpClient::destroyInstance);
    }
    return _instance;
}

void HttpClient::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

HttpClient::HttpClient() {
    CurlWebGet::initialiseOnce();
    _worker = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    std::deque<Request> unanswered;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        // Taking the queue in the same locked step as the stop flag leaves the worker nothing more
        // to start.
        unanswered.swap(_queue);
    }
    _wake.notify_all();
    // Waits for a transfer in progress to finish, since nothing interrupts it.
    _worker.join();
    // Every request gets its one answer, even those that never ran.
    for (Request& request : unanswered) {
        if (request.callback) {
            request.callback(nullptr);
        }
        BackgroundWork::end();
    }
}

// The worker posts under the same mutex, so once this returns it no longer touches the given
// scheduler. Both the waiting requests and the running one are covered, as the latter has already
// left the queue.
void HttpClient::forgetScheduler(Scheduler* scheduler) {
    if (_instance == nullptr || scheduler == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> lock(_instance->_mutex);
    for (Request& request : _instance->_queue) {
        if (request.scheduler == scheduler) {
            request.scheduler = nullptr;
        }
    }
    if (_instance->_runningScheduler == scheduler) {
        _instance->_runningScheduler = nullptr;
    }
}

void HttpClient::setTimeoutForConnect(int seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _connectTimeout = seconds;
}

void HttpClient::setTimeoutForRead(int seconds) {
    std::lock_guard<std::mutex> lock(_mutex);
    _readTimeout = seconds;
}

void HttpClient::setCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _caFile = path;
}

void HttpClient::get(const std::string& url, Callback callback) {
    Request request{url, std::move(callback), Director::getInstance()->getScheduler()};
    // Counted before the request is queued; otherwise the worker could finish it and call end()
    // before begin().
    BackgroundWork::begin();
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.push_back(std::move(request));
    }
    _wake.notify_one();
}

void HttpClient::run() {
    for (;;) {
        Request request;
        Settings settings;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            // The condition is checked before sleeping as well, so a request queued while the
            // worker was busy is not missed.
            _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) {
                return;
            }
            request = std::move(_queue.front());
            _queue.pop_front();
            _runningScheduler = request.scheduler;
            // The settings are copied, so a setter called during a transfer takes effect from the
            // next request on.
            settings.connectTimeout = _connectTimeout;
            settings.readTimeout = _readTimeout;
            settings.caFile = _caFile;
        }
        std::shared_ptr<HttpResponse> response = perform(request.url, settings);
        Callback callback = std::move(request.callback);
        {
            // Under the lock, so the scheduler cannot be deleted while the answer is posted.
            std::lock_guard<std::mutex> lock(_mutex);
            if (_runningScheduler) {
                // The posted function shares ownership of the response, which keeps the raw
                // pointer valid while the callback runs. The pointer is null when no curl handle
                // could be made.
                _runningScheduler->performFunctionInEngineThread([callback, response] {
                    if (callback) {
                        callback(response.get());
                    }
                });
            }
            _runningScheduler = nullptr;
        }
        BackgroundWork::end();
    }
}

std::unique_ptr<HttpResponse> HttpClient::perform(const std::string& url, const Settings& settings) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        return nullptr;
    }
    std::vector<unsigned char> body;
    char error[CURL_ERROR_SIZE] = {};
    CurlWebGet::setUp(curl, url, static_cast<long>(settings.connectTimeout));
    // This limit covers the whole transfer, connecting included, not just the pauses between
    // reads.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(settings.readTimeout));
    // A server that cannot prove its name is never talked to.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // curl writes its message into this local array, so it can still be read after the handle is
    // cleaned up.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

    auto response = std::make_unique<HttpResponse>();
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    response->statusCode = status;
    // Success here means that the transfer completed and a status arrived; the status value itself
    // is left to the callback. A completed 404 thus has succeeded set and statusCode 404.
    response->succeeded = result == CURLE_OK && status != 0;
    if (result != CURLE_OK) {
        // The buffer stays empty when curl has no detailed message; the general text for the code
        // is used then.
        response->error = error[0] != '\0' ? error : curl_easy_strerror(result);
    }
    // Filled after a failure too, so it may hold the part that arrived before a timeout.
    response->body = toData(body);
    return response;
}

} // namespace engine
