#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/RelicEnums.h"
#include "data/tables/SheetTable.h"

// Reads the value-name cells of the relic sheets; a name the enumeration lacks fails the row.
class RelicSheetReader {
public:
    template <typename Enum, std::size_t N>
    static Enum Value(const SheetRow& row, const SheetTable& sheet, std::string_view header,
                      const std::array<std::string_view, N>& names) {
        const std::size_t column = sheet.Column(header);
        const std::string& text = row.Text(column);
        const std::optional<Enum> value = RelicNames::Parse<Enum>(names, text);
        if (!value) row.Fail(column, "\"" + text + "\" is not a value of " + std::string(header));
        return *value;
    }
};
