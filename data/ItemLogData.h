#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/ItemInfoType.h"
#include "data/ItemRoute.h"

// One item gain or spend as the backend's item log takes it.
struct ItemLogData {
    std::optional<std::string> uuid;
    ItemInfoType type = ItemInfoType::None;
    int64_t count = 0;
    // Always None: the route travels as text in route.
    ItemRoute routetype = ItemRoute::None;
    // The kind's name, followed by the item index text when there is one: Puppy12.
    std::string itemtype;
    std::string route;

    ItemLogData() = default;
    // Takes the user id of the logged-in player now.
    ItemLogData(ItemInfoType type, int64_t count, ItemRoute route, const std::optional<std::string>& itemindex);

    template <class V>
    void Visit(V& v) {
        v("uuid", uuid);
        v("type", type);
        v("count", count);
        v("routetype", routetype);
        v("itemtype", itemtype);
        v("route", route);
    }
};
