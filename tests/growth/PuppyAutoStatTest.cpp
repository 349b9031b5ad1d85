/*
 * Checks how a puppy's single stat point is placed by AutoStatUpgradePuppy, on two hand-made
 * puppies. The table gives the personality, the save record gives the points, and the result is
 * read from the record's stat list. A log handler gathers errors, so each case can also say
 * whether a refusal was reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Debug.h"
#include "growth/Library_panel.h"

namespace {
class PuppyAutoStatTest : public testing::Test {
protected:
    void SetUp() override {
        Debug::SetConsole(false);
        Data::Reset();
        handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
    }
    void TearDown() override {
        // The handler writes to this fixture's list through its captured pointer, so it has to go
        // before the fixture does.
        Debug::RemoveHandler(handler);
        Data::Reset();
        Debug::ResetForTests();
    }

    std::unique_ptr<DBManager> store = std::make_unique<DBManager>();
    std::vector<std::string> errors;
    int handler = 0;
};
}  // namespace

TEST_F(PuppyAutoStatTest, ANewPuppysOnePointGoesToTheStatOfItsPersonality) {
    // Personality number and stat position differ: personality 1 raises position 2 and personality
    // 2 raises position 1.
    struct Case {
        int personality;
        int statPoint;
        std::vector<int32_t> stats;
        int pointsLeft;
        bool logged;
    };
    const Case cases[] = {
        {0, 1, {1, 0, 0}, 0, false},                              // attack
        {1, 1, {0, 0, 1}, 0, false},                              // life
        {2, 1, {0, 1, 0}, 0, false},                              // critical damage
        {0, 2, {0, 0, 0}, 2, false},                              // only a single point is placed
        {0, 0, {0, 0, 0}, 0, false}, {3, 1, {0, 0, 0}, 1, true},  // no such personality: the point stays
    };
    for (const Case& c : cases) {
        // Personality and points appear as one number in a failure: personality 2 with 1 point
        // prints 21.
        SCOPED_TRACE(c.personality * 10 + c.statPoint);
        errors.clear();
        NewPuppyInfo other(100, 1);
        NewPuppyInfo puppy(101, 2);
        puppy.personality = c.personality;
        store->puppyInfoList = {other, puppy};
        // The first record holds a point too, so spending from the wrong record would show. The
        // argument below is the position in this list, not the id 101.
        Data::pbData.userPuppyInfoList = {{100, 1, 0, 0, 1, {0, 0, 0}}, {101, 1, 0, 0, c.statPoint, {0, 0, 0}}};
        Library_panel::AutoStatUpgradePuppy(1);
        EXPECT_EQ(Data::pbData.userPuppyInfoList[1].statValueList, c.stats);
        EXPECT_EQ(Data::pbData.userPuppyInfoList[1].statPoint, c.pointsLeft);
        EXPECT_EQ(Data::pbData.userPuppyInfoList[0].statPoint, 1);
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
    }
    errors.clear();
    // With two records, 2 is just past the end and -1 just before the start; each call must log
    // one error and not read outside the list.
    Library_panel::AutoStatUpgradePuppy(2);
    Library_panel::AutoStatUpgradePuppy(-1);
    EXPECT_EQ(errors.size(), 2u);
}
