#pragma once
#include <cstdint>

// Only None, Public and Private are used.
enum class ChatChannelType : int32_t { None = 0, Public = 1, Guild = 2, Private = 3, Global = 4 };
