/*
 * Turns the backend's shop list into a lookup by store id and resolves product ids to store names
 * through the local catalog. SetData is the entry point: it rebuilds dic and then reloads the
 * catalog, which GetStoreName reads. Malformed JSON ends in empty results instead of exceptions.
 */
#include "shop/QuorShopPackage.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/platform/Store.h"

namespace {
// Non-string values are returned as their JSON text, so a bare true becomes "true" and Flag
// accepts it like "True" or "TRUE". A missing key gives an empty string, which Flag reads as
// false.
std::string Text(const nlohmann::json& entry, const char* key) {
    if (!entry.is_object() || !entry.contains(key)) return {};
    const nlohmann::json& value = entry[key];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool Flag(const nlohmann::json& entry, const char* key) {
    std::string text = Text(entry, key);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}
}  // namespace

void QuorShopPackage::SetData(const std::string& json) {
    ++setDataCalls;
    dic.clear();
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) {
        Debug::LogError("QuorShopPackage.SetData: the shop list is not an array");
    } else {
        for (const nlohmann::json& entry : list) {
            QuorShopPackage record{Text(entry, "ios"), Text(entry, "android"), Flag(entry, "show"),
                                   Flag(entry, "sale")};
            dic.try_emplace(record.ios, record);
            dic.try_emplace(record.android, record);
        }
    }
    // Runs after an unreadable list too, so the catalog does not depend on the reply.
    SetCatalog();
}

void QuorShopPackage::SetCatalog() {
    catalog = nlohmann::json::parse(Store::CatalogJson(), nullptr, false);
    if (catalog.is_discarded()) catalog = nullptr;
}

std::string QuorShopPackage::GetStoreName(const std::string& pid) {
    if (!catalog.is_object() || !catalog.contains("products") || !catalog["products"].is_array()) return {};
    for (const nlohmann::json& product : catalog["products"]) {
        if (!product.is_object() || Text(product, "id") != pid) continue;
        const auto ids = product.find("storeIDs");
        // The first product with a matching id decides: without store ids the search ends here,
        // empty.
        if (ids == product.end() || !ids->is_array() || ids->empty()) return {};
        return Text((*ids)[0], "id");
    }
    return {};
}
