// A small HTTP/1.0 server on the loopback interface for tests: it serves the bodies a
// test puts under paths, answers 404 for any other path, and records the paths asked
// for. It listens on a free port from construction and stops, joining its thread,
// when destroyed. One connection at a time; every answer closes its connection.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpTestServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        // Sent as Content-Length when not negative; a value above the body's size makes
        // the answer end early, as a dropped connection does.
        long long contentLength = -1;
        // How long the answer waits before it is sent, as a slow server does; the wait
        // ends early when the server stops.
        int delayMs = 0;
    };

    HttpTestServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(_listener, 8) == 0) {
            socklen_t length = sizeof(address);
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
            _port = ntohs(address.sin_port);
        }
        _thread = std::thread([this] { serve(); });
    }

    ~HttpTestServer() {
        _stopping = true;
        _thread.join();
        ::close(_listener);
    }

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:<port>/"
    std::string baseURL() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

    void put(const std::string& path, const std::string& body, int status = 200) {
        Route route;
        route.status = status;
        route.body = body;
        put(path, route);
    }
    void put(const std::string& path, const Route& route) {
        std::lock_guard<std::mutex> lock(_mutex);
        _routes[path] = route;
    }

    // The paths of every request so far, in order (with their leading "/").
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _requests;
    }

private:
    void serve() {
        while (!_stopping) {
            pollfd waiting{_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) {
                continue;
            }
            const int connection = ::accept(_listener, nullptr, nullptr);
            if (connection < 0) {
                continue;
            }
            answer(connection);
            ::close(connection);
        }
    }

    void answer(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 2000) <= 0) {
                return;
            }
            const ssize_t count = ::recv(connection, buffer, sizeof(buffer), 0);
            if (count <= 0) {
                return;
            }
            request.append(buffer, static_cast<size_t>(count));
        }
        // "GET /path HTTP/1.1"
        const size_t start = request.find(' ');
        const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
        const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
        Route route;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _requests.push_back(path);
            auto found = _routes.find(path);
            if (found != _routes.end()) {
                route = found->second;
            } else {
                route.status = 404;
                route.body = "not found";
            }
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(route.delayMs);
        while (!_stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const long long length =
            route.contentLength >= 0 ? route.contentLength : static_cast<long long>(route.body.size());
        std::string head = "HTTP/1.0 " + std::to_string(route.status) +
                           " Test\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        sendAll(connection, head);
        sendAll(connection, route.body);
    }

    static void sendAll(int connection, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t count = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) {
                return;
            }
            sent += static_cast<size_t>(count);
        }
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::vector<std::string> _requests;
    std::thread _thread;
};
