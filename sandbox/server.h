#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lark::sandbox {

class Backend;

/// Serves a back end on loopback, from threads of its own, for as long as it lives.
class Server {
public:
    /// Port 0 is any free one. Calls can be made at once. Throws `std::runtime_error` when the port is taken.
    explicit Server(Backend& backend, int port = 0);
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// "http://127.0.0.1:PORT"
    const std::string& address() const { return address_; }

private:
    void Bind(int port);

    std::unique_ptr<httplib::Server> http_;
    std::string address_;
    std::atomic<bool> ended_ = false;
    std::thread listener_;
};

}  // namespace lark::sandbox
