/*
 * Runs each HTTP GET as a blocking libcurl transfer on a worker thread that the request's
 * constructor starts and its destructor joins. Run applies the client's limits, and while
 * curl_easy_perform runs, libcurl calls OnBody and OnProgress on that same worker. Until `done_`
 * is set, Text and Error return an empty placeholder, so the strings being written need no lock.
 */
#include "platform/backend/curl/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace cny {
namespace {

// `detail` is the transfer's error buffer; it is empty when libcurl wrote nothing there, and the
// general text for the code stands in.
std::string DescribeFailure(CURLcode code, const char* detail) {
    const std::string text = detail[0] != '\0' ? detail : curl_easy_strerror(code);
    if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY) {
        return "Host Not Found: " + text;
    }
    return "Failed: " + text;
}

// Owns one easy handle.
struct EasyHandle {
    CURL* curl = curl_easy_init();
    ~EasyHandle() {
        if (curl != nullptr) {
            curl_easy_cleanup(curl);
        }
    }
    EasyHandle() = default;
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
};

// Text and Error return references, so the placeholder has to outlive every request.
const std::string kNothingYet;

// `prefix` is in lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The cast matters: std::tolower is undefined for negative char values, which bytes
               // above 127 can be.
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string RedirectProtocols(std::string_view url, const std::string& allowedProtocols) {
    return StartsWithIgnoringCase(url, "https:") ? "https" : allowedProtocols;
}

CurlHttpClient::CurlHttpClient(HttpOptions options) : options_(std::move(options)) {}

CurlHttpClient::~CurlHttpClient() = default;

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url) {
    return std::make_unique<CurlHttpRequest>(url, options_);
}

CurlHttpRequest::CurlHttpRequest(std::string url, const HttpOptions& options)
    : maximumBodyBytes_(options.maximumBodyBytes) {
    // Reference-counted by libcurl, and thread-safe in the versions we build with.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The thread gets its own copies of the URL and options, because the constructor's arguments
    // may be gone while it still runs.
    worker_ = std::thread(&CurlHttpRequest::Run, this, std::move(url), options);
}

CurlHttpRequest::~CurlHttpRequest() {
    // Set before the join, or the destructor would wait for the transfer to finish or time out.
    // Relaxed order is enough, as the flag guards no other data.
    cancelled_.store(true, std::memory_order_relaxed);
    if (worker_.joinable()) {
        worker_.join();
    }
    // Comes after the join, since the worker uses libcurl until it ends.
    curl_global_cleanup();
}

const std::string& CurlHttpRequest::Text() const {
    return Done() ? body_ : kNothingYet;
}

const std::string& CurlHttpRequest::Error() const {
    return Done() ? error_ : kNothingYet;
}

std::size_t CurlHttpRequest::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& request = *static_cast<CurlHttpRequest*>(self);
    const std::size_t bytes = size * count;
    // Checked before appending, so `body_` never exceeds the limit: with the default, 16,777,216
    // bytes pass and one more ends the transfer.
    if (request.body_.size() + bytes > request.maximumBodyBytes_) {
        request.bodyTooLarge_ = true;
        return 0;  // ends the transfer with a write error
    }
    request.body_.append(data, bytes);
    return bytes;
}

int CurlHttpRequest::OnProgress(void* self, long long, long long, long long, long long) {
    const auto& request = *static_cast<CurlHttpRequest*>(self);
    return request.cancelled_.load(std::memory_order_relaxed) ? 1 : 0;
}

void CurlHttpRequest::Run(std::string url, HttpOptions options) {
    EasyHandle handle;
    char detail[CURL_ERROR_SIZE] = {};
    // Stays in place when no handle could be created, so the last branch below still reports an
    // error.
    CURLcode code = CURLE_FAILED_INIT;
    if (handle.curl != nullptr) {
        CURL* curl = handle.curl;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // signals would reach the whole process
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMilliseconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, options.totalTimeoutMilliseconds);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, options.allowedProtocols.c_str());
        const std::string redirectProtocols = RedirectProtocols(url, options.allowedProtocols);
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols.c_str());
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
        // Every encoding this libcurl can decode; the body reaches OnBody decoded.
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maximumRedirects);
        // Can refuse a body by its declared length; OnBody still counts, as a small compressed
        // body may expand past the limit.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(options.maximumBodyBytes));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlHttpRequest::OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        // Progress calls are off by default; without this OnProgress would not run and cancelling
        // would have no effect.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlHttpRequest::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        code = curl_easy_perform(curl);
    }

    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(handle.curl, CURLINFO_RESPONSE_CODE, &status);
        // libcurl counts a completed error response as success, so a 404 arrives here and becomes
        // "HTTP 404 error", with its body kept in `body_`.
        if (status >= 400) {
            error_ = fmt::format("HTTP {} error", status);
        }
    } else if (bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        error_ = fmt::format("{} {} bytes", kResponseTooLarge, options.maximumBodyBytes);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        error_ = "Failed: cancelled";
    } else {
        error_ = DescribeFailure(code, detail);
    }
    // Must stay last: once this is seen, the main thread may read both strings, so the worker may
    // no longer write them.
    done_.store(true, std::memory_order_release);
}

}  // namespace cny
