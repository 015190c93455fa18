// Given the local game server with a client that holds a connection open,
// silent or part-way through a request, when the server stops, then it stops
// at once (not after the HTTP library's read time-out of seconds) and its port
// refuses connections afterwards.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "local/LocalGameServer.h"

namespace {

// A plain TCP client on 127.0.0.1, closed with its scope.
class RawClient {
  public:
    explicit RawClient(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 && connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() {
        if (fd_ >= 0) close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    bool send(const std::string& text) const {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

  private:
    int fd_;
    bool connected_ = false;
};

TEST(LocalServerStopTest, AClientHoldingAConnectionOpenDoesNotHoldUpTheStop) {
    struct Case {
        const char* what;
        std::string sent;
    };
    const Case cases[] = {
        {"connected, nothing sent", ""},
        {"part of the request line", "POST /server_time_check.php HT"},
        {"the headers, half of the body",
         "POST /server_time_check.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 64\r\n\r\nd=abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        localserver::LocalServerConfig config;
        config.checkSecret = "stop-test-secret";
        localserver::LocalGameServer server(config);
        ASSERT_TRUE(server.start()) << server.error();
        const int port = server.port();
        RawClient client(port);
        ASSERT_TRUE(client.connected());
        if (!c.sent.empty()) {
            ASSERT_TRUE(client.send(c.sent));
        }
        // Long enough for a worker to be waiting on the rest of the request.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));

        const auto before = std::chrono::steady_clock::now();
        server.stop();
        const auto took = std::chrono::steady_clock::now() - before;
        EXPECT_LT(took, std::chrono::milliseconds(500));
        EXPECT_FALSE(RawClient(port).connected()) << "the port still takes connections";
    }
}

}  // namespace
