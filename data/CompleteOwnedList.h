#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Completes an owned-state list against its table: each row without a record of its index gets
// makeRecord(index) appended; records without a row and duplicates stay. Then the list is replaced by a copy
// sorted by sortKey(record), stable, the key taken once per record.
template <class Record, class Row, class MakeRecord, class SortKey>
void CompleteOwnedList(std::vector<Record>& list, const std::vector<Row>& rows, MakeRecord makeRecord,
                       SortKey sortKey) {
    for (const Row& row : rows) {
        const bool owned =
            std::any_of(list.begin(), list.end(), [&](const Record& record) { return record.index == row.index; });
        if (!owned) list.push_back(makeRecord(row.index));
    }

    using Key = decltype(sortKey(list.front()));
    std::vector<std::pair<Key, std::size_t>> order;
    order.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) order.emplace_back(sortKey(list[i]), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<Record> sorted;
    sorted.reserve(list.size());
    for (const auto& [key, i] : order) sorted.push_back(std::move(list[i]));
    list = std::move(sorted);
}
