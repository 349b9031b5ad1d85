/*
 * Holds one replaceable callback for the whole program and asks it afresh on every Get, so no id
 * is cached.
 */
#include "data/CurrentUserId.h"

#include <utility>

namespace {
CurrentUserId::Source& Current() {
    static CurrentUserId::Source source;
    return source;
}
}  // namespace

std::optional<std::string> CurrentUserId::Get() {
    const Source& source = Current();
    return source ? source() : std::nullopt;
}

void CurrentUserId::SetSource(Source source) {
    Current() = std::move(source);
}
