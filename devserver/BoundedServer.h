#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The backend's HTTP server. One thread reads every link's requests without blocking, each whole (head and body)
// within one deadline, and only a request read whole takes a worker: a link that trickles its bytes holds no
// worker, and many more links are served than there are workers. A body longer than its path's cap is refused
// with 413 before it is read.
class BoundedServer : public httplib::Server {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        size_t workers = 32;
        // Links open at once; one more is answered 503 and closed.
        size_t maxLinks = 512;
        // From a request's first byte to its last.
        std::chrono::milliseconds exchange{10'000};
        // A kept-alive link's wait for its next request.
        std::chrono::milliseconds idle{5'000};
        // Writing one reply.
        std::chrono::milliseconds write{5'000};
        // The request line and headers together.
        size_t headBytes = 16 * 1024;
        // The largest body taken on a path.
        std::function<size_t(std::string_view path)> bodyCap;
    };

    explicit BoundedServer(Limits limits);
    ~BoundedServer() override;

    // Serves, once bound, until stop(). The library's accept queue is a handful of links, so a burst of new ones
    // would wait seconds for the kernel's retries; it is widened to the links served first.
    bool Listen();

private:
    struct Link;
    class Gate;
    class BufferedStream;

    Limits limits;
    std::unique_ptr<httplib::ThreadPool> workers;
    std::thread reader;
    int wakeFd = -1;
    std::atomic<bool> stopping{false};
    std::atomic<size_t> open{0};
    // Links handed to the reader: new ones from the accept loop, kept-alive ones back from a worker.
    std::mutex handedMutex;
    std::vector<std::unique_ptr<Link>> handed;

    bool process_and_close_socket(socket_t sock) override;
    void Hand(std::unique_ptr<Link> link);
    void Read();
    void Serve(std::unique_ptr<Link> link);
    void Close(std::unique_ptr<Link> link);
    // Ends the reader and the workers once the accept loop is over.
    void Drain();
};
