#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where a record read is in the tree, so a failure names the member: newUserInfo.exp, userMateList[3].level,
// meatPackageCountdic["a"]. The names are views of the member names and of the tree's keys, both of which
// outlive the read.
class JsonReadContext {
public:
    explicit JsonReadContext(std::string* error) : error(error) {}

    void PushMember(std::string_view name) { path.push_back({Segment::Member, name, 0}); }
    void PushIndex(std::size_t index) { path.push_back({Segment::Index, {}, index}); }
    void PushKey(std::string_view key) { path.push_back({Segment::Key, key, 0}); }
    void Pop() { path.pop_back(); }

    // Records "<path>: <problem>" and returns false, so a reader can `return context.Fail(...)`.
    bool Fail(std::string_view problem);
    std::string Path() const;

private:
    struct Segment {
        enum Kind { Member, Index, Key } kind;
        std::string_view text;
        std::size_t index;
    };
    std::vector<Segment> path;
    std::string* error;
};
