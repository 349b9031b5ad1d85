/*
 * Reads the store kit's catalog file into a plain product list and answers whether a store id
 * belongs to it. Load is strict about the outer shape, failing with a reason, but lenient about
 * single entries, which it skips when they are malformed. Both lookups share AnySells, a linear
 * search that takes either platform's id.
 */
#include "devserver/StoreCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"

namespace {
// A product of the catalog that the store sells under storeId, and that is named id unless id is null.
bool AnySells(const std::vector<StoreCatalog::Product>& products, const std::string* id, const std::string& storeId) {
    // A product missing from one store holds "" for it, so without the first test an empty store
    // id would match every such product.
    return !storeId.empty() && std::any_of(products.begin(), products.end(), [&](const StoreCatalog::Product& product) {
        return (!id || product.id == *id) && (product.ios == storeId || product.android == storeId);
    });
}
}  // namespace

bool StoreCatalog::Sells(const std::string& storeId) const {
    return AnySells(products, nullptr, storeId);
}

bool StoreCatalog::IsStoreIdOf(const std::string& id, const std::string& storeId) const {
    return AnySells(products, &id, storeId);
}

std::optional<StoreCatalog> StoreCatalog::Load(const std::string& path, std::string& error) {
    const std::optional<std::string> text = AtomicFile::ReadAll(path);
    if (!text) {
        error = "cannot read the store catalog " + path;
        return std::nullopt;
    }
    const nlohmann::json catalog = nlohmann::json::parse(*text, nullptr, false);
    // Malformed JSON gives a discarded value instead of an exception and fails is_object. contains
    // has to come before the [] access, which must not meet a missing key on a const object.
    if (!catalog.is_object() || !catalog.contains("products") || !catalog["products"].is_array()) {
        error = "the store catalog " + path + " holds no product list";
        return std::nullopt;
    }
    StoreCatalog result;
    for (const nlohmann::json& entry : catalog["products"]) {
        // is_object goes first because value() throws on anything else.
        if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string()) continue;
        Product product{entry["id"].get<std::string>(), "", ""};
        // Without "storeIDs" the loop does not run and the product is kept with both store ids
        // empty.
        for (const nlohmann::json& storeId : entry.value("storeIDs", nlohmann::json::array())) {
            // An entry whose store or id is not text names no store id; reading it as text would throw.
            if (!storeId.is_object() || !storeId.value("store", nlohmann::json()).is_string() ||
                !storeId.value("id", nlohmann::json("")).is_string())
                continue;
            const std::string store = storeId["store"].get<std::string>();
            const std::string id = storeId.value("id", "");
            // Other stores are ignored, and if a store is named twice the later entry wins.
            if (store == "AppleAppStore") product.ios = id;
            if (store == "GooglePlay") product.android = id;
        }
        result.products.push_back(std::move(product));
    }
    return result;
}
