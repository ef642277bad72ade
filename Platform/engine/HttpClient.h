// The engine's HTTP client: GET requests run one after another on a worker thread
// (libcurl) and every response is handed back on the engine thread, through the
// scheduler of the Director that was current when the request was sent. One instance,
// created on first use; destroyInstance() (engine thread) waits for the request in
// flight and answers the ones still queued with no response. Destroy it before the
// Director.
#pragma once

#include "engine/Data.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Scheduler;

struct HttpResponse {
    // The exchange completed and a status line arrived, whatever the status.
    bool succeeded = false;
    // The HTTP status; 0 when no answer arrived.
    long statusCode = 0;
    Data body;
    // The transfer error when it did not complete.
    std::string error;
};

class HttpClient {
public:
    // Null when the request could not be run at all.
    using Callback = std::function<void(const HttpResponse* response)>;

    static HttpClient* getInstance();
    static void destroyInstance();

    // Seconds; they apply to requests started afterwards.
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);
    // The PEM file of the certificate authorities that HTTPS servers are checked
    // against, for requests started afterwards; empty: the system's own. Peers are
    // always verified, whatever file is set.
    void setCaFile(const std::string& path);

    // Engine thread. The callback runs once, on the engine thread, unless that
    // thread's scheduler goes away first.
    void get(const std::string& url, Callback callback);

    // Engine thread, before the scheduler is deleted: requests started on it, queued
    // or running, are answered nowhere, so the worker never reaches a deleted scheduler.
    static void forgetScheduler(Scheduler* scheduler);

private:
    struct Request {
        std::string url;
        Callback callback;
        Scheduler* scheduler = nullptr;
    };

    HttpClient();
    ~HttpClient();

    void run();
    struct Settings {
        int connectTimeout = 0;
        int readTimeout = 0;
        std::string caFile;
    };

    std::unique_ptr<HttpResponse> perform(const std::string& url, const Settings& settings);

    static HttpClient* _instance;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Request> _queue;
    // The scheduler of the request the worker runs; cleared when it goes away.
    Scheduler* _runningScheduler = nullptr;
    bool _stopping = false;
    int _connectTimeout = 30;
    int _readTimeout = 60;
    std::string _caFile;
    std::thread _worker;
};

} // namespace engine
