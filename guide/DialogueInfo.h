#pragma once
#include <map>
#include <string>
#include <vector>

class SheetTable;

// One line of a mate's rescue talk: who says it and its English key.
class DialogueInfo {
public:
    static constexpr const char* Sheet = "XL1_037.MateDescription";
    // Only rows whose idx holds this are lines.
    static constexpr const char* LineMark = "MD";

    std::string idx;
    int mateidx = 0;
    int puppyidx = 0;
    // "puppy" or "mate".
    std::string speech;
    std::string scriptEn;
    std::string scriptKo;

    // Mate table id to that mate's lines, in sheet order.
    static std::map<int, std::vector<DialogueInfo>> dic;
    static std::vector<DialogueInfo> list;

    // Reads the sheet from the sheet store into dic, once a run: a second call keeps what the first read. Nothing
    // without the sheet; a sheet it cannot read is logged and leaves dic empty, to be tried at the next call.
    static void ParseData();
    // Replaces dic with the lines of sheet; throws a SheetError, leaving dic as it was.
    static void Read(const SheetTable& sheet);
    // The mate's lines; empty for a mate without any.
    static const std::vector<DialogueInfo>& Lines(int mateidx);

    static void ResetForTests();

private:
    static inline bool parsed = false;
};
