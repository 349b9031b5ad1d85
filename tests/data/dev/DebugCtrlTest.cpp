/*
 * Drives the DebugCtrl panel frame by frame: its load and save fields act as one-shot switches
 * that a frame carries out and sets back to 0. Saving reads the edited text and, depending on the
 * target, replaces the live record, uploads the text or does nothing. In the same frame the panel
 * normally mirrors the record's clocks into its own fields, and some save paths skip that. The
 * remaining tests cover CheckHp and the test button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "data/MonsterStatInfo.h"
#include "data/dev/DebugCtrl.h"
#include "engine/json/Json.h"
#include "tests/data/dev/DevToolsFixture.h"

namespace {
class DebugCtrlTest : public DevToolsFixture {
protected:
    void SetUp() override {
        DevToolsFixture::SetUp();
        // The manager's frame saves and counts play time; the panel runs alone.
        Object::Destroy(manager->gameObject());
        // The pointer is cleared because the object it named has been destroyed.
        manager = nullptr;
        Step();
        panel = &GameObject::Create("DebugCtrl").AddComponent<DebugCtrl>();
        Data::pbData.newUserInfo.gold = 5;
        Data::pbData.newUserInfo.playTimeForThisConnect = 12.5f;
        edited.newUserInfo.gold = 999;
    }

    // One frame with the save switch on, the edited record as its text and target.
    void SaveFrame(const std::string& target) {
        panel->editJson = ToJson(edited);
        panel->targetuuid = target;
        panel->save = 1;
        // A value the record does not hold, so that Mirrored can tell whether this frame copied
        // 12.5 over it.
        panel->playtimeForThisConnect = -1;
        Step();
    }
    bool Mirrored() const { return panel->playtimeForThisConnect == 12.5f; }

    // Live gold is 5 and edited gold is 999, which tells the two records apart in the checks.
    DebugCtrl* panel = nullptr;
    PublicData edited;
};
}  // namespace

TEST_F(DebugCtrlTest, LoadPutsTheLiveRecordIntoNowJsonOnce) {
    panel->load = 1;
    Step();
    EXPECT_EQ(panel->load, 0);
    PublicData read;
    ASSERT_TRUE(FromJson(panel->nowJson, read));
    EXPECT_EQ(read.newUserInfo.gold, 5);
    EXPECT_TRUE(Mirrored());
}

TEST_F(DebugCtrlTest, SaveWithoutTargetChangesNothingAndSkipsTheMirror) {
    SaveFrame("");
    EXPECT_EQ(panel->save, 0);
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 5);
    EXPECT_TRUE(uploads.uploads.empty());
    EXPECT_FALSE(Mirrored());
    EXPECT_TRUE(Logged("타겟유저를 지정해주세요"));
    // The save switch is back at 0, so this frame takes the normal path.
    Step();
    EXPECT_TRUE(Mirrored()) << "the next frame mirrors again";
}

TEST_F(DebugCtrlTest, TargetOneReplacesTheLiveRecordWithoutUploading) {
    SaveFrame("1");
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 999);
    EXPECT_TRUE(uploads.uploads.empty());
    EXPECT_FALSE(Mirrored());
}

TEST_F(DebugCtrlTest, OnlyTheSignedInUsersRecordIsUploaded) {
    // A target other than the signed-in user is not uploaded, does not change who is signed in and
    // skips the mirror. The user's own id uploads and mirrors in the same frame.
    SaveFrame("user-b");
    EXPECT_TRUE(uploads.uploads.empty());
    EXPECT_EQ(QuorServer::userUUID, "user-a");
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 5);
    EXPECT_FALSE(Mirrored());

    SaveFrame("user-a");
    ASSERT_EQ(uploads.uploads.size(), 1u);
    EXPECT_EQ(uploads.uploads[0].collectName, "data_user_public");
    PublicData posted;
    ASSERT_TRUE(FromJson(uploads.uploads[0].data, posted));
    EXPECT_EQ(posted.newUserInfo.gold, 999);
    EXPECT_EQ(Data::pbData.newUserInfo.gold, 5) << "the live record stays";
    EXPECT_TRUE(Logged("SUCCESS"));
    EXPECT_TRUE(Mirrored());
}

TEST_F(DebugCtrlTest, AFailedUploadLogsTheBackendsText) {
    uploads.failing = true;
    uploads.reply = "save refused";
    expectErrors = true;
    SaveFrame("user-a");
    // The reply text passed to the fail callback is logged as it stands, as the single error.
    EXPECT_EQ(errors, std::vector<std::string>{"save refused"});
    EXPECT_FALSE(Logged("SUCCESS"));
}

TEST_F(DebugCtrlTest, AnUnreadableEditLogsAndChangesNothing) {
    expectErrors = true;
    for (const std::string target : {"1", "user-a"}) {
        // The text is valid JSON, but gold holds a string where a number is needed, so reading the
        // record fails. Each of the two targets logs one error.
        panel->editJson = R"({"newUserInfo": {"gold": "lots"}})";
        panel->targetuuid = target;
        panel->save = 1;
        Step();
        EXPECT_EQ(Data::pbData.newUserInfo.gold, 5) << target;
    }
    EXPECT_TRUE(uploads.uploads.empty());
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(DebugCtrlTest, MirrorsTheRecordsClocksAsDateTexts) {
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.playTimeforThisDay = 30.25f;
    user.init_Time = DateTime(2024, 3, 4, 5, 6, 7).Ticks();
    // Negative ticks lie before the first date, so the text shows the first date instead.
    user.packageWeekTime = -5;
    Step();
    EXPECT_EQ(panel->playtimeForThisDay, 30.25f);
    EXPECT_EQ(panel->initTime, "2024-03-04T05:06:07.000Z");
    EXPECT_EQ(panel->userPackageTime, "0001-01-01T00:00:00.000Z") << "ticks before the calendar clamp";
    EXPECT_EQ(panel->serverTime, "0001-01-01T00:00:00.000Z") << "no server clock yet";
}

TEST_F(DebugCtrlTest, CheckHpAppendsOneLinePerRowAndStage) {
    // Each line is the sum of the row's value and one stage value, times ten: (0.5 + 1) x 10 = 15,
    // (0.5 + 2) x 10 = 25 and (1 + 0.25) x 10 = 12.5. The lines are added after the text already
    // there.
    MonsterStatInfo::list = {{0.5f, {1.0f, 2.0f}}, {1.0f, {0.25f}}};
    panel->result = "start";
    panel->CheckHp();
    EXPECT_EQ(panel->result, "start\n15\n25\n12.5");
}

TEST_F(DebugCtrlTest, CheckHpReadsTheFirstHundredRowsAndTenStagesOnly) {
    // Of 120 rows with 14 stages, 100 x 10 are read, and each adds one line break, hence 1000.
    MonsterStatInfo::list.assign(120, MonsterStatInfo{0, std::vector<float>(14, 0.1f)});
    panel->CheckHp();
    EXPECT_EQ(std::count(panel->result.begin(), panel->result.end(), '\n'), 1000);
}

TEST_F(DebugCtrlTest, TestButtonLogsTheTestError) {
    expectErrors = true;
    panel->TestButton();
    EXPECT_EQ(errors, std::vector<std::string>{"로그테스트"});
}
