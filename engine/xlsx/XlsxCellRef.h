#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// A cell's place in a sheet, zero-based, decoded from an A1-style reference such as "AA12".
struct XlsxCellRef {
    // The largest sheet a workbook can hold.
    static constexpr std::uint32_t MaxRows = 1048576;
    static constexpr std::uint32_t MaxColumns = 16384;

    std::uint32_t row = 0;
    std::uint32_t column = 0;

    // Letters then digits, both present and inside the largest sheet; anything else gives nothing.
    static std::optional<XlsxCellRef> Parse(std::string_view text);

    bool operator==(const XlsxCellRef&) const = default;
};
