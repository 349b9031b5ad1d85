/*
 * Feeds hand-built products to the static PackageObject::GetReward and compares what it shows,
 * what it logs and what it changes in the save. Grant() is the shared path: it clears the last
 * results, runs the reward and flattens infos and logs into tuples, so whole lists compare in
 * order. A debug handler collects error messages meanwhile, which separates a reward skipped
 * quietly from one reported as missing its row. Some codes draw at random, so the generator is
 * seeded and the tables are kept small enough for the expected rows to be written out.
 */
#include <tuple>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/random/Random.h"
#include "shop/PackageObject.h"
#include "tests/growth/ShopFixture.h"
#include "ui/Reward_instance_panel.h"

namespace {
using Shown = std::tuple<int, int, int, int, int64_t, bool>;
using Logged = std::tuple<ItemInfoType, int64_t, std::string>;

// The small summon tables: puppies 0 (grade 0), 100 (1), 200 (2), 300 and 301 (3); weapons 0 and 205 (grade 2);
// armor and accessories 0 and 206; skills 0 (grade 0) and 1 (grade 1 here, so each grade has one skill).
class PackageObjectGrantTest : public ShopFixture {
protected:
    // The base fixture has to run first, because the lines after it adjust the tables it provides.
    // The fixed seed makes draws repeat from run to run.
    void SetUp() override {
        ShopFixture::SetUp();
        store->skillDataList[1].gradeIndex = 1;
        Random::InitState(11);
        // The handler captures this fixture and keeps error messages only; other log types are
        // ignored.
        errors = Debug::AddHandler([this](const std::string& condition, const std::string&, LogType type) {
            if (type == LogType::Error) errorLines.push_back(condition);
        });
    }

    void TearDown() override {
        // Removed before the base teardown, since the handler writes into this object and must not
        // stay registered once the object is gone.
        Debug::RemoveHandler(errors);
        ShopFixture::TearDown();
    }

    // The four lists run in parallel: position i of each describes reward i. A kind of -1 means
    // none is given, and it still has to be written to keep the positions aligned.
    static ProductData Product(std::vector<int32_t> codes, std::vector<int32_t> kinds, std::vector<int32_t> indexes,
                               std::vector<int64_t> values) {
        ProductData product;
        product.index = -1;
        product.type = 2;
        product.rewardTypeList = std::move(codes);
        product.rewardEquipmentTypeList = std::move(kinds);
        product.rewardIndexList = std::move(indexes);
        product.rewardValueList = std::move(values);
        return product;
    }

    // Grants product as card 7 would and keeps what it showed and logged.
    void Grant(const ProductData& product) {
        // Cleared on each call, so a test can grant in a loop and check each result alone.
        shown.clear();
        logged.clear();
        afterActions = 0;
        PackageObject::Infos infos;
        PackageObject::Logs logs;
        PackageObject::GetReward(product, 7, infos, logs, [this] { ++afterActions; });
        // The tuple order is item type, equipment type, grade, item index, value and new flag. The
        // checks below that pick elements by number depend on it.
        for (const ItemObjectInfo& i : infos)
            shown.emplace_back(i.itemType, i.equipmentType, i.gradeIndex, i.itemIndex, i.value, i.isNew);
        for (const ItemLogData& l : logs) {
            // The route is the same for every entry, so it is checked here and left out of the
            // tuple.
            EXPECT_EQ(l.route, "Shop_Package");
            logged.emplace_back(l.type, l.count, l.itemtype);
        }
    }

    // A panel that was never created counts as not shown, and so does an active one under an
    // inactive parent.
    bool RewardShown() const {
        const Reward_instance_panel* panel = Reward_instance_panel::Instance();
        return panel && panel->gameObject().activeInHierarchy();
    }

    std::vector<Shown> shown;
    std::vector<Logged> logged;
    int afterActions = 0;
    // Holds the handler's id from AddHandler, needed to remove it, and not a number of errors.
    int errors = 0;
    std::vector<std::string> errorLines;
};

TEST_F(PackageObjectGrantTest, EveryCodeChangesTheSaveShowsAndLogsAsItsRowSays) {
    // An equipment run (code 4) takes its kind from the entry before it: armor at position 3.
    const ProductData product = Product({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22, 23, 24, 25, 26, 27, 99, 20},
                                        {-1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1},
                                        {0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0},
                                        {100, 50, 1, 1, 1, 1, 3, 1, 2, 1, 5, 2, 2, 1, 1, 1, 4, 1, 1});
    // A copy, not a reference: the grant changes the save in place, and the differences below need
    // the old values.
    const NewUserInfo before = user();
    Grant(product);

    // Nineteen codes give fifteen rows: 3, 7, 9 and 99 show nothing. Code 25 reads the kind at its
    // own position, unlike code 4: kind 0 with grade 2 gives weapon 205.
    const std::vector<Shown> expectedShown = {
        {0, -1, 0, 0, 100, false}, {1, -1, 0, 0, 50, false}, {2, -1, 0, 0, 1, true},  {4, 1, 0, 0, 1, false},
        {5, -1, 0, 0, 1, false},   {6, -1, 0, 2, 3, false},  {8, 1, 0, 7, 2, false},  {10, -1, 0, 0, 5, false},
        {16, -1, 0, 0, 2, false},  {10, -1, 0, 2, 2, false}, {5, -1, 0, 0, 1, false}, {4, 0, 2, 205, 1, false},
        {17, -1, 0, 0, 1, false},  {18, -1, 0, 0, 4, false}, {2, -1, 1, 1, 1, true},
    };
    EXPECT_EQ(shown, expectedShown);
    // Thirteen entries, two fewer than shown: the bones of code 0 and the skill of code 5 are not
    // logged, while the skill of code 24 is. Equipment and puppies are named by their position in
    // the save list, so weapon 205 is logged as Weapon1.
    const std::vector<Logged> expectedLogged = {
        {ItemInfoType::MeatPaid, 50, "MeatPaid"},    {ItemInfoType::Puppy, 1, "Puppy0"},
        {ItemInfoType::Armor, 1, "Armor0"},          {ItemInfoType::EquipSummon, 3, "EquipSummon"},
        {ItemInfoType::BossTicket, 2, "BossTicket"}, {ItemInfoType::DigCount, 5, "DigCount"},
        {ItemInfoType::LuckyBox, 2, "LuckyBox"},     {ItemInfoType::RecruitTicket, 2, "RecruitTicket"},
        {ItemInfoType::Skill, 1, "Skill0"},          {ItemInfoType::Weapon, 1, "Weapon1"},
        {ItemInfoType::SPuppyBox, 1, "SPuppyBox"},   {ItemInfoType::RulletTicket, 4, "RulletTicket"},
        {ItemInfoType::Puppy, 1, "Puppy1"},
    };
    EXPECT_EQ(logged, expectedLogged);

    const NewUserInfo& after = user();
    EXPECT_EQ(after.gold - before.gold, 100);
    EXPECT_EQ(after.paidDiamond - before.paidDiamond, 50);
    EXPECT_EQ(after.summonTicketList[2] - before.summonTicketList[2], 3);
    EXPECT_EQ(after.dungeonTicketList[1] - before.dungeonTicketList[1], 2);
    EXPECT_EQ(after.digCount - before.digCount, 5);
    EXPECT_EQ(after.luckybox - before.luckybox, 2);
    EXPECT_EQ(after.recruitGameCount - before.recruitGameCount, 2);
    EXPECT_EQ(after.spuppybox - before.spuppybox, 1);
    EXPECT_EQ(after.rulletcount - before.rulletcount, 4);
    const PublicData& save = Data::pbData;
    // Level and experience are compared as pairs; a first copy gives level 1 with experience 1.
    EXPECT_EQ(std::make_pair(save.userPuppyInfoList[0].level, save.userPuppyInfoList[0].exp), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(save.userPuppyInfoList[1].level, save.userPuppyInfoList[1].exp), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(save.userArmorList[0].level, save.userArmorList[0].exp), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(save.userWeaponList[1].level, save.userWeaponList[1].exp), std::make_pair(1, 1));
    // Armor 0 and weapon 0 share an id, so an untouched weapon 0 proves that the run used the
    // armor kind.
    EXPECT_EQ(save.userWeaponList[0].exp, 0);
    // Skill 0 from the run and again from its grade.
    EXPECT_EQ(std::make_tuple(save.userSkillDataList[0].level, save.userSkillDataList[0].stock,
                              save.userSkillDataList[0].isActivated),
              std::make_tuple(1, 2, 1));
    EXPECT_TRUE(RewardShown());
    // The after-action runs once for the product, not once per reward.
    EXPECT_EQ(afterActions, 1);
    // Code 99 is passed over without an error message.
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(PackageObjectGrantTest, ARepeatedPuppyIsNewOnlyTheFirstTime) {
    // With no grade-2 rows counted every draw of the run from puppy 0 lands on it.
    Grant(Product({2}, {-1}, {0}, {3}));
    // A value of 3 becomes three rows of 1, not one row of 3, and the new flag is set on the first
    // alone.
    const std::vector<Shown> expected = {{2, -1, 0, 0, 1, true}, {2, -1, 0, 0, 1, false}, {2, -1, 0, 0, 1, false}};
    EXPECT_EQ(shown, expected);
    const NewUserPuppyInfo& puppy = Data::pbData.userPuppyInfoList[0];
    EXPECT_EQ(puppy.level, 1);
    // Each copy adds one experience; the level does not move with it.
    EXPECT_EQ(puppy.exp, 3);
    // The one stat point was spent once.
    EXPECT_EQ(puppy.statPoint, 0);
    // Summed over the stats, so the check holds whichever stat received the point.
    int spent = 0;
    for (int value : puppy.statValueList) spent += value;
    EXPECT_EQ(spent, 1);
}

TEST_F(PackageObjectGrantTest, CodesElevenToSeventeenAloneShowAndLogNothingButRunTheAfterAction) {
    // The grant reads the machine's clock, which cannot be set here. Times taken before and after
    // it bound the value it may have used.
    const DateTime deviceBefore = DateTime::Now();
    Grant(Product({11, 12, 13, 14, 15, 16, 17}, {-1, -1, -1, -1, -1, -1, -1}, {0, 0, 0, 0, 0, 0, 0},
                  {1, 2, 3, 1, 1, 1, 1}));
    const DateTime deviceAfter = DateTime::Now();
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(logged.empty());
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(afterActions, 1);

    const NewUserInfo& u = user();
    // The first three amounts differ, so counts written to each other's fields would be noticed.
    EXPECT_EQ(std::make_tuple(u.autoDig, u.buffUpgrade, u.stageSkip, u.monthAdRemove, u.adRemove, u.autoBuff),
              std::make_tuple(1, 2, 3, 1, 1, 1));
    // Codes 11, 12 and 14 on the device clock, 15 on the server clock.
    const auto OnDeviceClock = [&](int64_t ticks, auto shift) {
        // The shift is applied to both bounds, because a calendar month has no fixed length that
        // could be subtracted from the stored ticks.
        return shift(deviceBefore).Ticks() <= ticks && ticks <= shift(deviceAfter).Ticks();
    };
    EXPECT_TRUE(OnDeviceClock(u.autodigTime, [](DateTime t) { return t.AddMonths(1); }));
    EXPECT_TRUE(OnDeviceClock(u.buffEnchantTime, [](DateTime t) { return t.AddMonths(1); }));
    EXPECT_TRUE(OnDeviceClock(u.monthAdTime, [](DateTime t) { return t.AddDays(7); }));
    // An exact date can be compared here, because the server clock is under the fixture's control.
    EXPECT_EQ(u.autobuffmonth, DateTime(2024, 6, 1, 9, 30, 0).Ticks());
}

TEST_F(PackageObjectGrantTest, RewardsNamingNoRowGrantNothingAndAreLogged) {
    struct Case {
        // Serves as trace label and also decides the expected number of errors: the check below
        // searches it for the word mini-game, so rewording a label can change the result.
        const char* what;
        ProductData product;
    };
    // The third product starts with a reward of code 1 and value 0 only to give the equipment run
    // an entry before it. The run takes kind 0 from there and then fails on id 999 itself.
    const Case cases[] = {
        {"a puppy id without a row", Product({2}, {-1}, {999}, {1})},
        {"an equipment run without an entry before it", Product({4}, {0}, {0}, {1})},
        {"an equipment id without a row", Product({1, 4}, {0, -1}, {0, 999}, {0, 1})},
        {"a skill id without a row", Product({5}, {-1}, {999}, {1})},
        {"a mini-game ticket of no game", Product({23}, {-1}, {3}, {1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errorLines.clear();
        // Copied anew for each case, since the cases run one after another on the same save.
        const PublicData before = Data::pbData;
        Grant(c.product);
        // Drops what the leading code 1 entry of the equipment case may show and log, so the empty
        // checks concern the faulty reward alone.
        std::erase_if(shown, [](const Shown& s) { return std::get<0>(s) == 1; });
        std::erase_if(logged, [](const Logged& l) { return std::get<0>(l) == ItemInfoType::MeatPaid; });
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(logged.empty());
        // Compared as JSON text, which covers the rows' saved fields without naming them.
        EXPECT_EQ(ToJson(Data::pbData.userPuppyInfoList), ToJson(before.userPuppyInfoList));
        EXPECT_EQ(ToJson(Data::pbData.userWeaponList), ToJson(before.userWeaponList));
        EXPECT_EQ(ToJson(Data::pbData.userSkillDataList), ToJson(before.userSkillDataList));
        // The sum covers the three mini-games at once, so a ticket credited to one of them would
        // raise it.
        EXPECT_EQ(user().concenGameCount + user().recruitGameCount + user().drawGameCount,
                  before.newUserInfo.concenGameCount + before.newUserInfo.recruitGameCount +
                      before.newUserInfo.drawGameCount);
        // A mini-game ticket of no game is skipped quietly, as its row says; the others name the missing row.
        EXPECT_EQ(errorLines.size(), std::string(c.what).find("mini-game") == std::string::npos ? 1u : 0u);
        // The after-action runs even when the product granted nothing.
        EXPECT_EQ(afterActions, 1);
    }
}

TEST_F(PackageObjectGrantTest, GradedEquipmentWithoutAKindDrawsOneKindForTheWholeReward) {
    // Grade 0 exists in all three kinds; five pieces of one drawn kind, not a mix.
    for (int seed = 1; seed <= 5; ++seed) {
        // Repeated over five seeds, because a piece-by-piece draw could give one kind throughout
        // by luck in a single run.
        Random::InitState(seed);
        Grant(Product({25}, {-1}, {0}, {5}));
        // An ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(shown.size(), 5u);
        for (const Shown& piece : shown) EXPECT_EQ(std::get<1>(piece), std::get<1>(shown.front()));
    }
}
}  // namespace
