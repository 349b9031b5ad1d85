#pragma once
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "growth/RelicGoods.h"

// The relic library of the goods pop-up: grade filter buttons over a cell area. No relic is owned yet, so no cell
// is made.
class RelicLibraryPanel final : public UiBehaviour {
public:
    // In RelicBtnGrades order.
    std::vector<ObjectRef<Button>> btns;
    RelicBtnGrades gradeType = RelicBtnGrades::All;
    ObjectRef<RectTransform> relicSlotParent;

    // Lights only the pressed grade's button.
    void _OnClickType(RelicBtnGrades relicBtnGrades);
    void InitializeRelicSlot();
};
