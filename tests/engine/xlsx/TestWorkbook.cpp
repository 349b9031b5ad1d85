/*
 * Builds the parts of a small xlsx workbook in memory as pairs of part name and XML. Two helpers
 * wrap rows and string items in their root elements, and TestWorkbookParts joins such pieces with
 * the sheet list and the relationships that lead a reader from the package to each sheet. All text
 * is pasted in as given, so callers must pass markup that is already escaped.
 */
#include "tests/engine/xlsx/TestWorkbook.h"

namespace {
const std::string MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const std::string PackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
}  // namespace

ZipEntries TestWorkbookParts(const std::vector<TestSheet>& sheets, const std::string& sharedStringsXml) {
    std::string workbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                           "<workbook xmlns=\"" +
                           MainNs + "\" xmlns:r=\"" + RelNs + "\"><sheets>";
    std::string rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + PackageRelNs + "\">";
    ZipEntries parts;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        // Numbers start at 1, so the first sheet gets rId1 and sheet1.xml. The same number has to
        // stand in the sheet list, the relationship and the part name, or the sheet's name no
        // longer leads to its content.
        std::string n = std::to_string(i + 1);
        workbook += "<sheet name=\"" + sheets[i].name + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + RelNs + "/worksheet\" Target=\"worksheets/sheet" + n +
                ".xml\"/>";
        parts.emplace_back("xl/worksheets/sheet" + n + ".xml", sheets[i].xml);
    }
    workbook += "</sheets></workbook>";
    // An empty string leaves out both the part and its relationship. The id rIdS cannot clash with
    // the numbered ones.
    if (!sharedStringsXml.empty()) {
        rels += "<Relationship Id=\"rIdS\" Type=\"" + RelNs + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts.emplace_back("xl/sharedStrings.xml", sharedStringsXml);
    }
    rels += "</Relationships>";
    // These two go in last because the loop adds a line per sheet to each.
    parts.emplace_back("xl/workbook.xml", workbook);
    parts.emplace_back("xl/_rels/workbook.xml.rels", rels);
    // Relationship ids count per file, so this rId1 does not collide with the first sheet's.
    parts.emplace_back("_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" +
                                          PackageRelNs + "\"><Relationship Id=\"rId1\" Type=\"" + RelNs +
                                          "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    return parts;
}

// The second argument lands ahead of sheetData, where the format wants elements such as cols.
std::string TestSheetXml(const std::string& rows, const std::string& before) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + MainNs + "\">" + before + "<sheetData>" +
           rows + "</sheetData></worksheet>";
}

// Cells refer to shared strings by position from 0, so the order of the items matters.
std::string TestSharedStringsXml(const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + MainNs + "\">" + items + "</sst>";
}
