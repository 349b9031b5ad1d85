#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

class SheetTable;

// One walk-through of the manual: per step a title, a text and the name of the HUD element to highlight, read
// from the manual sheet by manual type.
class ManualData {
public:
    static constexpr const char* Sheet = "XL1_057.Manual";

    static std::map<std::string, ManualData> dic;

    std::string type;
    std::vector<std::string> title;
    std::vector<std::string> content;
    std::vector<std::string> taget;

    // The steps every list has.
    std::size_t Count() const { return std::min({title.size(), content.size(), taget.size()}); }

    // The start-up step: reads the sheet when the table set has one; success runs also without it.
    static void SetData(const std::function<void()>& success);
    // Replaces dic with the entries of sheet; throws a SheetError (a header is missing), leaving dic as it was.
    static void Read(const SheetTable& sheet);

    static void ResetForTests() { dic.clear(); }
};
