#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "guide/UnlockContentType.h"

class SheetTable;

// How the opening of a content is announced: Popup rows reach the banner.
enum class UnlockShowStyle {
    None = 0,
    Tutorial = 1,
    Popup = 2,
};

// One row of the unlock sheet: the stage at which a content opens and how its opening is announced.
class UnlockData {
public:
    static constexpr const char* SheetName = "XL1_036.Unlock";

    std::string idx;
    UnlockContentType type = UnlockContentType::None;
    int chapter = 0;
    int stage = 0;
    std::string desEn;
    UnlockShowStyle showStyle = UnlockShowStyle::None;
    bool notice = false;

    // At most one row per type: the first row of a type in the sheet.
    static std::map<UnlockContentType, UnlockData> dic;
    // The kept rows by ascending stage value.
    static std::vector<UnlockData> list;

    // chapter × 100 + stage.
    int StageValue() const;

    // Reads the unlock sheet from the sheet store, then runs Success. A missing sheet or header fails the start-up
    // step (its network message offers a retry); a row whose chapter or stage is not a number is left out.
    static void ParseData(std::function<void()> Success);
    // Replaces dic and list with the rows of sheet.
    static void Read(const SheetTable& sheet);

    // The content a sheet key names ("skill1", "dungeon_gold", "VIP"...): an exact, case-sensitive match; an empty
    // text or a key outside the table gives None.
    static UnlockContentType GetUnlockType(std::string_view key);
    // The content's name as the code spells it ("IdleGift", "Dungeon_Mystery"), for logs and the run's output.
    static std::string_view GetTypeName(UnlockContentType type);
    // "tutorial" and "popup"; anything else gives None.
    static UnlockShowStyle GetUnlockShowStyle(std::string_view key);

    // The type's row, or nullptr.
    static const UnlockData* Find(UnlockContentType type);

    // Puts a row for type at chapter and stage in place of its own, keeping list in order.
    static void SetRowForTests(UnlockContentType type, int chapter, int stage);
    static void RemoveRowForTests(UnlockContentType type);
    static void ResetForTests();

private:
    static void Keep(UnlockData row);
    static void SortList();
};

// Defined once the row type is complete.
inline std::map<UnlockContentType, UnlockData> UnlockData::dic;
inline std::vector<UnlockData> UnlockData::list;
