/*
 * Loads the item information sheet into a map keyed by item kind and answers lookups from it.
 * Setup passes Read to the table step, Read turns each row's kind name into its enum value through
 * ParseType, and Find reads what was stored.
 */
#include "data/ItemInfoData.h"

#include "data/tables/TableStep.h"

namespace {
// Bounds both ParseType and IsSheetType, so it must name the highest kind.
constexpr int32_t LastType = static_cast<int32_t>(ItemInfoType::BuffUnlimited);
}  // namespace

void ItemInfoData::Setup(std::function<void()> Success) {
    TableStep::Run([] { Read(SheetTable::Load(ItemInfoSheet)); }, Success);
}

void ItemInfoData::Read(const SheetTable& sheet) {
    const std::size_t idx = sheet.Column("idx");
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) {
        const std::optional<ItemInfoType> type = ParseType(row.Text(idx));
        if (!type) row.Fail(idx, "\"" + row.Text(idx) + "\" is not an item kind");
        ItemInfoData data;
        data.type = *type;
        data.titleEn = row.Text("name");
        data.infoEn = row.Text("info");
        // Reading again after a failed row passes over the kinds already stored.
        dic.try_emplace(*type, std::move(data));
    });
}

const ItemInfoData* ItemInfoData::Find(ItemInfoType type) {
    const auto found = dic.find(type);
    return found == dic.end() ? nullptr : &found->second;
}

std::optional<ItemInfoType> ItemInfoData::ParseType(std::string_view name) {
    for (int32_t value = 0; value <= LastType; ++value) {
        const auto type = static_cast<ItemInfoType>(value);
        if (ItemInfoTypeName(type) == name) return type;
    }
    return std::nullopt;
}

bool ItemInfoData::IsSheetType(ItemInfoType type) {
    const auto value = static_cast<int32_t>(type);
    // Relies on the unit kinds being consecutive, Skill 16 to Mate 21.
    const bool unit = type >= ItemInfoType::Skill && type <= ItemInfoType::Mate;
    return value > 0 && value <= LastType && !unit;
}

void ItemInfoData::ResetForTests() {
    dic.clear();
}
