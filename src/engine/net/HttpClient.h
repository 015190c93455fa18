#pragma once

// A small non-blocking HTTP POST client on libcurl's multi interface.
//
//   auto transfer = engine::HttpClient::shared().post({url, body});
//   auto finished = [transfer] { return transfer->poll(); };
//   co_await engine::WaitUntil(finished);
//   const engine::HttpPostResult& r = transfer->result();
//
// Nothing here waits: poll() moves every running transfer on as far as it can
// without blocking and reports whether this one has finished, so the frame
// loop polls once per frame from a step-wise task. All calls belong to the
// main thread; libcurl resolves and transfers in the background.
//
// Address rule: https (with certificate and host-name checks) for every
// address; plain http only to a literal IPv4 address in 127.0.0.0/8. Redirects
// are never followed, so a loopback reply cannot send a request elsewhere.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpPostRequest {
    std::string url;
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    // The whole transfer, connection included; ends as a failure when passed.
    double timeoutSeconds = 20.0;
};

// A finished transfer has an error text or a body (possibly empty).
struct HttpPostResult {
    bool hasError = false;
    // The failure in the words the server client recognises: "Could not
    // resolve host: NAME", "couldn't connect to host", "Connect failed: no
    // reply within N s (timed out)", "500 Internal Server Error", "504 Gateway
    // Time-out", ... Every HTTP status of 400 or above is an error.
    std::string error;
    long status = 0;   // HTTP status, 0 when none arrived
    std::string body;  // kept also with an HTTP error status
};

class HttpClient;

// One POST. Dropping the last reference to a running transfer cancels it.
class HttpTransfer {
  public:
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Moves every running transfer on without waiting; true once this one has
    // finished.
    bool poll();
    bool done() const { return done_; }
    // Valid once done().
    const HttpPostResult& result() const { return result_; }

  private:
    friend class HttpClient;
    HttpTransfer() = default;

    void* easy_ = nullptr;  // CURL*, while running
    void* headers_ = nullptr;
    HttpPostRequest request_;
    std::string errorBuffer_;
    bool done_ = false;
    HttpPostResult result_;
};

class HttpClient {
  public:
    // The process-wide client (never destroyed, so transfers may outlive any
    // static).
    static HttpClient& shared();

    // Starts the POST. An address the rule refuses, or a set-up failure, gives
    // a transfer that is already finished with the error text.
    std::shared_ptr<HttpTransfer> post(HttpPostRequest request);

    // Moves every running transfer on without waiting.
    void pump();
    std::size_t runningCount() const { return running_; }

    // Replies larger than this end as an error instead of exhausting memory.
    static constexpr std::size_t kMaxReplyBytes = 16u << 20;

  private:
    friend class HttpTransfer;
    HttpClient();
    void cancel(HttpTransfer& transfer);
    void finish(HttpTransfer& transfer, int curlCode);

    void* multi_ = nullptr;  // CURLM*
    std::size_t running_ = 0;
};

// "" when the rule admits the address, else why not.
std::string CheckHttpAddress(std::string_view url);

// The address without what may carry a secret (user name, password, query,
// fragment), for log lines and messages.
std::string AddressForLog(std::string_view url);

// The reason phrase the server client's failure table expects for a status
// ("Internal Server Error" for 500, "Gateway Time-out" for 504).
std::string_view HttpReasonPhrase(long status);

}  // namespace engine
