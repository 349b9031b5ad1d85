#pragma once
#include <string_view>
#include <vector>

class Selectable;

// The controls that take clicks (a Selectable whose ClickHandler is set: Button, Toggle), filed by their object's
// name, so a lookup by path reads only the controls named as the path ends. GameObject::name is a plain field: a
// control is filed under its object's name at the first lookup after it was made, and each control a lookup reads
// is checked against its object's name then; one renamed since is filed again under its new name. Main thread only.
class ClickableIndex {
public:
    // From Selectable's constructor and destructor.
    static void Add(Selectable& control);
    static void Remove(Selectable& control);

    // The controls not yet freed whose object is named name, earliest created first.
    static const std::vector<Selectable*>& Named(std::string_view name);
};
