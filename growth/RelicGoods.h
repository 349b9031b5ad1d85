#pragma once
#include <cstdint>

// The relic goods a counter shows.
enum class RelicGoods : int32_t { MysteryPiece = 0, Upgrade1 = 1 };
// The relic library's grade filters, in button order.
enum class RelicBtnGrades : int32_t { All = 0, S = 1, A = 2, B = 3, C = 4 };
