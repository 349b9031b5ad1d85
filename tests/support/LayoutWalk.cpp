/*
 * Walks the active objects under a screen's root and the frame's draw list, and returns a
 * LayoutFault for each broken layout rule. CheckControls works on live objects, comparing world
 * rects with the window and probing UiInput::TapTarget, while CheckTexts works on the draw list,
 * where a later command counts as lying in front. Both compare PixelRects, whose y runs down from
 * the window's top, so world rects pass through ToPixels first. The draw list must therefore
 * describe the same frame as the objects, or the two halves judge different states.
 */
#include "tests/support/LayoutWalk.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiInput.h"

namespace {
// Overlaps thinner than this are edges that touch, not one thing over another.
constexpr float Touching = 1.0f;
// How far inside a corner a tap lands.
constexpr float CornerInset = 2.0f;

// An object counts as under itself, because the climb starts at the object and not at its parent.
bool IsUnder(const GameObject& object, const GameObject& root) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (at == &root) return true;
    }
    return false;
}

// True for the same object and for ancestor and descendant in either direction; siblings are not
// related.
bool Related(const GameObject& a, const GameObject& b) {
    return IsUnder(a, b) || IsUnder(b, a);
}

// Both sides of the common area must exceed the tolerance: a strip 200 wide and 1 high is no
// overlap, one 200 by 1.5 is.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    const PixelRect common = a.Intersect(b);
    return common.width > Touching && common.height > Touching;
}

// Each edge may stick out by up to Touching, so a rect from -0.5 to 100.5 still lies inside one
// from 0 to 100.
bool Inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.left >= outer.left - Touching && inner.top >= outer.top - Touching &&
           inner.right() <= outer.right() + Touching && inner.bottom() <= outer.bottom() + Touching;
}

// World y grows upwards and pixel y downwards, so the rect's upper edge becomes top: in a window
// 1000 high, y 100 with height 50 gives 1000 - 150 = 850.
PixelRect ToPixels(const Rect& rect) {
    return {rect.x, static_cast<float>(Screen::height()) - rect.yMax(), rect.width, rect.height};
}

PixelRect ScreenPixels() {
    return {0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool HasEnabledMask(const GameObject& object) {
    for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (mask->enabled()) return true;
    }
    return false;
}

// The masks that clip object, nearest first.
std::vector<const GameObject*> MasksOver(const GameObject& object) {
    std::vector<const GameObject*> masks;
    // The climb starts at object itself, so a mask on the text's or control's own object counts as
    // well.
    for (const GameObject* at = &object; at; at = at->parent()) {
        if (at->GetComponent<RectTransform>() && HasEnabledMask(*at)) masks.push_back(at);
    }
    return masks;
}

// A scroll view above object shows mask's area as its view, so scrolling moves what mask hides into it.
bool IsScrollViewport(const GameObject& mask) {
    for (const GameObject* at = &mask; at; at = at->parent()) {
        for (const ScrollRect* scroll : at->GetComponents<ScrollRect>()) {
            const RectTransform* view = scroll->viewport.Get();
            // A ScrollRect on the mask's own object is enough, whatever its viewport refers to;
            // one further up must name this mask as its viewport.
            if (at == &mask || (view && &view->gameObject() == &mask)) return true;
        }
    }
    return false;
}

// Whether object moves with a scroll view's content, so that view can bring it in.
bool InScrollContent(const GameObject& object) {
    // Starts at the parent, so a scroll view's own object does not count as its content.
    for (const GameObject* at = object.parent(); at; at = at->parent()) {
        for (const ScrollRect* scroll : at->GetComponents<ScrollRect>()) {
            const RectTransform* content = scroll->content.Get();
            if (content && IsUnder(object, content->gameObject())) return true;
        }
    }
    return false;
}

std::string Path(const GameObject* object) {
    return object ? DrawListBuilder::PathOf(*object) : "nothing";
}

// An inactive or destroyed object ends the descent, so nothing below it is visited. The visitor is
// taken by reference and shared by the whole recursion.
template <typename Visit>
void ForEachActive(const GameObject& object, Visit& visit) {
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    visit(object);
    for (const GameObject* child : object.children()) ForEachActive(*child, visit);
}

// A rect in window pixels as "left,top widthxheight".
std::string Where(const PixelRect& rect) {
    auto whole = [](float value) { return std::to_string(static_cast<int>(std::lround(value))); };
    return "at " + whole(rect.left) + "," + whole(rect.top) + " " + whole(rect.width) + "x" + whole(rect.height);
}

// Joins the runs without their styling, so an outline and its text compare equal even when their
// runs are coloured or split differently.
std::string TextOf(const DrawCommand& command) {
    std::string text;
    for (const RichText::Run& run : command.runs) text += run.text;
    return text;
}

// A text as drawn: its glyphs, the part of them its masks let show, and whether they fit.
struct DrawnText {
    std::size_t index = 0;
    const DrawCommand* command = nullptr;
    PixelRect glyphs;
    PixelRect shown;
    bool fits = true;
};
}  // namespace

// Gives "screen: rule: path / other", and leaves out the slash when other is empty.
std::string LayoutFault::ToString() const {
    return screen + ": " + rule + ": " + path + (other.empty() ? "" : " / " + other);
}

std::ostream& operator<<(std::ostream& out, const LayoutFault& fault) {
    return out << fault.ToString();
}

// The table is kept by reference and must outlive the walk. A null isCover means that no blocker
// is excused as a cover.
LayoutWalk::LayoutWalk(const RenderTable& table, IsCover isCover) : table(table), isCover(std::move(isCover)) {}

// The built list is a temporary that lasts until the inner call returns; the faults hold copied
// strings, so none of them points into it.
std::vector<LayoutFault> LayoutWalk::Check(std::string_view screen, const GameObject& root) const {
    return Check(screen, root, DrawListBuilder::Build(table, {}));
}

std::vector<LayoutFault> LayoutWalk::Check(std::string_view screen, const GameObject& root,
                                           const DrawList& list) const {
    std::vector<LayoutFault> faults;
    CheckControls(screen, root, faults);
    CheckTexts(screen, root, list, faults);
    return faults;
}

void LayoutWalk::CheckControls(std::string_view screen, const GameObject& root,
                               std::vector<LayoutFault>& faults) const {
    const PixelRect screenArea = ScreenPixels();
    auto fault = [&](std::string rule, const GameObject& object, std::string other) {
        faults.push_back({std::string(screen), std::move(rule), Path(&object), std::move(other)});
    };
    auto visit = [&](const GameObject& object) {
        for (const Selectable* control : object.GetComponents<Selectable>()) {
            // Other kinds of Selectable are not checked by these rules.
            if (!dynamic_cast<const Button*>(control) && !dynamic_cast<const Toggle*>(control)) continue;
            if (!control->isActiveAndEnabled()) continue;
            const PixelRect area = ToPixels(control->rectTransform().WorldRect());
            // A control outside the window gets this one fault and no tap probes. Inside scroll
            // content it goes on, and only its visible part is probed.
            if (!Inside(area, screenArea) && !InScrollContent(object)) {
                fault("control outside the screen", object, Where(area));
                continue;
            }
            // A backdrop over the whole screen takes the taps that miss the panels in front of it.
            if (!control->IsInteractable() || Inside(screenArea, area)) continue;
            // The part of the control a player can touch now: its rect cut by the window and by
            // each mask over it. When nothing is left, the control is skipped, not reported.
            PixelRect reachable = area.Intersect(screenArea);
            for (const GameObject* mask : MasksOver(object)) {
                reachable = reachable.Intersect(ToPixels(mask->GetComponent<RectTransform>()->WorldRect()));
            }
            if (reachable.width <= 0.0f || reachable.height <= 0.0f) continue;
            // A quarter of the side caps the inset so that opposite probe points never cross: a
            // control 100 wide is probed 2 in from each side, one 4 wide only 1 in.
            const float inset = std::min({CornerInset, area.width / 4.0f, area.height / 4.0f});
            const float x[] = {area.left + area.width / 2.0f, area.left + inset, area.right() - inset};
            const float y[] = {area.top + area.height / 2.0f, area.top + inset, area.bottom() - inset};
            // Index pairs into x and y, where 0 is the middle, 1 the left or top and 2 the right
            // or bottom: the centre first, then the four corners.
            const std::pair<int, int> points[] = {{0, 0}, {1, 1}, {2, 1}, {1, 2}, {2, 2}};
            for (const auto& [i, j] : points) {
                // A probe point that a mask or the window edge cuts off is passed over, while the
                // others still count. Right and bottom edges are exclusive.
                if (x[i] < reachable.left || x[i] >= reachable.right() || y[j] < reachable.top ||
                    y[j] >= reachable.bottom())
                    continue;
                // Taps use the upward y of world space, so the pixel y is flipped back.
                const Vector2 at{x[i], static_cast<float>(Screen::height()) - y[j]};
                const GameObject* target = UiInput::TapTarget(at);
                // A null target is a fault too and is reported as "nothing". The first failing
                // point ends the probing, so a control yields at most one tap fault.
                if (target && (Related(*target, object) || (isCover && isCover(*target)))) continue;
                fault("a tap does not reach the control", object, Path(target));
                break;
            }
        }
    };
    ForEachActive(root, visit);
}

void LayoutWalk::CheckTexts(std::string_view screen, const GameObject& root, const DrawList& list,
                            std::vector<LayoutFault>& faults) const {
    auto fault = [&](std::string rule, const GameObject& object, std::string other) {
        faults.push_back({std::string(screen), std::move(rule), Path(&object), std::move(other)});
    };
    // Holds texts from outside root too, since another screen's text may lie over one of ours. The
    // entries point into list.commands.
    std::vector<DrawnText> texts;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& command = list.commands[i];
        if (command.type != DrawCommand::Type::Text || !command.source) continue;
        const std::optional<SdlRenderer::TextFit> fit = SdlRenderer::FitText(command, table);
        if (!fit) {
            fault("the text cannot be measured", *command.source, "no font");
            continue;
        }
        // The clip decides what can overlap; the full glyph rect is kept beside it for the mask
        // check below.
        const PixelRect shown = command.clip ? fit->glyphs.Intersect(*command.clip) : fit->glyphs;
        if (shown.width <= 0.0f || shown.height <= 0.0f) continue;
        texts.push_back({i, &command, fit->glyphs, shown, fit->fits});
    }
    // An outline drawn as a copy under its text is the text.
    std::erase_if(texts, [&](const DrawnText& copy) {
        // Of several commands with equal rect and text, just the last drawn stays: with copies at
        // 3, 4 and 5, both 3 and 4 find a later twin and go.
        return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& text) {
            return text.index > copy.index && text.command->rect == copy.command->rect &&
                   TextOf(*text.command) == TextOf(*copy.command);
        });
    });

    for (std::size_t a = 0; a < texts.size(); ++a) {
        const DrawnText& text = texts[a];
        const GameObject& source = *text.command->source;
        // Texts of other screens are compared against below but not judged themselves.
        if (!IsUnder(source, root)) continue;
        if (!text.fits) fault("the text does not fit its rect", source, "\"" + TextOf(*text.command) + "\"");
        for (const GameObject* mask : MasksOver(source)) {
            // Tests the full glyphs, not the shown part, which the clip has already trimmed. The
            // nearest offending mask is named and the rest are skipped.
            if (!Inside(text.glyphs, ToPixels(mask->GetComponent<RectTransform>()->WorldRect())) &&
                !IsScrollViewport(*mask)) {
                fault("a mask cuts the text", source, Path(mask));
                break;
            }
        }
        for (std::size_t b = 0; b < texts.size(); ++b) {
            const DrawnText& other = texts[b];
            const GameObject& otherSource = *other.command->source;
            // Two texts drawn by the same object are not held against each other.
            if (b == a || &otherSource == &source || !Overlap(text.shown, other.shown)) continue;
            // With our texts at 0 and 1, the pair is reported when a is 0 and skipped when a is 1.
            // A foreign text is never the outer one, so its draw order decides instead.
            const bool ours = IsUnder(otherSource, root);
            // A pair of the screen's own texts is told once; another screen's text only when it lies in front.
            if (ours ? b < a : other.index < text.index) continue;
            fault("texts overlap", source, Path(&otherSource));
        }
        // Starting after the text's own command leaves out the sprites drawn behind it. A sprite
        // counts by its clipped rect, not by its pixels, and the first one found ends the search.
        for (std::size_t c = text.index + 1; c < list.commands.size(); ++c) {
            const DrawCommand& sprite = list.commands[c];
            if (sprite.type != DrawCommand::Type::Sprite || !sprite.source || Related(*sprite.source, source)) continue;
            const PixelRect drawn = sprite.clip ? sprite.rect.Intersect(*sprite.clip) : sprite.rect;
            if (!Overlap(text.shown, drawn)) continue;
            fault("a sprite in front covers the text", source, Path(sprite.source));
            break;
        }
    }
}
