#pragma once
// A loopback port that accepts connections and never answers: the slow
// network, without waiting for one.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace freecell::services::testing {

class StallingServer {
 public:
  StallingServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in address is still zero, so bind takes a free one and getsockname reads back
    // which.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot open a stalling port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Accept(); });
  }
  ~StallingServer() {
    // The thread must have ended before the sockets are closed, since it polls listener_ and
    // appends to accepted_ without a lock.
    stopping_ = true;
    thread_.join();
    for (int fd : accepted_) ::close(fd);
    ::close(listener_);
  }
  StallingServer(const StallingServer&) = delete;
  StallingServer& operator=(const StallingServer&) = delete;

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int Accepted() const { return acceptedCount_; }

 private:
  void Accept() {
    while (!stopping_) {
      pollfd ready{listener_, POLLIN, 0};
      // Waits at most 20 ms at a time, so the stop flag is noticed soon even when nobody connects.
      if (::poll(&ready, 1, 20) <= 0) continue;
      const int fd = ::accept(listener_, nullptr, nullptr);
      if (fd >= 0) {
        accepted_.push_back(fd);  // held open, never read, never answered
        ++acceptedCount_;
      }
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> acceptedCount_{0};
  std::vector<int> accepted_;
  std::thread thread_;
};

}  // namespace freecell::services::testing
