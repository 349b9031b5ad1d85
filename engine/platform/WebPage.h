#pragma once
#include <string>
#include <vector>

// Stand-in for the phone's "open this address" service: it keeps the addresses asked for, in order, so a test or
// the runner can see which page the game opened. Main thread only.
class WebPage {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened();
    static void ResetForTests();
};
