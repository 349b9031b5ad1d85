#pragma once
#include <string>
#include <vector>

#include "tests/engine/xlsx/ZipBytes.h"

struct TestSheet {
    std::string name;
    std::string xml;  // the whole worksheet part
};

// The parts of a minimal workbook package around the given sheets, laid out as writers do
// (xl/worksheets/sheetN.xml); the shared-string part only when its XML is given.
ZipEntries TestWorkbookParts(const std::vector<TestSheet>& sheets, const std::string& sharedStringsXml = {});

// A worksheet part with these <row> elements; before goes ahead of <sheetData> (a <dimension>, say).
std::string TestSheetXml(const std::string& rows, const std::string& before = {});

// A shared-string part with these <si> items.
std::string TestSharedStringsXml(const std::string& items);
