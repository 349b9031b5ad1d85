#include "devserver/RivalSeed.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "devserver/Database.h"

namespace {
using Json = nlohmann::ordered_json;

// Table ids by grade, low to high, as the game's sheets hold them.
const std::vector<int> PuppyIds = {0, 1, 2, 3, 4, 5, 100, 101, 102, 103, 104, 105, 200, 201, 202, 203, 300, 301};
const std::vector<int> WeaponIds = {0, 1, 2, 3, 4, 100, 101, 102, 200, 201, 300};
const std::vector<int> SkillIds = {0, 1, 2, 3, 4, 5, 100, 101, 102, 103, 104, 200, 201, 202, 300, 301};
const char* const Names[] = {"Biscuit",  "Maple",  "Pepper",  "Mochi",  "Waffle", "Bean",    "Nugget", "Pudding",
                             "Toffee",   "Sprout", "Pickle",  "Button", "Clover", "Noodle",  "Peanut", "Cocoa",
                             "Dumpling", "Hazel",  "Juniper", "Marble", "Olive",  "Pretzel", "Quill",  "Rusty",
                             "Sesame",   "Tater",  "Umber",   "Velvet", "Wasabi", "Yuzu"};

int Pick(const std::vector<int>& ids, int k) {
    return ids[static_cast<std::size_t>(k) % ids.size()];
}

// Rival k (0 weakest to 29 strongest).
Json StatInfo(int k) {
    const int lift = 20 * (k + 1);
    Json puppies = Json::array({Pick(PuppyIds, k), Pick(PuppyIds, k + 3), k % 4 == 0 ? -1 : Pick(PuppyIds, k + 7)});
    Json status = Json::array();
    for (int slot = 0; slot < 3; ++slot) {
        const bool empty = puppies[static_cast<std::size_t>(slot)].get<int>() == -1;
        for (int stat = 0; stat < 3; ++stat) status.push_back(empty ? 0 : (k + slot + stat) % 8 + k / 3);
    }
    Json mates = Json::array({Pick(PuppyIds, k), k % 3 == 0 ? -1 : Pick(PuppyIds, k + 5), -1});
    Json relations = Json::array({k % 12, mates[1].get<int>() == -1 ? 0 : k % 6, 0});
    Json equipment = Json::array({Pick(WeaponIds, k), -1, -1});
    Json equipmentTypes = Json::array({0, -1, -1});
    Json equipmentLevels = Json::array({1 + k % 10, 0, 0});
    Json skills = Json::array({Pick(SkillIds, k), Pick(SkillIds, k + 1), k > 10 ? Pick(SkillIds, k + 2) : -1, -1, -1});
    Json skillLevels = Json::array({1 + k / 5, 1 + k / 6, k > 10 ? 1 + k / 8 : 0, 0, 0});
    Json info;
    info["upgradeAttackDamage"] = lift * 3;
    info["upgradeAttackDamagePlus"] = k * 2;
    info["userStatAttackDamage"] = k;
    info["upgradeAttackSpeed"] = lift;
    info["upgradeCriticalDamage"] = lift;
    info["userStatCriticalDamage"] = k / 2;
    info["upgradeCriticalPercent"] = lift / 2;
    info["upgradeLife"] = lift * 3;
    info["upgradeLifePlus"] = k * 2;
    info["userStatLife"] = k;
    info["userStatCooldown"] = k / 3;
    info["userStatMoveSpeed"] = k / 3;
    info["puppyIndexList"] = puppies;
    info["puppyStatusList"] = status;
    info["mateIndexList"] = mates;
    info["mateRelationLevelList"] = relations;
    info["mateRetentionTotalAttackPerValue"] = 1.0 * k;
    info["equipmentIndexList"] = equipment;
    info["equipmentTypeList"] = equipmentTypes;
    info["equipmentLevelList"] = equipmentLevels;
    info["equipmentRetentionTotalAttackPerValue"] = 0.5 * k;
    info["skillIndexList"] = skills;
    info["skillLevelList"] = skillLevels;
    info["skillRetentionTotalAttackPerValue"] = 0.5 * k;
    info["collectionAttackPerValue"] = 0.2 * k;
    info["collectionHpPerValue"] = 0.2 * k;
    info["collectionAttackSpeedPerValue"] = 0.0;
    info["collectionCriticalPercentPerValue"] = 0.0;
    info["collectionCriticalDamagePerValue"] = 0.1 * k;
    info["buffUpgrade"] = k / 6;
    return info;
}

Json Profile(const std::string& uuid, const std::string& nickname, int level, int k) {
    const Json info = StatInfo(k);
    Json statValues = Json::array();
    for (int slot = 0; slot < 3; ++slot) {
        Json values = Json::array();
        for (int stat = 0; stat < 3; ++stat)
            values.push_back(info["puppyStatusList"][static_cast<std::size_t>(3 * slot + stat)]);
        statValues.push_back(values);
    }
    Json profile;
    profile["ownerUUID"] = uuid;
    profile["subData"] = nullptr;
    profile["lastlogintime"] = nullptr;
    profile["profileIndex"] = info["puppyIndexList"][0];
    profile["nickname"] = nickname;
    profile["level"] = level;
    profile["rank"] = 0;
    profile["puppyIndexList"] = info["puppyIndexList"];
    profile["puppyLevelList"] = Json::array({1 + k, 1 + k / 2, info["puppyIndexList"][2].get<int>() == -1 ? 0 : 1});
    profile["puppyStatValueList"] = statValues;
    profile["mateIndexList"] = info["mateIndexList"];
    profile["mateLevelList"] = Json::array({1 + k / 2, info["mateIndexList"][1].get<int>() == -1 ? 0 : 1, 0});
    profile["equipmentIndexList"] = info["equipmentIndexList"];
    profile["equipmentTypeList"] = info["equipmentTypeList"];
    profile["equipmentLevelList"] = info["equipmentLevelList"];
    profile["relationshipLevelList"] = info["mateRelationLevelList"];
    profile["playerStatInfo"] = info;
    return profile;
}
}  // namespace

bool RivalSeed::SeedNew(Database& db, int64_t nowTicks) {
    const auto users = db.Query("SELECT count(*) FROM users");
    if (!users || users->empty() || Database::Integer((*users)[0][0]) > 0) return true;
    return db.Transaction([&db, nowTicks] {
        for (int k = 0; k < Rivals; ++k) {
            const std::string uuid = "rival-" + std::to_string(k + 1);
            const std::string nickname = Names[k];
            const int level = 5 + 3 * k;
            // Scores from 130 to 4480 cover the three tiers (below 1000, to 2999, from 3000).
            const int sports = 130 + 150 * k;
            const int64_t power = 2000 + 1500LL * k * k;
            // No password can match an empty hash, so nobody logs in to a seeded rival.
            if (!db.Exec("INSERT INTO users (uuid, login_type, login_id, salt, password_hash, nickname, level, "
                         "created_ticks) VALUES (?, 'seed', ?, '', '', ?, ?, ?)",
                         {uuid, uuid, nickname, static_cast<int64_t>(level), nowTicks}))
                return false;
            if (!db.Exec("INSERT INTO public_profiles (uuid, nickname, data, updated_ticks) VALUES (?, ?, ?, ?)",
                         {uuid, nickname, Profile(uuid, nickname, level, k).dump(), nowTicks}))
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
