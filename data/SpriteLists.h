#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The picture lists the table store draws from, by list name: the built-in resource "art/SpriteLists.tsv"
// (content/art/SpriteLists.tsv), one row per entry, cells separated by TAB: list, position, entry. Each list's
// positions run from 0 in order; a row that breaks this, or has another number of cells, is logged and left out.
class SpriteLists {
public:
    static SpriteLists Parse(std::string_view text, std::string_view source);
    // The built-in lists, read on first use; none (and an error in the log) when the resource is missing.
    static const SpriteLists& BuiltIn();

    // The entries of a list in position order; empty for a list the table does not name.
    std::vector<std::string> List(std::string_view name) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
};
