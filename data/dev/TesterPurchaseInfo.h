#pragma once
#include <cstdint>
#include <string>

struct ProductData;

// One line of the tester purchase log: how often one user bought one product at one price. The log is
// GameCheat::list, kept on the device in "/purchase.json" for testers only.
struct TesterPurchaseInfo {
    std::string userindate;
    std::string productName;
    // In dollars.
    float price = 0;
    int32_t count = 0;

    static constexpr const char* PurchaseFile = "/purchase.json";

    // Counts the product for the signed-in user (a new line on its first purchase) and writes the log; nothing
    // for a player who is no tester.
    static void AddPurchase(const ProductData& product);
    // Testers only: writes the log to the file, replacing it.
    static void SavePurchase();
    // Testers only: replaces the log with the file's, when there is a readable file.
    static void LoadPurchase();
    // The signed-in user's lines with their total, or "구매내역이 없습니다." when there are none.
    static std::string GetStrting();

    template <class V>
    void Visit(V& v) {
        v("userindate", userindate);
        v("productName", productName);
        v("price", price);
        v("count", count);
    }
};
