/*
 * Defines the one chapter list shared by the program and empties it.
 */
#include "data/MonsterStatInfo.h"

std::vector<MonsterStatInfo> MonsterStatInfo::list;

void MonsterStatInfo::ResetForTests() {
    list.clear();
}
