#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/AccessoryData.h"
#include "data/AlchemyProductInfo.h"
#include "data/ArmorData.h"
#include "data/AttendanceData.h"
#include "data/BoneShopProbabilityInfo.h"
#include "data/CollectionData.h"
#include "data/DailyQuestData.h"
#include "data/EQUIPMENT_TYPE.h"
#include "data/EventTimeData.h"
#include "data/FriendshipShopProbabilityInfo.h"
#include "data/MateData.h"
#include "data/MateDungeonRewardData.h"
#include "data/NewPuppyInfo.h"
#include "data/OpenEventItemInfo.h"
#include "data/ProductData.h"
#include "data/PvpSeasonInfo.h"
#include "data/RepeatQuestData.h"
#include "data/SkillData.h"
#include "data/StartMissionInfo.h"
#include "data/SummonData.h"
#include "data/SummonProbabilityTable.h"
#include "data/SynergyInfo.h"
#include "data/TipText.h"
#include "data/TranslateData.h"
#include "data/TutorialData.h"
#include "data/TutorialMenuInfo.h"
#include "data/UpgradeCostInfo.h"
#include "data/WeaponData.h"
#include "data/WeeklyQuestData.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"

// The table store: every parsed game table, the translation dictionaries, the stat caps and the experience table
// of the party level, filled once by the table readers at start-up. It lives on the loading scene's object and is
// kept across scene loads; the newest store is the Instance, and destroying it leaves none. A store made on its
// own, outside any object, is a plain table holder (tests, tools): it is the Instance too, but never wakes.
// Main thread only.
class DBManager : public Behaviour {
public:
    // Six counts per table: position g + 1 holds the number of rows of grade g (grades 0 to 4), position 0 stays 0.
    using GradeCounts = std::array<int32_t, 6>;

    // Experience needed at each party level, in sheet order.
    std::vector<double> exp;
    std::vector<SkillData> skillDataList;
    GradeCounts skillCountArr{};
    std::vector<NewPuppyInfo> puppyInfoList;
    GradeCounts puppyCountArr{};
    std::vector<MateData> mateDataList;
    GradeCounts mateCountArr{};
    std::vector<WeaponData> weaponList;
    std::vector<ArmorData> armorList;
    std::vector<AccessoryData> accessoryList;
    GradeCounts weaponCountArr{};
    GradeCounts armorCountArr{};
    GradeCounts accessoryCountArr{};
    std::vector<CollectionData> puppyCollectionDataList;
    std::vector<CollectionData> mateCollectionDataList;
    std::vector<CollectionData> equipmentCollectionDataList;
    std::vector<CollectionData> skillCollectionDataList;
    std::vector<SummonData> summonDataList;
    // One table per summon level, level 1 first.
    std::vector<SummonProbabilityTable> puppySummonDataList;
    std::vector<SummonProbabilityTable> mateSummonDataList;
    std::vector<SummonProbabilityTable> weaponSummonDataList;
    std::vector<SummonProbabilityTable> armorSummonDataList;
    std::vector<SummonProbabilityTable> accessorySummonDataList;
    std::vector<SummonProbabilityTable> skillSummonDataList;
    UpgradeCostInfo upgradeCostInfo;
    SynergyInfo synergyInfo;
    std::vector<MateDungeonRewardData> mateDungeonRewardDataList;
    std::vector<AlchemyProductInfo> alchemyProductInfoList;
    std::vector<PvpSeasonInfo> pvpSeasonInfoList;
    std::vector<ProductData> meatProductDataList;
    std::vector<ProductData> packageProductDataList;
    BoneShopProbabilityInfo boneShopProbabilityInfo;
    std::vector<FriendshipShopProbabilityInfo> friendshipShopProbabilityInfoList;
    std::vector<TutorialData> tutorialDataList;
    std::vector<TutorialMenuInfo> tutorialMenuInfoList;
    std::vector<DailyQuestData> dailyQuestDataList;
    std::vector<RepeatQuestData> repeatQuestDataList;
    std::vector<WeeklyQuestData> weeklyQuestDataList;
    std::vector<AttendanceData> eventAttendanceDataList;
    // By event title, such as "OpenEvent".
    std::unordered_map<std::string, EventTimeData> eventTimeDataDic;
    std::vector<OpenEventItemInfo> openEventItemInfoList;
    std::vector<TipText> tipTextList;
    // Group number to entry number to mission.
    std::map<int32_t, std::map<int32_t, StartMissionInfo>> startMissionDic;
    std::vector<std::string> startMissionTitleList;
    // The translation rows by English text and by index.
    std::unordered_map<std::string, TranslateData> translateEngDic;
    std::unordered_map<int32_t, TranslateData> translateIndexDic;
    // The relic pictures that come with the build.
    std::vector<std::string> relicSpriteList = DefaultRelicSprites();
    // Picture lists from the built-in sprite lists: equipment by list position, portraits by puppy list position
    // (the special ones by profile id - 10000), frames and colours by grade.
    std::vector<std::string> weaponSpriteList;
    std::vector<std::string> armorSpriteList;
    std::vector<std::string> accessorySpriteList;
    std::vector<std::string> profilePuppySpriteList;
    std::vector<std::string> profilePuppySpriteListSpecial;
    std::vector<std::string> profileGradeSpriteList;
    std::vector<Color> gradeColor;

    // Highest levels of the gold upgrades and stat points a player can reach.
    int32_t upgradeAttackDamageMax = 15000;
    int32_t attackSpeedMax = 4000;
    int32_t attackCriticalDamage_max = 3000;
    int32_t attackCriticalPercentMax = 2000;
    int32_t lifeMax = 15000;
    int32_t upgradeAttackDamagePlusMax = 15000;
    int32_t lifePlusMax = 15000;
    int32_t statCooldownMax = 200;
    int32_t statMoveSpeedMax = 200;

    // Logs the size of the player's dungeon ticket list every frame.
    bool isLog = false;

    // The built-in translation text, loaded when a store wakes.
    static inline std::string textdata;

    DBManager();
    ~DBManager() override;

    static DBManager* Instance();

    // Converters from a table id to a list position: the first row with the id, or the id itself when none has it.
    int GetConvertUnitIndex(int index) const;
    int GetConvertSkillIndex(int index) const;
    // Weapon, armor or accessory list by type; any other type gives the id back.
    int GetConvertEquipmentIndex(EQUIPMENT_TYPE type, int index) const;
    template <typename T>
    static int GetConvertEquipmentIndex(const std::vector<T>& dataList, int index) {
        for (std::size_t i = 0; i < dataList.size(); ++i) {
            if (dataList[i].index == index) return static_cast<int>(i);
        }
        return index;
    }
    // And back: the id of the row at a list position. -1, another equipment type or a position outside the list
    // gives -1.
    int GetReverseConvertUnitIndex(int index) const;
    int GetReverseConvertEquipmentIndex(int index, EQUIPMENT_TYPE typeIndex) const;

    // Display order of the puppy (or mate: they share ids) with this id; none when no row has it.
    std::optional<int> GetUnitOrderIndex(int index) const;

    // Art lookups. A position outside its list gives the list's first entry; an empty list gives no picture
    // (white for a colour).
    // The weapon (0), armor (1) or accessory (2) picture; another type logs "GetEquipmentSprite Error" and gives
    // no picture.
    std::string GetEquipmentSprite(int itemType, int convertedIndex) const;
    // The portrait of a puppy list position (a puppy id when convert is set); an id from 10000 on picks a special
    // portrait. A portrait that is not there gives the first puppy portrait.
    std::string GetProfileSprite(int index, bool convert) const;
    // The portrait's frame: by the puppy's grade, entry 3 for the special portraits.
    std::string GetProfileGradeSprite(int index, bool convert) const;
    // The colour of the puppy's grade, entry 3 for the special portraits.
    Color GetGradeColor(int index, bool convert) const;

    // The current language's text of a translation index.
    std::string Language_converter(int index) const;

    // The level table from the rows of the level sheet: cell 1 of every row after the header that has more than
    // one cell, read as an invariant number; blank rows are passed over. A cell that is no number adds nothing:
    // false, and the row is logged.
    bool DB_Insert_level_info(const std::vector<std::string>& line);

    // Grade counts: a table reader counts each row's grade; a row of grade g then sits at a position from
    // FirstOfGrade(counts, g) up to, not including, FirstOfGrade(counts, g) + counts[g + 1]. Grades outside 0..4
    // are not counted and start nowhere (-1).
    static void CountGrade(GradeCounts& counts, int gradeIndex);
    static int FirstOfGrade(const GradeCounts& counts, int gradeIndex);

    void Awake() override;
    void Update() override;

    // Adds every relic picture to RelicData::spriteDic under its own name; the first of a name wins.
    void LoadRelicSprite() const;
    static std::vector<std::string> DefaultRelicSprites();

    // Forgets the built-in translation text.
    static void ResetForTests();
};
