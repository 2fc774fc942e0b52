#pragma once
// HTTP GET as the game sees it: a request is started, runs off the main thread, and is polled
// once a frame until it is done; then it has the body as text or an error text. Code reaches the
// client through the engine's services (`services().Get<cny::HttpClient>()`), so tests install a
// fake that answers at once; the app installs `CurlHttpClient`.
//
//   auto request = client.Get("https://example.org/questions.xml");
//   co_await cny::WaitUntil{[&] { return request->Done(); }};
//   if (!request->Error().empty()) { ... }
//
// A response is data only: nothing received is ever run. Bodies larger than the client's limit
// end the transfer with an error, so a hostile server cannot fill the memory.
//
// Error texts begin with a fixed word that says what went wrong, then the detail:
//   "HTTP 404 ..."        the server answered with a status of 400 or above
//   "Host Not Found: ..." the host name could not be resolved
//   "Failed: ..."         anything else (no connection, a time-out, a refused protocol, a body
//                         over the size limit)
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace cny {

class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    // True once the transfer has finished, with or without an error.
    virtual bool Done() const = 0;
    // The body received; complete once Done() holds. May hold an error page's body.
    virtual const std::string& Text() const = 0;
    // Empty when the request succeeded; otherwise one of the texts above. Valid once Done().
    virtual const std::string& Error() const = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Starts a GET; the returned request owns the transfer, and dropping it cancels it.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

struct HttpOptions {
    long connectTimeoutMilliseconds = 15'000;
    // The whole transfer, connection included.
    long totalTimeoutMilliseconds = 60'000;
    std::size_t maximumBodyBytes = 16 * 1024 * 1024;
    // Comma-separated schemes the client may fetch, redirects included.
    std::string allowedProtocols = "http,https";
    long maximumRedirects = 5;
};

// libcurl behind the interface: one worker thread per request.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpOptions options = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    HttpOptions options_;
};

// One transfer on its worker thread. The worker writes the body and the error, then publishes
// them by setting `done_` (release); the main thread reads them only after seeing `done_`
// (acquire), so the two threads never touch the same text at the same time.
class CurlHttpRequest final : public HttpRequest {
public:
    CurlHttpRequest(std::string url, const HttpOptions& options);
    // Cancels a transfer still running and waits for its thread.
    ~CurlHttpRequest() override;
    CurlHttpRequest(const CurlHttpRequest&) = delete;
    CurlHttpRequest& operator=(const CurlHttpRequest&) = delete;

    bool Done() const override { return done_.load(std::memory_order_acquire); }
    const std::string& Text() const override;
    const std::string& Error() const override;

private:
    void Run(std::string url, HttpOptions options);
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, long long, long long, long long, long long);

    std::string body_;
    std::string error_;
    std::size_t maximumBodyBytes_;
    bool bodyTooLarge_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancelled_{false};
    std::thread worker_;  // last, so it starts after everything it uses exists
};

}  // namespace cny
