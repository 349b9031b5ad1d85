#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a finished request gives back. A transport failure (no answer, refused, timed out) has status 0.
struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;
    // Empty on success; otherwise says what went wrong, including "HTTP 404 Not Found" style texts.
    std::string error;

    bool IsSuccess() const { return status > 0 && status < 400; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
};
