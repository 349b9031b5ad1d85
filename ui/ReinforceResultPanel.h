#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBehaviour.h"
#include "ui/ReinforceResultInfo.h"
#include "ui/ReinforceResultObject.h"
#include "ui/TextMeshPro_OutlineObject.h"

// The result list of a bulk level-up: one row per unit that gained levels, shown one by one 50 ms apart on game
// time; the close button comes half a second after the last row. Rows are kept and reused by later calls.
class ReinforceResultPanel final : public UiBehaviour {
public:
    Prefab reinforceResultObject;
    std::vector<ObjectRef<ReinforceResultObject>> reinforceResultObjectList;
    ObjectRef<GameObject> parent;
    ObjectRef<Button> button;
    ObjectRef<TextMeshPro_OutlineObject> titleText;

    static constexpr double RowSeconds = 0.05;
    static constexpr double CloseButtonSeconds = 0.5;

    // The panel waits hidden from its creation, so it is found the first time it is asked for.
    static ReinforceResultPanel* Instance() {
        if (!instance) instance = Object::FindObjectOfType<ReinforceResultPanel>(true);
        return instance.Get();
    }
    // The panel, hidden, with its row list and close button.
    static void Template(GameObject& root);

    // Shows the panel and starts the row reveal; returns at once.
    void InitializePanel(std::vector<ReinforceResultInfo> reinforceResultInfoList);
    // 1 hides every row and shows the panel; anything else hides it. Then the red-dot pass.
    void SetVisiblePanel(int toggle);
    void CreateReinforceResultObject();

    void Awake() override;

private:
    Routine ShowRows(std::vector<ReinforceResultInfo> results);

    static inline ObjectRef<ReinforceResultPanel> instance;
};
