/*
 * Adds one readable line for each recorded run to a list shared by the session.
 */
#include "modes/DungeonEnds.h"

#include "modes/DungeonKind.h"

namespace {
const char* const names[DungeonKind::Count] = {"gold", "boss", "mystery", "mate"};
}  // namespace

void DungeonEnds::Record(int index, const std::string& result, const std::string& pay) {
    // The kind check guards the array access, so an index without a kind is recorded as "unknown".
    const std::string name = DungeonKind::Of(index) ? names[index] : "unknown";
    lines.push_back("dungeon " + name + " " + result + ": " + (pay.empty() ? "nothing paid" : pay) + ", tickets left " +
                    std::to_string(DungeonKind::Tickets(index)));
}
