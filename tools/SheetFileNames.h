#pragma once
#include <set>
#include <string>
#include <string_view>
#include <utility>

// File names for the sheets of one workbook, all in one folder. A sheet's name comes from the workbook, so it is
// made safe first: path separators and control characters become "_", and so does a dot that would start the
// name or follow another dot (no "..", no hidden files); an empty name becomes "_". A name already given out,
// compared without case, gets "-2", "-3"... before the extension.
class SheetFileNames {
public:
    explicit SheetFileNames(std::string extension) : extension(std::move(extension)) {}

    // The file name for the next sheet, extension included.
    std::string Next(std::string_view sheetName);

    // The name made safe, without extension or suffix.
    static std::string Safe(std::string_view sheetName);

private:
    std::string extension;
    std::set<std::string> taken;  // lower-cased
};
