/*
 * Opens the archive and follows the package's own links to its sheets: the root relationships name
 * the workbook part, and the workbook's relationships turn each sheet's id into a part. The shared
 * strings are loaded before any sheet, because cells refer to them by position. The first error
 * that matters ends the read with a result that holds no sheets. The open flag is set last, after
 * every listed sheet has been read.
 */
#include "engine/xlsx/XlsxWorkbook.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "engine/xlsx/XlsxArchive.h"
#include "engine/xlsx/XlsxRelationships.h"
#include "engine/xlsx/XlsxSheetReader.h"
#include "engine/xlsx/XlsxStringItem.h"
#include "engine/xlsx/XlsxXml.h"

namespace {
constexpr const char* DefaultWorkbookPart = "xl/workbook.xml";

// The main part as the package names it, or the usual place when the package does not say.
std::string WorkbookPart(const XlsxArchive& archive) {
    std::string rootRels = XlsxRelationships::PathFor("");
    // Filled by the calls below but not passed on: on failure the usual path is tried, and
    // FromBytes reports the error if that part cannot be read either.
    std::string error;
    if (!archive.Has(rootRels)) return DefaultWorkbookPart;
    std::optional<std::string> text = archive.Read(rootRels, error);
    XlsxRelationships relationships;
    if (!text || !relationships.Load(*text, "", error)) return DefaultWorkbookPart;
    const XlsxRelationships::Relationship* main = relationships.FindKind("officeDocument");
    if (!main || main->part.empty() || !archive.Has(main->part)) return DefaultWorkbookPart;
    return main->part;
}

// Appends in document order, so strings must come in empty or every index would shift.
bool ReadSharedStrings(const XlsxArchive& archive, const std::string& part, std::vector<std::string>& strings,
                       std::string& error) {
    std::optional<std::string> text = archive.Read(part, error);
    if (!text) return false;
    pugi::xml_document document;
    if (!XlsxXml::Load(document, *text, part, error)) return false;
    // Every <si> keeps its place, empty ones too: cells refer to them by position.
    for (pugi::xml_node item : document.document_element().children()) {
        if (XlsxXml::Is(item, "si")) strings.push_back(XlsxStringItemText(item));
    }
    return true;
}
}  // namespace

// Leaves open at its default of false, which is how callers tell a failed result.
XlsxWorkbook XlsxWorkbook::Failed(std::string why) {
    XlsxWorkbook workbook;
    workbook.error = std::move(why);
    return workbook;
}

XlsxWorkbook XlsxWorkbook::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Failed("cannot open " + path);
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return Failed("cannot read " + path);
    // The buffer stays alive for the whole call, and the result holds its own strings, so nothing
    // refers to the buffer afterwards.
    return FromBytes(bytes);
}

XlsxWorkbook XlsxWorkbook::FromBytes(std::string_view bytes) {
    std::string error;
    std::unique_ptr<XlsxArchive> archive = XlsxArchive::Open(bytes, error);
    if (!archive) return Failed(error);

    std::string workbookPart = WorkbookPart(*archive);
    std::optional<std::string> workbookText = archive->Read(workbookPart, error);
    if (!workbookText) return Failed(error);
    pugi::xml_document workbookXml;
    if (!XlsxXml::Load(workbookXml, *workbookText, workbookPart, error)) return Failed(error);

    std::string relsPart = XlsxRelationships::PathFor(workbookPart);
    // This part is required, unlike the shared strings: without it no sheet id can be resolved.
    std::optional<std::string> relsText = archive->Read(relsPart, error);
    if (!relsText) return Failed(error);
    XlsxRelationships relationships;
    if (!relationships.Load(*relsText, workbookPart, error)) return Failed(error);

    // A workbook with no text cells may have no shared-string table at all.
    std::vector<std::string> sharedStrings;
    const XlsxRelationships::Relationship* shared = relationships.FindKind("sharedStrings");
    // With no relationship the table is looked for next to the workbook, as "xl/sharedStrings.xml"
    // for the default part. If it is absent the vector stays empty, and a cell that does refer to
    // it fails in the sheet reader.
    std::string sharedPart = shared ? shared->part : XlsxRelationships::Resolve(workbookPart, "sharedStrings.xml");
    if (archive->Has(sharedPart) && !ReadSharedStrings(*archive, sharedPart, sharedStrings, error))
        return Failed(error);

    XlsxWorkbook workbook;
    pugi::xml_node sheetList = XlsxXml::Child(workbookXml.document_element(), "sheets");
    if (!sheetList) return Failed(workbookPart + " lists no sheets");
    for (pugi::xml_node entry : sheetList.children()) {
        if (!XlsxXml::Is(entry, "sheet")) continue;
        XlsxSheet sheet;
        sheet.name = entry.attribute("name").value();
        std::string id = XlsxXml::PrefixedAttribute(entry, "id").value();
        const XlsxRelationships::Relationship* target = relationships.FindId(id);
        // One sheet that cannot be resolved or read fails the whole workbook; sheets read so far
        // are dropped with the local object.
        if (!target || target->part.empty()) return Failed("sheet \"" + sheet.name + "\" has no part in the workbook");
        std::optional<std::string> sheetText = archive->Read(target->part, error);
        if (!sheetText) return Failed(error);
        if (!XlsxSheetReader::Read(*sheetText, target->part, sharedStrings, sheet, error)) return Failed(error);
        workbook.sheets.push_back(std::move(sheet));
    }
    workbook.open = true;
    return workbook;
}

// Names are compared exactly, case included. The pointer leads into this workbook's own list and
// must not outlive it.
const XlsxSheet* XlsxWorkbook::FindSheet(std::string_view name) const {
    for (const XlsxSheet& sheet : sheets) {
        if (sheet.name == name) return &sheet;
    }
    return nullptr;
}
