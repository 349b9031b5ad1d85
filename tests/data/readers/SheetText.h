#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/tables/SheetTable.h"

// Fixture sheets as the sheet store holds them: every cell ends with TAB, every row with VT.
using Cells = std::vector<std::string>;

// Rows written with TAB between their cells.
inline SheetTable SheetOfLines(const char* key, std::initializer_list<std::string> rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\t\v";
    return SheetTable::FromText(key, text);
}

inline SheetTable SheetOfCells(const char* key, const std::vector<Cells>& rows) {
    std::string text;
    for (const Cells& row : rows) {
        for (const std::string& cell : row) text += cell + '\t';
        text += '\v';
    }
    return SheetTable::FromText(key, text);
}

// The reader's error, or empty when it read the sheet.
inline std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const SheetError& error) {
        return error.what();
    }
    return "";
}
