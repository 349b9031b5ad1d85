/*
 * Loads the mates' talks from a sheet and serves them by mate id. ParseData guards the load, Read
 * fills dic, and Lines looks a mate up.
 */
#include "guide/DialogueInfo.h"

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"

std::map<int, std::vector<DialogueInfo>> DialogueInfo::dic;
std::vector<DialogueInfo> DialogueInfo::list;

void DialogueInfo::ParseData() {
    if (parsed || !ExcelReader::GetText(Sheet)) return;
    try {
        Read(SheetTable::Load(Sheet));
        // Set only after Read returns, so a missing or unreadable sheet is tried again at the next
        // call.
        parsed = true;
    } catch (const SheetError& error) {
        Debug::LogError(std::string("The mate talks were not read: ") + error.what());
    }
}

void DialogueInfo::Read(const SheetTable& sheet) {
    // Filled aside and moved into dic at the end, so an error halfway leaves no partial talk.
    std::map<int, std::vector<DialogueInfo>> read;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        if (row.Empty("idx") || row.Text("idx").find(LineMark) == std::string::npos) return;
        DialogueInfo line;
        line.idx = row.Text("idx");
        line.mateidx = row.Int("mateidx");
        line.puppyidx = row.Int("puppyidx");
        line.speech = row.Text("speech");
        line.scriptEn = row.Text("scriptEn");
        line.scriptKo = row.Text("scriptKo");
        read[line.mateidx].push_back(std::move(line));
    });
    dic = std::move(read);
}

// The reference points into dic, so it should not be kept across a Read or ResetForTests.
const std::vector<DialogueInfo>& DialogueInfo::Lines(int mateidx) {
    static const std::vector<DialogueInfo> none;
    const auto found = dic.find(mateidx);
    return found == dic.end() ? none : found->second;
}

void DialogueInfo::ResetForTests() {
    dic.clear();
    list.clear();
    parsed = false;
}
