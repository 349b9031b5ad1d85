#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBehaviour.h"
#include "guide/UnlockContentType.h"
#include "ui/CTmp.h"

class GameObject;

// One HUD line announcing a content that just opened. A tap, or the content being opened (UnlockLine::CloseLine
// with its type), hands the line back to the HUD's pool.
class UnlockLineObject final : public UiBehaviour {
public:
    ObjectRef<CTmp> text;
    ObjectRef<Button> button;
    UnlockContentType type = UnlockContentType::None;

    static void Template(GameObject& root);

    // Shows the line with the translated description.
    void Setup(UnlockContentType content, const std::string& description);
    void Close();

    void OnDestroy() override;

private:
    int listener = 0;
};
