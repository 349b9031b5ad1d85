#pragma once
#include <string>

// The shop package list from the backend ({"ios", "android", "show", "sale"} per package). A stand-in until the
// shop is built: it counts the lists it is handed and keeps nothing.
class QuorShopPackage {
public:
    static inline int setDataCalls = 0;

    static void SetData(const std::string& /*json*/) { ++setDataCalls; }
};
