#include <gtest/gtest.h>

#include "data/DBManager.h"

TEST(DBManager, TheNewestStoreIsTheInstanceUntilItGoes) {
    EXPECT_EQ(DBManager::Instance(), nullptr);
    {
        DBManager first;
        EXPECT_EQ(DBManager::Instance(), &first);
        {
            DBManager second;
            EXPECT_EQ(DBManager::Instance(), &second);
        }
        EXPECT_EQ(DBManager::Instance(), nullptr);
    }
    EXPECT_EQ(DBManager::Instance(), nullptr);
}

TEST(DBManager, ConvertsAUnitIdToTheFirstPositionThatHasItOrKeepsTheId) {
    DBManager store;
    store.puppyInfoList = {{10, 2}, {20, 0}, {10, 1}, {30, 3}};
    struct Case {
        int id, position;
        std::optional<int> order;
    };
    const Case cases[] = {
        {10, 0, 2},
        {20, 1, 0},
        {30, 3, 3},
        // No row has these ids: they convert to themselves, and have no display order, even where the id is
        // some other row's position.
        {2, 2, std::nullopt},
        {99, 99, std::nullopt},
        {-1, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetConvertUnitIndex(c.id), c.position) << c.id;
        EXPECT_EQ(store.GetUnitOrderIndex(c.id), c.order) << c.id;
    }
}
