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
#include <utility>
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

// A file to write inside the output folder: its name is made safe first. The workbook's own name is not echoed, as
// it may hold control characters.
struct Output {
    std::string path;
    std::string text;
};

void Add(std::vector<Output>& outputs, const std::string& outFolder, SheetFileNames& names,
         const std::string& sheetName, const std::string& extension, std::string text) {
    const std::string fileName = names.Next(sheetName);
    if (fileName != sheetName + extension)
        std::fprintf(stderr, "sheettext: a sheet's name is no safe file name or is taken; it is written as %s\n",
                     fileName.c_str());
    outputs.push_back({outFolder + "/" + fileName, std::move(text)});
}

// A file that already holds its text is left as it is; the others are each replaced whole. The workbook makes
// them again, so they are not flushed: waiting for the disk took most of the tool's time.
bool WriteAll(const std::vector<Output>& outputs) {
    std::vector<AtomicFile::File> files;
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        if (AtomicFile::ReadAll(outputs[i].path) == outputs[i].text) continue;
        files.push_back({outputs[i].path, outputs[i].text});
        changed.push_back(i);
    }
    const std::vector<bool> written = AtomicFile::WriteAll(files, AtomicFile::Flush::No);
    bool all = true;
    for (std::size_t k = 0; k < changed.size(); ++k) {
        if (written[k]) continue;
        std::fprintf(stderr, "sheettext: cannot write %s\n", outputs[changed[k]].path.c_str());
        all = false;
    }
    return all;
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
        std::vector<Output> outputs;
        for (const XlsxSheet& sheet : workbook.Sheets()) {
            std::optional<std::string> text = ContentSheet::Format(sheet, error);
            if (!text) {
                std::fprintf(stderr, "sheettext: %s\n", error.c_str());
                return 1;
            }
            Add(outputs, outFolder, names, sheet.name, ".tsv", std::move(*text));
        }
        if (!WriteAll(outputs)) return 1;
        std::printf("%zu sheets written to %s\n", workbook.Sheets().size(), outFolder.c_str());
        return 0;
    }

    const auto texts = ExcelReader::ConvertWorkbook(workbook, key, error);
    if (!texts) {
        std::fprintf(stderr, "sheettext: %s\n", error.c_str());
        return 1;
    }
    SheetFileNames names(".txt");
    std::vector<Output> outputs;
    for (const auto& [sheetKey, text] : *texts) Add(outputs, outFolder, names, sheetKey, ".txt", text);
    if (!WriteAll(outputs)) return 1;
    std::printf("%zu sheets written to %s\n", texts->size(), outFolder.c_str());
    return 0;
}
