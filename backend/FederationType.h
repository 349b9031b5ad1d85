#pragma once
#include <cstdint>
#include <string>

// How a player signs in.
enum class FederationType : int32_t { None = 0, Guest = 1, Google = 2, Apple = 3, Facebook = 4 };

// "guest", "google", "apple", "facebook"; any other text gives None.
FederationType FederationConvert(const std::string& name);
// The name of 1 to 4; any other value gives "none".
std::string FederationConvert(FederationType type);
