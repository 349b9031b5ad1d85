#pragma once
#include <string>
#include <vector>

// The end of every dungeon run of this session, as one line each: the dungeon, how it ended, what it paid and the
// tickets left. The headless run prints them.
class DungeonEnds {
public:
    static inline std::vector<std::string> lines;

    // "dungeon NAME RESULT: PAY, tickets left N" with the tickets of dungeon index.
    static void Record(int index, const std::string& result, const std::string& pay);

    static void ResetForTests() { lines.clear(); }
};
