/*
 * Reads the skill, puppy, mate and equipment sheets into the lists and grade counts of the
 * DBManager store. Each reader fills a local ReadRows with rows and counts, and its AppendTo hands
 * both over at the end, so the counts stay in step with the lists even when a sheet fails
 * half-way. Columns are fixed numbers counted from 0, so a column inserted into a sheet shifts
 * every field behind it. The three equipment readers share one template because their row types
 * have the same fields.
 */
#include "data/tables/UnitTables.h"

#include <utility>

#include "engine/text/Invariant.h"

namespace {
using GradeCounts = DBManager::GradeCounts;

// The rows of one sheet and their grade counts, handed to the store only once the sheet has read.
template <typename Row>
struct ReadRows {
    std::vector<Row> rows;
    GradeCounts counts{};

    void AppendTo(std::vector<Row>& list, GradeCounts& listCounts) {
        for (Row& row : rows) list.push_back(std::move(row));
        // Counts are added to those in the store, not written over them, because the rows too are
        // appended to what the list already holds.
        for (std::size_t g = 0; g < counts.size(); ++g) listCounts[g] += counts[g];
    }
};

// The grade index of a row, counted; the count arrays have room for grades 0 to 4 only.
int32_t GradeIndex(const SheetRow& row, std::size_t column, GradeCounts& counts) {
    const int32_t grade = row.Int(column);
    // The check must come before CountGrade, which would otherwise be given an index with no place
    // in the array. Grades 0 and 4 pass, -1 and 5 fail. The lines below rely on Fail not
    // returning.
    if (grade < 0 || grade > 4) row.Fail(column, "grade index " + std::to_string(grade) + " is outside 0 to 4");
    DBManager::CountGrade(counts, grade);
    return grade;
}

// The sheets write a line break inside a text as the two characters backslash and n.
std::string WithLineBreaks(std::string text) {
    // Each replacement shortens the text by one character, and the search goes on right behind the
    // new line break. The seven characters a\nb\nc are changed at position 1 and then at position
    // 3, which leaves five.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string Paragraph(const SheetRow& row, std::size_t column) {
    return WithLineBreaks(row.Text(column));
}

// A whole number in the sheet, kept as a float.
float WholeNumber(const SheetRow& row, std::size_t column) {
    // The cell is read as an integer first and then converted; a float holds every whole number
    // exactly only up to 16,777,216.
    return static_cast<float>(row.Int(column));
}

// Works for any row type with these field names. Columns 1 and 3 are not read. The counts go to
// the array the caller passes, so each kind of equipment has its own totals.
template <typename Row>
void ReadEquipment(const SheetTable& sheet, std::vector<Row>& list, GradeCounts& listCounts) {
    ReadRows<Row> read;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        Row item;
        item.index = row.Int(0);
        item.equipmentName = row.Text(2);
        item.info = row.Text(4);
        item.grade = row.Text(5);
        item.gradeIndex = GradeIndex(row, 6, read.counts);
        item.type = row.Int(7);
        item.mountValue = row.Long(8);
        item.mountPerLevel = row.Float(9);
        item.retentionValue = row.Int(10);
        item.retentionPerLevel = row.Float(11);
        read.rows.push_back(std::move(item));
    });
    read.AppendTo(list, listCounts);
}
}  // namespace

void UnitTables::ReadSkills(const SheetTable& sheet, DBManager& store) {
    ReadRows<SkillData> read;
    for (std::size_t r = 1; r < sheet.RowCount(); ++r) {
        const SheetRow row = sheet.Row(r);
        // The emptiness test comes first, so Cells(r)[0] is indexed only when the first cell has
        // content. A first cell of 12 is read as a skill, while one holding a word is passed over
        // and does not end the loop.
        if (row.Empty(0) || !Invariant::ParseInt(sheet.Cells(r)[0])) continue;
        SkillData skill;
        skill.index = row.Int(0);
        skill.skillNameKor = row.Text(1);
        skill.skillNameEng = row.Text(2);
        skill.maxTarget = row.Int(3);
        skill.grade = row.Text(4);
        skill.gradeIndex = GradeIndex(row, 5, read.counts);
        skill.duration = row.Float(6);
        skill.delay = row.Float(7);
        skill.cooldown = row.Float(8);
        skill.baseDamage = row.Float(9);
        skill.damagePerLevel = row.Float(10);
        skill.retentionValue = row.Float(11);
        skill.retentionPerLevel = row.Float(12);
        skill.infoKor = row.Text(13);
        skill.infoEng = row.Text(14);
        skill.skillNameTw = row.Text(15);
        skill.infoTw = row.Text(16);
        const std::optional<EffectType> effect = ParseEffectType(row.Text(17));
        // An unknown effect name fails the whole sheet instead of getting a default. The
        // dereference below depends on Fail not returning.
        if (!effect) row.Fail(17, "\"" + row.Text(17) + "\" is no effect type");
        skill.effectType = *effect;
        read.rows.push_back(std::move(skill));
    }
    read.AppendTo(store.skillDataList, store.skillCountArr);
}

void UnitTables::ReadPuppies(const SheetTable& sheet, DBManager& store) {
    ReadRows<NewPuppyInfo> read;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        NewPuppyInfo puppy;
        puppy.index = row.Int(0);
        puppy.nameKor = row.Text(1);
        puppy.nameEng = row.Text(2);
        // The passives of party slots 0, 1 and 2; their columns lie apart in the sheet.
        puppy.passiveInfoKorList = {Paragraph(row, 3), Paragraph(row, 23), Paragraph(row, 27)};
        // Position i in the three text lists and in the type list belongs to slot i. Slot 0 is
        // scattered over columns 3, 4, 21 and 16, while slots 1 and 2 use the runs 23 to 26 and 27
        // to 30, each in the order Korean, English, Taiwanese, type.
        puppy.passiveInfoEngList = {Paragraph(row, 4), Paragraph(row, 24), Paragraph(row, 28)};
        puppy.passiveInfoTwList = {Paragraph(row, 21), Paragraph(row, 25), Paragraph(row, 29)};
        puppy.passiveTypeList = {row.Int(16), row.Int(26), row.Int(30)};
        puppy.grade = row.Text(5);
        puppy.gradeIndex = GradeIndex(row, 6, read.counts);
        puppy.attack = row.Double(7);
        puppy.criticalDamage = row.Double(8);
        puppy.hp = row.Double(9);
        puppy.personality = row.Int(10);
        puppy.mateIndex = row.Int(11);
        puppy.attackPerLevel = WholeNumber(row, 12);
        puppy.criticalDamagePerLevel = WholeNumber(row, 13);
        puppy.hpPerLevel = WholeNumber(row, 14);
        puppy.comment = row.Text(15);
        puppy.infoKor = Paragraph(row, 17);
        puppy.infoEng = Paragraph(row, 18);
        puppy.orderIndex = row.Int(19);
        puppy.nameTw = row.Text(20);
        puppy.infoTw = Paragraph(row, 22);
        // Repeats the three growth values in the order attack, critical damage, hp. It has to stay
        // below their assignments, since it copies the fields as they are now.
        puppy.statPerLevelList = {puppy.attackPerLevel, puppy.criticalDamagePerLevel, puppy.hpPerLevel};
        read.rows.push_back(std::move(puppy));
    });
    read.AppendTo(store.puppyInfoList, store.puppyCountArr);
}

void UnitTables::ReadMates(const SheetTable& sheet, DBManager& store) {
    ReadRows<MateData> read;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
        MateData mate;
        mate.index = row.Int(0);
        mate.mateNameKor = row.Text(1);
        mate.mateNameEng = row.Text(2);
        mate.infoKor = row.Text(3);
        mate.infoEng = row.Text(4);
        mate.grade = row.Text(5);
        mate.gradeIndex = GradeIndex(row, 6, read.counts);
        mate.personality = row.Int(7);
        mate.mountValue = row.Long(8);
        mate.mountPerLevel = row.Float(9);
        mate.retentionValue = row.Int(10);
        mate.retentionPerLevel = row.Float(11);
        mate.buddyValue = row.Float(12);
        mate.relationshipValue = row.Float(13);
        mate.mateNameTw = row.Text(14);
        mate.infoTw = row.Text(15);
        read.rows.push_back(std::move(mate));
    });
    read.AppendTo(store.mateDataList, store.mateCountArr);
}

void UnitTables::ReadWeapons(const SheetTable& sheet, DBManager& store) {
    ReadEquipment(sheet, store.weaponList, store.weaponCountArr);
}

void UnitTables::ReadArmors(const SheetTable& sheet, DBManager& store) {
    ReadEquipment(sheet, store.armorList, store.armorCountArr);
}

void UnitTables::ReadAccessories(const SheetTable& sheet, DBManager& store) {
    ReadEquipment(sheet, store.accessoryList, store.accessoryCountArr);
}
