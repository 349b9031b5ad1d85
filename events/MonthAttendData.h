#pragma once
#include <functional>
#include <map>
#include <string>

class SheetTable;

// One cell of the monthly attendance board, a row of the month-attendance sheet.
class MonthAttendData {
public:
    enum class TYPE {
        MineTicket = 0,
        JailTicket = 1,
        BossTicket = 2,
        MysteryTicket = 3,
        DigCount = 4,
        ConcenTicket = 5,
        RecruitTicket = 6,
        DrawTicket = 7,
        SkillSummon = 8,
        PuppySummon = 9,
        SPuppyRand = 10,
        SEquipRand = 11,
        SSkillRand = 12,
        Srand = 13,
    };

    static constexpr const char* Sheet = "XL1_043.MonthAttend";

    std::string idx;
    int day = 0;
    TYPE type = TYPE::MineTicket;
    int count = 0;

    // The rows by day.
    static inline std::map<int, MonthAttendData> dic;

    // Reads the sheet through the start's table step: a sheet it cannot read offers a retry instead of success.
    static void SetData(const std::function<void()>& success);
    // Rows whose first cell holds "MATD", columns found by header; the first row of a day wins. The board is
    // replaced only once the whole sheet has been read.
    static void Read(const SheetTable& sheet);
    // The sheet's word for a kind; any other word gives MineTicket.
    static TYPE GetType(const std::string& word);

    // Pads monthAttendList with zeros up to one entry per row.
    static void InitUserData();
    // One zero per row.
    static void ResetUserData();

    static void ResetForTests() { dic.clear(); }
};
