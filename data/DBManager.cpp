/*
 * Fills the store's art lists, keeps track of the current store and answers lookups over the
 * tables that others put into its public lists. The constructor registers the store and copies the
 * art; Awake then removes rival stores, registers again and loads the translation text. Most art
 * lookups go from a table id to a list position, and for frames and colours on to the row's grade,
 * with a fallback entry at the end of the path. They read the puppy table at call time, so their
 * answers change once it is filled.
 */
#include "data/DBManager.h"

#include <algorithm>

#include "data/Data.h"
#include "data/LanguageManager.h"
#include "data/RelicData.h"
#include "data/SpriteLists.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/text/Invariant.h"

namespace {
// Does not own the store: the constructor and Awake set it, and the destructor clears it.
DBManager* instance = nullptr;

std::vector<std::string> SplitCells(const std::string& row) {
    // Empty cells are kept so that cell numbers match the sheet's columns: "a", tab, tab, "b"
    // gives three cells, the middle one empty. An empty row still gives one empty cell.
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = row.find('\t', start);
        cells.push_back(row.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

constexpr int SpecialProfile = 10000;
constexpr std::size_t SpecialGrade = 3;

// The entry at a position, or the list's first when the position is outside it; fallback for an empty list.
template <typename T>
T EntryOr(const std::vector<T>& list, long long position, T fallback) {
    // Must come first, since front() on an empty list is undefined.
    if (list.empty()) return fallback;
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) return list.front();
    return list[static_cast<std::size_t>(position)];
}

std::vector<Color> Colors(const std::vector<std::string>& texts) {
    std::vector<Color> colors;
    for (const std::string& text : texts) {
        const std::optional<Color> color = Color::Parse(text);
        if (!color) Debug::LogError("DBManager: grade colour \"" + text + "\" is no colour");
        // An unreadable text still takes up a place, as white; skipping it would shift the later
        // colours to the wrong grades.
        colors.push_back(color.value_or(Color::white()));
    }
    return colors;
}

template <typename T>
int ReverseConvert(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return -1;
    return list[static_cast<std::size_t>(index)].index;
}
}  // namespace

void DBManager::LoadRelicSprite() const {
    // The dictionary is static, so this const method changes shared state. Calling it again adds
    // nothing for names already present.
    for (const std::string& sprite : relicSpriteList) RelicData::spriteDic.try_emplace(sprite, sprite);
}

std::vector<std::string> DBManager::DefaultRelicSprites() {
    constexpr int RelicPictures = 24;
    std::vector<std::string> sprites;
    // Pads to two digits: relic_01 to relic_09, then relic_10 to relic_24.
    for (int i = 1; i <= RelicPictures; ++i) sprites.push_back((i < 10 ? "relic_0" : "relic_") + std::to_string(i));
    return sprites;
}

DBManager::DBManager() {
    instance = this;
    const SpriteLists& art = SpriteLists::BuiltIn();
    // Copied here and not in Awake, so a store that never wakes has its pictures too.
    weaponSpriteList = art.List("weaponSpriteList");
    armorSpriteList = art.List("armorSpriteList");
    accessorySpriteList = art.List("accessorySpriteList");
    profilePuppySpriteList = art.List("profilePuppySpriteList");
    profilePuppySpriteListSpecial = art.List("profilePuppySpriteListSpecial");
    profileGradeSpriteList = art.List("profileGradeSpriteList");
    gradeColor = Colors(art.List("gradeColor"));
}

DBManager::~DBManager() {
    // A store that goes after a newer one has registered must leave the newer registration alone.
    if (instance == this) instance = nullptr;
}

DBManager* DBManager::Instance() {
    return instance;
}

void DBManager::Awake() {
    for (DBManager* other : Object::FindObjectsOfType<DBManager>(true)) {
        // A second store on this same object is spared, because destroying that object would take
        // this store with it.
        if (other != this && &other->gameObject() != &gameObject()) Object::Destroy(other->gameObject());
    }
    // Needed although the constructor did the same: a store built later may have taken the place
    // since.
    instance = this;
    // Moving an object into the scene it is already in would lose it.
    GameObject& object = gameObject();
    if (!object.parent() && &object.scene() != &World::Get().PersistentScene()) Object::DontDestroyOnLoad(object);
    Debug::Log("DB START");
    if (const auto bytes = Resources::Load("language")) {
        // The text is static and replaced as a whole; when loading fails, whatever an earlier
        // store loaded remains.
        textdata.assign(bytes->begin(), bytes->end());
    } else {
        Debug::LogError("DBManager: the built-in translation text \"language\" is missing");
    }
}

void DBManager::Update() {
    if (isLog) Debug::Log(std::to_string(Data::pbData.newUserInfo.dungeonTicketList.size()));
}

int DBManager::GetConvertUnitIndex(int index) const {
    return GetConvertEquipmentIndex(puppyInfoList, index);
}

int DBManager::GetConvertSkillIndex(int index) const {
    return GetConvertEquipmentIndex(skillDataList, index);
}

int DBManager::GetConvertEquipmentIndex(EQUIPMENT_TYPE type, int index) const {
    switch (type) {
        case EQUIPMENT_TYPE::WEAPON:
            return GetConvertEquipmentIndex(weaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return GetConvertEquipmentIndex(armorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return GetConvertEquipmentIndex(accessoryList, index);
        default:
            return index;
    }
}

int DBManager::GetReverseConvertUnitIndex(int index) const {
    return ReverseConvert(puppyInfoList, index);
}

int DBManager::GetReverseConvertEquipmentIndex(int index, EQUIPMENT_TYPE typeIndex) const {
    switch (typeIndex) {
        case EQUIPMENT_TYPE::WEAPON:
            return ReverseConvert(weaponList, index);
        case EQUIPMENT_TYPE::ARMOR:
            return ReverseConvert(armorList, index);
        case EQUIPMENT_TYPE::ACCESSORY:
            return ReverseConvert(accessoryList, index);
        default:
            return -1;
    }
}

std::optional<int> DBManager::GetUnitOrderIndex(int index) const {
    const int position = GetConvertUnitIndex(index);
    // An id without a row converts to itself, which may still be the position of some other row.
    if (position < 0 || static_cast<std::size_t>(position) >= puppyInfoList.size()) return std::nullopt;
    const NewPuppyInfo& row = puppyInfoList[static_cast<std::size_t>(position)];
    // With rows of ids 5 and 0, id 1 is not found and converts to position 1, which belongs to id
    // 0. This test turns that into none.
    if (row.index != index) return std::nullopt;
    return row.orderIndex;
}

// Expects a list position, so a table id has to go through GetConvertEquipmentIndex first.
std::string DBManager::GetEquipmentSprite(int itemType, int convertedIndex) const {
    switch (itemType) {
        case 0:
            return EntryOr(weaponSpriteList, convertedIndex, std::string());
        case 1:
            return EntryOr(armorSpriteList, convertedIndex, std::string());
        case 2:
            return EntryOr(accessorySpriteList, convertedIndex, std::string());
        default:
            Debug::LogError("GetEquipmentSprite Error");
            return {};
    }
}

std::string DBManager::GetProfileSprite(int index, bool convert) const {
    const std::string first = EntryOr(profilePuppySpriteList, 0, std::string());
    if (index >= SpecialProfile) {
        // Cannot be negative here, so the upper bound is the only test needed: 10002 picks special
        // entry 2.
        const long long special = static_cast<long long>(index) - SpecialProfile;
        // EntryOr would fall back to the first special portrait; the fallback wanted here is the
        // first ordinary one.
        if (static_cast<std::size_t>(special) >= profilePuppySpriteListSpecial.size()) return first;
        return profilePuppySpriteListSpecial[static_cast<std::size_t>(special)];
    }
    // A puppy id without a row serves as the position itself, and past the end of the list it
    // gives the first portrait.
    return EntryOr(profilePuppySpriteList, convert ? GetConvertUnitIndex(index) : index, first);
}

std::string DBManager::GetProfileGradeSprite(int index, bool convert) const {
    const std::string first = EntryOr(profileGradeSpriteList, 0, std::string());
    // Special ids have no puppy row to take a grade from, so they are handled before any
    // conversion.
    if (index >= SpecialProfile) return EntryOr(profileGradeSpriteList, SpecialGrade, first);
    const int position = convert ? GetConvertUnitIndex(index) : index;
    if (position < 0 || static_cast<std::size_t>(position) >= puppyInfoList.size()) return first;
    // Two steps with convert set: id 12 found at position 4, whose row has grade 2, gives frame 2.
    return EntryOr(profileGradeSpriteList, puppyInfoList[static_cast<std::size_t>(position)].gradeIndex, first);
}

// Follows the same path as GetProfileGradeSprite, so a portrait's colour and frame come from the
// same grade.
Color DBManager::GetGradeColor(int index, bool convert) const {
    if (index >= SpecialProfile) return EntryOr(gradeColor, SpecialGrade, Color::white());
    const int position = convert ? GetConvertUnitIndex(index) : index;
    if (position < 0 || static_cast<std::size_t>(position) >= puppyInfoList.size())
        return EntryOr(gradeColor, 0, Color::white());
    return EntryOr(gradeColor, puppyInfoList[static_cast<std::size_t>(position)].gradeIndex, Color::white());
}

std::string DBManager::Language_converter(int index) const {
    return LanguageManager::GetTranslate(index);
}

bool DBManager::DB_Insert_level_info(const std::vector<std::string>& line) {
    // Values are gathered here first, so a bad cell in a late row leaves exp untouched instead of
    // partly extended.
    std::vector<double> levels;
    // Starts at 1 to pass over the header row.
    for (std::size_t row = 1; row < line.size(); ++row) {
        const std::vector<std::string> cells = SplitCells(line[row]);
        if (cells.size() <= 1) continue;
        // A sheet's used range may end in blank rows; they hold no level.
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); })) continue;
        const std::optional<double> value = Invariant::ParseDouble(cells[1]);
        if (!value) {
            Debug::LogError("DBManager: row " + std::to_string(row) +
                            " of the level table has no number in cell 1: \"" + cells[1] + "\"");
            return false;
        }
        levels.push_back(*value);
    }
    // Appends to what is there: a second call on the same store puts its levels after the first
    // ones.
    exp.insert(exp.end(), levels.begin(), levels.end());
    return true;
}

void DBManager::CountGrade(GradeCounts& counts, int gradeIndex) {
    // Grade 4 lands in position 5, the last one; grade 5 would fall outside the array and is
    // dropped.
    if (gradeIndex < 0 || gradeIndex + 1 >= static_cast<int>(counts.size())) return;
    ++counts[static_cast<std::size_t>(gradeIndex) + 1];
}

// Sums the counts of all lower grades, which is a position only if the table's rows are sorted by
// ascending grade. With counts 0, 3, 2, 4, 0, 0, grade 2 starts at 0 + 3 + 2 = 5 and fills
// positions 5 to 8. Grade 3 has no rows and starts at 9, an empty range.
int DBManager::FirstOfGrade(const GradeCounts& counts, int gradeIndex) {
    if (gradeIndex < 0 || gradeIndex + 1 >= static_cast<int>(counts.size())) return -1;
    int first = 0;
    for (int g = 0; g <= gradeIndex; ++g) first += counts[static_cast<std::size_t>(g)];
    return first;
}

void DBManager::ResetForTests() {
    // Only the static text is dropped; the registered store and its tables stay, and the next
    // Awake loads the text again.
    textdata.clear();
}
