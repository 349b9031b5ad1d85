#include "tools/SheetFileNames.h"

#include <cctype>

namespace {
// Well inside the 255 bytes a file name may hold, with room for a suffix and the extension.
constexpr std::size_t MaxNameBytes = 200;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string SheetFileNames::Safe(std::string_view sheetName) {
    std::string safe;
    for (const char c : sheetName) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unsafe =
            c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F || (c == '.' && (safe.empty() || safe.back() == '.'));
        safe += unsafe ? '_' : c;
    }
    if (safe.size() > MaxNameBytes) {
        std::size_t end = MaxNameBytes;
        while (end > 0 && IsContinuationByte(safe[end])) --end;
        safe.resize(end);
    }
    // The extension's dot would make a trailing one the second of two.
    if (!safe.empty() && safe.back() == '.') safe.back() = '_';
    return safe.empty() ? "_" : safe;
}

std::string SheetFileNames::Next(std::string_view sheetName) {
    const std::string safe = Safe(sheetName);
    std::string name = safe;
    for (int n = 2; taken.contains(Lower(name + extension)); ++n) name = safe + "-" + std::to_string(n);
    taken.insert(Lower(name + extension));
    return name + extension;
}
