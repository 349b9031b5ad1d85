#pragma once
#include <string>

#include "engine/json/Json.h"

// A record that read is written as text that reads back and writes the same text again; anything else stops the
// fuzzer on the input.
template <class Record>
void ExpectRoundTrip(const Record& record) {
    const std::string written = ToJson(record);
    Record again{};
    std::string error;
    if (!FromJson(written, again, &error)) __builtin_trap();
    if (ToJson(again) != written) __builtin_trap();
}
