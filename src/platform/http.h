#pragma once
// HTTP GET as the game sees it: a request is started, runs off the main thread, and is polled
// once a frame until it is done; then it has the body as text or an error text. Code reaches the
// client through the engine's services (`services().Get<cny::HttpClient>()`), so tests install a
// fake that answers at once; the app installs the client of its backend.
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
#include <memory>
#include <string>
#include <string_view>

namespace cny {

// How every client's error for a body over its size limit (a gzip bomb's decoded body too)
// begins: the connection worked, the file is what is wrong.
inline constexpr std::string_view kResponseTooLarge = "Failed: the response is larger than";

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

}  // namespace cny
