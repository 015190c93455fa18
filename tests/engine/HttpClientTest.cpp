// The transfer limits against a one-reply server on 127.0.0.1: the reply
// size cap and the rule that a redirect is never followed.
#include "engine/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// Answers one request on 127.0.0.1 with `reply`, whatever was asked.
class OneReplyServer {
  public:
    // The port in addr stays zero, so the system picks a free one at bind and getsockname reads it
    // back for url(). The thread starts last, when the socket already listens: a client may
    // connect as soon as the constructor returns, since the connection waits in the queue until
    // accept takes it.
    explicit OneReplyServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        EXPECT_EQ(listen(fd_, 4), 0);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~OneReplyServer() {
        shutdown(fd_, SHUT_RDWR);  // ends a wait in accept
        // The descriptor is closed only after the join, so the thread can't call accept on a
        // number that has already been given back.
        thread_.join();
        close(fd_);
    }
    OneReplyServer(const OneReplyServer&) = delete;
    OneReplyServer& operator=(const OneReplyServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/a.php"; }
    bool wasAsked() const { return asked_; }

  private:
    void serve() {
        const int client = accept(fd_, nullptr, nullptr);
        if (client < 0) return;
        // Set on the connection itself, before a byte is read, so even a client that connects and
        // sends nothing counts as having asked.
        asked_ = true;
        std::string request;
        char buffer[4096];
        // Reads up to the blank line that ends the request's headers; the terminator may arrive
        // split over two reads, so the search runs on the collected text.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        // A client that gave up has closed its end: no SIGPIPE for the rest.
        for (size_t sent = 0; sent < reply_.size();) {
            const ssize_t n = send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        // Closing with the request body unread would reset the connection
        // under the reply: end our side, then read until the client closes.
        shutdown(client, SHUT_WR);
        while (read(client, buffer, sizeof buffer) > 0) {
        }
        close(client);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    // Written by the server thread and read by the test's thread, hence atomic.
    std::atomic<bool> asked_{false};
    std::thread thread_;
};

std::string okReply(size_t bodyBytes) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bodyBytes) +
           "\r\nConnection: close\r\n\r\n" + std::string(bodyBytes, 'x');
}

engine::HttpPostResult post(const std::string& url) {
    auto transfer = engine::HttpClient::shared().post({url, "d=1"});
    // The transfer advances by polling. The deadline turns one that never ends into a failed
    // expectation after 20 seconds instead of a hanging test.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!transfer->poll() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(transfer->done());
    return transfer->result();
}

TEST(HttpClient, AReplyOverTheSizeCapEndsAsAnErrorWithoutItsBody) {
    const size_t cap = engine::HttpClient::kMaxReplyBytes;
    struct Case {
        size_t bodyBytes;
        bool admitted;
    };
    // The two sizes sit on either side of the limit: a body of exactly cap bytes must arrive
    // whole, one byte more must leave an empty body and the error text.
    for (const Case& c : {Case{cap, true}, Case{cap + 1, false}}) {
        SCOPED_TRACE(c.bodyBytes);
        OneReplyServer server(okReply(c.bodyBytes));
        const engine::HttpPostResult r = post(server.url());
        EXPECT_EQ(r.hasError, !c.admitted) << r.error;
        EXPECT_EQ(r.body.size(), c.admitted ? cap : 0u);
        if (!c.admitted) {
            EXPECT_EQ(r.error, "Reply too large");
        }
    }
}

TEST(HttpClient, ARedirectIsNeverFollowed) {
    // A live server with a valid reply stands at the redirect's target, so a client that followed
    // the redirect would reach it and set its flag, rather than fail to connect and go unnoticed.
    OneReplyServer elsewhere(okReply(8));
    OneReplyServer server("HTTP/1.1 302 Found\r\nLocation: " + elsewhere.url() +
                          "\r\nContent-Length: 5\r\nConnection: close\r\n\r\nmoved");
    const engine::HttpPostResult r = post(server.url());
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(r.body, "moved");
    EXPECT_FALSE(elsewhere.wasAsked());
}

}  // namespace
