#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

// Object paths as the layout file writes them and taps name them: the names from a root down, joined by '/'. A name
// that siblings share (children of one parent, or roots of one scene) carries the object's place among the objects
// of that name, counted from 0 in child order: the third of five "slot" children is "slot[2]". Other names stand as
// they are.
namespace ObjectPath {
// The object's whole path.
std::string Of(const GameObject& object);
// The object's own part of its path.
std::string PartOf(const GameObject& object);

// One name of a path as asked for: the name, and the place among same-named siblings when one is given ("slot[2]":
// "slot" and 2); whole is the text as written.
struct Part {
    std::string_view name;
    std::optional<int> place;
    std::string_view whole;
};
// A path's parts, first to last; a leading '/' (anchored at a root) is the caller's to remove.
std::vector<Part> Split(std::string_view path);
// Whether the object's path ends with parts; anchored: the first part names a root. A part with a place matches
// only the object at that place among its same-named siblings; one without matches any of them, and an object whose
// name holds the brackets itself matches its whole name.
bool EndsWith(const GameObject& object, const std::vector<Part>& parts, bool anchored);
}  // namespace ObjectPath
