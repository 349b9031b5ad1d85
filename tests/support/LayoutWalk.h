#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderTable.h"

class GameObject;

// One thing a player would see wrong on a screen: which rule, the object it is about and the other object involved
// (the cover, the overlapping text or sprite, the mask), or what the text says when no other object is.
struct LayoutFault {
    std::string screen;
    std::string rule;
    std::string path;
    std::string other;

    std::string ToString() const;
    bool operator==(const LayoutFault&) const = default;
};
std::ostream& operator<<(std::ostream& out, const LayoutFault& fault);

// The rules every screen's layout keeps, checked on the objects under a screen's root as the current frame draws
// them (DrawListBuilder) and as taps reach them (UiInput::TapTarget):
//   - an interactable button or toggle takes a tap at its centre and just inside each corner, unless what takes it
//     is its child or parent or a cover the game puts there on purpose (a backdrop over the whole screen is reached
//     wherever nothing lies in front of it);
//   - a text's glyphs overlap no other text and no sprite drawn in front that is not its ancestor or child; they fit
//     its rect at the renderer's smallest size; no mask cuts them (a scroll view's viewport may, it scrolls);
//   - an active control lies inside the screen, unless it sits in a scroll view's content.
// Points and texts a scroll view's viewport hides are left out: scrolling brings them in. A test program links the
// layout_walk library (tests/support); the game's lock covers are in LockCovers.h:
//
//     EXPECT_THAT(LayoutWalk(RenderTable::Shared(), IsLockCover).Check("dungeon HUD", hud), testing::IsEmpty());
class LayoutWalk {
public:
    // Whether a tap's blocker is a cover put over the control on purpose (a lock cover).
    using IsCover = std::function<bool(const GameObject& blocker)>;

    explicit LayoutWalk(const RenderTable& table, IsCover isCover = nullptr);

    // Every fault of the screen named screen under root, in the current frame.
    std::vector<LayoutFault> Check(std::string_view screen, const GameObject& root) const;
    // The same on a draw list built by the caller.
    std::vector<LayoutFault> Check(std::string_view screen, const GameObject& root, const DrawList& list) const;

private:
    void CheckControls(std::string_view screen, const GameObject& root, std::vector<LayoutFault>& faults) const;
    void CheckTexts(std::string_view screen, const GameObject& root, const DrawList& list,
                    std::vector<LayoutFault>& faults) const;

    const RenderTable& table;
    IsCover isCover;
};
