/*
 * Accepts links, gathers their requests on one reader thread and runs each complete request on a
 * pool worker. A link has one owner at a time: the accept loop hands it to the reader, the reader
 * releases it to a worker once the request is whole, and the worker hands it back or closes it.
 * Hand puts links on a list under a mutex and wakes the reader's poll through an eventfd. The stop
 * flag is set under that same mutex, so a link handed over during shutdown is still closed by one
 * side.
 */
#include "devserver/BoundedServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

namespace {
using Clock = BoundedServer::Clock;

// A refused client may still be sending; its bytes are read and dropped this long so it gets to read the refusal.
constexpr std::chrono::milliseconds Linger{2'000};
constexpr size_t ChunkBytes = 64 * 1024;

// What framing needs from a request head; the library parses the same bytes again when the request
// is routed.
struct Head {
    std::string path;
    size_t length = 0;
    bool chunked = false;
    bool expectContinue = false;
};

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower on a negative char is undefined, and header bytes come
               // from the client.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The request line's path and what the headers say of the body; nullopt when they cannot be read.
std::optional<Head> ReadHead(std::string_view head) {
    Head result;
    size_t end = head.find("\r\n");
    const std::string_view line = head.substr(0, end);
    const size_t space = line.find(' ');
    const size_t second = space == line.npos ? line.npos : line.find(' ', space + 1);
    if (second == line.npos) return std::nullopt;
    const std::string_view target = line.substr(space + 1, second - space - 1);
    // The query is cut off so that the body cap is looked up by the bare path: "/a?x=1" gives
    // "/a".
    result.path = std::string(target.substr(0, target.find('?')));
    std::optional<size_t> length;
    while (end != head.npos) {
        const size_t start = end + 2;
        end = head.find("\r\n", start);
        const std::string_view field = head.substr(start, end == head.npos ? head.npos : end - start);
        // The head ends with the last header's line break, so the final round sees an empty field
        // and the loop then ends.
        if (field.empty()) continue;
        const size_t colon = field.find(':');
        if (colon == field.npos) return std::nullopt;
        const std::string_view name = field.substr(0, colon);
        const std::string_view value = Trim(field.substr(colon + 1));
        if (SameName(name, "Content-Length")) {
            size_t number = 0;
            const auto [stop, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
            // Catches "12abc", "-1" and an empty value. An overlong run of digits passes this
            // test, since from_chars stops after all the digits, and is handled next.
            if (value.empty() || stop != value.data() + value.size()) return std::nullopt;
            // Too large to count is over every cap.
            if (ec == std::errc::result_out_of_range)
                number = std::numeric_limits<size_t>::max();
            else if (ec != std::errc())
                return std::nullopt;
            // Repeated lengths are accepted if they agree. Two different ones leave the end of the
            // body undecided, so the next request on the link could start at the wrong byte.
            if (length && *length != number) return std::nullopt;
            length = number;
        } else if (SameName(name, "Transfer-Encoding")) {
            // Set for whatever value the header has, since the reader can frame a body only by
            // Content-Length.
            result.chunked = true;
        } else if (SameName(name, "Expect")) {
            result.expectContinue = SameName(value, "100-continue");
        }
    }
    result.length = length.value_or(0);
    return result;
}

const char* Reason(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        default:
            return "Service Unavailable";
    }
}

// Sends what fits at once; a reply this small always does on a fresh link.
void SendNow(int fd, const std::string& bytes) {
    // MSG_NOSIGNAL keeps a client that has hung up from killing the process with SIGPIPE.
    // MSG_DONTWAIT keeps the calling accept loop or reader from stalling on one link.
    [[maybe_unused]] const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

std::string Refusal(int status, const std::string& error) {
    // The path in the text is the client's and may be no UTF-8.
    const std::string body =
        nlohmann::json{{"error", error}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
           "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

void Address(int fd, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof(address);
    const int got = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&address), &size)
                         : getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    // On failure ip and port keep what the caller put there.
    if (got != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
        port = ntohs(in->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* in = reinterpret_cast<const sockaddr_in6*>(&address);
        inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof(text));
        port = ntohs(in->sin6_port);
    }
    ip = text;
}
}  // namespace

// One client connection and its request in progress. It carries no lock, because just one thread
// owns it at a time.
struct BoundedServer::Link {
    int fd = -1;
    // Read and not yet served; a worker takes the first `need` bytes.
    std::string bytes;
    // 0 until the head is read.
    size_t need = 0;
    Clock::time_point deadline;
    // A byte of the next request has come: the exchange's deadline runs.
    bool started = false;
    // A refusal is sent: what comes is dropped until the client hangs up or lingers too long.
    bool refusing = false;
    size_t served = 0;
};

// The accept loop's task queue: taking a link only hands it to the reader, and the loop's end ends the rest.
class BoundedServer::Gate final : public httplib::TaskQueue {
public:
    explicit Gate(BoundedServer& server) : server(server) {}
    // Runs the task on the accept thread itself. It only registers the link, so accepting is not
    // held up and no worker is spent on it.
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override { server.Drain(); }

private:
    BoundedServer& server;
};

// One request read whole, for the library to route; the reply goes straight to the link under a deadline.
class BoundedServer::BufferedStream final : public httplib::Stream {
public:
    // The request is a view into the link's buffer, so that buffer must stay unchanged while the
    // stream is in use.
    BufferedStream(int fd, std::string_view request, Clock::time_point writeBy)
        : fd(fd), request(request), writeBy(writeBy) {}

    bool is_readable() const override { return at < request.size(); }
    bool is_writable() const override { return !failed && Writable(); }
    // Never waits: the request is already in memory, and reading past its end returns 0, which
    // means end of stream.
    ssize_t read(char* ptr, size_t size) override {
        const size_t n = std::min(size, request.size() - at);
        std::memcpy(ptr, request.data() + at, n);
        at += n;
        return static_cast<ssize_t>(n);
    }
    // Sends all of it or fails. The socket is non-blocking, so a full send buffer gives EAGAIN and
    // the loop waits in Writable. A failure sticks: later writes return -1 at once, and Serve
    // closes the link instead of reusing it.
    ssize_t write(const char* ptr, size_t size) override {
        size_t done = 0;
        while (!failed && done < size) {
            const ssize_t n = send(fd, ptr + done, size - done, MSG_NOSIGNAL);
            if (n > 0) {
                done += static_cast<size_t>(n);
            } else if (!(n < 0 && (errno == EINTR || ((errno == EAGAIN || errno == EWOULDBLOCK) && Writable())))) {
                failed = true;
            }
        }
        return failed ? -1 : static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(fd, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(fd, false, ip, port); }
    socket_t socket() const override { return fd; }
    bool Failed() const { return failed; }

private:
    int fd;
    std::string_view request;
    size_t at = 0;
    Clock::time_point writeBy;
    bool failed = false;

    bool Writable() const {
        // Measured against a fixed time, so a client that takes a few bytes now and then cannot
        // stretch the deadline. Less than a millisecond left rounds down to 0 and counts as over.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(writeBy - Clock::now()).count();
        if (left <= 0) return false;
        pollfd waiting{fd, POLLOUT, 0};
        return poll(&waiting, 1, static_cast<int>(left)) > 0 && (waiting.revents & POLLOUT);
    }
};

BoundedServer::BoundedServer(Limits limits) : limits(std::move(limits)) {
    // The library owns and deletes the Gate, while the pool stays with this server.
    new_task_queue = [this] { return new Gate(*this); };
    // Read through this->, because the parameter of the same name has been moved from.
    workers = std::make_unique<httplib::ThreadPool>(this->limits.workers);
    wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Started last, since Read uses the limits, the pool and the eventfd from its first round.
    reader = std::thread(&BoundedServer::Read, this);
}

BoundedServer::~BoundedServer() {
    // Covers a server that never listened; after a finished accept loop this call returns at once.
    // The eventfd is closed afterwards because the reader polls it.
    Drain();
    close(wakeFd);
}

bool BoundedServer::Listen() {
    // Calling listen again on a socket that already listens just changes its backlog, which the
    // kernel may cap lower.
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, static_cast<int>(limits.maxLinks));
    return listen_after_bind();
}

bool BoundedServer::process_and_close_socket(socket_t sock) {
    // The reader serves all links on one thread, so a recv that blocked on one of them would hold
    // up the rest.
    fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK);
    // The check and the increment below need no lock: links are added on the accept thread alone,
    // and a Close elsewhere can only make room.
    if (stopping || open >= limits.maxLinks) {
        SendNow(sock, Refusal(503, "the server is busy"));
        close(sock);
        return true;
    }
    ++open;
    auto link = std::make_unique<Link>();
    link->fd = sock;
    // A new link gets the idle time to send its first byte; the reader then switches it to the
    // exchange deadline.
    link->deadline = Clock::now() + limits.idle;
    Hand(std::move(link));
    return true;
}

void BoundedServer::Hand(std::unique_ptr<Link> link) {
    {
        std::lock_guard lock(handedMutex);
        // Tested under the mutex that Drain holds while setting the flag. A link is therefore
        // either on the list before the reader's final sweep or closed here; without the lock it
        // could be added after the sweep and stay open.
        if (!stopping) {
            handed.push_back(std::move(link));
            const uint64_t one = 1;
            [[maybe_unused]] const ssize_t n = write(wakeFd, &one, sizeof(one));
            return;
        }
    }
    Close(std::move(link));
}

void BoundedServer::Close(std::unique_ptr<Link> link) {
    close(link->fd);
    // Pairs with the increment on accept. Each counted link must end here, or its place under
    // maxLinks is lost.
    --open;
}

// The reader thread. Each round takes in handed links, closes expired ones, polls the rest and
// reads what has arrived. The links vector belongs to this thread, so only the handed list needs
// the mutex.
void BoundedServer::Read() {
    std::vector<std::unique_ptr<Link>> links;
    std::vector<pollfd> polls;
    std::string chunk(ChunkBytes, '\0');

    const auto refuse = [](Link& link, int status, const std::string& error) {
        SendNow(link.fd, Refusal(status, error));
        // Closes just the sending side. A full close with unread input can make the kernel reset
        // the connection, and the client may then lose the refusal before reading it.
        shutdown(link.fd, SHUT_WR);
        link.refusing = true;
        link.bytes.clear();
        link.bytes.shrink_to_fit();
        link.deadline = Clock::now() + Linger;
    };
    // Frames the request in the buffer; true once it is whole and goes to a worker.
    const auto frame = [&](Link& link) {
        if (link.refusing) return false;
        if (link.need == 0) {
            const size_t end = link.bytes.find("\r\n\r\n");
            if (end == std::string::npos) {
                if (link.bytes.size() > limits.headBytes) refuse(link, 431, "the request head is too long");
                return false;
            }
            // Keeps the last header's line break but not the blank line, which is the form
            // ReadHead expects.
            const std::optional<Head> head = ReadHead(std::string_view(link.bytes).substr(0, end + 2));
            if (!head) {
                refuse(link, 400, "the request head cannot be read");
                return false;
            }
            if (head->chunked) {
                refuse(link, 411, "a body needs its length");
                return false;
            }
            // Decided from the head alone, on the reader thread, so bodyCap must be quick. It also
            // comes before the sum below, which a length clamped to the maximum would overflow.
            if (head->length > limits.bodyCap(head->path)) {
                refuse(link, 413, "the body is too large for " + head->path);
                return false;
            }
            // With the blank line found at byte 100 and a body of 20, need is 100 + 4 + 20 = 124.
            // A non-zero need also marks the head as read, so it is not parsed again.
            link.need = end + 4 + head->length;
            // The library would answer the client's wait for this; here the body is read before it runs.
            if (head->expectContinue && link.bytes.size() < link.need)
                SendNow(link.fd, "HTTP/1.1 100 Continue\r\n\r\n");
        }
        // The buffer may hold more than need when a second request arrived in the same read as the
        // head; Serve keeps the surplus.
        return link.bytes.size() >= link.need;
    };
    const auto take = [&](std::unique_ptr<Link>& link) {
        if (frame(*link)) {
            // Ownership goes through a raw pointer because the queue's std::function needs a
            // copyable callable, which a lambda holding a unique_ptr is not. The slot in links is
            // left null, so it must be checked for null until the next erase.
            Link* raw = link.release();
            workers->enqueue([this, raw] { Serve(std::unique_ptr<Link>(raw)); });
        }
    };

    while (!stopping) {
        {
            std::lock_guard lock(handedMutex);
            for (auto& link : handed) {
                links.push_back(std::move(link));
                // A kept-alive link may already hold its next request.
                if (!links.back()->bytes.empty()) take(links.back());
            }
            handed.clear();
        }
        const Clock::time_point now = Clock::now();
        for (auto& link : links) {
            if (!link || link->deadline > now) continue;
            // A link that is merely idle is closed without a word, since it has no request to
            // answer.
            if (link->started && !link->refusing) SendNow(link->fd, Refusal(408, "the request took too long"));
            Close(std::move(link));
        }
        // Empty slots go before the poll list is built, so that polls[i] belongs to links[i - 1];
        // slot 0 is the eventfd. Links is then not resized until all the results are handled.
        std::erase(links, nullptr);

        polls.assign(1, pollfd{wakeFd, POLLIN, 0});
        Clock::time_point next = Clock::time_point::max();
        for (const auto& link : links) {
            polls.push_back({link->fd, POLLIN, 0});
            next = std::min(next, link->deadline);
        }
        // With no links there is no deadline, and -1 waits until the eventfd wakes the loop.
        // Otherwise the wait is rounded up: 0.4 ms cut to 0 would make the loop spin until the
        // deadline passed.
        int timeout = -1;
        if (next != Clock::time_point::max())
            timeout = static_cast<int>(
                std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(next - now).count()));
        if (poll(polls.data(), polls.size(), timeout) < 0 && errno != EINTR) break;
        if (polls[0].revents) {
            // Reading resets the counter, without which the next poll would return at once.
            // Several wake-ups may merge into one, which loses nothing because the handed list is
            // emptied whole.
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(wakeFd, &count, sizeof(count));
        }
        for (size_t i = 1; i < polls.size(); ++i) {
            if (!polls[i].revents) continue;
            std::unique_ptr<Link>& link = links[i - 1];
            // Past the head, only this request's bytes are read: a pipelined one waits in the kernel.
            size_t room = ChunkBytes;
            // With need at 124 and 100 bytes held, at most 24 are read.
            if (link->need > 0) room = std::min(room, link->need - link->bytes.size());
            const ssize_t n = room == 0 ? 0 : recv(link->fd, chunk.data(), room, 0);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
            // Zero means the client has closed its side. Errors and hang-ups that poll reports end
            // up here too, through recv.
            if (n <= 0) {
                Close(std::move(link));
                continue;
            }
            // The bytes are dropped and the deadline stays put, so a client that keeps sending is
            // still cut off when the linger time ends.
            if (link->refusing) continue;
            if (!link->started) {
                link->started = true;
                // Set on the first byte only. Later bytes do not move it, so with a 10 s limit a
                // request sent one byte a second is cut off after 10 s in all.
                link->deadline = Clock::now() + limits.exchange;
            }
            link->bytes.append(chunk.data(), static_cast<size_t>(n));
            take(link);
        }
        std::erase(links, nullptr);
    }

    // Links handed over before the stop flag was set may still be on the list, so they are swept
    // up together with the reader's own.
    std::lock_guard lock(handedMutex);
    for (auto& link : handed) links.push_back(std::move(link));
    handed.clear();
    for (auto& link : links)
        if (link) Close(std::move(link));
}

void BoundedServer::Serve(std::unique_ptr<Link> link) {
    // Decided before the request runs, because the library needs it to announce the close in the
    // reply. With a maximum of 5, the request that finds served at 4 is the last.
    const bool last = link->served + 1 >= keep_alive_max_count_ || stopping;
    BufferedStream stream(link->fd, std::string_view(link->bytes).substr(0, link->need), Clock::now() + limits.write);
    bool closed = false;
    // The reader has answered the client's wait for the body already.
    const bool answered =
        process_request(stream, last, closed, [](httplib::Request& request) { request.headers.erase("Expect"); });
    if (!answered || closed || last || stream.Failed()) return Close(std::move(link));
    ++link->served;
    // Done only after the reply is written, since the stream looks into this buffer. With need at
    // 124 and 150 bytes held, 26 stay as the start of the next request.
    link->bytes.erase(0, link->need);
    link->need = 0;
    // Leftover bytes mean the next request has begun, so it gets the exchange deadline; the reader
    // frames them on taking the link back, without waiting for new input.
    link->started = !link->bytes.empty();
    link->deadline = Clock::now() + (link->started ? limits.exchange : limits.idle);
    Hand(std::move(link));
}

void BoundedServer::Drain() {
    {
        std::lock_guard lock(handedMutex);
        // Only the first call goes on, as both the end of the accept loop and the destructor come
        // here.
        if (stopping.exchange(true)) return;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wakeFd, &one, sizeof(one));
    // The reader must end before the pool shuts down, because it is the one that queues work
    // there. Requests already queued are still served, and their links are closed afterwards
    // because stopping is set.
    if (reader.joinable()) reader.join();
    workers->shutdown();
}
