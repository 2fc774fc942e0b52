#pragma once
// A one-connection HTTP server on the loopback interface, for tests of downloads against a real
// socket.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace cny::testing {

// A one-connection HTTP server on the loopback interface: it answers the first request with a
// canned response, or holds the connection open without answering.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string response, bool answer = true)
        : response_(std::move(response)), answer_(answer) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    std::string Url(const std::string& path = "/questions.xml") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void Serve() {
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            return;
        }
        char buffer[4096];
        [[maybe_unused]] const auto received = recv(connection, buffer, sizeof buffer, 0);
        if (answer_) {
            [[maybe_unused]] const auto sent =
                send(connection, response_.data(), response_.size(), MSG_NOSIGNAL);
        } else {
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        close(connection);
    }

    std::string response_;
    bool answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A whole HTTP/1.1 response with the status line's text, e.g. "500 Internal Server Error".
inline std::string HttpResponse(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace cny::testing
