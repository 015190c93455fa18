/*
 * Gives a test a local HTTP address whose server either hangs or is absent, as the constructor's
 * flag decides.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// A loopback socket bound to a free port; listening, it takes connections and
// never answers; closed, the port refuses them.
class LoopbackPort {
  public:
    explicit LoopbackPort(bool listening) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        // The zeroed sin_port let bind pick the port, so its number is read back here.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        if (listening) {
            // The kernel completes queued connections without an accept, so a client connects and
            // then waits.
            EXPECT_EQ(listen(fd_, 8), 0);
        } else {
            close(fd_);
            // Keeps the destructor from closing a descriptor number that may since have been
            // reused.
            fd_ = -1;
        }
    }
    ~LoopbackPort() {
        if (fd_ >= 0) close(fd_);
    }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    int fd_;
    int port_ = 0;
};

}  // namespace testing_support
