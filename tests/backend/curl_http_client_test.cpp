#include "platform/backend/curl/curl_http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/temp_folder.h"

namespace {

using cny::CurlHttpClient;
using cny::HttpOptions;
using cny::HttpRequest;

// Polls as the frame loop would, with a generous bound so a broken request fails the test
// instead of hanging it.
bool WaitForDone(const HttpRequest& request) {
    for (int i = 0; i < 3000 && !request.Done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return request.Done();
}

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

std::string Response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST(HttpRequest, ServerAnswersAreTextOrStatusErrors) {
    struct Case {
        const char* status;
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {"200 OK", "<quiz><record/></quiz>", ""},
        {"404 Not Found", "<html>gone</html>", "HTTP 404 error"},
        {"500 Internal Server Error", "", "HTTP 500 error"},
    };
    for (const Case& c : cases) {
        LoopbackServer server(Response(c.status, c.body));
        CurlHttpClient client;
        const auto request = client.Get(server.Url());
        ASSERT_TRUE(WaitForDone(*request)) << c.status;
        EXPECT_EQ(request->Error(), c.error) << c.status;
        EXPECT_EQ(request->Text(), c.body) << c.status;
    }
}

TEST(HttpRequest, ReadsAFileWhereTheFileSchemeIsAllowed) {
    cny::testing::TempFolder folder;
    const std::string text = "<quiz>新年快樂</quiz>";
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "questions.xml", text));
    CurlHttpClient client(HttpOptions{.allowedProtocols = "file"});

    const auto found = client.Get("file://" + (folder / "questions.xml").string());
    const auto missing = client.Get("file://" + (folder / "missing.xml").string());

    ASSERT_TRUE(WaitForDone(*found));
    EXPECT_EQ(found->Error(), "");
    EXPECT_EQ(found->Text(), text);
    ASSERT_TRUE(WaitForDone(*missing));
    EXPECT_EQ(missing->Error().rfind("Failed: ", 0), 0u) << missing->Error();
}

TEST(HttpRequest, RefusesSchemesOutsideTheAllowedOnes) {
    cny::testing::TempFolder folder;
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "secret.txt", "local file"));
    CurlHttpClient client;  // http and https only

    const auto request = client.Get("file://" + (folder / "secret.txt").string());

    ASSERT_TRUE(WaitForDone(*request));
    EXPECT_EQ(request->Error().rfind("Failed: ", 0), 0u) << request->Error();
    EXPECT_EQ(request->Text(), "");
}

TEST(HttpRequest, EndsABodyOverTheSizeLimitWithAnError) {
    const std::string body(5000, 'x');
    for (const bool announced : {true, false}) {
        // Without a length up front the limit is found while the body arrives.
        LoopbackServer server(announced ? Response("200 OK", body)
                                        : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
        CurlHttpClient client(HttpOptions{.maximumBodyBytes = 1000});

        const auto request = client.Get(server.Url());

        ASSERT_TRUE(WaitForDone(*request));
        EXPECT_EQ(request->Error(), "Failed: the response is larger than 1000 bytes")
            << "announced " << announced;
        EXPECT_LE(request->Text().size(), 1000u);
    }
}

TEST(HttpRequest, ASilentServerRunsIntoTheTimeLimit) {
    LoopbackServer server("", /*answer=*/false);
    CurlHttpClient client(HttpOptions{.totalTimeoutMilliseconds = 200});

    const auto request = client.Get(server.Url());

    ASSERT_TRUE(WaitForDone(*request));
    EXPECT_EQ(request->Error().rfind("Failed: ", 0), 0u) << request->Error();
}

TEST(HttpRequest, DroppingARequestCancelsItsTransfer) {
    LoopbackServer server("", /*answer=*/false);
    CurlHttpClient client;  // a minute's time limit: only the cancel can end this one soon

    auto request = client.Get(server.Url());
    EXPECT_FALSE(request->Done());
    EXPECT_EQ(request->Text(), "");
    // Returns once the worker has stopped; a cancel that did not reach it would hang here.
    request.reset();
}

}  // namespace
