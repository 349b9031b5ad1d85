#pragma once
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/HttpResponse.h"

// HTTP requests carried out by one worker thread. Each completion is handed to its callback on the thread that
// drains MainThreadQueue, so callbacks may touch game state; the worker never does.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    // Sent in the given order; a name may repeat.
    using FormFields = std::vector<std::pair<std::string, std::string>>;
    // Request headers of the caller's own, added to the transport's; one with an empty value is not sent. A name
    // or value holding a line break or NUL, or a name with a colon, fails the request rather than reach the wire.
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr double DefaultTimeoutSeconds = 30.0;

    HttpClient();
    // Abandons every open request: no callback of this client runs afterwards, not even one already queued.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The time-out covers the whole request, connecting included; when it runs out the request fails.
    // The body comes back as bytes, which also serves downloads; HttpResponse::Text() reads it as text.
    void Get(std::string url, Callback done, double timeoutSeconds = DefaultTimeoutSeconds, Headers headers = {});
    // Sends the fields as an application/x-www-form-urlencoded body.
    void PostForm(std::string url, FormFields fields, Callback done, double timeoutSeconds = DefaultTimeoutSeconds,
                  Headers headers = {});

    // Requests whose callback has not run yet; a finished request counts until the queue is drained.
    std::size_t InFlight() const;
    // The same over every client of the process.
    static std::size_t AllInFlight();

private:
    struct Request;
    struct Worker;
    // Outlives the client for completions already queued; they run only while it does.
    struct Shared {
        std::atomic<std::size_t> inFlight{0};
    };

    void Submit(Request request);

    static inline std::atomic<std::size_t> allInFlight{0};

    std::shared_ptr<Shared> shared;
    std::unique_ptr<Worker> worker;
};
