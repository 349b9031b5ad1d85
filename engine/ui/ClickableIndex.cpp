/*
 * Files controls by object name, putting the work off until a lookup. Add only notes a control;
 * Named files those waiting, moves controls whose object has since been renamed out of the bucket
 * it reads, and returns what is left. The two maps must change together: filedAs holds the name of
 * the bucket a control sits in, which Remove needs because the object's present name may differ.
 * The pointers own nothing, so a control has to be removed before it is freed.
 */
#include "engine/ui/ClickableIndex.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace {
// Together with std::equal_to<>, is_transparent lets byName be searched by string_view without
// building a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Index {
    // Made since the last lookup, in creation order: their objects may not have their names yet.
    std::vector<Selectable*> unfiled;
    std::unordered_map<std::string, std::vector<Selectable*>, NameHash, std::equal_to<>> byName;
    // The name each filed control is filed under.
    std::unordered_map<const Selectable*, std::string> filedAs;
};

// Never destroyed: controls freed at exit, after static destruction began, still leave it.
Index& State() {
    static auto* index = new Index;
    return *index;
}

bool EarlierMade(const Selectable* a, const Selectable* b) {
    return a->GetInstanceID() < b->GetInstanceID();
}

// Inserting at the upper bound keeps a bucket in instance ID order even when a renamed control
// joins late: 5 joining 3 and 9 gives 3, 5, 9.
void File(Selectable& control) {
    Index& index = State();
    const std::string& name = control.gameObject().name;
    std::vector<Selectable*>& bucket = index.byName[name];
    bucket.insert(std::upper_bound(bucket.begin(), bucket.end(), &control, EarlierMade), &control);
    index.filedAs[&control] = name;
}

void FileUnfiled() {
    Index& index = State();
    std::vector<Selectable*> fresh;
    fresh.swap(index.unfiled);
    for (Selectable* control : fresh) {
        // ClickHandler is virtual, and Add runs in Selectable's constructor, where a derived
        // override is not yet in effect, so it is asked here. A control without a handler is
        // dropped and not filed.
        if (control->ClickHandler()) File(*control);
    }
}
}  // namespace

void ClickableIndex::Add(Selectable& control) {
    State().unfiled.push_back(&control);
}

void ClickableIndex::Remove(Selectable& control) {
    Index& index = State();
    std::erase(index.unfiled, &control);
    const auto filed = index.filedAs.find(&control);
    // Controls still waiting, or dropped for having no click handler, have no entry in the maps.
    if (filed == index.filedAs.end()) return;
    const auto bucket = index.byName.find(filed->second);
    if (bucket != index.byName.end()) {
        std::erase(bucket->second, &control);
        if (bucket->second.empty()) index.byName.erase(bucket);
    }
    index.filedAs.erase(filed);
}

// The result refers to the live bucket, so a later lookup or removal can change or free it; copy
// it before running code that may do either.
const std::vector<Selectable*>& ClickableIndex::Named(std::string_view name) {
    static const std::vector<Selectable*> none;
    FileUnfiled();
    Index& index = State();
    const auto bucket = index.byName.find(name);
    if (bucket == index.byName.end()) return none;
    std::vector<Selectable*> renamed;
    std::erase_if(bucket->second, [&](Selectable* control) {
        if (control->gameObject().name == name) return false;
        renamed.push_back(control);
        return true;
    });
    // Filed only after the filtering is over, since File inserts into byName and its buckets.
    for (Selectable* control : renamed) File(*control);
    // Filing may have rehashed the map: find the bucket again.
    const auto now = index.byName.find(name);
    if (now == index.byName.end()) return none;
    if (now->second.empty()) {
        index.byName.erase(now);
        return none;
    }
    return now->second;
}
