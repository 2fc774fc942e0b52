#pragma once
// The HTTP client of the browser build: the browser's own fetch (through emscripten's fetch API),
// which runs beside the page's main thread and reports back between frames. Error texts follow
// the interface's words; the browser does not tell a host it could not resolve apart from other
// network failures, so those all read "Failed: ...".
#include <cstddef>
#include <memory>
#include <string>

#include "platform/http.h"

struct emscripten_fetch_t;

namespace cny::web {

struct FetchOptions {
    // The whole transfer.
    unsigned long timeoutMilliseconds = 60'000;
    std::size_t maximumBodyBytes = 16 * 1024 * 1024;
};

class FetchHttpClient final : public HttpClient {
public:
    explicit FetchHttpClient(FetchOptions options = {}) : options_(options) {}

    std::unique_ptr<HttpRequest> Get(const std::string& url) override;

private:
    FetchOptions options_;
};

class FetchHttpRequest final : public HttpRequest {
public:
    FetchHttpRequest(const std::string& url, const FetchOptions& options);
    // Aborts a transfer still running.
    ~FetchHttpRequest() override;
    FetchHttpRequest(const FetchHttpRequest&) = delete;
    FetchHttpRequest& operator=(const FetchHttpRequest&) = delete;

    bool Done() const override { return done_; }
    const std::string& Text() const override { return body_; }
    const std::string& Error() const override { return error_; }

private:
    static void OnSuccess(emscripten_fetch_t* fetch);
    static void OnError(emscripten_fetch_t* fetch);
    static void OnProgress(emscripten_fetch_t* fetch);
    // Takes what the transfer brought and lets it go.
    void Finish(emscripten_fetch_t* fetch, std::string error);

    emscripten_fetch_t* fetch_ = nullptr;
    std::size_t maximumBodyBytes_;
    std::string body_;
    std::string error_;
    bool done_ = false;
};

}  // namespace cny::web
