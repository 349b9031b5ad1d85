/*
 * Converts objects to paths and tests objects against paths, climbing from the object to its root
 * through parent() in both cases. PlaceOf is the common ground: PartOf writes the index it finds
 * and Fits compares with it, so written and matched paths number siblings alike. The parts from
 * Split are views into the caller's text, which must outlive them.
 */
#include "engine/core/ObjectPath.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
// The object's place among its siblings (children of its parent, or roots of its scene) of the same name, in child
// order; nullopt when no sibling shares its name.
std::optional<int> PlaceOf(const GameObject& object) {
    int place = 0;
    int named = 0;
    auto count = [&](const std::vector<GameObject*>& siblings) {
        for (const GameObject* sibling : siblings) {
            if (sibling->name != object.name) continue;
            // named counts the same-named siblings passed so far, so at the object itself it
            // equals the object's index.
            if (sibling == &object) place = named;
            ++named;
        }
    };
    if (const GameObject* parent = object.parent()) {
        count(parent->children());
    } else {
        count(object.scene().GetRootGameObjects());
    }
    return named > 1 ? std::optional<int>(place) : std::nullopt;
}

// "slot[2]" gives open 4, digits "2", name "slot" and place 2. "[2]", "slot[]", "slot[x]" and
// "slot[-1]" stay plain names without a place.
ObjectPath::Part ReadPart(std::string_view text) {
    ObjectPath::Part part{text, std::nullopt, text};
    const std::size_t open = text.rfind('[');
    if (open == std::string_view::npos || open == 0 || text.back() != ']') return part;
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int place = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), place);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || place < 0) return part;
    return {text.substr(0, open), place, text};
}

bool Fits(const GameObject& object, const ObjectPath::Part& part) {
    if (!part.place) return object.name == part.name;
    if (object.name == part.whole) return true;
    // A lone "slot" has no place, and an empty optional never equals a number, so "slot[0]" does
    // not match it.
    return object.name == part.name && PlaceOf(object) == part.place;
}
}  // namespace

std::string ObjectPath::PartOf(const GameObject& object) {
    const std::optional<int> place = PlaceOf(object);
    return place ? object.name + "[" + std::to_string(*place) + "]" : object.name;
}

std::string ObjectPath::Of(const GameObject& object) {
    std::string path = PartOf(object);
    for (const GameObject* above = object.parent(); above; above = above->parent()) path = PartOf(*above) + "/" + path;
    return path;
}

std::vector<ObjectPath::Part> ObjectPath::Split(std::string_view path) {
    std::vector<Part> parts;
    // "a/" gives just "a", "a//b" gives an empty part in the middle, and an empty path gives no
    // parts.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        parts.push_back(ReadPart(path.substr(0, slash)));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

bool ObjectPath::EndsWith(const GameObject& object, const std::vector<Part>& parts, bool anchored) {
    const GameObject* at = &object;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (!at || !Fits(*at, *it)) return false;
        at = at->parent();
    }
    // Here at is the parent of the object that matched the first part, so null means that object
    // is a root.
    return !anchored || at == nullptr;
}
