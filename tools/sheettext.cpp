// sheettext [--tsv] [--key KEY] WORKBOOK.xlsx OUTDIR
// Converts a workbook with the game's own converter. Each sheet's text goes to OUTDIR/<sheet key>.txt exactly as
// the sheet store holds it; with --tsv, each sheet goes to OUTDIR/<sheet name>.tsv in the review form of
// content/sheets/ instead, so an edited workbook can be turned back into content.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/ExcelReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/xlsx/XlsxWorkbook.h"
#include "tools/ContentSheet.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: sheettext [--tsv] [--key KEY] WORKBOOK.xlsx OUTDIR\n");
    return 2;
}

bool Write(const std::string& path, const std::string& text) {
    if (AtomicFile::Write(path, text)) return true;
    std::fprintf(stderr, "sheettext: cannot write %s\n", path.c_str());
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    bool tsv = false;
    std::string key = ExcelReader::Xl1;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tsv") {
            tsv = true;
        } else if (arg == "--key" && i + 1 < argc) {
            key = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) return Usage();
    const std::string& outFolder = paths[1];
    std::error_code failure;
    std::filesystem::create_directories(outFolder, failure);

    const XlsxWorkbook workbook = XlsxWorkbook::FromFile(paths[0]);
    std::string error;
    if (tsv) {
        if (!workbook.IsOpen()) {
            std::fprintf(stderr, "sheettext: %s\n", workbook.Error().c_str());
            return 1;
        }
        for (const XlsxSheet& sheet : workbook.Sheets()) {
            const std::optional<std::string> text = ContentSheet::Format(sheet, error);
            if (!text) {
                std::fprintf(stderr, "sheettext: %s\n", error.c_str());
                return 1;
            }
            if (!Write(outFolder + "/" + sheet.name + ".tsv", *text)) return 1;
        }
        std::printf("%zu sheets written to %s\n", workbook.Sheets().size(), outFolder.c_str());
        return 0;
    }

    const auto texts = ExcelReader::ConvertWorkbook(workbook, key, error);
    if (!texts) {
        std::fprintf(stderr, "sheettext: %s\n", error.c_str());
        return 1;
    }
    for (const auto& [sheetKey, text] : *texts) {
        if (!Write(outFolder + "/" + sheetKey + ".txt", text)) return 1;
    }
    std::printf("%zu sheets written to %s\n", texts->size(), outFolder.c_str());
    return 0;
}
