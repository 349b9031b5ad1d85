/*
 * Walks the rows of each sheet and checks every cell and cross-reference its screen depends on.
 * The row callbacks run inside the fixture's Read, so a cell the reader cannot read fails the test
 * with the reader's error. What must hold across rows, such as order, uniqueness, sums and counts,
 * is gathered in local containers and checked after Read returns. Names and ids are compared as
 * text, letter for letter, against the constant sets below or the first cells of other sheets.
 */
#include <algorithm>
#include <cstdio>
#include <tuple>

#include "data/ENV.h"
#include "data/ItemInfoType.h"
#include "tests/content/ContentFixture.h"

// The game's own rows of the sheets that the unlocks, pass, drone, attendance, PvP, event and relic screens read:
// every cell reads as its column needs, and every id, key and name a row holds points at something that exists.
namespace {
using Rows = SheetTable::Rows;

// Unlock keys, letter for letter (the keys of UnlockData.GetUnlockType).
const std::set<std::string> UnlockKeys = {
    "puppy2",       "puppy3",       "equip",         "mate",         "mate1",     "mate2",          "mate3",
    "skill",        "skill1",       "skill2",        "skill3",       "skill4",    "skill5",         "dungeon",
    "dungeon_gold", "dungeon_mate", "dungeon_boss",  "dungeon_mys",  "shop",      "shop_skill",     "shop_equip",
    "shop_puppy",   "pass",         "collection",    "friend",       "shop_bone", "playtime",       "ranking",
    "chat",         "ramble",       "concengame",    "recruitgame",  "skillgame", "equip1",         "equip2",
    "equip3",       "monthattend",  "hardtimebtn",   "supertimebtn", "eventIcon", "idlegift",       "firstpurchase",
    "alchemy1",     "alchemy2",     "alchemy3",      "alchemy4",     "alchemy5",  "operationevent", "pvp",
    "X2Speed",      "VIP",          "NewbieMission", "AdBuff"};

// Reward words of the monthly attendance board.
const std::set<std::string> MonthAttendWords = {
    "광산티켓",     "감옥티켓",   "보스티켓",     "미스터리티켓", "삽",        "집중력티켓", "동료티켓",
    "스킬연습티켓", "스킬소환권", "댕댕이소환권", "S댕댕이랜덤",  "S장비랜덤", "S스킬랜덤",  "S랜덤"};

// Its size also serves as the number of grades the enchant sheet must cover.
const std::set<std::string> RelicGrades = {"C", "B", "A", "S"};
// A vector and not a set, because the option rate sheet must list these types in exactly this
// order.
const std::vector<std::string> RelicValueTypes = {"Lowest", "Low", "Middle", "High", "Highest"};
// The relic option names in value order, 0 to 35.
// clang-format off
const std::set<std::string> RelicOptionTypes = {
    "Attack", "MaxHP", "BossDamage", "AddGold", "RecorveryHP", "ReduceMonsterDamage", "AddExp", "AddMoveSpeed",
    "AddCrirticalDamage", "AddCrirticalRate", "Add1stPuppyAttackSpeed", "Add1stEquipmentStat", "Add2ndEquipmentStat",
    "Add3rdSkillStat", "Add2ndSkillCooldown", "BonusAttackDamage", "AddAttackSpeed", "AddGoldDungeonDamage",
    "BonusTrioStat", "ReduceMonsterMaxHP", "AddIdleReward", "ReduceMonsterMoveSpeed", "ReduceBossMaxHP",
    "SkillCooldown", "Add1stSkillCooldown", "Add2ndPuppyDamage", "Add2ndPuppyMaxHP", "AddMysteryDungeonAttackSpeed",
    "AddShovelReward", "AddSkillSpeed", "BossPush", "PercentRecorveryHP", "PercentAddAttack", "AddAllEquipmentStat",
    "AddBossDungeonAttack", "ReduceMateDungeonMaxHP"};
// clang-format on

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The first cells of a sheet's rows: the ids other sheets point at.
std::set<std::string> FirstCells(const std::string& sheetKey) {
    // The ids stay text, so \"7\" and \"07\" would be two different ids. Repeated ids collapse
    // into one.
    std::set<std::string> ids;
    SheetTable::Load(sheetKey).ForEachRow(SheetTable::Rows::UntilEmptyFirstCell,
                                          [&](const SheetRow& row) { ids.insert(row.Text(0)); });
    return ids;
}

// One reward of a lucky box or a roulette sector, as the shop's reward grant reads it.
struct Reward {
    // The code decides which of the other fields matter; RewardProblem holds the accepted ranges.
    int code, equipType, index, value;
};

// A reward the grant pays as written: no unit run that needs a starting id, an index its code knows.
std::string RewardProblem(const Reward& r) {
    // An empty result means the reward can be paid, and any other text is the reason it cannot.
    // The amount is checked first, for every code.
    if (r.value <= 0) return "no amount";
    switch (r.code) {
        // For this group any index is accepted, since only the amount counts in the check.
        case 0:
        case 10:
        case 22:
        case 26:
        case 27:
        case 18:
        case 19:
        case 20:
        case 21:
            return "";
        case 6:
            // The kinds are 0, 2 and 3; index 1 is refused, as in the alchemy and play time
            // checks.
            return r.index == 0 || r.index == 2 || r.index == 3 ? "" : "not a summon ticket kind";
        case 8:
            return r.index >= 0 && r.index <= 3 ? "" : "not a dungeon ticket kind";
        case 23:
            return r.index >= 0 && r.index <= 2 ? "" : "not a mini-game ticket kind";
        case 24:
            return r.index >= 0 && r.index <= 4 ? "" : "not a grade";
        case 25:
            // The only code here whose equipType is checked too: -1 to 2 pass, along with an index
            // from 0 to 4.
            return r.index >= 0 && r.index <= 4 && r.equipType >= -1 && r.equipType <= 2 ? "" : "not a grade";
        default:
            return "a reward code these tables do not use";
    }
}

// Adds nothing to the shared fixture and only gives these tests a suite of their own.
class LaterSheetsContentTest : public ContentFixture {};

// One pass over the sheet checks each row alone and notes where each key opens. The ordering rules
// between contents follow once all rows are known.
TEST_F(LaterSheetsContentTest, UnlockSheetOpensEveryContentOnceOverTheFirstChapters) {
    std::map<std::string, int> stageOf;
    // Per stage, the rows shown as a pop-up and the rows with a notice.
    std::map<int, std::vector<std::string>> popupsAt, noticesAt;
    Read([&] {
        SheetTable::Load("XL1_036.Unlock").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            const std::string& key = row.Text("type");
            EXPECT_TRUE(UnlockKeys.count(key)) << "unknown unlock key " << key;
            const int chapter = row.Int("chapter"), stage = row.Int("stage");
            EXPECT_TRUE(chapter >= 1 && chapter <= 6 && stage >= 1 && stage <= 10) << key;
            // A stage is kept as chapter * 100 + stage, so 1-5 is 105 and 3-3 is 303, and a plain
            // comparison gives the playing order. A repeated key is not stored again and is
            // reported through the failed insertion.
            EXPECT_TRUE(stageOf.emplace(key, chapter * 100 + stage).second) << key << " twice";
            EXPECT_TRUE(row.Text("notice") == "True" || row.Text("notice") == "False") << key;
            EXPECT_TRUE(std::set<std::string>({"popup", "tutorial", "none"}).count(row.Text("showStyle"))) << key;
            EXPECT_FALSE(row.Text("desEn").empty()) << key;
            if (row.Text("showStyle") == "popup") popupsAt[chapter * 100 + stage].push_back(key);
            if (row.Text("notice") == "True") noticesAt[chapter * 100 + stage].push_back(key);
        });
    });
    // Together with the check for unknown keys this makes the two sets equal. It has to come
    // before the lookups below, because operator[] adds a missing key with 0, which would change
    // the count and could pass as an early stage.
    EXPECT_EQ(stageOf.size(), UnlockKeys.size()) << "every content has its unlock row";
    // The contents the first tutorials teach open where those tutorials start.
    EXPECT_EQ(stageOf["skill1"], 102);
    EXPECT_EQ(stageOf["shop_skill"], 105);
    EXPECT_EQ(stageOf["puppy2"], 109);
    EXPECT_EQ(stageOf["dungeon_gold"], 303);
    // A new party clears 1-5 within its first hour of idle play.
    EXPECT_LE(stageOf["idlegift"], 105);
    // A tab or menu must be open no later than the first content inside it.
    EXPECT_LE(stageOf["equip"], stageOf["equip1"]);
    EXPECT_LE(stageOf["mate"], stageOf["mate1"]);
    EXPECT_LE(stageOf["dungeon"], std::min({stageOf["dungeon_gold"], stageOf["dungeon_mate"], stageOf["dungeon_boss"],
                                            stageOf["dungeon_mys"]}));
    // The mini-game menu lives in the dungeon tab, and its games open after the walk; the walk's own stage
    // announces nothing else.
    EXPECT_LE(stageOf["dungeon"], stageOf["ramble"]);
    EXPECT_LE(stageOf["ramble"], stageOf["concengame"]);
    EXPECT_LE(stageOf["concengame"], stageOf["recruitgame"]);
    EXPECT_LE(stageOf["recruitgame"], stageOf["skillgame"]);
    // Comparing whole lists means that a second pop-up on the same stage fails, and so does a
    // missing one.
    EXPECT_EQ(popupsAt[stageOf["ramble"]], std::vector<std::string>{"ramble"});
    EXPECT_EQ(noticesAt[stageOf["ramble"]], std::vector<std::string>{"ramble"});
}

// The first four characters of an id name its pass and the rest count its steps, so rows of
// different passes may be mixed as long as each pass stays in order.
TEST_F(LaterSheetsContentTest, PassesHaveThirtyStepsWithBothRewards) {
    const std::set<std::string> types = {"monster", "boss", "attack", "criiticaldam", "hp", "stage"};
    std::map<std::string, std::vector<std::pair<std::string, int>>> steps;  // pass letters -> (type, goal)
    Read([&] {
        SheetTable::Load("XL1_026.PassQuestData").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            const std::string& id = row.Text(0);
            // A fatal check inside the callback leaves only this row; the rows after it are still
            // visited.
            ASSERT_TRUE(Contains(id, "PAS")) << id;
            const std::string pass = id.substr(0, 4);
            char expected[16];
            // The size before this row is added gives the next number: with eleven steps stored
            // for PASQ, PASQ000012 is expected. That is ten characters and the terminator, which
            // fits the buffer.
            std::snprintf(expected, sizeof expected, "%s%06zu", pass.c_str(), steps[pass].size() + 1);
            EXPECT_EQ(id, expected) << "steps in order";
            EXPECT_TRUE(types.count(row.Text(1))) << id;
            EXPECT_GT(row.Int(2), 0) << id;
            EXPECT_FALSE(row.Text(3).empty()) << id;
            // Columns 5 and 7 accept only 0 or 1, while columns 6 and 8 need a number above 0.
            for (const int column : {5, 7}) EXPECT_TRUE(row.Int(column) == 0 || row.Int(column) == 1) << id;
            EXPECT_GT(row.Int(6), 0) << id;
            EXPECT_GT(row.Int(8), 0) << id;
            steps[pass].emplace_back(row.Text(1), row.Int(2));
        });
    });
    // Exactly three passes, counted before the lookups by name, which would add an absent pass as
    // an empty list.
    EXPECT_EQ(steps.size(), 3u);
    for (const char* pass : {"PASQ", "PAST", "PASK"}) EXPECT_EQ(steps[pass].size(), 30u) << pass;
    // The stage pass moves one step per reached goal, so its goals rise.
    for (std::size_t s = 0; s < steps["PAST"].size(); ++s) {
        EXPECT_EQ(steps["PAST"][s].first, "stage");
        if (s > 0) {
            // The goals must rise strictly, since two equal goals would both be reached at once.
            EXPECT_GT(steps["PAST"][s].second, steps["PAST"][s - 1].second);
        }
    }
}

// A row's type is taken from its id, and the type decides which amount column must be filled. The
// weights of the types and the number of rows per type are checked at the end.
TEST_F(LaterSheetsContentTest, DroneTypesAddUpAndEveryTypeHasRowsToShow) {
    std::map<std::string, float> typeWeight;
    std::map<std::string, int> rowsOfType;
    Read([&] {
        SheetTable::Load("XL1_035.DroneReward").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            const std::string& id = row.Text("index");
            std::string type;
            for (const char* name : {"BONE", "DIA", "TICKET"})
                if (Contains(id, name) && type.empty()) type = name;
            ASSERT_FALSE(type.empty()) << id;
            ++rowsOfType[type];
            // Only the row numbered _00001 supplies the weight of its type, so BONE_00001 speaks
            // for all BONE rows. The typeProbability of other rows is not looked at.
            if (id == type + "_00001") typeWeight[type] = row.Float("typeProbability");
            EXPECT_GT(row.Float("rewardProbability"), 0) << id;
            if (type == "BONE") {
                EXPECT_GE(row.Float("gold"), 1) << id;
            }
            if (type == "DIA") {
                EXPECT_GE(row.Float("diamond"), 1) << id;
            }
            if (type == "TICKET") {
                // For tickets a second column names the kind, which in turn selects the column
                // with the amount.
                const std::map<std::string, std::string> columns = {
                    {"EQUIP", "equipTicket"}, {"SKILL", "skillTicket"}, {"PUPPY", "puppyTicket"}};
                const auto column = columns.find(row.Text("ticketType"));
                ASSERT_NE(column, columns.end()) << id;
                EXPECT_GE(row.Float(column->second), 1) << id;
            }
        });
    });
    // Counted before the sum, because looking up a missing type would quietly add it with weight
    // 0.
    EXPECT_EQ(typeWeight.size(), 3u);
    EXPECT_FLOAT_EQ(typeWeight["BONE"] + typeWeight["DIA"] + typeWeight["TICKET"], 100);
    for (const auto& [type, count] : rowsOfType) EXPECT_GE(count, 3) << type << ": a row per teaser slot";
}

TEST_F(LaterSheetsContentTest, MonthAttendanceHasThirtyDaysOfKnownRewards) {
    std::set<int> days;
    Read([&] {
        SheetTable::Load("XL1_043.MonthAttend").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            ASSERT_TRUE(Contains(row.Text("idx"), "MATD"));
            // A repeated day fails here. Thirty different whole numbers with 1 as the lowest and
            // 30 as the highest can only be the days 1 to 30, which is what the three checks after
            // the loop settle.
            EXPECT_TRUE(days.insert(row.Int("day")).second) << row.Int("day");
            EXPECT_TRUE(MonthAttendWords.count(row.Text("type"))) << row.Text("type");
            EXPECT_GT(row.Int("count"), 0);
        });
    });
    EXPECT_EQ(days.size(), 30u);
    EXPECT_EQ(*days.begin(), 1);
    EXPECT_EQ(*days.rbegin(), 30);
}

TEST_F(LaterSheetsContentTest, PlayTimeSixSlotsAndWalkTenLevels) {
    std::vector<std::pair<int, int64_t>> slots;  // reward type, amount
    Read([&] {
        SheetTable::Load("XL1_039.PlayTimeProductData").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            // The index must equal the number of slots read so far, so the rows run 0, 1, 2 and so
            // on without gaps.
            EXPECT_EQ(row.Int("idx"), static_cast<int>(slots.size()));
            const int type = row.Int("rewardType");
            EXPECT_TRUE(type == 0 || type == 1 || type == 6) << type;
            if (type == 6) {
                EXPECT_TRUE(std::set<int>({0, 2, 3}).count(row.Int("type"))) << "a summon ticket kind";
            }
            slots.emplace_back(type, row.Long("rewardValue"));
        });
    });
    ASSERT_EQ(slots.size(), 6u);
    // This is a whole-number division: an amount of 5 gives 1 and passes, while 4 gives 0 and
    // fails.
    for (const auto& [type, amount] : slots) EXPECT_GE(amount / 5, 1) << "a fifth still pays after the first week";

    std::vector<float> sizes;
    Read([&] {
        SheetTable::Load("XL1_040.WalkUpgrade").ForEachRow(Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
            const int level = row.Int("level");
            EXPECT_EQ(level, static_cast<int>(sizes.size()) + 1);
            // The flag must be set on level 10 and on no other level; only the levels below it
            // need a price.
            EXPECT_EQ(row.Bool("isMax"), level == 10) << level;
            if (level < 10) {
                EXPECT_GT(row.Int("price"), 0) << level;
            }
            if (!sizes.empty()) {
                // Compared with the level before, and therefore done before this row's value is
                // stored.
                EXPECT_GT(row.Float("nowValue"), sizes.back()) << level;
            }
            sizes.push_back(row.Float("nowValue"));
        });
    });
    EXPECT_EQ(sizes.size(), 10u) << "the box shows levels 1 to 10";
}

// Checks three sheets in turn: the talks, the guards for each mate grade, and the gold dungeon
// levels.
TEST_F(LaterSheetsContentTest, RescueTalksAndGuardsCoverEveryMate) {
    // Gathers the mates of four environments, since a talk may belong to a mate that the current
    // one does not list. The other way round, only the current environment's mates are required to
    // have a talk.
    std::set<int> mates;
    for (const ENVData* flavor : {&ENV::develop(), &ENV::Singapore(), &ENV::Taiwan(), &ENV::korea_global()})
        mates.insert(flavor->mateList.begin(), flavor->mateList.end());
    std::map<int, int> linesOf;
    Read([&] {
        const std::set<std::string> mateRows = FirstCells("XL1_010.MateData");
        const std::set<std::string> puppyRows = FirstCells("XL1_009.PuppyInfo");
        SheetTable::Load("XL1_037.MateDescription").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            // Leaves just this row and goes on with the next.
            if (!Contains(row.Text("idx"), "MD")) return;
            const int mate = row.Int("mateidx");
            // The same cell is checked twice, as a number against the environments' lists and as
            // text against the ids of the mate sheet.
            EXPECT_TRUE(mates.count(mate) && mateRows.count(row.Text("mateidx"))) << mate;
            EXPECT_TRUE(puppyRows.count(row.Text("puppyidx"))) << row.Text("puppyidx");
            EXPECT_TRUE(row.Text("speech") == "puppy" || row.Text("speech") == "mate");
            EXPECT_FALSE(row.Text("scriptEn").empty());
            EXPECT_FALSE(row.Text("scriptKo").empty());
            ++linesOf[mate];
        });
    });
    for (const int mate : ENV::now().mateList) EXPECT_GE(linesOf[mate], 1) << "mate " << mate << " has a talk";

    int grade = 0;
    Read([&] {
        SheetTable::Load("XL1_016.MateRescueDungeon").ForEachRow(Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
            // The counter gives the expected grade and then moves on, so grades must run 0, 1, 2
            // and so on, and it ends as the number of rows.
            EXPECT_EQ(row.Int("Grade"), grade++);
            EXPECT_GT(row.Float("RankRate"), 0);
            // The values are not compared with anything; reading them is the check, as an
            // unreadable or missing cell fails Read.
            for (int k = 1; k <= 9; ++k) row.Float("RelationshipRate" + std::to_string(k));
            // A rate of 1.9 counts as 1, and one of 0.9 would count as 0 and leave the guard
            // without damage.
            EXPECT_GE(row.Float("BossAttackRate"), 1) << "the guard's damage uses only the rate's whole number";
            EXPECT_GT(row.Float("AttackDamageBase") * row.Float("BossLifeRate"), 0);
        });
    });
    EXPECT_EQ(grade, 5) << "a guard for every mate grade";

    std::vector<float> lives;
    Read([&] {
        SheetTable::Load("XL1_015.GoldDungeon").ForEachRow(Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
            ASSERT_TRUE(Contains(row.Text(0), "GD"));
            if (!lives.empty()) {
                // Column 1 must rise strictly from row to row, while columns 2 and 3 only have to
                // be above 0.
                EXPECT_GT(row.Float(1), lives.back()) << row.Text(0);
            }
            EXPECT_GT(row.Float(2), 0);
            EXPECT_GT(row.Float(3), 0);
            lives.push_back(row.Float(1));
        });
    });
    EXPECT_GE(lives.size(), 30u);
}

// A good must be a known item kind, must give something when mailed, and must have a row of item
// information for its card. The item sheet of a match is checked after that.
TEST_F(LaterSheetsContentTest, PvpGoodsAreItemKindsAMailCanCarry) {
    // Collects the names of all kinds up to BuffUnlimited, as the sheet stores a kind by name and
    // not by number.
    std::set<std::string> kinds;
    for (int32_t value = 0; value <= static_cast<int32_t>(ItemInfoType::BuffUnlimited); ++value)
        kinds.insert(ItemInfoTypeName(static_cast<ItemInfoType>(value)));
    // Kinds whose one-piece mail item is empty: a buyer would get nothing.
    const std::set<std::string> noMailItem = {"None",      "SPuppyRand",   "SEquipRand", "SSkillRand", "Srand",
                                              "Bone",      "APuppyRand",   "AEquipRand", "ASkillRand", "Arand",
                                              "MeatPaid",  "MysteryPiece", "Puppy",      "Weapon",     "Armor",
                                              "Accessory", "Skill",        "Mate"};
    int goods = 0;
    Read([&] {
        const std::set<std::string> infoRows = FirstCells("XL1_044.ItemInfo");
        SheetTable::Load("XL1_052.PvpShopList").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            if (!Contains(row.Text("idx"), "PVPI")) return;
            const std::string& kind = row.Text("iteminfoidx");
            EXPECT_TRUE(kinds.count(kind) && !noMailItem.count(kind)) << kind;
            EXPECT_TRUE(infoRows.count(kind)) << kind << " has no item-information row for its card";
            EXPECT_GT(row.Int("count"), 0) << kind;
            EXPECT_GT(row.Int("price"), 0) << kind;
            ++goods;
        });
    });
    EXPECT_GE(goods, 8);

    std::set<int> items;
    Read([&] {
        SheetTable::Load("XL1_053.PvpItemList").ForEachRow(Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
            items.insert(row.Int("idx"));
            EXPECT_GT(row.Int("cost"), 0);
            EXPECT_FALSE(row.Text("name").empty() || row.Text("spritename").empty());
        });
    });
    // An exact comparison: a fifth item fails just as a missing one does.
    EXPECT_EQ(items, (std::set<int>{0, 1, 1000, 1001})) << "the four items a match knows";
}

// Both sheets share the reward columns, so one loop covers them, with a fresh total and a fresh
// set of angles for each.
TEST_F(LaterSheetsContentTest, LuckyBoxAndRouletteChancesAddUpToHundredWithPayableRewards) {
    for (const char* key : {"XL1_054.LuckyBoxChance", "XL1_056.RulletChance"}) {
        SCOPED_TRACE(key);
        double total = 0;
        std::set<float> angles;
        Read([&] {
            const SheetTable sheet = SheetTable::Load(key);
            sheet.ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
                const Reward reward{row.Int("rewardtype"), row.Int("equiptype"), row.Int("index"), row.Int("value")};
                // Comparing with an empty string makes a failure print the reason itself.
                EXPECT_EQ(RewardProblem(reward), "") << row.Text("idx");
                EXPECT_GT(row.Float("chance"), 0) << row.Text("idx");
                total += row.Float("chance");
                // Only a sheet with an angle column gets this check. Angles lie from 0 up to but
                // not including 360, and no two sectors may share one; an angle out of range is
                // never inserted.
                if (sheet.HasColumn("angle")) {
                    const float angle = row.Float("angle");
                    EXPECT_TRUE(angle >= 0 && angle < 360 && angles.insert(angle).second) << angle;
                }
            });
        });
        // The chances are floats, so their sum may miss 100 by a rounding error.
        EXPECT_NEAR(total, 100, 1e-4);
    }
}

// The stat sheet must be read first, because the relics are looked up in what it leaves behind.
// The enchant and additional option sheets are independent of both.
TEST_F(LaterSheetsContentTest, RelicTablesNameOnlyKnownValuesAndCoverEveryRelic) {
    std::set<std::tuple<std::string, std::string, std::string>> stats;
    Read([&] {
        SheetTable::Load("XL1_059.RelicStat").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            // These words are matched as they are written in the sheet, so a change of spelling
            // has to be made in both places, and again in the lookup further down.
            EXPECT_TRUE(row.Text("StatType") == "Origin" || row.Text("StatType") == "Additonal");
            EXPECT_TRUE(RelicGrades.count(row.Text("Grade")));
            EXPECT_TRUE(RelicOptionTypes.count(row.Text("OptionType"))) << row.Text("OptionType");
            EXPECT_GT(row.Float("Value"), 0);
            stats.emplace(row.Text("StatType"), row.Text("Grade"), row.Text("OptionType"));
        });
    });
    int relics = 0;
    Read([&] {
        SheetTable::Load("XL1_062.Relic").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            const std::string &grade = row.Text("Grade"), &option = row.Text("OptionType");
            EXPECT_TRUE(RelicGrades.count(grade));
            EXPECT_TRUE(RelicOptionTypes.count(option)) << option;
            // Every relic needs a value of both kinds: one of grade A with the option Attack needs
            // an Origin row and an Additonal row for that same pair.
            for (const char* type : {"Origin", "Additonal"})
                EXPECT_TRUE(stats.count({type, grade, option})) << row.Text("Name") << ": no " << type << " value";
            EXPECT_FALSE(row.Text("Name").empty() || row.Text("SpriteName").empty());
            ++relics;
        });
    });
    EXPECT_GE(relics, 12);

    std::map<std::string, int> enchantLevels;
    Read([&] {
        SheetTable::Load("XL1_058.RelicEnchant").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            EXPECT_TRUE(RelicGrades.count(row.Text("Grade")));
            // The counter of a grade starts at 0 and is raised before the comparison, so its first
            // level must be 1. Rows of different grades may alternate.
            EXPECT_EQ(row.Int("Level"), ++enchantLevels[row.Text("Grade")]) << "levels in order";
            // Read for the sake of reading: an unreadable cell fails the test, and the values
            // themselves are left open.
            for (const char* column : {"SuccessRate", "AdditionalRate", "BonusStat", "Cost"}) row.Float(column);
        });
    });
    // Only known grades were accepted above, so an equal count means that no grade is without
    // enchant levels.
    EXPECT_EQ(enchantLevels.size(), RelicGrades.size());

    Read([&] {
        SheetTable::Load("XL1_060.RelicAdditionalOption").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            EXPECT_GE(row.Int("Level"), 21) << "lower levels have no additional option";
            for (const std::string& type : RelicValueTypes) EXPECT_GT(row.Float(type), 0);
        });
    });
    std::vector<std::string> rated;
    float rates = 0;
    Read([&] {
        SheetTable::Load("XL1_061.RelicAdditionalOptionRate").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            rated.push_back(row.Text("OptionValueType"));
            rates += row.Float("SuccessRate");
        });
    });
    // Compares order and number as well as names, so a repeated or moved row fails.
    EXPECT_EQ(rated, RelicValueTypes);
    EXPECT_FLOAT_EQ(rates, 100);
}

TEST_F(LaterSheetsContentTest, ManualBadWordsAndTheirTexts) {
    std::vector<std::string> targets;
    Read([&] {
        SheetTable::Load("XL1_057.Manual").ForEachRow(Rows::SkipShort, [&](const SheetRow& row) {
            // Rows of other types are passed over without any check.
            if (row.Text("type") != "main") return;
            EXPECT_FALSE(row.Text("title").empty() || row.Text("content").empty());
            targets.push_back(row.Text("target"));
        });
    });
    // The targets must appear in this order, one main row for each.
    EXPECT_EQ(targets,
              (std::vector<std::string>{"main.top.a", "main.top.b", "main.top.c", "main.top.d", "main.top.e"}));

    // Every row is a pattern, the header included; the filter compares exactly, so a pattern with spaces or a blank
    // one would refuse ordinary texts.
    const SheetTable words = SheetTable::Load("XL1_048.BadWord");
    EXPECT_GE(words.RowCount(), 10u);
    std::set<std::string> seen;
    // The loop stops one row short of RowCount. Adding 1 to r instead of subtracting 1 from the
    // count keeps the unsigned count from wrapping round when the table has no rows.
    for (std::size_t r = 0; r + 1 < words.RowCount(); ++r) {
        const std::string word = words.Cells(r).front();
        EXPECT_FALSE(word.empty()) << "row " << r;
        EXPECT_EQ(word.find(' '), std::string::npos) << word;
        // The same pattern twice is reported as a mistake in the sheet.
        EXPECT_TRUE(seen.insert(word).second) << word;
    }
}
}  // namespace
