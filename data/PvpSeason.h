#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The kind of PvP race a season runs; None while no season is open.
enum class PvpSeason : int32_t { None = -1, Pinata = 0 };

// The member named exactly so (letter case counts), or nothing.
inline std::optional<PvpSeason> ParsePvpSeason(std::string_view name) {
    if (name == "None") return PvpSeason::None;
    if (name == "Pinata") return PvpSeason::Pinata;
    return std::nullopt;
}

inline std::string PvpSeasonName(PvpSeason season) {
    switch (season) {
        case PvpSeason::None:
            return "None";
        case PvpSeason::Pinata:
            return "Pinata";
    }
    return std::to_string(static_cast<int32_t>(season));
}
