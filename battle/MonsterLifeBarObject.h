#pragma once
#include <vector>

#include "battle/NewEnemy.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"

// An enemy's life bar: two end caps and a middle part whose width shows the life left, with a trailing part that
// drains after it, and a row of debuff icons, one per debuff type.
class MonsterLifeBarObject final : public Behaviour {
public:
    static constexpr float offsetPosY = 0.7f;

    ObjectRef<RectTransform> sizeParent;
    ObjectRef<RectTransform> hpRect;
    ObjectRef<RectTransform> clearSize;
    ObjectRef<RectTransform> leftRect;
    ObjectRef<RectTransform> rightRect;
    float moveSpeed = 2.0f;
    float moveClearTime = 0.0f;
    Prefab debuffPrefab;
    ObjectRef<RectTransform> debuffPanelParent;
    std::vector<ObjectRef<GameObject>> debuffPool;

    // A bar with its parts: full width 100, caps 5, height 10, and an empty icon row.
    static void Template(GameObject& root);

    float fullSizeWidth() const;
    float leftSizeWidth() const;
    float rightSizeWidth() const;
    float midSizeWidth() const { return fullSizeWidth() - leftSizeWidth() - rightSizeWidth(); }

    // guage is current / maximum life. A non-boss at full life hides the bar.
    void SetLifeGuage(float guage, bool isBoss);
    // Follows targetMonster (non-boss) and lets the trailing part catch up.
    void MoveLifeBar(GameObject* targetMonster, bool isBoss);
    void SetDefault();
    void SetDebuffPrefab(NewEnemy::DEBUFF_TYPE wantType, float wantTime);
    GameObject& GetDebuffFromPool();
    void ResetAllDebuffs();

private:
    void DelayDecrease();
};
