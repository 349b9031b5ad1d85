/*
 * Checks that sheet names from a workbook turn into plain file names that stay inside the output
 * folder and do not overwrite each other. The first test drives SheetFileNames directly, and the
 * second runs the sheettext program on a crafted workbook and lists every file it leaves behind.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/xlsx/TestWorkbook.h"
#include "tests/engine/xlsx/ZipBytes.h"
#include "tools/SheetFileNames.h"

namespace fs = std::filesystem;

namespace {
TEST(SheetFileNames, HostileNamesBecomeOneFileEachInsideTheFolder) {
    struct Case {
        std::string sheet;
        std::string file;
    };
    const Case cases[] = {
        {"036.Unlock", "036.Unlock.tsv"},
        {"../../x", "_._.__x.tsv"},
        {"/etc/passwd", "_etc_passwd.tsv"},
        {"a\\b", "a_b.tsv"},
        {"a/b", "a_b-2.tsv"},
        {"A_B", "A_B-3.tsv"},
        {"..", "__.tsv"},
        {".", "_.tsv"},
        {"", "_-2.tsv"},
        {".hidden", "_hidden.tsv"},
        {"line\nbreak\x7f", "line_break_.tsv"},
        {"trailing.", "trailing_.tsv"},
        {std::string(199, 'x') + "\xC3\xA9", std::string(199, 'x') + ".tsv"},
    };
    // One object serves all cases, since it remembers the names it has given. The order of the
    // table therefore matters: "a\\b" takes a_b, so "a/b" becomes a_b-2. A_B becomes a_b's third
    // variant, as names that differ only in case count as equal.
    SheetFileNames names(".tsv");
    for (const Case& c : cases) {
        const std::string file = names.Next(c.sheet);
        EXPECT_EQ(file, c.file) << c.sheet;
        EXPECT_EQ(file.find_first_of("/\\"), std::string::npos) << file;
        // A dot directly after a kept dot is replaced. In "../../x" the leading dot and both
        // slashes turn into underscores, and so does the last dot, which gives _._.__x.
        EXPECT_EQ(file.find(".."), std::string::npos) << file;
    }
}

std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), root).string());
    // Directory iteration has no fixed order, so the paths are sorted before they are compared
    // with a list.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives the exit code, or -1 when the program did not exit normally. The arguments pass through
// the shell unquoted, so paths in them must not contain spaces.
int RunSheettext(const std::string& args) {
    const int status = std::system((std::string(SHEETTEXT_BINARY) + " " + args + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The workbook is written part by part: spreadsheet writers refuse these names, a crafted file need not.
TEST(SheetFileNames, SheettextWritesOnlyInsideItsFolder) {
    std::string pattern = (fs::temp_directory_path() / "puppy-sheettext-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so root may be built from pattern only after
    // this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "a" / "b");
    const std::string row = TestSheetXml(R"(<row r="1"><c r="A1" t="inlineStr"><is><t>idx</t></is></c></row>)");
    const std::vector<std::string> hostile = {"../../x",    "..",  "/tmp/abs", "a\\..\\..\\y", "tab&#9;and&#10;line",
                                              "036.Unlock", "a_b", "a/b"};
    std::vector<TestSheet> sheets;
    for (const std::string& name : hostile) sheets.push_back({name, row});
    // The temporary stream closes at the end of this statement, so the workbook is complete on
    // disk before the program opens it.
    std::ofstream(root / "book.xlsx", std::ios::binary) << ZipBytes(TestWorkbookParts(sheets));

    const std::string book = (root / "book.xlsx").string();
    ASSERT_EQ(RunSheettext("--tsv " + book + " " + (root / "a" / "b" / "tsv").string()), 0);
    ASSERT_EQ(RunSheettext(book + " " + (root / "a" / "b" / "txt").string()), 0);

    // The listing starts at root, above the output folders. A name that climbed two levels out of
    // a/b/tsv would appear as a/x.tsv.
    EXPECT_EQ(FilesUnder(root),
              (std::vector<std::string>{
                  "a/b/tsv/036.Unlock.tsv", "a/b/tsv/_._.__x.tsv", "a/b/tsv/__.tsv", "a/b/tsv/_tmp_abs.tsv",
                  "a/b/tsv/a_.__.__y.tsv", "a/b/tsv/a_b-2.tsv", "a/b/tsv/a_b.tsv", "a/b/tsv/tab_and_line.tsv",
                  "a/b/txt/XL1_._.txt", "a/b/txt/XL1_.__.__x.txt", "a/b/txt/XL1_036.Unlock.txt",
                  "a/b/txt/XL1__tmp_abs.txt", "a/b/txt/XL1_a_.__.__y.txt", "a/b/txt/XL1_a_b-2.txt",
                  "a/b/txt/XL1_a_b.txt", "a/b/txt/XL1_tab_and_line.txt", "book.xlsx"}));
    std::ifstream written(root / "a" / "b" / "tsv" / "_._.__x.tsv");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "idx\n");
    fs::remove_all(root);
}
}  // namespace
