#include "devserver/RivalSeed.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "devserver/Database.h"

namespace {
using Json = nlohmann::ordered_json;

// Table ids by grade, as the game's sheets hold them. A race is won by hits: the puppies whose passives slow a
// slot's attacks (Wanderer, Twin Tails in the last slot) and Mango, whose hits land twice, stay out of the lists;
// Mango and Dash (203, four more move speed) come in by name.
const std::vector<std::vector<int>> PuppyGrades = {
    {0, 1, 2, 3, 5}, {100, 101, 103, 104, 105, 106}, {200, 201, 202, 204, 205, 206, 208}, {300, 301, 302, 305}};
const std::vector<int> WeaponIds = {0, 1, 2, 3, 4, 100, 101, 102, 200, 201, 300};
// Skills that strike, weakest first (the buffs cast no hit on a pinata).
const std::vector<int> SkillLadder = {0, 1, 2, 3, 5, 100, 101, 102, 103, 105, 106, 200, 201, 202, 203, 204, 300, 302};
const char* const Names[] = {"Biscuit",  "Maple",  "Pepper",  "Mochi",  "Waffle", "Bean",    "Nugget", "Pudding",
                             "Toffee",   "Sprout", "Pickle",  "Button", "Clover", "Noodle",  "Peanut", "Cocoa",
                             "Dumpling", "Hazel",  "Juniper", "Marble", "Olive",  "Pretzel", "Quill",  "Rusty",
                             "Sesame",   "Tater",  "Umber",   "Velvet", "Wasabi", "Yuzu"};

// What wins a race grows with k: a first-day player's lone puppy (k 0 to 7), a second one (from 8), the full
// party (from 12), skills from 8 on (one more every four rivals), attack and move speed with the level.
constexpr int SecondUnitFrom = 8;
constexpr int ThirdUnitFrom = 12;
constexpr int FirstSkillFrom = 8;
constexpr int MangoFrom = 16;
constexpr int DashFrom = 24;

int Pick(const std::vector<int>& ids, int k) {
    return ids[static_cast<std::size_t>(k) % ids.size()];
}

int Units(int k) {
    return k >= ThirdUnitFrom ? 3 : k >= SecondUnitFrom ? 2 : 1;
}

int Skills(int k) {
    return k < FirstSkillFrom ? 0 : std::min(5, 1 + (k - FirstSkillFrom) / 4);
}

// Slot 0 leads with a puppy a grade above the subs; the grades rise with k. From MangoFrom on the first sub is
// Mango, whose every hit lands a second one; from DashFrom on Dash leads.
std::vector<int> Puppies(int k) {
    const int mainGrade = std::min(3, k / 6);
    const int subGrade = std::max(0, mainGrade - 1);
    const auto& subs = PuppyGrades[static_cast<std::size_t>(subGrade)];
    std::vector<int> ids = {k >= DashFrom ? 203 : Pick(PuppyGrades[static_cast<std::size_t>(mainGrade)], k), -1, -1};
    if (Units(k) > 1) ids[1] = k >= MangoFrom ? 4 : Pick(subs, k + 1);
    if (Units(k) > 2) ids[2] = Pick(subs, k + 3);
    return ids;
}

Json StatInfo(int k) {
    const int level = RivalSeed::Level(k);
    const std::vector<int> puppies = Puppies(k);
    Json status = Json::array();
    for (int slot = 0; slot < 3; ++slot) {
        const bool empty = puppies[static_cast<std::size_t>(slot)] == -1;
        for (int stat = 0; stat < 3; ++stat) status.push_back(empty ? 0 : 2 * k + slot);
    }
    Json mates = Json::array(), relations = Json::array();
    for (int id : puppies) {
        // Each puppy brings its own mate (mates pair with puppies by id).
        mates.push_back(id);
        relations.push_back(id == -1 ? 0 : std::min(10, 1 + k / 3));
    }
    const bool armed = k >= 3;
    Json skills = Json::array(), skillLevels = Json::array();
    for (int slot = 0; slot < 5; ++slot) {
        const bool on = slot < Skills(k);
        const std::size_t rung = std::min(SkillLadder.size() - 1, static_cast<std::size_t>(k / 3 + slot));
        skills.push_back(on ? SkillLadder[rung] : -1);
        skillLevels.push_back(on ? 1 + k / 2 : 0);
    }
    // Stat points: one a level, shared out over the five stats.
    const int points = level / 5;
    Json info;
    info["upgradeAttackDamage"] = 15 * level;
    info["upgradeAttackDamagePlus"] = std::max(0, 20 * (k - 9));
    info["userStatAttackDamage"] = points;
    info["upgradeAttackSpeed"] = 6 * level;
    info["upgradeCriticalDamage"] = 14 * level;
    info["userStatCriticalDamage"] = points;
    info["upgradeCriticalPercent"] = 14 * level;
    info["upgradeLife"] = 15 * level;
    info["upgradeLifePlus"] = std::max(0, 20 * (k - 9));
    info["userStatLife"] = points;
    info["userStatCooldown"] = points;
    info["userStatMoveSpeed"] = points;
    info["puppyIndexList"] = puppies;
    info["puppyStatusList"] = status;
    info["mateIndexList"] = mates;
    info["mateRelationLevelList"] = relations;
    info["mateRetentionTotalAttackPerValue"] = 0.5 * k;
    info["equipmentIndexList"] = Json::array({armed ? Pick(WeaponIds, k / 3) : -1, -1, -1});
    info["equipmentTypeList"] = Json::array({armed ? 0 : -1, -1, -1});
    info["equipmentLevelList"] = Json::array({armed ? 1 + k : 0, 0, 0});
    info["equipmentRetentionTotalAttackPerValue"] = armed ? 0.5 * k : 0.0;
    info["skillIndexList"] = skills;
    info["skillLevelList"] = skillLevels;
    info["skillRetentionTotalAttackPerValue"] = 0.5 * Skills(k);
    info["collectionAttackPerValue"] = 0.5 * k;
    info["collectionHpPerValue"] = 0.5 * k;
    info["collectionAttackSpeedPerValue"] = 0.2 * k;
    info["collectionCriticalPercentPerValue"] = 0.1 * k;
    info["collectionCriticalDamagePerValue"] = 0.5 * k;
    info["buffUpgrade"] = k / 6;
    return info;
}

Json Profile(int k) {
    const Json info = StatInfo(k);
    Json statValues = Json::array(), levels = Json::array(), mateLevels = Json::array();
    for (int slot = 0; slot < 3; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        const bool empty = info["puppyIndexList"][s].get<int>() == -1;
        Json values = Json::array();
        for (int stat = 0; stat < 3; ++stat) values.push_back(info["puppyStatusList"][3 * s + stat]);
        statValues.push_back(values);
        levels.push_back(empty ? 0 : slot == 0 ? 1 + k : 1 + k / 2);
        mateLevels.push_back(empty ? 0 : 1 + k / 2);
    }
    Json profile;
    profile["ownerUUID"] = RivalSeed::Uuid(k);
    profile["subData"] = nullptr;
    profile["lastlogintime"] = nullptr;
    profile["profileIndex"] = info["puppyIndexList"][0];
    profile["nickname"] = RivalSeed::Nickname(k);
    profile["level"] = RivalSeed::Level(k);
    profile["rank"] = 0;
    profile["puppyIndexList"] = info["puppyIndexList"];
    profile["puppyLevelList"] = levels;
    profile["puppyStatValueList"] = statValues;
    profile["mateIndexList"] = info["mateIndexList"];
    profile["mateLevelList"] = mateLevels;
    profile["equipmentIndexList"] = info["equipmentIndexList"];
    profile["equipmentTypeList"] = info["equipmentTypeList"];
    profile["equipmentLevelList"] = info["equipmentLevelList"];
    profile["relationshipLevelList"] = info["mateRelationLevelList"];
    profile["playerStatInfo"] = info;
    return profile;
}
}  // namespace

std::string RivalSeed::Uuid(int k) {
    return "rival-" + std::to_string(k + 1);
}

std::string RivalSeed::Nickname(int k) {
    return Names[k];
}

int RivalSeed::Level(int k) {
    return 5 + 3 * k;
}

int RivalSeed::SportsScore(int k) {
    // From 130 to 4480 over the three tiers (below 1000, to 2999, from 3000).
    return 130 + 150 * k;
}

std::string RivalSeed::ProfileText(int k) {
    return Profile(k).dump();
}

bool RivalSeed::SeedNew(Database& db, int64_t nowTicks) {
    const auto users = db.Query("SELECT count(*) FROM users");
    if (!users || users->empty() || Database::Integer((*users)[0][0]) > 0) return true;
    return db.Transaction([&db, nowTicks] {
        for (int k = 0; k < Rivals; ++k) {
            const std::string uuid = Uuid(k);
            const std::string nickname = Nickname(k);
            const int64_t sports = SportsScore(k);
            const int64_t power = 2000 + 1500LL * k * k;
            // No password can match an empty hash, so nobody logs in to a seeded rival.
            if (!db.Exec("INSERT INTO users (uuid, login_type, login_id, salt, password_hash, nickname, level, "
                         "created_ticks) VALUES (?, 'seed', ?, '', '', ?, ?, ?)",
                         {uuid, uuid, nickname, static_cast<int64_t>(Level(k)), nowTicks}))
                return false;
            if (!db.Exec("INSERT INTO public_profiles (uuid, nickname, data, updated_ticks) VALUES (?, ?, ?, ?)",
                         {uuid, nickname, ProfileText(k), nowTicks}))
                return false;
            for (const auto& [collection, score] :
                 {std::pair<const char*, int64_t>{"ranking_sports", sports}, {"ranking_power", power}}) {
                if (!db.Exec("INSERT INTO rankings (collection, uuid, nickname, score, moreinfo, upload) VALUES "
                             "(?, ?, ?, ?, '', (SELECT coalesce(max(upload), 0) + 1 FROM rankings))",
                             {std::string(collection), uuid, nickname, score}))
                    return false;
            }
        }
        return true;
    });
}
