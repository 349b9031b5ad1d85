// sheettext [--tsv] [--key KEY] WORKBOOK.xlsx OUTDIR
// Converts a workbook with the game's own converter. Each sheet's text goes to OUTDIR/<sheet key>.txt exactly as
// the sheet store holds it; with --tsv, each sheet goes to OUTDIR/<sheet name>.tsv in the review form of
// content/sheets/ instead, so an edited workbook can be turned back into content. A name that is no safe file
// name (a separator, "..", a control character) or that another sheet's file already has is changed; the
// changed ones are listed on standard error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/ExcelReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/xlsx/XlsxWorkbook.h"
#include "tools/ContentSheet.h"
#include "tools/SheetFileNames.h"

namespace {
int Usage() {
    std::fprintf(stderr, "usage: sheettext [--tsv] [--key KEY] WORKBOOK.xlsx OUTDIR\n");
    return 2;
}

// Writes inside outFolder only: the name is made safe first. The workbook's own name is not echoed, as it may
// hold control characters.
bool Write(const std::string& outFolder, SheetFileNames& names, const std::string& sheetName,
           const std::string& extension, const std::string& text) {
    const std::string fileName = names.Next(sheetName);
    if (fileName != sheetName + extension)
        std::fprintf(stderr, "sheettext: a sheet's name is no safe file name or is taken; it is written as %s\n",
                     fileName.c_str());
    const std::string path = outFolder + "/" + fileName;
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
        SheetFileNames names(".tsv");
        for (const XlsxSheet& sheet : workbook.Sheets()) {
            const std::optional<std::string> text = ContentSheet::Format(sheet, error);
            if (!text) {
                std::fprintf(stderr, "sheettext: %s\n", error.c_str());
                return 1;
            }
            if (!Write(outFolder, names, sheet.name, ".tsv", *text)) return 1;
        }
        std::printf("%zu sheets written to %s\n", workbook.Sheets().size(), outFolder.c_str());
        return 0;
    }

    const auto texts = ExcelReader::ConvertWorkbook(workbook, key, error);
    if (!texts) {
        std::fprintf(stderr, "sheettext: %s\n", error.c_str());
        return 1;
    }
    SheetFileNames names(".txt");
    for (const auto& [sheetKey, text] : *texts) {
        if (!Write(outFolder, names, sheetKey, ".txt", text)) return 1;
    }
    std::printf("%zu sheets written to %s\n", texts->size(), outFolder.c_str());
    return 0;
}
