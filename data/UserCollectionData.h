#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The reached level of each collection set, one list per collection table (0: none reached).
struct UserCollectionData {
    std::vector<int32_t> puppyLevelList;
    std::vector<int32_t> mateLevelList;
    std::vector<int32_t> equipmentLevelList;
    std::vector<int32_t> skillLevelList;

    UserCollectionData() = default;
    UserCollectionData(std::vector<int32_t> puppyLevelList, std::vector<int32_t> mateLevelList,
                       std::vector<int32_t> equipmentLevelList, std::vector<int32_t> skillLevelList)
        : puppyLevelList(std::move(puppyLevelList)),
          mateLevelList(std::move(mateLevelList)),
          equipmentLevelList(std::move(equipmentLevelList)),
          skillLevelList(std::move(skillLevelList)) {}

    // Pads each list of Data::pbData.userCollectionData with zeros to the length of its collection table (a
    // longer list stays as it is); then calls done.
    static void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("puppyLevelList", puppyLevelList);
        v("mateLevelList", mateLevelList);
        v("equipmentLevelList", equipmentLevelList);
        v("skillLevelList", skillLevelList);
    }
};
