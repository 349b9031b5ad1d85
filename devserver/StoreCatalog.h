#pragma once
#include <optional>
#include <string>
#include <vector>

// The store products the game sells, from the store kit's catalog JSON ("products": [{"id", "storeIDs": [{"store",
// "id"}]}]): what purchase records may name and what the shop list lists.
struct StoreCatalog {
    struct Product {
        std::string id;
        std::string ios;
        std::string android;
    };
    std::vector<Product> products;

    // A store id (either platform's) of a catalog product.
    bool Sells(const std::string& storeId) const;
    // A store id (either platform's) of the catalog product named id.
    bool IsStoreIdOf(const std::string& id, const std::string& storeId) const;

    // nullopt with the reason in error when the file does not read as a catalog.
    static std::optional<StoreCatalog> Load(const std::string& path, std::string& error);
};
