#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

// One entry of the backend's shop list: a product's two store ids and whether its card shows and it sells.
class QuorShopPackage {
public:
    std::string ios;
    std::string android;
    bool show = false;
    bool sale = false;

    // Each record under both of its store ids; the first record wins a shared id.
    static inline std::map<std::string, QuorShopPackage> dic;
    // The store's default product catalog; null until the first list arrives.
    static inline nlohmann::json catalog;
    // Lists handed over so far, readable or not.
    static inline int setDataCalls = 0;

    // Replaces dic with the reply's array ({"ios", "android", "show", "sale"}, every value text), then reloads the
    // catalog. A reply that is not an array leaves dic empty.
    static void SetData(const std::string& json);
    static void SetCatalog();
    // The first store id of the catalog product whose "id" is pid; empty when none or no catalog yet.
    static std::string GetStoreName(const std::string& pid);

    static void ResetForTests() {
        dic.clear();
        catalog = nullptr;
        setDataCalls = 0;
    }
};
