/*
 * Turns the month-attendance sheet into a board keyed by day and keeps the player's list of marks
 * in step with it. SetData has to succeed before InitUserData or ResetUserData, because both take
 * their length from dic.
 */
#include "events/MonthAttendData.h"

#include <string>
#include <utility>
#include <vector>

#include "data/Data.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"

namespace {
struct Word {
    const char* word;
    MonthAttendData::TYPE type;
};
using T = MonthAttendData::TYPE;
// Compared as whole words from top to bottom, so an entry that is part of another one cannot match
// by mistake.
constexpr Word Words[] = {
    {"광산티켓", T::MineTicket},
    {"감옥티켓", T::JailTicket},
    {"보스티켓", T::BossTicket},
    {"미스터리티켓", T::MysteryTicket},
    {"삽", T::DigCount},
    {"집중력티켓", T::ConcenTicket},
    {"동료티켓", T::RecruitTicket},
    {"스킬연습티켓", T::DrawTicket},
    {"스킬소환권", T::SkillSummon},
    {"댕댕이소환권", T::PuppySummon},
    {"S댕댕이랜덤", T::SPuppyRand},
    {"S장비랜덤", T::SEquipRand},
    {"S스킬랜덤", T::SSkillRand},
    {"S랜덤", T::Srand},
};
}  // namespace

MonthAttendData::TYPE MonthAttendData::GetType(const std::string& word) {
    for (const Word& entry : Words)
        if (word == entry.word) return entry.type;
    return TYPE::MineTicket;
}

void MonthAttendData::Read(const SheetTable& sheet) {
    // Keys are unique and at least 1, so comparing the last key with the size is enough to find a
    // gap: days 1, 2 and 4 give 4 against 3 and throw.
    std::map<int, MonthAttendData> rows;
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        if (row.Text(0).find("MATD") == std::string::npos) return;
        MonthAttendData data;
        data.idx = row.Text("idx");
        data.day = row.Int("day");
        data.type = row.Empty("type") ? TYPE::MineTicket : GetType(row.Text("type"));
        data.count = row.Int("count");
        if (data.day < 1) row.Fail(sheet.Column("day"), "a board day starts at 1");
        rows.emplace(data.day, std::move(data));
    });
    // Cell i of the board and entry i of the save are day i + 1: a gap would leave a cell without a row.
    if (!rows.empty() && rows.rbegin()->first != static_cast<int>(rows.size()))
        throw SheetError(sheet.Key() + ": the board's days are not 1 to " + std::to_string(rows.size()));
    dic = std::move(rows);
}

void MonthAttendData::SetData(const std::function<void()>& success) {
    TableStep::Run([] { Read(SheetTable::Load(Sheet)); }, success);
}

void MonthAttendData::InitUserData() {
    std::vector<int32_t>& list = Data::pbData.newUserInfo.monthAttendList;
    // Only ever lengthens: 28 marks on a 30-day board gain two zeros and keep their values, while
    // a longer list stays as it is.
    if (list.size() < dic.size()) list.resize(dic.size(), 0);
}

void MonthAttendData::ResetUserData() {
    Data::pbData.newUserInfo.monthAttendList.assign(dic.size(), 0);
}
