#pragma once
#include <optional>
#include <vector>

#include "data/AccessoryData.h"
#include "data/ArmorData.h"
#include "data/CollectionData.h"
#include "data/MateData.h"
#include "data/NewPuppyInfo.h"
#include "data/SkillData.h"
#include "data/TutorialData.h"
#include "data/WeaponData.h"

// The table store: every parsed game table, filled once by the table readers at start-up. The newest store is
// the Instance; destroying it leaves none. Main thread only.
class DBManager {
public:
    std::vector<SkillData> skillDataList;
    std::vector<NewPuppyInfo> puppyInfoList;
    std::vector<MateData> mateDataList;
    std::vector<WeaponData> weaponList;
    std::vector<ArmorData> armorList;
    std::vector<AccessoryData> accessoryList;
    std::vector<CollectionData> puppyCollectionDataList;
    std::vector<CollectionData> mateCollectionDataList;
    std::vector<CollectionData> equipmentCollectionDataList;
    std::vector<CollectionData> skillCollectionDataList;
    std::vector<TutorialData> tutorialDataList;

    DBManager();
    ~DBManager();
    DBManager(const DBManager&) = delete;
    DBManager& operator=(const DBManager&) = delete;

    static DBManager* Instance();

    // Position in puppyInfoList of the first puppy with this id; the id itself when none has it.
    int GetConvertUnitIndex(int index) const;

    // Display order of the puppy (or mate: they share ids) with this id; none when no row has it.
    std::optional<int> GetUnitOrderIndex(int index) const;
};
