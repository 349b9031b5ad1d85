#pragma once
#include <functional>

// The table set built into the app: the resource "dt_crbin", the whole sheet store encrypted with the "XL1" source
// address as key and IV.
class ExcelLoadScene {
public:
    static constexpr const char* ResourceName = "dt_crbin";

    // Replaces the sheet store with the built-in set, marks every sheet complete and runs Success. The table cache
    // and its version preference stay as they are. A missing or unreadable set changes nothing and does not run
    // Success: false, with the reason in the log.
    static bool LoadFile(const std::function<void()>& Success);
};
