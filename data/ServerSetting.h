#pragma once
#include <functional>
#include <string>
#include <unordered_map>

// Switches of the live game kept in the server settings sheet, a list of names (column 0) and values (column 1),
// loaded on the first lookup and kept for the life of the process. Main thread only.
class ServerSetting {
public:
    // Setting name to value; empty until a load finds the sheet.
    static inline std::unordered_map<std::string, std::string> dic;

    static constexpr const char* ServerSettingSheet = "XL1_038.ServerSetting";

    // The value of a setting, or the empty string. While dic is empty and no load is under way, loads the sheet
    // and then runs the after-load hook; a lookup made from inside that load (the hook asks for "cheatKey") reads
    // what dic holds and starts no second load.
    static std::string GetSetting(const std::string& settingName);
    // Adds every row of more than one cell, the header row included, as name and value. A missing sheet changes
    // nothing; a name met again keeps its first value and is logged.
    static void SetServerSetting();

    // Runs after every load that GetSetting starts, present sheet or not: the tester purchase log is read here.
    // Empty by default.
    static void SetAfterLoadHook(std::function<void()> hook);

    // Forgets the settings and the hook.
    static void ResetForTests();
};
