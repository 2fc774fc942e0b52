#pragma once
// The desktop HTTP client: libcurl behind the game's interface (platform/http.h), with limits on
// time, body size, protocols and redirects.
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "platform/http.h"

namespace cny {

// The limits every request of a client keeps to.
struct HttpOptions {
    // A player waits on a loading screen meanwhile, so neither may be long.
    long connectTimeoutMilliseconds = 10'000;
    // The whole transfer, connection included.
    long totalTimeoutMilliseconds = 20'000;
    // Of the body as the game gets it: bodies come compressed when the server can, and the
    // limit holds for what they expand to.
    std::size_t maximumBodyBytes = 16 * 1024 * 1024;
    // A transfer slower than this many bytes a second for this many seconds has stalled.
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 10;
    // Comma-separated schemes the client may fetch, redirects included; a redirect never leaves
    // https (see RedirectProtocols).
    std::string allowedProtocols = "http,https";
    long maximumRedirects = 5;
};

// The schemes a request for `url` may be redirected to: the allowed ones, but only https once
// the request started on https, so a redirect cannot drop the encryption.
std::string RedirectProtocols(std::string_view url, const std::string& allowedProtocols);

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
