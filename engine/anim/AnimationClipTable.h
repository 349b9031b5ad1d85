#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

// The animation clips of every kind of skeleton, read from a table: the built-in resource "anim/clips.tsv"
// (content/anim/clips.tsv), a file, or a text. One row per clip, cells separated by TAB:
//   owner kind, animation name, length in seconds, loop 0 or 1, events as "name@time;name@time" (may be empty)
// Empty lines and lines starting with '#' are skipped. Lengths and times use "." for decimals; a length is above
// 0 and an event time lies within the clip. A bad row, or a second row for the same owner and animation, is
// refused with a message naming its line; the other rows still count.
class AnimationClipTable {
public:
    AnimationClipTable() = default;

    // Messages for refused rows go to errors, one per row.
    static AnimationClipTable Parse(std::string_view text, std::vector<std::string>& errors);
    // nullopt (and an error in the log) when the file cannot be read; refused rows are logged as errors.
    static std::optional<AnimationClipTable> Load(const std::string& path);
    static std::optional<AnimationClipTable> LoadBuiltIn();
    // The built-in table, read on first use; empty when it cannot be read.
    static const AnimationClipTable& Shared();

    // nullptr for an owner kind the table does not have.
    std::shared_ptr<const SkeletonData> Find(std::string_view owner) const;
    std::vector<std::string> Owners() const;
    int ClipCount() const;

private:
    static AnimationClipTable FromText(std::string_view text, const std::string& source);

    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> owners;
};
