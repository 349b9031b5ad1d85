/*
 * Turns tab-separated text into a sheet grid and back. Parse checks the text as a whole, then line
 * by line, and pads the rows to one width at the end; Format drops that padding again and writes
 * one line per row. Both return nothing and set error at the first problem, naming line numbers
 * from 1.
 */
#include "tools/ContentSheet.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {
// Decodes each sequence and checks its value, not just its bit pattern. E2 82 AC gives length 3
// and the bits 0x02, then 0x82, then 0x20AC, which is accepted. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            // A continuation byte with no lead before it, or a byte from 0xF8 up, cannot start a
            // character.
            return false;
        }
        // Must come before the loop, which reads up to length - 1 bytes past the lead; a character
        // cut off at the end of the text stops here.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length; entries 0 and 1 are fillers. It refuses values written with more
        // bytes than they need: C0 80 decodes to 0, below the 0x80 that two bytes start at. ED A0
        // 80 decodes to 0xD800, a surrogate, and is refused by the range test.
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Workbook readers decode "_xHHHH_" as an escaped character, so such text would not come back as written.
bool HasEscapeLookalike(std::string_view cell) {
    // The search goes on one character later, so overlapping starts are found: in "_x_x0041_" the
    // match at 0 fails and the one at 2 succeeds.
    for (std::size_t at = cell.find("_x"); at != std::string_view::npos; at = cell.find("_x", at + 1)) {
        // The pattern is seven characters long, so this also keeps the reads below inside the
        // cell.
        if (at + 7 > cell.size() || cell[at + 6] != '_') continue;
        if (IsHex(cell[at + 2]) && IsHex(cell[at + 3]) && IsHex(cell[at + 4]) && IsHex(cell[at + 5])) return true;
    }
    return false;
}

// Empty cells in the middle are kept and those at the end dropped: "a", TAB, TAB, "b", TAB gives
// "a", "", "b". A blank line, or one of tabs only, gives no cells at all, which Parse uses to spot
// blank rows.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

std::string Where(const std::string& name, std::size_t line) {
    return name + " line " + std::to_string(line + 1) + ": ";
}
}  // namespace

std::optional<XlsxSheet> ContentSheet::Parse(std::string name, std::string_view text, std::string& error) {
    if (!IsValidUtf8(text)) {
        error = name + ": not valid UTF-8";
        return std::nullopt;
    }
    // Takes off the newline that ends the last row. Left in place, it would add an empty row and
    // the text would be refused as ending in blank lines. Only one is removed, so a real blank
    // line at the end is still noticed.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    XlsxSheet sheet;
    sheet.name = std::move(name);
    std::size_t width = 0;
    std::size_t start = 0;
    // With <= the last piece becomes a row even when it is empty, so there is at least one row and
    // the back() below is valid.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        const std::size_t lineNumber = sheet.rows.size();
        if (const std::size_t bad = line.find_first_of("\r\v"); bad != std::string_view::npos) {
            error = Where(sheet.name, lineNumber) + (line[bad] == '\r' ? "a CR" : "a vertical tab") +
                    " (write a line break in a cell as its escape)";
            return std::nullopt;
        }
        std::vector<std::string> cells = SplitCells(line);
        for (const std::string& cell : cells) {
            if (HasEscapeLookalike(cell)) {
                error = Where(sheet.name, lineNumber) + "the cell \"" + cell + "\" holds an _xHHHH_ escape";
                return std::nullopt;
            }
        }
        width = std::max(width, cells.size());
        sheet.rows.push_back(std::move(cells));
        start = end + 1;
    }
    // Covers empty text as well as a single line of nothing but tabs.
    if (sheet.rows.size() == 1 && sheet.rows[0].empty()) {
        error = sheet.name + ": no header row";
        return std::nullopt;
    }
    // Has to come before the padding, after which a blank row would hold empty cells and no longer
    // be empty itself.
    if (sheet.rows.back().empty()) {
        error = sheet.name + ": ends in blank lines, which a workbook does not keep";
        return std::nullopt;
    }
    for (std::vector<std::string>& row : sheet.rows) row.resize(width);
    return sheet;
}

std::optional<std::string> ContentSheet::Format(const XlsxSheet& sheet, std::string& error) {
    std::string text;
    for (std::size_t r = 0; r < sheet.rows.size(); ++r) {
        // Leaves out the cells that Parse added as padding, so they do not come back as tabs at
        // the ends of lines.
        std::size_t used = sheet.rows[r].size();
        while (used > 0 && sheet.rows[r][used - 1].empty()) --used;
        for (std::size_t c = 0; c < used; ++c) {
            const std::string& cell = sheet.rows[r][c];
            if (cell.find_first_of("\t\v\r\n") != std::string::npos) {
                error = Where(sheet.name, r) + "cell " + std::to_string(c + 1) +
                        " holds a line break or tab; write line breaks as the sheet's escape";
                return std::nullopt;
            }
            if (c > 0) text += '\t';
            text += cell;
        }
        // The last row gets its newline too; Parse takes one off.
        text += '\n';
    }
    return text;
}
