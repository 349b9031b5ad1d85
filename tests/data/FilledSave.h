/*
 * Builds one fully populated save and, beside it, the JSON text expected for the numbered part of
 * its newUserInfo. The two functions share no data: they agree because both derive a member's
 * value from the same row number, so a change to a value in one needs the same change in the
 * other. With distinct numbers, a value written under the wrong name or read into the wrong member
 * shows up, and the number itself tells which row it came from.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/PublicData.h"
#include "engine/time/DateTime.h"

// A save in which every member differs from a new player's and every list and map holds something; the values
// of NewUserInfo's scalars and plain lists are told apart by their row number in the member table.
inline PublicData FilledPublicData() {
    // A member that is not assigned below keeps its default, and a test could not tell whether it
    // was saved or lost. A member added to the save therefore needs a line here, and a pair in
    // FilledNewUserInfoMembers if it is numbered.
    PublicData save;
    save.serverIndate = "2024-05-01 10:00:00";
    save.version = 42;
    // Belongs to the outer save, so it does not clash with signintime, which has the same number
    // inside newUserInfo.
    save.bTime = 10000000001;

    // A reference into save: the assignments through u fill the object that is returned.
    NewUserInfo& u = save.newUserInfo;
    u.signintime = 10000000001;
    // Large values are 10000000000 plus the row, here row 4. They do not fit in 32 bits, so a
    // narrowing on the way would show: 10000000004 cut to 32 bits is 1410065412.
    u.gold = 10000000004;
    u.paidDiamond = 10000000005;
    u.diamond = 10000000006;
    // Row 7 with a fraction. A quarter is exact in binary, so the value can be compared without a
    // tolerance, and a conversion to an integer would lose the .25.
    u.exp = 7.25;
    u.mysteryPiece = 10000000008;
    u.mysteryUpgrade1 = 10000000009;
    u.loginDay = 10000000010;
    // Smaller integers are 1000 plus the row, here row 19. Gaps in the sequence, such as 1023 to
    // 1028, are rows whose members are set elsewhere in this function, among them
    // selectEquipmentList with 25 and selectEquipmentTypeList with 26.
    u.adRemove = 1019;
    u.autoBuff = 1020;
    u.freeMeatCount = 1021;
    u.freeMeatAdCount = 1022;
    u.userLevel = 1023;
    u.currentPresetIndex = 1028;
    u.currentUuIndex = 1029;
    u.userChapter = 1030;
    u.userStage = 1031;
    u.bestChapter = 1032;
    u.bestStage = 1033;
    u.profileImageIndex = 1034;
    u.userStatPoint = 1035;
    u.userStatAttackDamage = 1036;
    u.userStatCriticalDamage = 1037;
    u.userStatLife = 1038;
    u.userStatCooldown = 1039;
    u.userStatMoveSpeed = 1040;
    u.upgradeAttackDamage = 1041;
    u.upgradeAttackSpeed = 1042;
    u.upgradeCriticalDamage = 1043;
    u.upgradeCriticalPercent = 1044;
    u.upgradeLife = 1045;
    u.upgradeAttackDamagePlus = 1046;
    u.upgradeLifePlus = 1047;
    u.alchemyShortenCount = 1048;
    // A bool cannot carry a row number, so these are told apart by name alone; the value just has
    // to differ from the default.
    u.isSummonSkip = true;
    u.rankCheck = true;
    u.idlestartTime = 10000000051;
    u.boneshopResetTime = 10000000055;
    u.friendshipShopResetTime = 10000000056;
    u.boneShopResetCount = 1057;
    u.friendshipShopResetCount = 1058;
    u.goldDungeonMaxLevel = 1067;
    u.bossBestRewardCount = 1068;
    u.bossBestRewardGold = 10000000069;
    u.bossBestRewardExp = 1070;
    u.mysteryBestRewardPiece = 1071;
    u.droneRewardCount = 1072;
    u.digCount = 1073;
    u.dig_rTime = 10000000074;
    u.digLevel = 1075;
    u.concenGameCount = 1076;
    u.cGame_rTime = 10000000077;
    u.concenHigh = 1078;
    u.recruitGameCount = 1079;
    u.rGame_rTime = 10000000080;
    u.recruitHigh = 1081;
    u.drawGameCount = 1082;
    u.sGame_rTime = 10000000083;
    u.drawHigh = 1084;
    u.obtRewardDate = 1087;
    u.obtRewardCount = 1088;
    u.isGetObtReward = true;
    u.isShowHardPack = true;
    u.isShowSuperPack = true;
    u.isShowMatePack = true;
    u.isShowFirstPurchase = true;
    u.isReview = true;
    u.isExperienceRemoveAD = true;
    u.reviewRequestCount = 1097;
    u.review_requestTime = 10000000098;
    // The one scalar flag set to false, to keep to the rule that members differ from a new
    // player's.
    u.isFirstBuff = false;
    u.mateRescueDungeonMaxLevel = 1107;
    u.playstart_Time = 10000000108;
    u.init_Time = 10000000109;
    // Floats are the row plus a half, which a float holds exactly, so 110.5 is also the text
    // expected in JSON.
    u.playTimeForThisConnect = 110.5f;
    u.playTimeForContents = 111.5f;
    u.playTimeforThisDay = 112.5f;
    u.playTimeTotal = 113.5f;
    u.firststartTime = 10000000115;
    u.packageWeekTime = 10000000119;
    u.packageMonthTime = 10000000120;
    u.supersummonTime = 10000000121;
    u.matepackTime = 10000000122;
    u.hardpackTime = 10000000123;
    u.passendTime = 10000000124;
    u.autodigTime = 10000000125;
    u.monthAdTime = 10000000126;
    u.experienceAdTime = 10000000127;
    u.buffEnchantTime = 10000000128;
    u.autobuffmonth = 10000000129;
    u.sportsScore = 1130;
    u.sportsTicket = 1131;
    u.firstPurchaseDay = 1133;
    u.autoDig = 1137;
    u.buffUpgrade = 1138;
    u.stageSkip = 1139;
    u.monthAdRemove = 1140;
    u.experienceAdRemove = 1141;
    u.deadRewardCount = 1142;
    u.lastDeadRewardStage = 1143;
    u.monthAttendCount = 1145;
    u.monthAttendToday = true;
    u.monthAttendAdTime = 10000000147;
    u.SpecialThanks = true;
    u.terms = true;
    u.privacy = true;
    u.pushday = true;
    u.pushnight = true;
    u.Day1MailPresentIndex = 1153;
    u.starlight = 1155;
    u.luckybox = 1157;
    u.spuppybox = 1158;
    u.rulletcount = 1159;
    u.rulletfreecount = 1160;
    u.pz_todayCount = 1161;
    u.pz_daystate = 1162;
    u.friendPoint = 1164;
    u.friendPointExchangeCount = 1165;
    u.isPuppyclub = true;
    u.pc_todayreward = true;
    u.x2endtime = 10000000175;
    // Plain integer lists hold the row and its negative. Two different entries show a lost
    // element, a changed order or a dropped sign.
    u.summonTicketList = {11, -11};
    u.dungeonTicketList = {12, -12};
    u.adDungeonCountList = {13, -13};
    // Three entries that alternate, so a list cut short or filled with one value is noticed.
    u.firstSummonList = {true, false, true};
    u.adSummonCountList = {15, -15};
    u.summonLevelList = {16, -16};
    u.summonExpList = {17, -17};
    u.summonRewardCheckList = {18, -18};
    u.subSlotUnlockList = {true, false, true};
    u.selectEquipmentList = {25, -25};
    u.selectEquipmentTypeList = {26, -26};
    u.idleRewardEquipmentList = {52, -52};
    u.idleRewardEquipmentTypeList = {53, -53};
    u.idleRewardEquipmentValueList = {54, -54};
    u.boneShopProductIndexList = {59, -59};
    u.boneShopProductValueList = {60, -60};
    // Mixes an entry beyond 32 bits with a negative one, so the element type has to be both wide
    // and signed.
    u.boneShopProductPriceList = {10000000061, -1};
    u.boneShopSummonIndexList = {62, -62};
    u.boneShopEquipmentTypeList = {63, -63};
    u.boneShopSoldOutList = {true, false, true};
    // 0.1 has no exact float form. The expected text is 0.1, so the writer has to give the short
    // form of the float; widened to double first, it would come out as 0.10000000149011612.
    u.adBuffTimeList = {65.5f, 0.1f};
    // A list, although its name reads like a single count; FP_state and sp_profile are lists as
    // well.
    u.minigameAdCount = {85, -85};
    // 1e20 is beyond the 64-bit integer range and is expected in exponent form, as 1e+20.
    u.dungeonBestRecordList = {86.25, 1e20};
    u.tutorialClearList = {101, -101};
    u.supportPuppyIndexList = {103, -103};
    u.supportMateIndexList = {104, -104};
    u.supportEquipmentIndexList = {105, -105};
    u.supportEquipmentTypeList = {106, -106};
    u.playtimeRewardList = {114, -114};
    // The key "b116" is given before "a", yet the expected JSON has "a" first. The pair shows that
    // members of a map come out in key order, not in the order they were added.
    u.meatPackageCountdic = {{"b116", 116}, {"a", -1}};
    // The second key has an empty list, which must be kept as [] and not dropped along with its
    // key.
    u.pickupPackageCountdic = {{"p117", {1, 2}}, {"q", {}}};
    u.packagePurchaseList = {118, -118};
    u.packagePopList = {132, -132};
    u.FP_state = {134, -134};
    u.monthAttendList = {144, -144};
    u.adTermDict = {{"k154", 10000000154}};
    u.pvpItemDict = {{"b156", 156}, {"a", -1}};
    u.pz_rewardList = {163, -163};
    u.friendPointSendList = {{"u166", true}, {"v166", false}};
    u.friendPointReceieveList = {{"u167", true}, {"v167", false}};
    u.chatLatestTime = {{"k168", 10000000168}};
    u.chatLatestSeeTime = {{"k169", 10000000169}};
    u.friendBanList = {"friend-1", "", "친구"};
    u.pickupSummonCount = {{"b171", 171}, {"a", -1}};
    u.pickupSummonRewardCount = {{"b172", 172}, {"a", -1}};
    u.sp_profile = {176, -176};
    // From here on the members have no row number, and FilledNewUserInfoMembers has no pair for
    // them. The quotes inside the name need escaping in JSON.
    u.nickname = "Puppy \"Lord\" 멍멍";
    u.id = std::nullopt;
    // Two seconds before the new year, so a shift to a zone further ahead would change the year as
    // well as the hour.
    u.showFirstPurchaseTime = DateTime(2023, 12, 31, 23, 59, 58);
    // A default entry comes first, so the filled one also proves that its position is kept. In the
    // filled entry, the last two lists line up: the -1 in one stands where the other has NONE.
    u.presetInfoList = {PartySlotInfo{},
                        PartySlotInfo{{3, 4, -1},
                                      {7, -1, 8},
                                      {1, 2, 3, 4, 5},
                                      {10, 11, -1},
                                      {EQUIPMENT_TYPE::WEAPON, EQUIPMENT_TYPE::ARMOR, EQUIPMENT_TYPE::NONE}}};
    // The values are given by position. Swapping two numbers still compiles, so follow the order
    // of the struct's fields when editing.
    u.friendshipShopProductList = {FriendshipShopProduct{3, 1, 5, 200, true}, FriendshipShopProduct{}};
    MailData mail;
    mail.title = "Welcome";
    // The line break has to be escaped in JSON and restored on reading.
    mail.content = "Line one\nLine two";
    // Mail dates are plain strings, unlike the DateTime values elsewhere in this save, so they
    // should come back character for character; expirationDate covers the empty one.
    mail.inDate = "05/01/2024 09:00:00";
    mail.sentDate = "05/01/2024 08:59:00";
    mail.expirationDate = "";
    mail.receivableDate = "05/08/2024 09:00:00";
    mail.nickname = "GM";
    mail.author = "GM";
    mail.items = {MailItem{1, 300, 0}, MailItem{6, 2, 3}};
    mail.isNew = true;
    // The list takes a copy of mail, so its fields have to be complete by this point. The default
    // entry after it covers a mail with nothing filled in.
    u.mailDataList = {mail, MailData{}};
    AlchemySlotInfo slot;
    slot.puppyIndex = 12;
    slot.startTime = DateTime(2024, 4, 30, 22, 0, 5);
    slot.totalTime = 3600.5;
    // One reward whose 10000000000 needs more than 32 bits and whose last argument is an empty
    // optional.
    slot.rewardItem = {ItemObjectInfo(2, -1, 3, 12, 10000000000, true, std::nullopt)};
    u.alchemySlotList = {slot, AlchemySlotInfo{}};
    // Empty here while passSaveList below has entries, so the two cannot be mistaken for each
    // other.
    u.passSave = std::nullopt;
    u.passSaveList = {PassQuestSaveData{true, 7, {4, 3, 2}, {4, 4, 3}, {10, 20, 5}}, PassQuestSaveData{}};
    u.userStartMissionData.startTime = DateTime(2024, 4, 28);
    u.userStartMissionData.currentDate = 3;
    u.userStartMissionData.playTime = 1234.5f;
    // Two levels of maps keyed by numbers written as strings. Mission "1" has one entry with true
    // and one with false, and "2" has an empty map that must survive.
    u.userStartMissionData.missionDataDic = {{"1", {{"0", {5, true}}, {"1", {2, false}}}}, {"2", {}}};

    // The lists from here on belong to the outer save, not to newUserInfo. Their constructor
    // arguments are matched by position too.
    save.userSkillDataList = {UserSkillData(1, 3, 2, 1), UserSkillData(2, 0, 0, 0)};
    save.userMateList = {UserMateData(5, 2, 1, 3, 40)};
    // The second puppy has an empty list where the first has three entries.
    save.userPuppyInfoList = {NewUserPuppyInfo(12, 4, 1, 0, 1, {1, 2, 0}), NewUserPuppyInfo(13, 0, 0, 0, 0, {})};
    // Weapons, armor and accessories start at 101, 201 and 301 and differ in their other numbers
    // too, so an item saved into the wrong list is recognised.
    save.userWeaponList = {UserWeaponData(101, 5, 2)};
    save.userArmorList = {UserArmorData(201, 6, 3)};
    save.userAccessoryList = {UserAccessoryData(301, 7, 4)};
    // Four lists of lengths 2, 1, 3 and 1 with different contents, so an exchange of any two
    // shows.
    save.userCollectionData = UserCollectionData({1, 0}, {2}, {3, 3, 0}, {4});
    save.userEventAttendanceData =
        UserAttendanceData{3, {1, 1, 1, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0}, true, true};
    save.userDailyQuest = UserDailyQuest{{5, 0, 12}, {1, 0, 0}};
    save.userWeeklyQuest = UserWeeklyQuest{{50, 7}, {0, 1}};
    save.userTutorialData = UserTutorialData(3, {1, 1, 0, 4}, {1, 1, 0, 0});
    save.openEventData = OpenEventData{17, 2};
    return save;
}

// The JSON text of each member of FilledPublicData().newUserInfo set above from its row number.
inline std::vector<std::pair<std::string, std::string>> FilledNewUserInfoMembers() {
    // Pairs follow the order of the assignments above, from signintime to sp_profile. Names must
    // match the member's spelling exactly, odd ones such as friendPointReceieveList included.
    // Values are compact JSON without spaces: numbers and bools stand bare, and raw string
    // literals keep the inner quotes readable. For example, row 116 is set as {{"b116", 116},
    // {"a", -1}} and expected as {"a":-1,"b116":116}.
    return {{"signintime", "10000000001"},
            {"gold", "10000000004"},
            {"paidDiamond", "10000000005"},
            {"diamond", "10000000006"},
            {"exp", "7.25"},
            {"mysteryPiece", "10000000008"},
            {"mysteryUpgrade1", "10000000009"},
            {"loginDay", "10000000010"},
            {"adRemove", "1019"},
            {"autoBuff", "1020"},
            {"freeMeatCount", "1021"},
            {"freeMeatAdCount", "1022"},
            {"userLevel", "1023"},
            {"currentPresetIndex", "1028"},
            {"currentUuIndex", "1029"},
            {"userChapter", "1030"},
            {"userStage", "1031"},
            {"bestChapter", "1032"},
            {"bestStage", "1033"},
            {"profileImageIndex", "1034"},
            {"userStatPoint", "1035"},
            {"userStatAttackDamage", "1036"},
            {"userStatCriticalDamage", "1037"},
            {"userStatLife", "1038"},
            {"userStatCooldown", "1039"},
            {"userStatMoveSpeed", "1040"},
            {"upgradeAttackDamage", "1041"},
            {"upgradeAttackSpeed", "1042"},
            {"upgradeCriticalDamage", "1043"},
            {"upgradeCriticalPercent", "1044"},
            {"upgradeLife", "1045"},
            {"upgradeAttackDamagePlus", "1046"},
            {"upgradeLifePlus", "1047"},
            {"alchemyShortenCount", "1048"},
            {"isSummonSkip", "true"},
            {"rankCheck", "true"},
            {"idlestartTime", "10000000051"},
            {"boneshopResetTime", "10000000055"},
            {"friendshipShopResetTime", "10000000056"},
            {"boneShopResetCount", "1057"},
            {"friendshipShopResetCount", "1058"},
            {"goldDungeonMaxLevel", "1067"},
            {"bossBestRewardCount", "1068"},
            {"bossBestRewardGold", "10000000069"},
            {"bossBestRewardExp", "1070"},
            {"mysteryBestRewardPiece", "1071"},
            {"droneRewardCount", "1072"},
            {"digCount", "1073"},
            {"dig_rTime", "10000000074"},
            {"digLevel", "1075"},
            {"concenGameCount", "1076"},
            {"cGame_rTime", "10000000077"},
            {"concenHigh", "1078"},
            {"recruitGameCount", "1079"},
            {"rGame_rTime", "10000000080"},
            {"recruitHigh", "1081"},
            {"drawGameCount", "1082"},
            {"sGame_rTime", "10000000083"},
            {"drawHigh", "1084"},
            {"obtRewardDate", "1087"},
            {"obtRewardCount", "1088"},
            {"isGetObtReward", "true"},
            {"isShowHardPack", "true"},
            {"isShowSuperPack", "true"},
            {"isShowMatePack", "true"},
            {"isShowFirstPurchase", "true"},
            {"isReview", "true"},
            {"isExperienceRemoveAD", "true"},
            {"reviewRequestCount", "1097"},
            {"review_requestTime", "10000000098"},
            {"isFirstBuff", "false"},
            {"mateRescueDungeonMaxLevel", "1107"},
            {"playstart_Time", "10000000108"},
            {"init_Time", "10000000109"},
            {"playTimeForThisConnect", "110.5"},
            {"playTimeForContents", "111.5"},
            {"playTimeforThisDay", "112.5"},
            {"playTimeTotal", "113.5"},
            {"firststartTime", "10000000115"},
            {"packageWeekTime", "10000000119"},
            {"packageMonthTime", "10000000120"},
            {"supersummonTime", "10000000121"},
            {"matepackTime", "10000000122"},
            {"hardpackTime", "10000000123"},
            {"passendTime", "10000000124"},
            {"autodigTime", "10000000125"},
            {"monthAdTime", "10000000126"},
            {"experienceAdTime", "10000000127"},
            {"buffEnchantTime", "10000000128"},
            {"autobuffmonth", "10000000129"},
            {"sportsScore", "1130"},
            {"sportsTicket", "1131"},
            {"firstPurchaseDay", "1133"},
            {"autoDig", "1137"},
            {"buffUpgrade", "1138"},
            {"stageSkip", "1139"},
            {"monthAdRemove", "1140"},
            {"experienceAdRemove", "1141"},
            {"deadRewardCount", "1142"},
            {"lastDeadRewardStage", "1143"},
            {"monthAttendCount", "1145"},
            {"monthAttendToday", "true"},
            {"monthAttendAdTime", "10000000147"},
            {"SpecialThanks", "true"},
            {"terms", "true"},
            {"privacy", "true"},
            {"pushday", "true"},
            {"pushnight", "true"},
            {"Day1MailPresentIndex", "1153"},
            {"starlight", "1155"},
            {"luckybox", "1157"},
            {"spuppybox", "1158"},
            {"rulletcount", "1159"},
            {"rulletfreecount", "1160"},
            {"pz_todayCount", "1161"},
            {"pz_daystate", "1162"},
            {"friendPoint", "1164"},
            {"friendPointExchangeCount", "1165"},
            {"isPuppyclub", "true"},
            {"pc_todayreward", "true"},
            {"x2endtime", "10000000175"},
            {"summonTicketList", R"([11,-11])"},
            {"dungeonTicketList", R"([12,-12])"},
            {"adDungeonCountList", R"([13,-13])"},
            {"firstSummonList", R"([true,false,true])"},
            {"adSummonCountList", R"([15,-15])"},
            {"summonLevelList", R"([16,-16])"},
            {"summonExpList", R"([17,-17])"},
            {"summonRewardCheckList", R"([18,-18])"},
            {"subSlotUnlockList", R"([true,false,true])"},
            {"selectEquipmentList", R"([25,-25])"},
            {"selectEquipmentTypeList", R"([26,-26])"},
            {"idleRewardEquipmentList", R"([52,-52])"},
            {"idleRewardEquipmentTypeList", R"([53,-53])"},
            {"idleRewardEquipmentValueList", R"([54,-54])"},
            {"boneShopProductIndexList", R"([59,-59])"},
            {"boneShopProductValueList", R"([60,-60])"},
            {"boneShopProductPriceList", R"([10000000061,-1])"},
            {"boneShopSummonIndexList", R"([62,-62])"},
            {"boneShopEquipmentTypeList", R"([63,-63])"},
            {"boneShopSoldOutList", R"([true,false,true])"},
            {"adBuffTimeList", R"([65.5,0.1])"},
            {"minigameAdCount", R"([85,-85])"},
            {"dungeonBestRecordList", R"([86.25,1e+20])"},
            {"tutorialClearList", R"([101,-101])"},
            {"supportPuppyIndexList", R"([103,-103])"},
            {"supportMateIndexList", R"([104,-104])"},
            {"supportEquipmentIndexList", R"([105,-105])"},
            {"supportEquipmentTypeList", R"([106,-106])"},
            {"playtimeRewardList", R"([114,-114])"},
            {"meatPackageCountdic", R"({"a":-1,"b116":116})"},
            {"pickupPackageCountdic", R"({"p117":[1,2],"q":[]})"},
            {"packagePurchaseList", R"([118,-118])"},
            {"packagePopList", R"([132,-132])"},
            {"FP_state", R"([134,-134])"},
            {"monthAttendList", R"([144,-144])"},
            {"adTermDict", R"({"k154":10000000154})"},
            {"pvpItemDict", R"({"a":-1,"b156":156})"},
            {"pz_rewardList", R"([163,-163])"},
            {"friendPointSendList", R"({"u166":true,"v166":false})"},
            {"friendPointReceieveList", R"({"u167":true,"v167":false})"},
            {"chatLatestTime", R"({"k168":10000000168})"},
            {"chatLatestSeeTime", R"({"k169":10000000169})"},
            {"friendBanList", R"(["friend-1","","친구"])"},
            {"pickupSummonCount", R"({"a":-1,"b171":171})"},
            {"pickupSummonRewardCount", R"({"a":-1,"b172":172})"},
            {"sp_profile", R"([176,-176])"}};
}
