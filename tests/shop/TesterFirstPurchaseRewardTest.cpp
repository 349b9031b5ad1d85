/*
 * Checks the reward call that grants puppies with no purchase pending. The fixture gives the test
 * its own save folder, a fixed random seed and a handler that collects error lines. The tests call
 * the reward directly, then look at the puppies in memory, the reward panel, the purchase state
 * and a copy of the save read back from disk.
 */
#include <optional>
#include <vector>

#include "data/Data.h"
#include "engine/core/Debug.h"
#include "engine/io/DataPath.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "shop/IAPFunctions.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/growth/ShopFixture.h"
#include "ui/Reward_instance_panel.h"

namespace {
// The developer panel's first-purchase reward, which its test calls with nothing prepared, over the small tables: puppy 200, at position 2, is the one of grade 2.
class TesterFirstPurchaseRewardTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // Saves land in a temporary folder, so what Saved() reads was written by this test.
        DataPath::Set(saveFolder.path);
        PlayerPrefs::ResetInstanceForTests();
        IAPFunctions::ResetForTests();
        Random::InitState(5);
        Data::allowSave = true;
        // The handler captures this fixture, so TearDown has to remove it before the object goes
        // away.
        errors = Debug::AddHandler([this](const std::string& condition, const std::string&, LogType type) {
            if (type == LogType::Error) errorLines.push_back(condition);
        });
    }
    void TearDown() override {
        Debug::RemoveHandler(errors);
        IAPFunctions::ResetForTests();
        ShopFixture::TearDown();
        PlayerPrefs::ResetInstanceForTests();
    }

    // The local save as a restart would read it.
    std::optional<PublicData> Saved() {
        bool read = false;
        Data::LoadLocal([&] { read = true; });
        // Loading reports back through the callback, so frames are stepped until it has run; after
        // 600 without it the result is empty and the caller's ASSERT fails.
        for (int i = 0; i < 600 && !read; ++i) Step();
        return read ? Data::pbDataLocal : std::nullopt;
    }

    TempFolder saveFolder{"tester-reward"};
    int errors = 0;
    std::vector<std::string> errorLines;
};
}  // namespace

TEST_F(TesterFirstPurchaseRewardTest, TenGradeTwoPuppiesAreGrantedShownAndSavedWithoutAPurchase) {
    IAPFunctions::GetReward();

    const NewUserPuppyInfo& puppy = Data::pbData.userPuppyInfoList[2];
    EXPECT_EQ(puppy.level, 1);
    // Ten copies count as 10 exp. Position 2 holds the only puppy of grade 2, so whichever way the
    // draws fall they end there.
    EXPECT_EQ(puppy.exp, 10);
    EXPECT_EQ(puppy.statPoint, 0) << "the library spent the first-ownership point";
    // No copy may have gone to a puppy of another grade.
    for (std::size_t other : {0u, 1u, 3u, 4u}) EXPECT_EQ(Data::pbData.userPuppyInfoList[other].exp, 0) << other;

    const Reward_instance_panel* shown = Reward_instance_panel::Instance();
    ASSERT_TRUE(shown && shown->gameObject().activeInHierarchy());
    // No purchase was involved: nothing is pending afterwards and the offers stay as they were.
    EXPECT_FALSE(IAPFunctions::thisProductData);
    EXPECT_EQ(user().packagePopList[0], 0);

    // Read from disk, to show that the grant was saved and not only held in memory.
    const std::optional<PublicData> saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->userPuppyInfoList[2].exp, 10);
    EXPECT_EQ(saved->userPuppyInfoList[2].level, 1);
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(TesterFirstPurchaseRewardTest, EachTestGrantsAgain) {
    IAPFunctions::GetReward();
    IAPFunctions::GetReward();
    // Two calls of ten copies add up to 20, and the level stays at 1: nothing marks the reward as
    // used.
    EXPECT_EQ(Data::pbData.userPuppyInfoList[2].exp, 20);
    EXPECT_EQ(Data::pbData.userPuppyInfoList[2].level, 1);
}
