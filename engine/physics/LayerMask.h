#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// The physics layers by name. A GameObject sits on one layer (GameObject::layer, 0 to 31); a layer mask is an int
// with bit n set for layer n, and -1 takes every layer. The names are the game's own: layer 0 "Default", 8
// "Player" (the party's units), 9 "Monster", 10 "Boss", 11 "PvpRivalTarget" (what the PvP rival's side strikes)
// and 12 "Digging" (the treasure-hunt items); the other numbers have no name.
class LayerMask {
public:
    static constexpr int Everything = -1;

    // -1 for a name that no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for a layer without a name or outside 0 to 31.
    static std::string LayerToName(int layer);
    // The mask of the named layers. A name that no layer has adds nothing and logs a warning.
    template <typename... Names>
    static int GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) >> layer & 1u) != 0;
    }

private:
    static int MaskOf(std::initializer_list<std::string_view> names);
};
