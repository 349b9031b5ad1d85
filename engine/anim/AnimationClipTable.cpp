/*
 * Turns tab-separated text into one skeleton per owner kind and answers lookups by owner. Load and
 * LoadBuiltIn fetch the text and pass it to FromText, which logs what Parse refused. Parse cuts
 * the text into lines and cells, lets ReadRow check and convert each row, and gathers the clips by
 * owner before it builds the skeletons. Shared keeps one built-in table for the whole run.
 */
#include "engine/anim/AnimationClipTable.h"

#include <cmath>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Resources.h"
#include "engine/text/Invariant.h"
#include "engine/text/SplitView.h"

namespace {
constexpr const char* BuiltInName = "anim/clips.tsv";

// Strict: a plain decimal number, nothing around it.
std::optional<float> Seconds(std::string_view text) {
    if (text.empty() || text.front() == ' ' || text.back() == ' ') return std::nullopt;
    const std::optional<float> value = Invariant::ParseFloat(text);
    // A NaN compares false with everything, so it would slip through the range checks in ReadRow
    // if it were not stopped here.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// The clip of one row, or the reason it is refused.
std::optional<AnimationClip> ReadRow(const std::vector<std::string_view>& cells, std::string& problem) {
    // The events cell may be left off together with its tab, hence four cells or five.
    if (cells.size() != 4 && cells.size() != 5) {
        problem = "has " + std::to_string(cells.size()) + " cells, expected 5 (owner, animation, length, loop, events)";
        return std::nullopt;
    }
    if (cells[0].empty() || cells[1].empty()) {
        problem = "has no owner kind or no animation name";
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = std::string(cells[1]);
    const std::optional<float> length = Seconds(cells[2]);
    if (!length || *length <= 0.0f) {
        problem = "has length \"" + std::string(cells[2]) + "\", expected seconds above 0";
        return std::nullopt;
    }
    clip.duration = *length;
    if (cells[3] != "0" && cells[3] != "1") {
        problem = "has loop \"" + std::string(cells[3]) + "\", expected 0 or 1";
        return std::nullopt;
    }
    clip.loop = cells[3] == "1";
    if (cells.size() == 5 && !cells[4].empty()) {
        for (const std::string_view entry : SplitView(cells[4], ';')) {
            const std::size_t at = entry.rfind('@');
            const std::optional<float> time =
                at == std::string_view::npos ? std::nullopt : Seconds(entry.substr(at + 1));
            // An entry with no '@' has no time and fails here too. One bad event refuses the whole
            // row, not just the event.
            if (at == 0 || !time) {
                problem = "has event \"" + std::string(entry) + "\", expected name@seconds";
                return std::nullopt;
            }
            // Both ends count as inside. An event well past the end would never fire, since
            // playback caps the time reached in a pass at the clip's length.
            if (*time < 0.0f || *time > clip.duration) {
                problem = "has event \"" + std::string(entry) + "\" outside the clip's 0 to " +
                          Invariant::ToInvariantString(clip.duration) + " seconds";
                return std::nullopt;
            }
            clip.events.push_back({std::string(entry.substr(0, at)), *time});
        }
    }
    return clip;
}
}  // namespace

AnimationClipTable AnimationClipTable::Parse(std::string_view text, std::vector<std::string>& errors) {
    std::map<std::string, std::vector<AnimationClip>, std::less<>> clips;
    int lineNumber = 0;
    for (std::string_view line : SplitView(text, '\n')) {
        ++lineNumber;
        // Text with CRLF line ends leaves a '\r' on the last cell, where a loop cell of "1\r"
        // would be refused.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> cells = SplitView(line, '\t');
        std::string problem;
        std::optional<AnimationClip> clip = ReadRow(cells, problem);
        if (clip) {
            // An owner enters the map only with a row that ReadRow accepted, so Find returns
            // nullptr for an owner whose rows were all refused.
            std::vector<AnimationClip>& ownerClips = clips[std::string(cells[0])];
            for (const AnimationClip& existing : ownerClips) {
                // The first row of a name stays and later ones are refused.
                if (existing.name == clip->name) problem = "repeats animation \"" + clip->name + "\" of this owner";
            }
            if (problem.empty()) ownerClips.push_back(std::move(*clip));
        }
        // Skipped lines are counted as well, so the number, starting at 1, matches the line in the
        // text.
        if (!problem.empty()) errors.push_back("line " + std::to_string(lineNumber) + ": row " + problem);
    }
    AnimationClipTable table;
    for (auto& [owner, ownerClips] : clips) {
        if (ownerClips.empty()) continue;
        // Clips are collected first because a SkeletonData takes all of them at construction,
        // where it sorts their events, and is const from then on.
        table.owners.emplace(owner, std::make_shared<const SkeletonData>(owner, std::move(ownerClips)));
    }
    return table;
}

AnimationClipTable AnimationClipTable::FromText(std::string_view text, const std::string& source) {
    std::vector<std::string> errors;
    AnimationClipTable table = Parse(text, errors);
    for (const std::string& error : errors) Debug::LogError(source + " " + error);
    return table;
}

std::optional<AnimationClipTable> AnimationClipTable::Load(const std::string& path) {
    const std::optional<std::string> text = AtomicFile::ReadAll(path);
    if (!text) {
        Debug::LogError("Animation clips: cannot read " + path);
        return std::nullopt;
    }
    return FromText(*text, path);
}

std::optional<AnimationClipTable> AnimationClipTable::LoadBuiltIn() {
    const std::optional<std::vector<std::uint8_t>> bytes = Resources::Load(BuiltInName);
    if (!bytes) {
        Debug::LogError(std::string("Animation clips: no built-in resource ") + BuiltInName);
        return std::nullopt;
    }
    // The view borrows from bytes, which lives until FromText returns. Parse copies names and
    // owners into strings, so the table keeps nothing of the buffer.
    return FromText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), BuiltInName);
}

const AnimationClipTable& AnimationClipTable::Shared() {
    // Initialised once, on the first call. A failed load leaves the empty table in place for the
    // rest of the run; it is not tried again.
    static const AnimationClipTable shared = LoadBuiltIn().value_or(AnimationClipTable{});
    return shared;
}

std::shared_ptr<const SkeletonData> AnimationClipTable::Find(std::string_view owner) const {
    const auto found = owners.find(owner);
    return found == owners.end() ? nullptr : found->second;
}

std::vector<std::string> AnimationClipTable::Owners() const {
    std::vector<std::string> names;
    for (const auto& [owner, data] : owners) names.push_back(owner);
    return names;
}

int AnimationClipTable::ClipCount() const {
    int count = 0;
    for (const auto& [owner, data] : owners) count += static_cast<int>(data->clips().size());
    return count;
}
