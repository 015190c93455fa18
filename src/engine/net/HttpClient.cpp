/*
 * Runs HTTP POSTs on one libcurl multi handle without blocking the caller. post() checks the
 * address, sets up an easy handle whose private pointer is the transfer, and adds it to the multi
 * handle. pump() lets libcurl work and passes completed handles to finish(), which turns the
 * outcome into a status, body or error text. cancel() releases a registered handle, for finish()
 * and for the transfer's destructor. running_ counts registered handles, so it rises in post() and
 * falls in cancel().
 */
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct UrlParts {
    std::string scheme;
    std::string host;
};

// The view need not end in a NUL, so it is copied for libcurl. out is written only on success.
// curl_free accepts null, so both strings can be freed on every path, even when only the scheme
// was fetched.
bool ParseUrl(std::string_view url, UrlParts& out) {
    CURLU* u = curl_url();
    if (!u) return false;
    const std::string text(url);
    bool ok = curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    char* scheme = nullptr;
    char* host = nullptr;
    ok = ok && curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
         curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK;
    if (ok) {
        out.scheme = scheme;
        out.host = host;
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

bool IsLoopbackIpv4(const std::string& host) {
    in_addr addr{};
    if (inet_pton(AF_INET, host.c_str(), &addr) != 1) return false;
    return (ntohl(addr.s_addr) >> 24) == 127;
}

std::string SecondsText(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", s);
    return buf;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const size_t n = size * count;
    // A body of exactly the limit still passes. Returning fewer bytes than were offered makes
    // libcurl stop with CURLE_WRITE_ERROR, which finish() reports as "Reply too large".
    if (body->size() + n > HttpClient::kMaxReplyBytes) return 0;  // aborts as a write error
    body->append(data, n);
    return n;
}

}  // namespace

std::string CheckHttpAddress(std::string_view url) {
    UrlParts parts;
    if (!ParseUrl(url, parts)) return "Malformed server address";
    if (parts.scheme == "https") return "";
    if (parts.scheme == "http" && IsLoopbackIpv4(parts.host)) return "";
    if (parts.scheme == "http") return "Insecure address refused: plain http only on 127.0.0.0/8";
    return "Unsupported address scheme: " + parts.scheme;
}

std::string AddressForLog(std::string_view url) {
    CURLU* u = curl_url();
    if (!u) return "(address not shown)";
    const std::string text(url);
    std::string shown = "(an address that does not parse)";
    if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        // Setting a part to null removes it from the parsed address. An address that does not
        // parse is not echoed, since its secret parts could not be told apart.
        for (CURLUPart part :
             {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT})
            curl_url_set(u, part, nullptr, 0);
        char* plain = nullptr;
        if (curl_url_get(u, CURLUPART_URL, &plain, 0) == CURLUE_OK) shown = plain;
        curl_free(plain);
    }
    curl_url_cleanup(u);
    return shown;
}

std::string_view HttpReasonPhrase(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Time-out";
        default:
            return status >= 500 ? "Server Error" : "Client Error";
    }
}

HttpClient& HttpClient::shared() {
    static HttpClient* client = new HttpClient();  // never destroyed: see the header
    return *client;
}

HttpClient::HttpClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

std::shared_ptr<HttpTransfer> HttpClient::post(HttpPostRequest request) {
    std::shared_ptr<HttpTransfer> t(new HttpTransfer());
    t->request_ = std::move(request);
    // A refused or failed request still returns a transfer, already done, so callers poll it like
    // any other and need no null check.
    auto failNow = [&](std::string error) {
        t->done_ = true;
        t->result_.hasError = true;
        t->result_.error = std::move(error);
        return t;
    };
    if (std::string refused = CheckHttpAddress(t->request_.url); !refused.empty()) return failNow(refused);
    CURL* easy = curl_easy_init();
    if (!multi_ || !easy) return failNow("HTTP client unavailable");

    UrlParts parts;
    ParseUrl(t->request_.url, parts);
    const double timeout = t->request_.timeoutSeconds > 0 ? t->request_.timeoutSeconds : 20.0;
    t->errorBuffer_.assign(CURL_ERROR_SIZE + 1, '\0');
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("Content-Type: " + t->request_.contentType).c_str());
    headers = curl_slist_append(headers, "Expect:");  // no 100-continue round trip
    t->headers_ = headers;

    curl_easy_setopt(easy, CURLOPT_URL, t->request_.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (parts.scheme == "http") curl_easy_setopt(easy, CURLOPT_PROXY, "");  // loopback never via a proxy
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Rounded up because libcurl takes 0 as no time limit: 0.0004 s is 0.4 ms and becomes 1 ms.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::ceil(timeout * 1000.0)));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl keeps this pointer instead of copying the body, so request_.body must stay unchanged
    // while the handle lives. The explicit size lets the body contain NUL bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->request_.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->request_.body.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t->result_.body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer_.data());
    // A raw pointer, which does not keep the transfer alive; pump() reads it to find the transfer
    // to finish. It stays valid because the destructor removes the handle first, and the body and
    // error buffer pointers rely on the same rule.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        // easy_ is not set yet, so cancel() would do nothing: handle and headers are freed by
        // hand, and running_ has not been raised.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        t->headers_ = nullptr;
        return failNow("HTTP client unavailable");
    }
    t->easy_ = easy;
    ++running_;
    pump();  // starts the connection at once
    return t;
}

void HttpClient::pump() {
    if (!multi_ || running_ == 0) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int still = 0;
    curl_multi_perform(multi, &still);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // finish() removes the handle, which invalidates msg, so the result code is passed by
        // value and msg is not used afterwards.
        if (t) finish(*t, msg->data.result);
    }
}

void HttpClient::finish(HttpTransfer& t, int code) {
    auto* easy = static_cast<CURL*>(t.easy_);
    long status = 0;
    // Must be read before cancel() destroys the handle.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    const std::string detail = t.errorBuffer_.c_str();
    cancel(t);  // releases the handle; the result stays

    HttpPostResult& r = t.result_;
    r.status = status;
    auto fail = [&r](std::string text) {
        r.hasError = true;
        r.error = std::move(text);
    };
    switch (static_cast<CURLcode>(code)) {
        case CURLE_OK:
            // To libcurl a 404 is a completed transfer, so HTTP errors are raised here, as "404
            // Not Found".
            if (status >= 400) fail(std::to_string(status) + " " + std::string(HttpReasonPhrase(status)));
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: {
            UrlParts parts;
            ParseUrl(t.request_.url, parts);
            fail("Could not resolve host: " + parts.host);
            break;
        }
        case CURLE_COULDNT_CONNECT:
            fail("couldn't connect to host");
            break;
        case CURLE_OPERATION_TIMEDOUT:
            fail("Connect failed: no reply within " + SecondsText(t.request_.timeoutSeconds) +
                 " s (timed out)");
            break;
        case CURLE_GOT_NOTHING:
            fail("Connect failed: empty reply from server");
            break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            fail("Connect failed: connection lost");
            break;
        case CURLE_WRITE_ERROR:
            fail("Reply too large");
            break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            fail("TLS check failed: " +
                 (detail.empty() ? std::string(curl_easy_strerror(CURLcode(code))) : detail));
            break;
        default:
            fail(std::string(curl_easy_strerror(static_cast<CURLcode>(code))) +
                 (detail.empty() ? "" : ": " + detail));
    }
    // A broken transfer may leave part of a body, which is dropped. With an HTTP error status the
    // code is CURLE_OK, so the server's body is kept.
    if (r.hasError && code != CURLE_OK) r.body.clear();
    t.done_ = true;
}

// Does nothing without a handle, so the destructor may call it after finish() without lowering
// running_ twice. The easy handle must leave the multi handle before its clean-up, and the header
// list is freed only after the handle that uses it.
void HttpClient::cancel(HttpTransfer& t) {
    if (!t.easy_) return;
    auto* easy = static_cast<CURL*>(t.easy_);
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(static_cast<curl_slist*>(t.headers_));
    t.easy_ = nullptr;
    t.headers_ = nullptr;
    --running_;
}

HttpTransfer::~HttpTransfer() {
    HttpClient::shared().cancel(*this);
}

bool HttpTransfer::poll() {
    // This may complete other transfers too; their next poll() then returns true without pumping.
    if (!done_) HttpClient::shared().pump();
    return done_;
}

}  // namespace engine
