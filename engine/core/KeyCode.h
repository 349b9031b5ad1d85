#pragma once
#include <optional>
#include <string_view>

// Keys the game reads; Escape is the phone's back key, the arrows steer the mini-games.
enum class KeyCode { Escape, LeftArrow, RightArrow, UpArrow, DownArrow };

// The key a command line or a test names: "Escape", "Left", "Right", "Up" or "Down"; nullopt for any other.
inline std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    if (name == "Escape") return KeyCode::Escape;
    if (name == "Left") return KeyCode::LeftArrow;
    if (name == "Right") return KeyCode::RightArrow;
    if (name == "Up") return KeyCode::UpArrow;
    if (name == "Down") return KeyCode::DownArrow;
    return std::nullopt;
}
