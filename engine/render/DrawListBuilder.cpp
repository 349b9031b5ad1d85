/*
 * Turns the loaded scenes into one list of draw commands in window pixels, where the order of
 * appending is the order of painting. Build runs a world pass for each view (background, then
 * sprites by depth, then loose texts) and after that a single canvas pass over sorted layers. Both
 * passes walk the object trees and ask the RenderTable for a placeholder kind from facts gathered
 * off the object. The canvas pass also hands alpha and a clip from parent to child.
 */
#include "engine/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/anim/FrameAnimator.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// Rects that only touch do not overlap: {0, 0, 10, 10} and {10, 0, 5, 5} give {10, 0, 0, 0}. Both
// sizes become zero even when just one axis misses, which is why callers can test the width alone.
PixelRect PixelRect::Intersect(const PixelRect& other) const {
    const float l = std::max(left, other.left);
    const float t = std::max(top, other.top);
    const float r = std::min(right(), other.right());
    const float b = std::min(bottom(), other.bottom());
    if (r <= l || b <= t) return {l, t, 0.0f, 0.0f};
    return {l, t, r - l, b - t};
}

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// From the screen's lower-left space to window pixels.
PixelRect ToPixels(const Rect& rect) {
    // The top edge, yMax, becomes the distance from the window's top: on a screen 1000 high, a
    // rect with y 100 and height 50 gets top 1000 - 150 = 850.
    return {rect.x, static_cast<float>(Screen::height()) - rect.yMax(), rect.width, rect.height};
}

// Without a clip so far the area itself becomes the clip; otherwise the two are intersected, so a
// nested mask can narrow what is visible but not widen it.
std::optional<PixelRect> Clipped(const std::optional<PixelRect>& clip, const PixelRect& area) {
    return clip ? clip->Intersect(area) : area;
}

template <typename T>
bool HasEnabled(const GameObject& object) {
    for (const T* component : object.GetComponents<T>()) {
        if (component->enabled()) return true;
    }
    return false;
}

// Not the opposite of HasEnabled<Canvas>: an object without a canvas gives false here, so plain
// objects do not count as hidden.
bool HasDisabledCanvas(const GameObject& object) {
    for (const Canvas* canvas : object.GetComponents<Canvas>()) {
        if (!canvas->enabled()) return true;
    }
    return false;
}

const SkeletonAnimator* Skeleton(const GameObject& object) {
    return object.GetComponent<SkeletonAnimator>();
}

// Collects what RenderTable::KindOf matches on. Components are listed by presence, whether enabled
// or not; the owner stays unset until the skeleton has its data.
ObjectFacts FactsOf(const GameObject& object) {
    ObjectFacts facts;
    facts.name = object.name;
    facts.tag = object.tag;
    if (const SkeletonAnimator* skeleton = Skeleton(object); skeleton && skeleton->skeletonData()) {
        facts.owner = skeleton->skeletonData()->owner();
    }
    if (const Image* image = object.GetComponent<Image>()) facts.sprite = image->sprite;
    auto has = [&](auto* found, std::string_view name) {
        if (found) facts.components.push_back(name);
    };
    has(object.GetComponent<Button>(), "Button");
    has(object.GetComponent<Toggle>(), "Toggle");
    has(object.GetComponent<Slider>(), "Slider");
    has(object.GetComponent<ScrollRect>(), "ScrollRect");
    has(object.GetComponent<Image>(), "Image");
    has(object.GetComponent<Text>(), "Text");
    has(object.GetComponent<RichText>(), "RichText");
    has(object.GetComponent<SkeletonAnimator>(), "SkeletonAnimator");
    has(object.GetComponent<FrameAnimator>(), "FrameAnimator");
    return facts;
}

// An object with a skeleton shows while the skeleton is enabled, one with a frame animation while that plays.
bool Shows(const GameObject& object) {
    // The skeleton decides alone when an object has both, whatever its frame animation does.
    if (const SkeletonAnimator* skeleton = Skeleton(object)) return skeleton->enabled();
    if (const FrameAnimator* frames = object.GetComponent<FrameAnimator>()) {
        return frames->enabled() && frames->IsPlaying();
    }
    return true;
}

// Reads command.color, so the tint must be set before this call. Without a kind the name stays
// empty, the shape keeps its default and the placeholder is the plain tint.
void SetKind(DrawCommand& command, const PlaceholderKind* kind) {
    if (!kind) {
        command.placeholderColor = command.color;
        return;
    }
    command.kind = kind->name;
    command.shape = kind->shape;
    command.placeholderColor = Multiply(kind->color, command.color);
}

// What the objects above pass down to the ones below.
struct Inherited {
    float alpha = 1.0f;
    // No value means that nothing clips yet, unlike a clip of zero size, which leaves nothing
    // visible.
    std::optional<PixelRect> clip;
};

std::function<std::string(const std::string&)>& Translator() {
    static std::function<std::string(const std::string&)> translate;
    return translate;
}

// Until a translator is set the key itself is shown.
std::string Translated(const std::string& key) {
    const auto& translate = Translator();
    return translate ? translate(key) : key;
}

// Whether the sprite has a picture of its own (content/sprites/NAME.png) that the renderer draws instead of the
// placeholder; asked once per sprite name.
bool HasArt(const std::string& sprite) {
    if (sprite.empty()) return false;
    // Answers last as long as the process, misses included, so a picture that appears after the
    // first question is not noticed.
    static std::unordered_map<std::string, bool> known;
    auto [entry, fresh] = known.try_emplace(sprite, false);
    if (fresh) entry->second = Resources::Load("sprites/" + sprite + ".png").has_value();
    return entry->second;
}

// Holds references to the table and the list, so both must outlive it. Camera and Canvases append
// to the list as they are called, which makes the order of the calls the order of the layers.
class Builder {
public:
    Builder(const RenderTable& table, DrawList& list) : table(table), list(list) {}

    void Camera(const WorldView& view) {
        const float width = static_cast<float>(Screen::width());
        const float height = static_cast<float>(Screen::height());
        // The viewport is in fractions of the screen with y counted from the bottom. On a screen
        // 800 high, y 0.25 and height 0.5 give yMax 0.75, so top 800 - 600 = 200 and height 400.
        const PixelRect area{view.viewport.x * width, height - view.viewport.yMax() * height,
                             view.viewport.width * width, view.viewport.height * height};
        // Also keeps the division by area.height below from meeting zero.
        if (area.width <= 0.0f || area.height <= 0.0f) return;
        DrawCommand fill;
        fill.type = DrawCommand::Type::Fill;
        fill.rect = area;
        fill.color = view.background;
        list.commands.push_back(fill);

        // Commands wait here with their world z until every scene is walked, because tree order
        // says nothing about depth.
        struct Placed {
            float z;
            DrawCommand command;
        };
        std::vector<Placed> placed;
        // orthographicSize is half the visible height in world units: size 5 on an area 1000
        // pixels high gives 1000 / 10 = 100 pixels per unit. An area 500 wide then shows 2.5 units
        // to each side of the eye.
        const float pixelsPerUnit = area.height / (2.0f * view.orthographicSize);
        const float halfWidth = view.orthographicSize * area.width / area.height;
        // Window pixels of a world point; nullopt behind the eye.
        auto project = [&](const Vector3& at) -> std::optional<Vector2> {
            // Depth only decides visibility and order; it does not change the size or place of
            // what is drawn. A point at the eye's own depth is dropped too.
            if (at.z - view.eye.z <= 0.0f) return std::nullopt;
            // A point level with the eye lands in the area's middle. One that is orthographicSize
            // above it gives 0.5 - 0.5 = 0 and lands on the top edge.
            return Vector2{area.left + ((at.x - view.eye.x) / (2.0f * halfWidth) + 0.5f) * area.width,
                           area.top + (0.5f - (at.y - view.eye.y) / (2.0f * view.orthographicSize)) * area.height};
        };
        auto visit = [&](const GameObject& object, const PlaceholderKind& kind) {
            const Vector3 at = object.position();
            const std::optional<Vector2> point = project(at);
            if (!point) return;
            const float x = point->x;
            const float y = point->y;
            const float w = kind.worldSize.x * pixelsPerUnit;
            const float h = kind.worldSize.y * pixelsPerUnit;
            DrawCommand command;
            command.type = DrawCommand::Type::Sprite;
            // pivotY counts from the placeholder's bottom: at 0 the box ends at the point, so the
            // object stands on it, and at 0.5 it is centred there.
            command.rect = {x - w * 0.5f, y - h * (1.0f - kind.pivotY), w, h};
            if (command.rect.Intersect(area).width <= 0.0f) return;
            // Keeps a sprite at the edge from spilling over the bars or into another view.
            command.clip = area;
            command.color = Color::white();
            SetKind(command, &kind);
            command.source = &object;
            placed.push_back({at.z, std::move(command)});
        };
        // A text outside the canvases stands in the world: its rect and font size count in the table's world
        // text units, centred on its position. Texts float in front of what the camera sees, as on a world canvas
        // before the scene.
        std::vector<Placed> texts;
        const float textPixels = table.worldTextUnit() * pixelsPerUnit;
        auto visitText = [&](const GameObject& object, const RectTransform& rect) {
            // A table without a positive text unit turns world texts off.
            if (textPixels <= 0.0f) return;
            const Vector3 at = object.position();
            const std::optional<Vector2> point = project(at);
            if (!point) return;
            const Vector2 scale = rect.lossyScale();
            const Rect size = rect.rect();
            const float w = size.width * scale.x * textPixels;
            const float h = size.height * scale.y * textPixels;
            const PixelRect box{point->x - w * 0.5f, point->y - h * 0.5f, w, h};
            if (box.Intersect(area).width <= 0.0f) return;
            // One object can yield several texts or none, so they are collected first and then
            // each is given the object's depth. The alpha passed is 1 because the world walk
            // applies no canvas groups.
            std::vector<DrawCommand> commands;
            AddTexts(object, box, {1.0f, area}, scale.y * textPixels, commands);
            for (DrawCommand& command : commands) texts.push_back({at.z, std::move(command)});
        };
        for (Scene* scene : ::World::Get().LoadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) WalkWorld(*root, visit, visitText);
        }
        // Sprites go first as a whole, so a text covers them even when it stands farther away.
        for (std::vector<Placed>* layer : {&placed, &texts}) {
            // A larger z is farther from the eye and is painted earlier. The stable sort keeps
            // tree order for equal depths, so such objects do not swap places between frames.
            std::stable_sort(layer->begin(), layer->end(), [](const Placed& a, const Placed& b) { return a.z > b.z; });
            for (Placed& each : *layer) list.commands.push_back(std::move(each.command));
        }
    }

    void Canvases() {
        std::vector<Canvas*> layers = Object::FindObjectsOfType<Canvas>();
        // A layer is a root canvas or a nested one that overrides sorting. Other nested canvases
        // are painted inside the walk of the layer that holds them.
        std::erase_if(layers, [](const Canvas* canvas) {
            return !canvas->isActiveAndEnabled() || canvas->IsDestroyed() ||
                   !(canvas->isRootCanvas() || canvas->overrideSorting);
        });
        // Lower sorting orders are painted first. The instance id settles ties, so the result does
        // not hang on the order in which the canvases were found.
        std::stable_sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->GetInstanceID() < b->GetInstanceID();
        });
        for (Canvas* canvas : layers) {
            GameObject& root = canvas->gameObject();
            // A layer can sit deep in the tree, so alpha, masks and hiding from above must be
            // worked out before its own walk starts.
            const std::optional<Inherited> start = FromAncestors(root);
            if (start) WalkCanvas(root, root, *start);
        }
    }

private:
    // A destroyed, inactive or canvas object cuts off everything below it. An object that merely
    // has no kind, or whose animation does not show, is skipped alone and its children are still
    // visited.
    template <typename Visit, typename VisitText>
    void WalkWorld(const GameObject& object, Visit& visit, VisitText& visitText) {
        if (object.IsDestroyed() || !object.activeInHierarchy()) return;
        // Canvases hold UI, drawn in the canvas pass; of a rect outside them only its texts are drawn.
        if (object.GetComponent<Canvas>()) return;
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
            visitText(object, *rect);
        } else if (const PlaceholderKind* kind = table.KindOf(FactsOf(object)); kind && Shows(object)) {
            visit(object, *kind);
        }
        for (const GameObject* child : object.children()) WalkWorld(*child, visit, visitText);
    }

    // Takes the state by value, so what one child adds does not reach its siblings. Alphas
    // multiply: a group at 0.5 under another at 0.5 gives 0.25. A mask clips the object that
    // carries it as well as its children.
    Inherited Apply(Inherited state, const GameObject& object) const {
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (group->enabled()) state.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        }
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect && HasEnabled<RectMask2D>(object)) state.clip = Clipped(state.clip, ToPixels(rect->WorldRect()));
        return state;
    }

    // What the ancestors of a layer's canvas pass down to it; nullopt when one of them hides it.
    std::optional<Inherited> FromAncestors(const GameObject& object) const {
        std::vector<const GameObject*> chain;
        // The object itself is left out, since WalkCanvas applies it; counting it here too would
        // apply its group alpha twice. The chain is gathered upward and then read in reverse, so
        // the state builds up from the top of the tree.
        for (const GameObject* above = object.parent(); above; above = above->parent()) chain.push_back(above);
        Inherited state;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (HasDisabledCanvas(**it)) return std::nullopt;
            state = Apply(state, **it);
        }
        return state;
    }

    void WalkCanvas(const GameObject& object, const GameObject& layerRoot, Inherited state) {
        if (object.IsDestroyed() || !object.activeInHierarchy()) return;
        // The layer's own root is exempt from these checks; otherwise a canvas that overrides
        // sorting would skip itself.
        if (&object != &layerRoot) {
            if (HasDisabledCanvas(object)) return;
            const Canvas* nested = object.GetComponent<Canvas>();
            // It is a layer of its own in Canvases, so drawing it here as well would paint it
            // twice.
            if (nested && nested->overrideSorting) return;
        }
        const Inherited here = Apply(state, object);
        const RectTransform* rect = object.GetComponent<RectTransform>();
        // Parents are painted before their children, which therefore lie on top. An object without
        // a rect paints nothing but still passes its state down.
        if (rect) Draw(object, *rect, here);
        for (const GameObject* child : object.children()) WalkCanvas(*child, layerRoot, here);
        // In front of the placeholder's own icons, so it reads over them.
        if (rect) AddCaption(object, ToPixels(rect->WorldRect()), here);
    }

    void Draw(const GameObject& object, const RectTransform& rect, const Inherited& state) {
        // Lines come before the size check because their points may lie outside the rect, so a
        // rect of zero size can still show them.
        AddLines(object, rect, state);
        const PixelRect area = ToPixels(rect.WorldRect());
        if (area.width <= 0.0f || area.height <= 0.0f) return;
        for (const Image* image : object.GetComponents<Image>()) {
            if (!image->enabled()) continue;
            DrawCommand command = Base(DrawCommand::Type::Sprite, area, state, image->color, object);
            if (command.color.a <= 0.0f) continue;
            command.sprite = image->sprite;
            const PlaceholderKind* kind = table.KindOf(FactsOf(object));
            // An image that no row matches takes the table's general image kind, and when that is
            // missing too SetKind falls back on the plain tint.
            SetKind(command, kind ? kind : table.ImageKind());
            command.filled = image->type == Image::Type::Filled;
            command.fillMethod = image->fillMethod;
            command.fillAmount = image->fillAmount();
            // An empty fill, such as a progress bar at 0, would show nothing.
            if (command.filled && command.fillAmount <= 0.0f) continue;
            list.commands.push_back(std::move(command));
        }
        AddTexts(object, area, state, rect.lossyScale().y, list.commands);
        const SkeletonAnimator* skeleton = Skeleton(object);
        // The placeholder stands in for a skeleton only where there is no Image component, even a
        // disabled one. Unlike an image it has no general kind to fall back on, so an unmatched
        // skeleton draws nothing.
        if (skeleton && Shows(object) && !object.GetComponent<Image>()) {
            if (const PlaceholderKind* kind = table.KindOf(FactsOf(object))) {
                DrawCommand command = Base(DrawCommand::Type::Sprite, area, state, Color::white(), object);
                SetKind(command, kind);
                list.commands.push_back(std::move(command));
            }
        }
    }

    // A placeholder that a caption row names and that holds no text shows its caption, translated, over itself.
    void AddCaption(const GameObject& object, const PixelRect& area, const Inherited& state) {
        const GameObject* parent = object.parent();
        // The parent's name is part of the lookup; a root object passes an empty one.
        const std::string* caption = table.CaptionOf(object.name, parent ? std::string_view(parent->name) : "");
        if (!caption || area.width <= 0.0f || area.height <= 0.0f) return;
        const Image* image = object.GetComponent<Image>();
        // ShowsText stands last because it may walk the whole subtree, which the cheaper tests
        // often spare.
        if (!image || !image->enabled() || HasArt(image->sprite) || ShowsText(object)) return;
        const RenderTable::CaptionStyle& style = table.captionStyle();
        DrawCommand command = Base(DrawCommand::Type::Text, area, state, style.color, object);
        command.runs = {{Translated(*caption), command.color}};
        // Caption sizes are relative: an area 200 high with size 0.2 gives 40 pixel text, and an
        // outline width of 0.1 then gives 4 pixels.
        command.fontPixels = area.height * style.size;
        // command.color.a already contains the inherited alpha, so the outline fades together with
        // its text.
        command.outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * command.color.a);
        command.outlinePixels = style.outlineWidth * command.fontPixels;
        AddText(std::move(command), list.commands);
    }

    // Whether the object or an active object under it shows a text of its own.
    static bool ShowsText(const GameObject& object) {
        // A hidden label does not count, so it does not keep the caption away.
        if (object.IsDestroyed() || !object.activeInHierarchy()) return false;
        for (const Text* text : object.GetComponents<Text>()) {
            if (text->enabled() && !text->text.empty()) return true;
        }
        for (const RichText* text : object.GetComponents<RichText>()) {
            if (text->enabled() && !text->text.empty()) return true;
        }
        for (const GameObject* child : object.children()) {
            if (ShowsText(*child)) return true;
        }
        return false;
    }

    // A line's points are in its rect's space, from the pivot; a line of no length draws nothing.
    void AddLines(const GameObject& object, const RectTransform& rect, const Inherited& state) {
        const Rect world = rect.WorldRect();
        const Vector2 scale = rect.lossyScale();
        // The pivot is a fraction of the rect: x 100, width 200 and pivot 0.5 put the origin of
        // the line's points at 200.
        const Vector2 pivot{world.x + world.width * rect.pivot.x, world.y + world.height * rect.pivot.y};
        const auto pixel = [&](Vector2 local) {
            const Vector2 at = pivot + local * scale;
            return Vector2{at.x, static_cast<float>(Screen::height()) - at.y};
        };
        for (const LineRenderer* line : object.GetComponents<LineRenderer>()) {
            if (!line->enabled()) continue;
            const Vector2 from = pixel(line->GetPosition(0));
            const Vector2 to = pixel(line->GetPosition(1));
            if (from == to) continue;
            // The box spans the two ends and leaves out the thickness, so a level line has a box
            // of height 0. Code that tests rect for emptiness would lose such lines.
            const PixelRect box{std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x),
                                std::abs(to.y - from.y)};
            DrawCommand command = Base(DrawCommand::Type::Line, box, state, line->color, object);
            if (command.color.a <= 0.0f) continue;
            command.lineFrom = from;
            command.lineTo = to;
            // The vertical scale sets the thickness whichever way the line runs.
            command.lineWidth = line->width * scale.y;
            list.commands.push_back(std::move(command));
        }
    }

    static DrawCommand Base(DrawCommand::Type type, const PixelRect& area, const Inherited& state, Color color,
                            const GameObject& object) {
        DrawCommand command;
        command.type = type;
        command.rect = area;
        command.clip = state.clip;
        // Inherited alpha is folded in here once: a colour at 0.8 under a state of 0.5 gives 0.4.
        // Callers go on with command.color, not the component's colour, or the fading would be
        // lost.
        command.color = color.WithAlpha(color.a * state.alpha);
        command.source = &object;
        return command;
    }

    // The object's texts in area; pixelsPerFontUnit turns their font sizes into pixels.
    static void AddTexts(const GameObject& object, const PixelRect& area, const Inherited& state,
                         float pixelsPerFontUnit, std::vector<DrawCommand>& into) {
        for (const Text* text : object.GetComponents<Text>()) {
            if (!text->enabled() || text->text.empty()) continue;
            DrawCommand command = Base(DrawCommand::Type::Text, area, state, text->color, object);
            // The run needs the faded colour, because AddText judges visibility by the runs.
            command.runs = {{text->text, command.color}};
            command.fontPixels = static_cast<float>(text->fontSize) * pixelsPerFontUnit;
            AddText(std::move(command), into);
        }
        for (const RichText* text : object.GetComponents<RichText>()) {
            if (!text->enabled() || text->text.empty()) continue;
            DrawCommand command = Base(DrawCommand::Type::Text, area, state, text->color, object);
            // The faded colour is the base for the tags.
            command.runs = RichText::ColorRuns(text->text, command.color);
            command.fontPixels = text->fontSize * pixelsPerFontUnit;
            command.outlineColor = text->outlineColor.WithAlpha(text->outlineColor.a * command.color.a);
            command.outlinePixels = text->outlineWidth * command.fontPixels;
            AddText(std::move(command), into);
        }
    }

    // The last gate for each text: fully transparent runs are removed, and a text with no runs
    // left or no positive font size is dropped. This is how texts under a group with alpha 0
    // disappear.
    static void AddText(DrawCommand command, std::vector<DrawCommand>& into) {
        std::erase_if(command.runs, [](const RichText::Run& run) { return run.color.a <= 0.0f; });
        if (command.runs.empty() || command.fontPixels <= 0.0f) return;
        into.push_back(std::move(command));
    }

    const RenderTable& table;
    DrawList& list;
};
}  // namespace

// The function is kept across builds, so whatever it captures must live until it is replaced. An
// empty function brings the untranslated keys back.
void DrawListBuilder::SetTranslator(std::function<std::string(const std::string&)> translate) {
    Translator() = std::move(translate);
}

WorldView DrawListBuilder::DefaultView(const RenderTable& table) {
    const RenderTable::DefaultCamera& camera = table.camera();
    WorldView view;
    view.eye = camera.eye;
    view.orthographicSize = camera.orthographicSize;
    view.background = camera.background;
    // Without a positive aspect the view keeps its default viewport.
    if (camera.aspect > 0.0f) {
        // Bars above and below on a longer screen, beside it on a wider one.
        const float screen = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
        // Below 1 the screen is narrower than the wanted shape. A 1000 by 2500 screen (0.4) with
        // aspect 0.5 gives 0.8, so the view takes 0.8 of the height with bars of 0.1 at each end.
        // A square screen gives 2, so the view is half the width and starts at 0.25.
        const float across = screen / camera.aspect;
        if (across < 1.0f) {
            view.viewport = {0.0f, (1.0f - across) / 2.0f, 1.0f, across};
        } else {
            view.viewport = {(1.0f - 1.0f / across) / 2.0f, 0.0f, 1.0f / across, 1.0f};
        }
    }
    return view;
}

DrawList DrawListBuilder::Build(const RenderTable& table, const std::vector<WorldView>& views) {
    DrawList list;
    list.width = Screen::width();
    list.height = Screen::height();
    list.clearColor = table.clearColor();
    Builder builder(table, list);
    // With no cameras given, the table's default view still shows the world.
    if (views.empty()) {
        builder.Camera(DefaultView(table));
    } else {
        // Views are painted in the order given, so a later one covers an earlier one where they
        // overlap.
        for (const WorldView& view : views) builder.Camera(view);
    }
    // Runs once, after all the views, so that the UI lies over every one of them.
    builder.Canvases();
    return list;
}

std::string DrawListBuilder::PathOf(const GameObject& object) {
    return ObjectPath::Of(object);
}
