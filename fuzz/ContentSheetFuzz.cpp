#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/ContentSheet.h"

// A sheet's review text either reads or is refused with a reason; a grid that read writes as review text that
// reads back to the same grid.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<XlsxSheet> sheet = ContentSheet::Parse("001.Item", text, error);
    if (!sheet) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& row : sheet->rows)
        if (row.size() != sheet->ColumnCount()) __builtin_trap();
    const std::optional<std::string> written = ContentSheet::Format(*sheet, error);
    if (!written) __builtin_trap();
    const std::optional<XlsxSheet> again = ContentSheet::Parse("001.Item", *written, error);
    if (!again || again->rows != sheet->rows) __builtin_trap();
    return 0;
}
