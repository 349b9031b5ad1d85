/*
 * Checks the packed sheets as a whole: first that each has a header and data, then that the table
 * steps of the start routine complete on them. The second test collects the steps from a
 * ServerManager, runs them in order, and looks at a few of the filled lists afterwards.
 */
#include "backend/ServerManager.h"
#include "data/MonsterStatInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/content/ContentFixture.h"

namespace {
class TableSetTest : public ContentFixture {
protected:
    void TearDown() override {
        Engine::Reset();
        ContentFixture::TearDown();
    }
};

TEST_F(TableSetTest, EveryGameSheetIsPackedWithItsHeaderRow) {
    for (const auto& [key, text] : ExcelReader::Snapshot()) {
        SCOPED_TRACE(key);
        const SheetTable sheet = SheetTable::FromText(key, text);
        EXPECT_GE(sheet.RowCount(), 2u);
        EXPECT_FALSE(sheet.Cells(0).front().empty());
    }
    // The exact number makes an added or dropped sheet fail here, so it has to change together
    // with the pack.
    EXPECT_EQ(ExcelReader::Snapshot().size(), 62u);
}

// The start routine's table steps, in its order, each on the game's own sheet: every one completes.
TEST_F(TableSetTest, EveryTableStepOfTheStartCompletesOnTheGameData) {
    Engine::Reset();
    // This list is static and outlives a test, so older rows could satisfy the size check at the
    // end.
    MonsterStatInfo::list.clear();
    ServerManager& manager = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    std::vector<ServerManager::TableReader> steps = manager.FirstTableSteps();
    for (ServerManager::TableReader& step : manager.LateTableSteps()) steps.push_back(std::move(step));
    int done = 0;
    for (const ServerManager::TableReader& step : steps) {
        // A step reports completion through its callback. The count is compared right after the
        // loop, so a callback that comes later than that is missed.
        step([&] { ++done; });
        EXPECT_TRUE(TableStep::LastError().empty()) << TableStep::LastError();
    }
    EXPECT_EQ(done, static_cast<int>(steps.size()));
    EXPECT_TRUE(ServerManager::ParseLevelData());

    EXPECT_EQ(store->exp.size(), 300u);
    EXPECT_FALSE(store->puppyInfoList.empty());
    EXPECT_FALSE(store->puppySummonDataList.empty());
    EXPECT_FALSE(store->meatProductDataList.empty());
    EXPECT_FALSE(store->startMissionDic.empty());
    EXPECT_GE(MonsterStatInfo::list.size(), 5u);
}
}  // namespace
