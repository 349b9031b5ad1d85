#pragma once
#include <optional>
#include <vector>

#include "data/ItemRoute.h"
#include "data/SummonProbabilityTable.h"
#include "engine/core/Behaviour.h"
#include "growth/Summon_item_info.h"

// The engine behind every summon: rolls a batch of one kind from the odds of its summon level, grants it, logs it,
// boasts of its S and SS pulls and hands it to the result panel. Create_item is also the one way other features
// grant units. The game manager finds it by its tag at start.
class SummonManager final : public Behaviour {
public:
    // Summon kinds.
    static constexpr int Puppy = 0;
    static constexpr int Mate = 1;
    static constexpr int Equipment = 2;
    static constexpr int Skill = 3;
    static constexpr int Kinds = 4;
    static constexpr int GradeS = 3;

    // The odds of the last batch.
    SummonProbabilityTable summon_Probability_Table;
    // The kind of the last batch; -1 before the first.
    int current_summon_index = -1;
    // A grant of the current batch gave a first copy.
    bool isNewItemExist = false;

    struct Batch {
        std::vector<Summon_item_info> items;
        // The best grade rolled.
        int top = 0;
    };

    // Rolls, grants, saves and shows a batch of summon_count pulls of kind index. A pickup batch rolls on the puppy
    // odds of forcelevel and gives pickupIndex for about half of its S pulls. type is not read. False (logged) for
    // a kind other than 0-3 or a level without odds: nothing is rolled.
    bool Set_SummonData(int index, int type, int summon_count, bool isPickup, int pickupIndex, int forcelevel);
    // The pulls of one batch without granting them; isNew is judged against what is owned now. Sets
    // summon_Probability_Table. None (logged) for a kind other than 0-3 or a level without odds.
    std::optional<Batch> Roll(int index, int summon_count, bool isPickup, int pickupIndex, int forcelevel);

    // Grants every entry of kind index and sends their item log in one call, also when it is empty. An id without
    // a row or an owned record is logged and skipped; the rest are granted. Saves nothing.
    void Create_item(int index, const std::vector<Summon_item_info>& item_list, ItemRoute route);

    // The player owns no copy of the item yet.
    static bool IsNewItem(int index, int itemIndex, int itemType);
    // An element chosen uniformly; -1 (logged) for an empty list.
    static int Get_Index(const std::vector<int32_t>& index_list);
    // Moves the earliest pull of the highest grade to the front.
    static void Find_top_grade_item(std::vector<Summon_item_info>& item_list);
    static int Check_top_grade_index(int top_grade_index, int grade_index) {
        return top_grade_index > grade_index ? top_grade_index : grade_index;
    }
    // Saves the local files and, when the batch gave a first copy, runs the red-dot pass.
    void UpdateUserData();

    // The manager of the game scene, when there is one.
    static SummonManager* Instance();

private:
    // The odds of kind index at its level, or of the puppies at forcelevel for a pickup; for equipment the
    // weapon, armor or accessory table, drawn once.
    const SummonProbabilityTable* ChooseTable(int index, bool isPickup, int forcelevel) const;
    static void Boast(const Summon_item_info& item);
};
