#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Color.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// An outlined text drawn as two rich texts stacked on each other: the visible text and, behind it, a copy that draws
// the outline. Keeps the two in step. The widgets derive from it (TextMeshPro_OutlineObject, CTmp).
class OutlinedText : public UiBehaviour {
public:
    ObjectRef<RichText> outline;
    ObjectRef<RichText> text;

    // The text, then the outline.
    void SetText(const std::string& value);
    void SetSize(float size);
    // The outline keeps its own red, green and blue and takes only the alpha, so fades reach both.
    void SetColor(Color color);
    Color GetColor() const;

    // A screen that translates the visible text alone (its translation list holds only that one) leaves the copy
    // on the old words: the copy takes the visible text again before the frame is drawn.
    void LateUpdate() override;

protected:
    OutlinedText() = default;
    // Adds the two texts under object ("outline" first, so it draws behind "text") and wires them.
    static void BuildTexts(OutlinedText& widget);
};
