#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/RulletChanceData.h"
#include "ui/Popups.h"

class GameObject;
class TextMeshPro_OutlineObject;

// The roulette: one spin a day is free, otherwise a spin takes a roulette ticket, and ten spins take ten. Every
// spin draws one row of the roulette table and pays 100,000 gold besides; the wheel stops on the last row. The
// pop-up also opens S-puppy boxes, one grade-3 puppy each.
class RulletEventPop final : public Popups {
public:
    static constexpr const char* PopupName = "rulletEventPop";
    static constexpr int TenSpins = 10;
    static constexpr int64_t GoldPerSpin = 100000;

    float maxSpinTime = 5.0f;
    bool isSpinning = false;
    float anglePerItem = 36.0f;
    int itemCount = 10;
    ObjectRef<RectTransform> wheel;
    float finalAngle = 0.0f;
    ObjectRef<TextMeshPro_OutlineObject> periodText;
    ObjectRef<TextMeshPro_OutlineObject> remaningTimeText;
    std::string trDay;
    std::vector<RulletChanceData> thisdata;
    // The bobbing decoration's profile over one cycle, phase 0 to 1.
    std::function<float(float)> curve;
    ObjectRef<RectTransform> moveDeco;
    float curveValue = 0.0f;
    float curveSpeed = 1.0f;
    ObjectRef<Button> oneBtn;
    ObjectRef<TextMeshPro_OutlineObject> oneBtnText;
    ObjectRef<GameObject> oneAlarm;
    ObjectRef<Button> tenBtn;
    ObjectRef<TextMeshPro_OutlineObject> tenBtnText;
    ObjectRef<GameObject> tenAlarm;
    ObjectRef<Button> boxBtn;
    ObjectRef<TextMeshPro_OutlineObject> tenBoxText;
    ObjectRef<GameObject> boxAlarm;
    // 0 disabled, 1 enabled, 2 free spin, 3 box available.
    std::vector<std::string> btnSprites = {"roulette_button_0", "roulette_button_1", "roulette_button_2",
                                           "roulette_button_3"};
    int rulletCount = 1;
    ObjectRef<GameObject> infoPop;
    std::map<std::string, int> demo1000dic;

    static DateTime starttime();
    static DateTime endtime();

    static void Template(GameObject& root);
    // The scene's pop-up, created on first use; nullptr without a pop-up registry.
    static RulletEventPop* Instance();

    // Shows on the top layer, whatever the order.
    void Show(int sortOrder) override;
    void OnEnable() override;
    void Update() override;

    void MoveDeco();
    void SetOneBtn();
    void SetTenBtn();
    void SetBoxBtn();
    void _OnClickRullet(int count);
    void SpinRoulette();
    Routine Spin();
    void _OnClickSBox();
    void _OnClickInfo();
    // Tester controls.
    void AddFreeCount();
    void AddCount();
    void AddSBox();
    void Demo1000();

private:
    // What the running spin takes when it pays: the free spin or this many tickets. Taken with the grant, so a
    // save written while the wheel turns holds neither the spend nor the pay.
    bool spendFree = false;
    int spendTickets = 0;
    void Grant();
};
