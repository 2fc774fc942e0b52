/*
 * Runs one HTTP GET per request object through emscripten's fetch. The constructor starts the
 * transfer with the object itself as userData, and the static callbacks find it again through that
 * pointer. Success, failure and an oversized body all end in Finish, which takes the body and
 * error text, sets done_ and closes the transfer. Whoever holds the request polls for that state,
 * and dropping the request earlier aborts the transfer.
 */
#include "platform/backend/web/fetch_http_client.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace cny::web {
namespace {

// A detached transfer (its request was dropped) still calls back once while it is closed.
FetchHttpRequest* Owner(emscripten_fetch_t* fetch) {
    return static_cast<FetchHttpRequest*>(fetch->userData);
}

}  // namespace

std::unique_ptr<HttpRequest> FetchHttpClient::Get(const std::string& url) {
    return std::make_unique<FetchHttpRequest>(url, options_);
}

FetchHttpRequest::FetchHttpRequest(const std::string& url, const FetchOptions& options)
    : maximumBodyBytes_(options.maximumBodyBytes) {
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = options.timeoutMilliseconds;
    attributes.userData = this;
    attributes.onsuccess = OnSuccess;
    attributes.onerror = OnError;
    attributes.onprogress = OnProgress;
    fetch_ = emscripten_fetch(&attributes, url.c_str());
    if (fetch_ == nullptr) {
        done_ = true;
        error_ = "Failed: the browser refused the request";
    }
}

FetchHttpRequest::~FetchHttpRequest() {
    if (fetch_ != nullptr) {
        // Closing a running transfer calls OnError once more. With userData null that call finds
        // no owner and leaves this half-destroyed object alone.
        fetch_->userData = nullptr;
        emscripten_fetch_close(fetch_);
    }
}

void FetchHttpRequest::OnSuccess(emscripten_fetch_t* fetch) {
    if (FetchHttpRequest* request = Owner(fetch)) {
        request->Finish(fetch, "");
    }
}

void FetchHttpRequest::OnError(emscripten_fetch_t* fetch) {
    FetchHttpRequest* request = Owner(fetch);
    if (request == nullptr) {
        return;
    }
    // An answer such as 404 becomes "HTTP 404 error". A transfer that got no answer has a status
    // below 400 and falls back to the status text.
    if (fetch->status >= 400) {
        request->Finish(fetch, fmt::format("HTTP {} error", fetch->status));
    } else {
        const char* reason = fetch->statusText[0] != '\0' ? fetch->statusText : "no answer";
        request->Finish(fetch, fmt::format("Failed: {}", reason));
    }
}

// A body over the limit ends the transfer at once, before it fills the memory.
void FetchHttpRequest::OnProgress(emscripten_fetch_t* fetch) {
    FetchHttpRequest* request = Owner(fetch);
    if (request == nullptr) {
        return;
    }
    // The announced size is 0 while the browser does not know it, so then only the bytes received
    // so far can break the limit.
    const std::size_t received = static_cast<std::size_t>(fetch->dataOffset + fetch->numBytes);
    const std::size_t announced = static_cast<std::size_t>(fetch->totalBytes);
    if (received > request->maximumBodyBytes_ || announced > request->maximumBodyBytes_) {
        request->Finish(fetch,
                        fmt::format("{} {} bytes", kResponseTooLarge, request->maximumBodyBytes_));
    }
}

void FetchHttpRequest::Finish(emscripten_fetch_t* fetch, std::string error) {
    // Bodies arrive only at the end (an error page's too); a transfer cut short has none.
    if (fetch->data != nullptr) {
        body_.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    error_ = std::move(error);
    done_ = true;
    // Both links are cut before closing: the destructor then has nothing left to close, and a
    // callback raised by the close cannot enter Finish again.
    fetch_ = nullptr;
    fetch->userData = nullptr;
    emscripten_fetch_close(fetch);
}

}  // namespace cny::web
