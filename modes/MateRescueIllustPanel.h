#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/Popups.h"

// The illustration of a mate whose relationship reached its last level: it fades in over five seconds, then the
// close button shows.
class MateRescueIllustPanel final : public Popups {
public:
    static constexpr int SortOrder = 50;
    static constexpr float FadeSeconds = 5.0f;

    ObjectRef<Button> closeButton;
    ObjectRef<Image> illustImage;
    // One per mate list position.
    std::vector<std::string> illustList;
    RoutineHandle sequence;

    static void Template(GameObject& root);
    static MateRescueIllustPanel* Instance();

    void InitializePanel(int index);
    void OnClickClose();

private:
    Routine FadeIn();
};
