/*
 * Converts both ways by scanning one table, so a name and its value cannot drift apart. None is
 * not in the table; it is the result of a failed search. The match is exact, so "Google" gives
 * None.
 */
#include "backend/FederationType.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<FederationType, const char*>, 4> Names = {{
    {FederationType::Guest, "guest"},
    {FederationType::Google, "google"},
    {FederationType::Apple, "apple"},
    {FederationType::Facebook, "facebook"},
}};
}  // namespace

FederationType FederationConvert(const std::string& name) {
    for (const auto& [type, text] : Names)
        if (name == text) return type;
    return FederationType::None;
}

std::string FederationConvert(FederationType type) {
    for (const auto& [known, text] : Names)
        if (type == known) return text;
    return "none";
}
