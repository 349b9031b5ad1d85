/*
 * Builds a workbook from the fuzzer's input, opens it, converts it, and traps wherever the readers
 * break one of their promises. Malformed input is expected and ends quietly, provided the failure
 * comes with an error text. Texts cut from the input stay views into the fuzzer's own buffer until
 * Zip has written them out, so nothing is copied before packing.
 */
#include <zip.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ExcelReader.h"
#include "engine/xlsx/XlsxWorkbook.h"

namespace {
// The parts the input replaces, in order, with what stands where the input stops short.
constexpr std::array<std::pair<const char*, std::string_view>, 4> Parts = {{
    {"xl/worksheets/sheet1.xml",
     R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
     R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1.5</v></c></row></sheetData></worksheet>)"},
    {"xl/sharedStrings.xml",
     R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>index</t></si></sst>)"},
    {"xl/workbook.xml", R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                        R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                        R"(<sheets><sheet name="001.Item" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
    {"xl/_rels/workbook.xml.rels",
     R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
     R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" )"
     R"(Target="worksheets/sheet1.xml"/></Relationships>)"},
}};

// A stored (uncompressed) zip of the parts, so the fuzzer reaches the XML readers instead of the inflater.
std::string Zip(const std::vector<std::string_view>& texts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_open_from_source takes over one reference and zip_close releases it; this extra one
    // keeps the buffer readable afterwards.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        // Input with a single NUL gives two texts, so the sheet and shared strings come from the
        // input and the other two parts from the defaults. An empty text still counts as given.
        const std::string_view text = i < texts.size() ? texts[i] : Parts[i].second;
        zip_source_t* part = zip_source_buffer(archive, text.data(), text.size(), 0);
        const zip_int64_t index = zip_file_add(archive, Parts[i].first, part, ZIP_FL_OVERWRITE);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // libzip reads the part sources and writes the archive here, so the texts must live until now
    // and the bytes can be fetched only after it.
    zip_close(archive);
    std::string bytes;
    if (zip_source_open(buffer) == 0) {
        // Seeking to the end and asking for the position gives the archive's size.
        zip_source_seek(buffer, 0, SEEK_END);
        bytes.resize(static_cast<std::size_t>(zip_source_tell(buffer)));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, bytes.data(), bytes.size());
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}
}  // namespace

// A downloaded workbook: input that starts as a zip is taken as the whole file; any other input is the sheet,
// shared strings, workbook and workbook relations parts, separated by NUL bytes, packed into a workbook.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string bytes;
    if (input.starts_with("PK")) {
        bytes = input;
    } else {
        std::vector<std::string_view> texts;
        for (std::size_t start = 0; texts.size() < Parts.size();) {
            const std::size_t end = input.find('\0', start);
            // "a\0b" gives "a", then restarts at 2 and takes the rest, "b". Text behind a fourth
            // NUL is ignored.
            texts.push_back(input.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        bytes = Zip(texts);
    }
    const XlsxWorkbook workbook = XlsxWorkbook::FromBytes(bytes);
    if (!workbook.IsOpen()) {
        // A refused workbook must say why; the trap makes a silent refusal a crash the fuzzer
        // records.
        if (workbook.Error().empty()) __builtin_trap();
        return 0;
    }
    // Rows must be padded to the sheet's column count, so that columns can be indexed without a
    // check per row.
    for (const XlsxSheet& sheet : workbook.Sheets())
        for (const auto& row : sheet.rows)
            if (row.size() != sheet.ColumnCount()) __builtin_trap();
    std::string error;
    const auto sheets = ExcelReader::ConvertWorkbook(workbook, ExcelReader::Xl1, error);
    // Conversion may fail, but not without a message, and on success it must yield one result per
    // sheet.
    if (!sheets && error.empty()) __builtin_trap();
    if (sheets && sheets->size() != workbook.Sheets().size()) __builtin_trap();
    return 0;
}
