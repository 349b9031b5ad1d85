#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"

namespace {
// The worker also wakes when a request arrives or the client closes; this only bounds an idle wait.
constexpr int IdleWaitMs = 1000;
constexpr long MaxRedirects = 10;
// As browsers do: a burst of calls queues on a few kept-alive connections instead of exhausting the server's threads.
constexpr long MaxConnectionsPerHost = 6;
}  // namespace

struct HttpClient::Request {
    std::string url;
    bool post = false;
    FormFields fields;
    long timeoutMs = 0;
    Callback done;
    Headers headers;
};

// Everything the worker thread owns, plus the hand-over queue it shares with the submitting threads.
struct HttpClient::Worker {
    struct Transfer {
        Request request;
        CURL* easy = nullptr;
        std::string form;               // libcurl reads the POST body from here while the transfer runs
        curl_slist* headers = nullptr;  // freed with the transfer, after its easy handle

        Transfer() = default;
        Transfer(const Transfer&) = delete;
        Transfer& operator=(const Transfer&) = delete;
        ~Transfer() { curl_slist_free_all(headers); }
        std::vector<std::uint8_t> body;
        std::string reason;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    explicit Worker(std::weak_ptr<Shared> shared);
    ~Worker();

    void Add(Request request);
    void Run();
    void Start(Request request);
    void CollectFinished();
    void Complete(Request request, HttpResponse response);
    HttpResponse ResponseOf(Transfer& transfer, CURLcode code);
    std::string EncodeForm(CURL* easy, const FormFields& fields);

    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);

    std::weak_ptr<Shared> shared;
    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<Request> incoming;
    bool stopping = false;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    std::thread thread;
};

HttpClient::HttpClient() : shared(std::make_shared<Shared>()), worker(std::make_unique<Worker>(shared)) {}

HttpClient::~HttpClient() {
    worker.reset();
    // What this client leaves open no longer counts: its callbacks never run.
    allInFlight.fetch_sub(shared->inFlight.load());
    shared.reset();
}

void HttpClient::Get(std::string url, Callback done, double timeoutSeconds, Headers headers) {
    Submit({std::move(url), false, {}, std::lround(timeoutSeconds * 1000.0), std::move(done), std::move(headers)});
}

void HttpClient::PostForm(std::string url, FormFields fields, Callback done, double timeoutSeconds, Headers headers) {
    Submit({std::move(url), true, std::move(fields), std::lround(timeoutSeconds * 1000.0), std::move(done),
            std::move(headers)});
}

std::size_t HttpClient::InFlight() const {
    return shared->inFlight.load();
}

std::size_t HttpClient::AllInFlight() {
    return allInFlight.load();
}

void HttpClient::Submit(Request request) {
    // Zero would mean "no limit" to libcurl, and every request must end.
    request.timeoutMs = std::max(1L, request.timeoutMs);
    shared->inFlight.fetch_add(1);
    allInFlight.fetch_add(1);
    worker->Add(std::move(request));
}

HttpClient::Worker::Worker(std::weak_ptr<Shared> shared) : shared(std::move(shared)) {
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit == CURLE_OK) multi = curl_multi_init();
    if (!multi) {
        Debug::LogError("HttpClient: libcurl could not start; every request will fail");
        return;
    }
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
    thread = std::thread([this] { Run(); });
}

HttpClient::Worker::~Worker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    if (!multi) return;
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
}

void HttpClient::Worker::Add(Request request) {
    if (!multi) {
        Complete(std::move(request), {0, {}, "HTTP client unavailable"});
        return;
    }
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(request));
    }
    curl_multi_wakeup(multi);
}

void HttpClient::Worker::Run() {
    for (;;) {
        std::vector<Request> fresh;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            fresh.swap(incoming);
        }
        for (Request& request : fresh) Start(std::move(request));
        int running = 0;
        curl_multi_perform(multi, &running);
        CollectFinished();
        curl_multi_poll(multi, nullptr, 0, IdleWaitMs, nullptr);
    }
    for (auto& [easy, transfer] : active) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    active.clear();
}

namespace {
bool SafeHeader(const std::string& name, const std::string& value) {
    const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n", 0) != std::string::npos; };
    return !name.empty() && name.find(':') == std::string::npos && name.find('\0') == std::string::npos &&
           value.find('\0') == std::string::npos && !breaks(name) && !breaks(value);
}
}  // namespace

void HttpClient::Worker::Start(Request request) {
    for (const auto& [name, value] : request.headers) {
        if (!SafeHeader(name, value)) {
            Complete(std::move(request), {0, {}, "HTTP client refused a request header"});
            return;
        }
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        Complete(std::move(request), {0, {}, "HTTP client could not start the request"});
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    Transfer& t = *transfer;
    t.easy = easy;
    t.request = std::move(request);
    curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t.request.timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &t);
    for (const auto& [name, value] : t.request.headers) {
        if (value.empty()) continue;
        const std::string line = name + ": " + value;
        if (curl_slist* grown = curl_slist_append(t.headers, line.c_str())) t.headers = grown;
    }
    if (t.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    if (t.request.post) {
        t.form = EncodeForm(easy, t.request.fields);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.form.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.form.c_str());
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        Complete(std::move(t.request), {0, {}, "HTTP client could not start the request"});
        return;
    }
    active.emplace(easy, std::move(transfer));
}

void HttpClient::Worker::CollectFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto node = active.extract(easy);
        curl_multi_remove_handle(multi, easy);
        if (node.empty()) {
            curl_easy_cleanup(easy);
            continue;
        }
        Transfer& transfer = *node.mapped();
        HttpResponse response = ResponseOf(transfer, code);
        curl_easy_cleanup(easy);
        Complete(std::move(transfer.request), std::move(response));
    }
}

void HttpClient::Worker::Complete(Request request, HttpResponse response) {
    std::weak_ptr<Shared> life = shared;
    MainThreadQueue::Instance().Post(
        [life = std::move(life), done = std::move(request.done), response = std::move(response)] {
            const std::shared_ptr<Shared> client = life.lock();
            if (!client) return;
            client->inFlight.fetch_sub(1);
            allInFlight.fetch_sub(1);
            if (done) done(response);
        });
}

HttpResponse HttpClient::Worker::ResponseOf(Transfer& transfer, CURLcode code) {
    HttpResponse response;
    if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "Request timeout after " + std::to_string(transfer.request.timeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
        if (transfer.errorText[0] != '\0') response.error += std::string(" (") + transfer.errorText + ")";
    } else {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = status;
        response.body = std::move(transfer.body);
        if (status >= 400) {
            response.error = "HTTP " + std::to_string(status);
            if (!transfer.reason.empty()) response.error += " " + transfer.reason;
        }
    }
    return response;
}

std::string HttpClient::Worker::EncodeForm(CURL* easy, const FormFields& fields) {
    auto escape = [easy](const std::string& text) {
        char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
        std::string result = escaped ? escaped : "";
        curl_free(escaped);
        return result;
    };
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty()) form += '&';
        form += escape(name) + '=' + escape(value);
    }
    return form;
}

size_t HttpClient::Worker::OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    transfer.body.insert(transfer.body.end(), data, data + size * count);
    return size * count;
}

// Keeps the reason phrase of the last status line; redirects and interim answers bring their own.
size_t HttpClient::Worker::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        transfer.reason.clear();
        const size_t codeStart = line.find(' ');
        const size_t reasonStart = codeStart == line.npos ? line.npos : line.find(' ', codeStart + 1);
        if (reasonStart != line.npos) {
            std::string_view reason = line.substr(reasonStart + 1);
            while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.remove_suffix(1);
            transfer.reason = reason;
        }
    }
    return size * count;
}
