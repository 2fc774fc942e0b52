/*
 * Runs CurlHttpClient against a loopback server or local files and checks what a request reports
 * once it is done. Get returns a handle at once, the transfer goes on in the background, and the
 * tests poll Done() before they read Error() and Text(). An empty error means success, and
 * refusals and transfer failures start with "Failed: ". Options passed to the client narrow its
 * protocols, body size or time for the test at hand.
 */
#include "platform/backend/curl/curl_http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using cny::CurlHttpClient;
using cny::HttpOptions;
using cny::HttpRequest;
using cny::testing::HttpResponse;
using cny::testing::LoopbackServer;

// Polls as the frame loop would, with a generous bound so a broken request fails the test
// instead of hanging it.
bool WaitForDone(const HttpRequest& request) {
    // At least 3000 * 10 ms = 30 s pass before this gives up, so a time limit under test has to be
    // well below that to be seen.
    for (int i = 0; i < 3000 && !request.Done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return request.Done();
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
        // Locals are destroyed in reverse order: the request first, then the client, and the
        // server last. Keep the declarations in this order so that the server outlives the
        // transfer that talks to it.
        LoopbackServer server(HttpResponse(c.status, c.body));
        CurlHttpClient client;
        const auto request = client.Get(server.Url());
        ASSERT_TRUE(WaitForDone(*request)) << c.status;
        EXPECT_EQ(request->Error(), c.error) << c.status;
        // The body is kept even for an error status: the 404 case still yields its page as text.
        EXPECT_EQ(request->Text(), c.body) << c.status;
    }
}

TEST(HttpRequest, ReadsAFileWhereTheFileSchemeIsAllowed) {
    cny::testing::TempFolder folder;
    const std::string text = "<quiz>新年快樂</quiz>";
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "questions.xml", text));
    CurlHttpClient client(HttpOptions{.allowedProtocols = "file"});

    // Both requests are started before either is waited for, so one client has two transfers under
    // way and the failure of one must not spoil the other.
    const auto found = client.Get("file://" + (folder / "questions.xml").string());
    const auto missing = client.Get("file://" + (folder / "missing.xml").string());

    ASSERT_TRUE(WaitForDone(*found));
    EXPECT_EQ(found->Error(), "");
    EXPECT_EQ(found->Text(), text);
    ASSERT_TRUE(WaitForDone(*missing));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // What follows the prefix is shown on failure but not compared.
    EXPECT_EQ(missing->Error().rfind("Failed: ", 0), 0u) << missing->Error();
}

TEST(HttpRequest, RefusesSchemesOutsideTheAllowedOnes) {
    cny::testing::TempFolder folder;
    // The file really exists, so the failure below comes from the scheme and not from a missing
    // file.
    ASSERT_TRUE(cny::WriteTextFileAtomic(folder / "secret.txt", "local file"));
    CurlHttpClient client;  // http and https only

    const auto request = client.Get("file://" + (folder / "secret.txt").string());

    ASSERT_TRUE(WaitForDone(*request));
    EXPECT_EQ(request->Error().rfind("Failed: ", 0), 0u) << request->Error();
    EXPECT_EQ(request->Text(), "");
}

TEST(HttpRequest, EndsABodyOverTheSizeLimitWithAnError) {
    const std::string body(5000, 'x');
    // With a Content-Length of 5000 the excess is known before any body arrives. Without one, the
    // end of the connection marks the end of the body, and the bytes must be counted as they come.
    // Both ways must give the same error.
    for (const bool announced : {true, false}) {
        // Without a length up front the limit is found while the body arrives.
        LoopbackServer server(announced ? HttpResponse("200 OK", body)
                                        : "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
        CurlHttpClient client(HttpOptions{.maximumBodyBytes = 1000});

        const auto request = client.Get(server.Url());

        ASSERT_TRUE(WaitForDone(*request));
        EXPECT_EQ(request->Error(), "Failed: the response is larger than 1000 bytes")
            << "announced " << announced;
        EXPECT_LE(request->Text().size(), 1000u);
    }
}

TEST(HttpRequest, ACompressedBodyIsExpandedAndTheSizeLimitHoldsForTheExpandedBody) {
    using namespace std::string_literals;
    // gzip of "新年快樂", and of 5000 times "x" (40 bytes).
    const std::string greeting =
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x7b\x36\x6d\xc3\xd3\x9d\x5b\x9e\xee\x5f\xfd"
        "\x6c\x45\x13\x00\xdd\x41\x78\x88\x0c\x00\x00\x00"s;
    // The s suffix builds the string with its full length. A plain literal converted to
    // std::string would end at the first zero byte, here the fourth.
    const std::string expanding =
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc1\x31\x01\x00\x00\x00\xc2\xa0\xda\x8b"
        "\x6f\x0a\x3f\xa0\x00\x00\x00\x00\x80\xb7\x01\x26\xf0\xdb\x00\x88\x13\x00\x00"s;
    // Content-Length gives the compressed size, as HTTP requires when a Content-Encoding is
    // applied.
    const auto gzipped = [](const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    };
    {
        LoopbackServer server(gzipped(greeting));
        CurlHttpClient client;
        const auto request = client.Get(server.Url());
        ASSERT_TRUE(WaitForDone(*request));
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Text(), "新年快樂");
    }
    {
        LoopbackServer server(gzipped(expanding));
        // The 40 bytes sent are far below the limit of 1000, so a check of the announced or
        // received size would let this through. Only counting the expanded 5000 bytes finds it.
        CurlHttpClient client(HttpOptions{.maximumBodyBytes = 1000});
        const auto request = client.Get(server.Url());
        ASSERT_TRUE(WaitForDone(*request));
        EXPECT_EQ(request->Error(), "Failed: the response is larger than 1000 bytes");
    }
}

TEST(HttpRequest, AStalledTransferFailsOnTheLowSpeedLimit) {
    LoopbackServer server("", /*answer=*/false);
    // The time limit is beyond what WaitForDone waits: only the low-speed limit can end it.
    CurlHttpClient client(HttpOptions{.totalTimeoutMilliseconds = 600'000, .lowSpeedSeconds = 1});

    const auto request = client.Get(server.Url());

    ASSERT_TRUE(WaitForDone(*request));
    // The wording tells this failure apart from the total time limit, which would also begin with
    // "Failed: ".
    EXPECT_NE(request->Error().find("too slow"), std::string::npos) << request->Error();
}

TEST(HttpRequest, ARedirectNeverLeavesHttps) {
    // The second argument is the list the client allows, and the result is what a redirect may
    // use. Starting from https it shrinks to https, whatever the case of the scheme, while
    // starting from http it stays whole, so moving up to https remains possible.
    EXPECT_EQ(cny::RedirectProtocols("https://example.org/q.xml", "http,https"), "https");
    EXPECT_EQ(cny::RedirectProtocols("HTTPS://example.org/q.xml", "http,https"), "https");
    EXPECT_EQ(cny::RedirectProtocols("http://example.org/q.xml", "http,https"), "http,https");
    EXPECT_EQ(cny::RedirectProtocols("file:///tmp/q.xml", "file"), "file");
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
    CurlHttpClient client;  // a 20 s time limit: only the cancel can end this one soon

    // Not const, unlike the other requests, because the test itself gives the handle up with
    // reset().
    auto request = client.Get(server.Url());
    EXPECT_FALSE(request->Done());
    EXPECT_EQ(request->Text(), "");
    // Returns once the worker has stopped; a cancel that did not reach it would hang here.
    request.reset();
}

}  // namespace
