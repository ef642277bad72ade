// A one-thread HTTPS/1.1 server on 127.0.0.1 for tests of code that talks to web
// APIs: it answers each path with a fixed status and body (content type JSON) and
// remembers the request targets it saw, query included. Its certificate is made when
// the server is, with the openssl command, in a throwaway folder: a certificate
// authority of this run and a server certificate for 127.0.0.1 and "localhost" signed
// by it. A client trusts the server by taking caFile() as its authority file; without
// it the handshake fails, as it would for any unknown server.
//
// ready() is false when the certificate could not be made or the socket not opened;
// a test should then fail (ASSERT_TRUE(server.ready())). Any thread may call the
// accessors; the server thread ends with the object.
#pragma once

#include "TempDir.h"

#include <arpa/inet.h>
#include <csignal>
#include <cstdlib>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <signal.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

class HttpsTestServer {
public:
    HttpsTestServer() {
        if (!makeCertificates()) {
            return;
        }
        ignoreBrokenPipes();
        _context = SSL_CTX_new(TLS_server_method());
        if (_context == nullptr || SSL_CTX_use_certificate_chain_file(_context, _dir.file("server.pem").c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(_context, _dir.file("server.key").c_str(), SSL_FILETYPE_PEM) != 1) {
            return;
        }
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || listen(_socket, 8) != 0) {
            return;
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { serve(); });
    }

    ~HttpsTestServer() {
        if (_socket >= 0) {
            shutdown(_socket, SHUT_RDWR);
            close(_socket);
        }
        if (_thread.joinable()) {
            _thread.join();
        }
        if (_context != nullptr) {
            SSL_CTX_free(_context);
        }
    }

    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    bool ready() const { return _thread.joinable(); }

    // The PEM file of the authority that signed the server's certificate.
    std::string caFile() const { return _dir.file("ca.pem"); }
    // "127.0.0.1:<port>", what a client takes as the host setting.
    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string url(const std::string& target) const { return "https://" + host() + target; }

    // Every later request for `path` (the target without its query) gets this answer;
    // other paths get 404.
    void answer(const std::string& path, int status, const std::string& body) {
        std::lock_guard<std::mutex> lock(_mutex);
        _answers[path] = {status, body};
    }

    // The targets of the requests that completed a handshake, oldest first.
    std::vector<std::string> targets() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _targets;
    }
    // Connections whose handshake failed (an untrusting client hangs up).
    int failedHandshakes() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _failedHandshakes;
    }
    void clearTargets() {
        std::lock_guard<std::mutex> lock(_mutex);
        _targets.clear();
    }

private:
    static constexpr int kReadTimeoutSeconds = 5;

    // A client that hangs up early must not end the test process. A handler that is
    // there already (the JVM's, which ignores the signal too) is left in place.
    static void ignoreBrokenPipes() {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
            !(current.sa_flags & SA_SIGINFO)) {
            std::signal(SIGPIPE, SIG_IGN);
        }
    }

    bool run(const std::string& command) const { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

    bool makeCertificates() {
        const std::string d = _dir.path();
        _dir.write("server.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
                                 "basicConstraints=CA:FALSE\n"
                                 "keyUsage=digitalSignature,keyEncipherment\n"
                                 "extendedKeyUsage=serverAuth\n");
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        return run("openssl req -x509" + key + " -days 2 -subj /CN=kvr-test-ca -keyout " + d + "ca.key -out " + d +
                   "ca.pem") &&
               run("openssl req" + key + " -subj /CN=127.0.0.1 -keyout " + d + "server.key -out " + d + "server.csr") &&
               run("openssl x509 -req -days 2 -in " + d + "server.csr -CA " + d + "ca.pem -CAkey " + d +
                   "ca.key -CAcreateserial -extfile " + d + "server.ext -out " + d + "server.pem");
    }

    void serve() {
        for (;;) {
            const int client = accept(_socket, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            timeval timeout{kReadTimeoutSeconds, 0};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
            SSL* ssl = SSL_new(_context);
            if (ssl != nullptr && SSL_set_fd(ssl, client) == 1 && SSL_accept(ssl) == 1) {
                respond(ssl);
                SSL_shutdown(ssl);
            } else {
                std::lock_guard<std::mutex> lock(_mutex);
                ++_failedHandshakes;
            }
            SSL_free(ssl);
            ERR_clear_error();
            close(client);
        }
    }

    void respond(SSL* ssl) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int n = SSL_read(ssl, buffer, sizeof(buffer));
            if (n <= 0) {
                return;
            }
            request.append(buffer, static_cast<size_t>(n));
        }
        const size_t start = request.find(' ') + 1;
        const std::string target = request.substr(start, request.find(' ', start) - start);
        const std::string path = target.substr(0, target.find('?'));
        std::pair<int, std::string> reply{404, "{}"};
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _targets.push_back(target);
            auto it = _answers.find(path);
            if (it != _answers.end()) {
                reply = it->second;
            }
        }
        const std::string response =
            "HTTP/1.1 " + std::to_string(reply.first) +
            " X\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(reply.second.size()) +
            "\r\nConnection: close\r\n\r\n" + reply.second;
        SSL_write(ssl, response.data(), static_cast<int>(response.size()));
    }

    TempDir _dir;
    SSL_CTX* _context = nullptr;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::map<std::string, std::pair<int, std::string>> _answers;
    std::vector<std::string> _targets;
    int _failedHandshakes = 0;
};
