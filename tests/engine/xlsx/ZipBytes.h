#pragma once
#include <string>
#include <utility>
#include <vector>

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// A zip archive, built in memory, holding each name with its text.
std::string ZipBytes(const ZipEntries& entries);
