#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The header row the game's readers expect of each content sheet, by sheet name ("036.Unlock"). The packer
// refuses a sheet that differs, so a change to a reader's columns changes its row here in the same change.
class SheetSchema {
public:
    // Every sheet the game reads with its header cells, in name order.
    static const std::map<std::string, std::vector<std::string>, std::less<>>& All();
    // The header cells of one sheet; nothing for a name the game does not read.
    static const std::vector<std::string>* Header(std::string_view sheet);
};
