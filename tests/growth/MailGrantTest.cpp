/*
 * Checks what a mail or coupon reward does to the player's save, to the item log on the server, to
 * the warnings and to the top bar. The fixture fills small tables and default save lists, and each
 * test signs in and hands MailItem values to BackendMailFunc::GetRewardItem. Two table-driven
 * tests read a save field around the call and compare its change, the posts sent and, for bad or
 * huge counts, the warning. NewPosts and NewWarnings return what came since they were last called,
 * so a case has to drain them before the next one starts.
 */
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/BackendMailFunc.h"
#include "data/DBManager.h"
#include "data/NewUserPuppyInfo.h"
#include "data/UserAccessoryData.h"
#include "data/UserArmorData.h"
#include "data/UserMateData.h"
#include "data/UserSkillData.h"
#include "data/UserWeaponData.h"
#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "growth/SummonManager.h"
#include "tests/backend/DevServerFixture.h"
#include "ui/GameSceneUi.h"
#include "ui/Top_panel.h"
#include "ui/UiLayout.h"

namespace {
using nlohmann::json;
// Per item-log post, the "itemtype" and "count" of each record.
using Posts = std::vector<std::vector<std::pair<std::string, int64_t>>>;

// A signed-in player with the top bar, a summon manager and tables of two entries per kind: puppies and mates 0
// and 12, equipment 0 and 5, skills 0 and 4, so a grant of the second entry logs position 1.
class MailGrantTest : public DevServerFixture {
protected:
    // The tables are filled before the SetDefault calls, because the tests expect the save lists
    // to have an entry at position 1 for the second id of each table. The scene is built and
    // stepped once before that, so the top bar exists when a grant redraws it.
    void SetUp() override {
        DevServerFixture::SetUp();
        Resources::SetRoot(GAME_CONTENT_DIR);
        GameSceneUi::Build();
        Engine::Step(FrameSeconds);
        store = std::make_unique<DBManager>();
        for (int id : {0, 12}) {
            // The second argument is evaluated before the entry is added, so id 0 gets 1 and id 12
            // gets 2.
            store->puppyInfoList.emplace_back(id, static_cast<int32_t>(store->puppyInfoList.size() + 1));
            MateData mate;
            mate.index = id;
            store->mateDataList.push_back(mate);
        }
        for (int id : {0, 5}) {
            WeaponData weapon;
            weapon.index = id;
            store->weaponList.push_back(weapon);
            ArmorData armor;
            armor.index = id;
            store->armorList.push_back(armor);
            AccessoryData accessory;
            accessory.index = id;
            store->accessoryList.push_back(accessory);
        }
        for (int id : {0, 4}) {
            SkillData skill;
            skill.index = id;
            store->skillDataList.push_back(skill);
        }
        // The six functions share one signature, which lets a braced list of them be looped over.
        // Each gets an empty callback, as the setup has nothing to do on completion.
        for (auto complete : {NewUserPuppyInfo::SetDefault, UserMateData::SetDefault, UserWeaponData::SetDefault,
                              UserArmorData::SetDefault, UserAccessoryData::SetDefault, UserSkillData::SetDefault})
            complete([] {});
        GameObject::Create("SummonManager").AddComponent<SummonManager>();
    }

    // The base fixture is taken down first, while the tables still exist. The layout and resource
    // state is static and outlives the fixture object, so it is reset here to keep one test from
    // reaching the next.
    void TearDown() override {
        DevServerFixture::TearDown();
        store.reset();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }

    // The item-log posts since the last call.
    Posts NewPosts() {
        // Posts still in the processing list would be missed by the count below, so the queue has
        // to run empty first.
        EXPECT_TRUE(StepUntil([] { return QuorServer::processingList.empty(); }));
        const auto forms = Sent(QuorServer::getItemLog);
        Posts posts;
        // Sent returns the whole history for this request, so the loop starts at the number of
        // posts already seen. With 3 seen and 5 sent, posts 3 and 4 are returned.
        for (std::size_t i = seenPosts; i < forms.size(); ++i) {
            // The inner list is added before its records are read, so a post without records still
            // shows up as an empty entry instead of vanishing.
            auto& records = posts.emplace_back();
            // The second form field carries the records as a JSON array in text.
            for (const json& record : json::parse(forms[i].at(1).second)) {
                EXPECT_EQ(record["route"], "Mail");
                records.emplace_back(record["itemtype"], record["count"]);
            }
        }
        seenPosts = forms.size();
        return posts;
    }

    // The warnings logged since the last call.
    std::vector<std::string> NewWarnings() {
        std::vector<std::string> warnings;
        for (const auto& [type, text] : logs)
            if (type == LogType::Warning) warnings.push_back(text);
        // This drops log lines of the other types too, so a later call cannot find them.
        logs.clear();
        return warnings;
    }

    std::unique_ptr<DBManager> store;
    std::size_t seenPosts = 0;
};

TEST_F(MailGrantTest, EveryItemTypeGrantsWhatItNamesWithItsLog) {
    SignIn("mail-grants");
    NewUserInfo& user = Data::pbData.newUserInfo;
    PublicData& save = Data::pbData;
    const auto one = [](const char* type, int64_t count) { return Posts{{{type, count}}}; };
    // Builds one post with n records of count 1, not n posts. copies("Puppy1", 3) is a single post
    // that lists Puppy1 three times, while one("Meat", 30) is a single post with one record of
    // count 30.
    const auto copies = [](const char* type, int n) {
        return Posts{std::vector<std::pair<std::string, int64_t>>(static_cast<std::size_t>(n), {type, 1})};
    };
    struct Case {
        MailItem item;
        // Read through a function so that the same case can look at the field before and after the
        // grant, with fields of different widths widened to 64 bits.
        std::function<int64_t()> field;
        int64_t gain;
        Posts posts;
    };
    // An item is written as type, count, index. For equipment, puppies, mates and skills the index
    // is a table id, while the save and the log use the position: {3, 2, 5} finds weapon id 5 at
    // position 1, adds 2 to its exp and logs Weapon1 twice. Gold is granted without a post, types
    // 28 and 29 add 1 even for a count of 5, and type 15 changes neither gold nor diamonds.
    const Case cases[] = {
        {{0, 500, 0}, [&] { return user.gold; }, 500, {}},
        {{1, 30, 0}, [&] { return user.diamond; }, 30, one("Meat", 30)},
        {{2, 3, 12}, [&] { return save.userPuppyInfoList[1].exp; }, 3, copies("Puppy1", 3)},
        {{3, 2, 5}, [&] { return save.userWeaponList[1].exp; }, 2, copies("Weapon1", 2)},
        {{4, 1, 5}, [&] { return save.userArmorList[1].exp; }, 1, copies("Armor1", 1)},
        {{5, 1, 5}, [&] { return save.userAccessoryList[1].exp; }, 1, copies("Accessory1", 1)},
        {{6, 2, 0}, [&] { return user.summonTicketList[0]; }, 2, one("PuppySummon", 2)},
        {{6, 4, 1}, [&] { return user.summonTicketList[1]; }, 4, one("None", 4)},
        {{6, 1, 2}, [&] { return user.summonTicketList[2]; }, 1, one("EquipSummon", 1)},
        {{6, 1, 3}, [&] { return user.summonTicketList[3]; }, 1, one("SkillSummon", 1)},
        {{7, 2, 4}, [&] { return save.userSkillDataList[1].stock; }, 2, copies("Skill1", 2)},
        {{8, 1, 12}, [&] { return save.userMateList[1].exp; }, 1, copies("Mate1", 1)},
        {{9, 5, 0}, [&] { return user.digCount; }, 5, one("DigCount", 5)},
        {{10, 2, 0}, [&] { return user.concenGameCount; }, 2, one("ConcenTicket", 2)},
        {{11, 2, 0}, [&] { return user.recruitGameCount; }, 2, one("RecruitTicket", 2)},
        {{12, 2, 0}, [&] { return user.drawGameCount; }, 2, one("DrawTicket", 2)},
        {{13, 3, 0}, [&] { return user.dungeonTicketList[0]; }, 3, one("MineTicket", 3)},
        {{13, 3, 1}, [&] { return user.dungeonTicketList[1]; }, 3, one("BossTicket", 3)},
        {{13, 3, 2}, [&] { return user.dungeonTicketList[2]; }, 3, one("MysteryTicket", 3)},
        {{13, 3, 3}, [&] { return user.dungeonTicketList[3]; }, 3, one("JailTicket", 3)},
        {{22, 2, 0}, [&] { return user.luckybox; }, 2, one("LuckyBox", 2)},
        {{26, 2, 0}, [&] { return user.spuppybox; }, 2, one("SPuppyBox", 2)},
        {{27, 2, 0}, [&] { return user.rulletcount; }, 2, one("RulletTicket", 2)},
        {{28, 5, 0}, [&] { return user.adRemove; }, 1, one("RemoveAD", 1)},
        {{29, 5, 0}, [&] { return user.autoBuff; }, 1, one("BuffUnlimited", 1)},
        {{15, 9, 0}, [&] { return user.gold + user.diamond; }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.item.itemType) + " index " + std::to_string(c.item.itemIndex));
        // The cases share one save and several touch the same field, so the gain is measured as a
        // difference and not as a total.
        const int64_t before = c.field();
        BackendMailFunc::GetRewardItem(c.item, "mail");
        EXPECT_EQ(c.field() - before, c.gain);
        EXPECT_EQ(NewPosts(), c.posts);
    }
}

TEST_F(MailGrantTest, TheTopBarIsRedrawnAfterEveryGrantAndCountersSaturate) {
    SignIn("mail-top-bar");
    NewUserInfo& user = Data::pbData.newUserInfo;
    // Written straight into the save, so the text can only show 777 if the grant below redraws the
    // bar.
    user.gold = 777;
    BackendMailFunc::GetRewardItem({15, 1, 0}, "mail");
    EXPECT_EQ(Top_panel::Instance()->userGoldValueText->text, "777") << "a type without effect redraws too";

    // One below the maximum, so adding 5 would overflow a 32-bit counter; the grant has to stop at
    // the maximum.
    user.luckybox = std::numeric_limits<int32_t>::max() - 1;
    BackendMailFunc::GetRewardItem({22, 5, 0}, "mail");
    EXPECT_EQ(user.luckybox, std::numeric_limits<int32_t>::max());
}

TEST_F(MailGrantTest, ACountBelowOneOrAnUnknownKindGrantsNothingAndAHugeCountStopsAtTheMaximum) {
    SignIn("mail-bad-counts");
    NewUserInfo& user = Data::pbData.newUserInfo;
    constexpr int32_t Huge = std::numeric_limits<int32_t>::max();
    constexpr int64_t MostGold = std::numeric_limits<int64_t>::max();
    // A field of the save, read and set as a 64-bit number.
    struct Field {
        std::function<int64_t()> get;
        std::function<void(int64_t)> set;
    };
    // Both functions keep a reference to the field itself, so the list that holds it must not be
    // resized while the cases are in use. The setter casts back to the field's own type, which is
    // why a held value has to fit it.
    const auto of = [](auto& value) {
        return Field{[&value] { return static_cast<int64_t>(value); },
                     [&value](int64_t v) { value = static_cast<std::remove_reference_t<decltype(value)>>(v); }};
    };
    // The field is set to held before the grant and must read after when it is done. The warning
    // is a part of the expected text, and an empty one means that no warning may be logged.
    struct Case {
        MailItem item;
        Field field;
        int64_t held;
        bool granted;
        int64_t after;
        Posts posts;
        std::string warning;
    };
    // A capped grant logs what was really added: with 10 boss tickets held, 2147483647 asked for
    // leaves room for 2147483637, and that number is in both the post and the warning. Diamonds
    // are not capped at the 32-bit maximum, so 40 plus the huge count is granted in full. A
    // refused reward leaves the field alone, sends no post and returns false.
    const Case cases[] = {
        {{0, -5, 0}, of(user.gold), 100, false, 100, {}, "coupon: a reward of kind 0 and count -5 is not granted"},
        {{0, 0, 0}, of(user.gold), 100, false, 100, {}, "coupon: a reward of kind 0 and count 0 is not granted"},
        {{0, 1, 0}, of(user.gold), 100, true, 101, {}, ""},
        {{0, 1000, 0},
         of(user.gold),
         MostGold - 5,
         true,
         MostGold,
         {},
         "coupon: a reward of 1000 stops at the maximum"},
        {{1, -5, 0}, of(user.diamond), 40, false, 40, {}, "coupon: a reward of kind 1 and count -5 is not granted"},
        {{1, Huge, 0}, of(user.diamond), 40, true, 40 + int64_t{Huge}, {{{"Meat", Huge}}}, ""},
        {{13, -5, 1}, of(user.dungeonTicketList[1]), 3, false, 3, {}, "is not granted"},
        {{13, Huge, 1},
         of(user.dungeonTicketList[1]),
         10,
         true,
         Huge,
         {{{"BossTicket", Huge - 10}}},
         "stops at the maximum, 2147483637 granted"},
        {{6, Huge, 0}, of(user.summonTicketList[0]), 1, true, Huge, {{{"PuppySummon", Huge - 1}}}, "stops"},
        {{22, 0, 0}, of(user.luckybox), 2, false, 2, {}, "is not granted"},
        {{22, Huge, 0}, of(user.luckybox), 5, true, Huge, {{{"LuckyBox", Huge - 5}}}, "stops at the maximum"},
        {{28, 0, 0}, of(user.adRemove), 0, false, 0, {}, "is not granted"},
        {{2, -5, 12}, of(Data::pbData.userPuppyInfoList[1].exp), 0, false, 0, {}, "is not granted"},
        {{15, 9, 0}, of(user.gold), 100, false, 100, {}, "coupon: a reward of kind 15 and count 9 is not granted"},
        {{-1, 1, 0}, of(user.gold), 100, false, 100, {}, "kind -1 and count 1 is not granted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.item.itemType) + " count " + std::to_string(c.item.itemCount));
        c.field.set(c.held);
        // Throws away warnings from before this grant, so the count of exactly one below belongs
        // to it alone.
        NewWarnings();
        EXPECT_EQ(BackendMailFunc::GetRewardItem(c.item, "coupon"), c.granted);
        EXPECT_EQ(c.field.get(), c.after);
        EXPECT_EQ(NewPosts(), c.posts);
        const std::vector<std::string> warnings = NewWarnings();
        if (c.warning.empty()) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            // An assertion and not an expectation, since the next line reads element 0.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        }
    }
}
}  // namespace
