#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "ui/Popups.h"

// The advertisement buff pop-up: three party buffs (bones, attack power, experience) of 900 seconds of play, each
// bought with one rewarded advertisement; free in an opening of the pop-up while the save's isFirstBuff holds. An
// auto buff bought in the shop keeps all three on without advertisements.
class AdBuffPanel final : public Popups {
public:
    static constexpr const char* Name = "buffAdPanel";
    static constexpr int SortOrder = 50;
    static constexpr int BuffCount = 3;
    static constexpr float BuffSeconds = 900.0f;

    std::vector<ObjectRef<Button>> buttonList;
    std::vector<ObjectRef<RichText>> buttonText;
    std::vector<ObjectRef<Image>> adImageList;
    std::vector<ObjectRef<GameObject>> coverImageList;
    std::vector<ObjectRef<RichText>> coverTextList;
    // Available first, running second.
    std::vector<std::string> buttonSpriteList = {"buff_button_on", "buff_button_off"};
    ObjectRef<GameObject> backgroundImage;
    ObjectRef<Button> closeButton;
    bool isFirst = false;
    float checkTime = 0;

    static void Template(GameObject& root);
    // The live pop-up, created hidden by the registry on first use.
    static AdBuffPanel* inst();

    // The auto buff runs: bought for good, or the month bought has not ended at the server time.
    static bool CheckAutoBuff();
    void OpenAdBuffPanel();
    void OnClickWatchButton(int index);
    // Buff index ran out: its button is offered again and its saved time follows the game manager's.
    void BuffTimeOut(int index);
    void InitBuffPanel();
    void TimeCheck();
    void _OnClickClose();

    void OnAttach() override;
    // Each opening: the steps of a fresh look at the pop-up.
    void Show(int sortOrder) override;
    void Update() override;

private:
    // The buff runs: its timer, its save, the party's stats, the button and the covers.
    void StartBuff(int index);
    static bool Running(int index);
};
