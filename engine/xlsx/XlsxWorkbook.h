#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/xlsx/XlsxSheet.h"

// A spreadsheet workbook read whole into the texts of its sheets. Reading never throws: a download that is not
// a workbook, or a damaged one, gives a workbook that is not open and says why. Safe to use on a worker thread.
class XlsxWorkbook {
public:
    static XlsxWorkbook FromBytes(std::string_view bytes);
    static XlsxWorkbook FromFile(const std::string& path);

    bool IsOpen() const { return open; }
    // What went wrong, for the log; empty when open.
    const std::string& Error() const { return error; }

    // Every sheet in workbook order (the order of its tabs), hidden ones too.
    const std::vector<XlsxSheet>& Sheets() const { return sheets; }
    const XlsxSheet* FindSheet(std::string_view name) const;

private:
    static XlsxWorkbook Failed(std::string why);

    bool open = false;
    std::string error;
    std::vector<XlsxSheet> sheets;
};
