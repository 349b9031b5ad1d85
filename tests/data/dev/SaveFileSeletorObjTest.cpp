/*
 * Checks how the save chooser holds up the start or lets it through. Without the dev tools the
 * callback given to ShowSaveFileSelector runs at once; after DevTools::Install the selector object
 * opens, lists its entries and waits for an OnClick, which runs the callback and closes the
 * selector. The live record holds 5 gold and the stored snapshot 777, so the gold after a click
 * tells which record is in use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ServerManager.h"
#include "data/Data.h"
#include "data/dev/DevTools.h"
#include "data/dev/SaveFileSeletorObj.h"
#include "engine/json/Json.h"
#include "tests/data/dev/DevToolsFixture.h"

namespace {
// The loading scene's selector under the server manager, with two stored snapshots of user-a.
class SaveFileSeletorObjTest : public DevToolsFixture {
protected:
    void SetUp() override {
        DevToolsFixture::SetUp();
        GameObject& object = GameObject::Create("ServerManager");
        server = &object.AddComponent<ServerManager>();
        server->runsStartRoutine = false;
        selector = &GameObject::Create("SaveFileSelector");
        selector->SetActive(false);
        server->saveFileSelector = selector;
        PublicData snapshot;
        snapshot.newUserInfo.gold = 777;
        WriteFile("save100", ToJson(snapshot));
        // Only save100 has a snapshot file behind it. The save200 line does not show under its own
        // label: the tests expect two entries, the fixed text for the latest position and save100.
        WriteFile("savelistuser-a", ToJson(std::vector<FileSave::SaveList>{
                                        {"save100", "챕터4-2", "2024-01-01 10:00:00"},
                                        {"save200", "최근 자동", "2024-01-02 10:00:00"},
                                    }));
        Data::pbData.newUserInfo.gold = 5;
    }

    std::vector<SaveFileSeletorObj*> Entries() const {
        std::vector<SaveFileSeletorObj*> entries;
        // Destroyed children can still hang under the selector, so they are left out of the count.
        for (GameObject* child : selector->children())
            if (!child->IsDestroyed()) entries.push_back(child->GetComponent<SaveFileSeletorObj>());
        return entries;
    }

    ServerManager* server = nullptr;
    GameObject* selector = nullptr;
    int done = 0;
};
}  // namespace

TEST_F(SaveFileSeletorObjTest, WithoutTheToolsTheStartGoesOnAtOnce) {
    server->ShowSaveFileSelector([this] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(selector->activeSelf());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(SaveFileSeletorObjTest, TheFirstEntryKeepsTheLoadedRecordAndGoesOn) {
    DevTools::Install();
    server->ShowSaveFileSelector([this] { ++done; });
    EXPECT_EQ(done, 0) << "the start waits for a choice";
    EXPECT_TRUE(selector->activeSelf());
    const std::vector<SaveFileSeletorObj*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->savename->text, "가장 최근 플레이한 위치  ");
    EXPECT_EQ(entries[1]->savename->text, "챕터4-2  2024-01-01 10:00:00");

    entries[0]->OnClick();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 5);
    EXPECT_FALSE(selector->activeSelf());
}

TEST_F(SaveFileSeletorObjTest, ASnapshotEntryLoadsItsRecordAndShowingAgainStartsAfresh) {
    DevTools::Install();
    server->ShowSaveFileSelector([this] { ++done; });
    Step();
    server->ShowSaveFileSelector([this] { done += 10; });
    Step();
    const std::vector<SaveFileSeletorObj*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u) << "the entries of the first showing are gone";
    entries[1]->OnClick();
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 777);
    // The first callback would add 1 and the second adds 10, so exactly 10 means that the second
    // showing replaced the first callback; 11 would mean both ran.
    EXPECT_EQ(done, 10);
    EXPECT_FALSE(selector->activeSelf());
}
