/*
 * Loads the settings sheet on demand into dic and answers lookups by name. GetSetting drives the
 * load and then the hook, with the loading flag keeping nested lookups from starting another.
 */
#include "data/ServerSetting.h"

#include <optional>

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "engine/core/Debug.h"

namespace {
bool loading = false;

// A function-local static is built on first use, so a hook can be set even during static
// initialisation.
std::function<void()>& AfterLoad() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

std::string ServerSetting::GetSetting(const std::string& settingName) {
    // A missing sheet leaves dic empty, so the next lookup tries the load and the hook again.
    if (dic.empty() && !loading) {
        loading = true;
        SetServerSetting();
        if (AfterLoad()) AfterLoad()();
        // Cleared only after the hook, whose own lookups would otherwise recurse while dic is
        // empty.
        loading = false;
    }
    const auto found = dic.find(settingName);
    return found == dic.end() ? std::string() : found->second;
}

void ServerSetting::SetServerSetting() {
    const std::optional<std::string> text = ExcelReader::GetText(ServerSettingSheet);
    if (!text) return;
    const SheetTable sheet = SheetTable::FromText(ServerSettingSheet, *text);
    for (std::size_t r = 0; r < sheet.RowCount(); ++r) {
        const std::vector<std::string>& cells = sheet.Cells(r);
        if (cells.size() <= 1) continue;
        if (!dic.try_emplace(cells[0], cells[1]).second)
            Debug::LogWarning(std::string(ServerSettingSheet) + ": setting \"" + cells[0] + "\" is repeated in row " +
                              std::to_string(r) + "; its first value stays");
    }
}

void ServerSetting::SetAfterLoadHook(std::function<void()> hook) {
    AfterLoad() = std::move(hook);
}

void ServerSetting::ResetForTests() {
    dic.clear();
    loading = false;
    AfterLoad() = {};
}
