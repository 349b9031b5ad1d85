/*
 * Builds a save from fixed values, without a clock or a random source, so repeated calls give
 * equal saves and the benchmarks' sizes and times stay comparable between runs. Remainders of the
 * loop index vary the records, so that they are not copies of one another. Presets and passes are
 * filled in place, which leaves their number to the defaults of NewUserInfo.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/PublicData.h"

// The public save of a player well into the game: every table row owned (60 puppies, 60 mates, 40 of each
// equipment kind, 30 skills), 100 mails with attachments, and full quest, pass, attendance and starting-mission
// state.
inline PublicData MidGameSave() {
    PublicData save;
    save.version = 812;
    NewUserInfo& u = save.newUserInfo;
    u.nickname = "Mid-game player";
    u.gold = 98'765'432'109;
    u.paidDiamond = 1'200;
    u.diamond = 45'678;
    u.exp = 123'456.75;
    u.bestChapter = 27;
    u.bestStage = 8;
    u.playTimeTotal = 1'234'567.5f;
    u.adBuffTimeList = {120.5f, 0.25f, 899.75f};
    u.dungeonBestRecordList = {1520.5, 88.25, 3.0};
    u.minigameAdCount = {2, 1, 0, 3};
    // Every tutorial lesson learned.
    u.tutorialClearList = {0, 1, 4, 12, 18, 25, 28, 38, 41, 45, 55, 63, 68, 75, 79, 82, 86, 90, 95, 120};
    // The parentheses matter: they give twenty-eight ones, while braces would give a list of the
    // two numbers 28 and 1.
    u.monthAttendList = std::vector<int32_t>(28, 1);
    u.pz_rewardList = std::vector<int32_t>(10, 2);
    u.sp_profile = {10001, 10002, 10003};
    for (PartySlotInfo& preset : u.presetInfoList) {
        preset.puppyIndexList = {3, 17, 42};
        preset.mateIndexList = {5, 18, 40};
        preset.skillIndexList = {1, 4, 9, 16, 25};
    }
    for (int i = 0; i < 20; ++i) {
        const std::string id = "user-" + std::to_string(100000 + i);
        u.friendPointSendList[id] = i % 2 == 0;
        u.friendPointReceieveList[id] = i % 3 == 0;
        // Values this large lie beyond 2^53, where a double no longer tells neighbours apart; the
        // twenty consecutive values stay distinct only as 64-bit integers.
        u.chatLatestTime[id] = 638'500'000'000'000'000 + i;
        u.chatLatestSeeTime[id] = 638'400'000'000'000'000 + i;
        u.adTermDict["placement" + std::to_string(i)] = 638'450'000'000'000'000 + i;
        u.meatPackageCountdic["meat" + std::to_string(i)] = i;
        u.pickupPackageCountdic["pickup" + std::to_string(i)] = {i, i + 1, i + 2};
    }
    for (int m = 0; m < 100; ++m) {
        MailData mail;
        mail.title = "Mail " + std::to_string(m);
        mail.content = "Thank you for playing! Here is a small present for your party.";
        mail.inDate = "05/01/2024 09:00:00";
        mail.sentDate = "05/01/2024 08:59:00";
        mail.expirationDate = "05/31/2024 09:00:00";
        mail.receivableDate = "";
        mail.nickname = "GM";
        mail.author = "GM";
        // The last item varies with the mail: mail 7 gets 7 % 4 = 3 as its third value, mail 8
        // gets 0.
        mail.items = {MailItem{0, 10'000, 0}, MailItem{1, 300, 0}, MailItem{6, 5, m % 4}};
        mail.isNew = m % 2 == 0;
        u.mailDataList.push_back(mail);
    }
    for (PassQuestSaveData& pass : u.passSaveList) {
        pass.isPremium = true;
        pass.nowStep = 17;
        pass.freeState = std::vector<int32_t>(90, 4);
        pass.premiumState = std::vector<int32_t>(90, 3);
        pass.progress = std::vector<int32_t>(90, 250);
    }
    // The pass state is carried by passSaveList alone; passSave is left empty.
    u.passSave.reset();
    for (int day = 1; day <= 7; ++day) {
        // The reference is needed: operator[] creates the day's map on first use, and a copy would
        // lose the rows written below. Days are keyed "1" to "7" but rows "0" to "7", 56 missions
        // in all; row 3 holds 300 and false.
        auto& missions = u.userStartMissionData.missionDataDic[std::to_string(day)];
        for (int row = 0; row < 8; ++row) missions[std::to_string(row)] = {row * 100, row % 2 == 0};
    }

    for (int i = 0; i < 60; ++i) {
        // Row 59, for example, becomes (59, 59, 3, 0, 2, {59, 29, 19}), and the mate of that row
        // (59, 39, 4, 3, 590).
        save.userPuppyInfoList.emplace_back(i, 40 + i % 20, i % 7, 0, i % 3, std::vector<int32_t>{i, i / 2, i / 3});
        save.userMateList.emplace_back(i, 30 + i % 10, i % 5, i % 4, i * 10);
    }
    for (int i = 0; i < 40; ++i) {
        // The bases 1000, 2000 and 3000 keep the index ranges of the three kinds apart; the last
        // weapon is (1039, 89, 3).
        save.userWeaponList.emplace_back(1000 + i, 50 + i, i % 9);
        save.userArmorList.emplace_back(2000 + i, 50 + i, i % 9);
        save.userAccessoryList.emplace_back(3000 + i, 50 + i, i % 9);
    }
    // Rows 0 to 4 end in 1 and the others in 0, so row 7 is (7, 27, 1, 0).
    for (int i = 0; i < 30; ++i) save.userSkillDataList.emplace_back(i, 20 + i, i % 6, i < 5 ? 1 : 0);
    save.userCollectionData = UserCollectionData(std::vector<int32_t>(20, 3), std::vector<int32_t>(20, 2),
                                                 std::vector<int32_t>(30, 4), std::vector<int32_t>(15, 1));
    save.userDailyQuest = UserDailyQuest{std::vector<int32_t>(12, 40), std::vector<int32_t>(12, 1)};
    save.userWeeklyQuest = UserWeeklyQuest{std::vector<int32_t>(10, 300), std::vector<int32_t>(10, 0)};
    save.userTutorialData = UserTutorialData(64, std::vector<int32_t>(80, 1), std::vector<int32_t>(80, 1));
    save.userEventAttendanceData.attendanceCount = 8;
    // The list has as many entries as the count set above.
    save.userEventAttendanceData.attendanceActiveCheck = std::vector<int32_t>(8, 1);
    save.openEventData = OpenEventData{340, 12};
    return save;
}
